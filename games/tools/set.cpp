// quillory-set COMMAND S0 ... S17
//
// Set's rules on a board given slot by slot (a card 0 to 80, or "-" for an
// empty slot), with the code the Set window uses.
#include "common/harness.h"
#include "games/setcards.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;

const char *const UsageText =
    "usage: quillory-set sets|deal|organize S0 ... S17\n"
    "  each S is a card 0 to 80 or \"-\" for an empty slot (slot s lies in\n"
    "  column s mod 6, row s / 6)\n"
    "  sets      \"i j k\" per set, then the \"How Many Sets?\" text\n"
    "  deal      \"deal a b c\", the places the next deal fills, or the refusal\n"
    "  organize  \"from to\" per move, then the 18 places\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // Everything after the first positional argument stays positional. A stray "--x" therefore
    // fails the slot check below instead of the parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    // The count is one command plus one entry for each board slot.
    if (pos.size() != 1 + SetSlotCount)
        return Usage("a command and 18 places");
    SetBoard board;
    for (int s = 0; s < SetSlotCount; ++s) {
        const QString &t = pos[1 + s];
        bool ok = false;
        // "-" becomes NoCard without being parsed. Any other text must be an integer from 0 to
        // SetCardCount - 1.
        const int card = t == "-" ? NoCard : t.toInt(&ok);
        if (t != "-" && (!ok || card < 0 || card >= SetCardCount))
            return Usage("a slot is a card 0 to 80 or \"-\": " + t);
        board[s] = card;
    }
    // Commands are matched exactly and with case.
    if (pos[0] == "sets") {
        const auto sets = FindSets(board);
        for (const auto &set : sets)
            Print(QString("%1 %2 %3").arg(set[0]).arg(set[1]).arg(set[2]));
        // The number of sets found, including zero, chooses the closing text.
        Print(HowManySetsText(static_cast<int>(sets.size())));
        return 0;
    }
    if (pos[0] == "deal") {
        const SetDealPlace place = NextDealSlots(board);
        // An empty refusal means the deal is allowed, and the three places it fills are printed.
        // Otherwise only the refusal text is printed.
        Print(place.refusal.isEmpty()
                  ? QString("deal %1 %2 %3").arg(place.places[0]).arg(place.places[1]).arg(place.places[2])
                  : place.refusal);
        return 0;
    }
    if (pos[0] == "organize") {
        // Each move is applied to the local board as it is printed. Later moves therefore see the
        // slots earlier moves filled or emptied, and the final line shows the organized board.
        for (const auto &[from, to] : OrganizeMoves(board)) {
            Print(QString("%1 %2").arg(from).arg(to));
            board[to] = board[from];
            board[from] = NoCard;
        }
        QStringList places;
        // Slots are printed in order 0 to 17, with empty slots shown as "-".
        for (int card : board)
            places << (card == NoCard ? QString("-") : QString::number(card));
        Print(places.join(' '));
        return 0;
    }
    return Usage("unknown command: " + pos[0]);
}

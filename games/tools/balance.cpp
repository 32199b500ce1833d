// quillory-balance solve|size|tilt LEVEL W ...
//
// Weights and Balances from the command line, with the code the window
// uses. LEVEL is 1 to 5 in list order (Powers of 2, 3, 4 (A), 4 (B), 5).
#include "common/harness.h"
#include "games/balance.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;
using harness::ReadInt;

// Printed with any problem when the arguments don't fit; the level list order is the index into
// BalanceLevels.
const char *const UsageText =
    "usage: quillory-balance COMMAND LEVEL W ...\n"
    "  LEVEL 1 to 5: Powers of 2, Powers of 3, Powers of 4 (A), Powers of 4 (B),\n"
    "  Powers of 5; W the weight to balance, 1 to 1000\n"
    "  solve LEVEL W                 \"VALUE ARM\" per weight on a dish, ascending\n"
    "  size LEVEL W                  W's square side in twips\n"
    "  tilt LEVEL W VALUE:ARM ...    the target tilt with those weights on dishes\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

} // namespace

// The level and the weight are read before the command is checked, so every command needs them, in
// range, in positions 1 and 2.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // Keeps everything after the first positional as positional, so an item such as "-1" is not
    // taken for an option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    int levelNumber = 0, w = 0;
    if (pos.size() < 3 || !ReadInt(pos[1], 1, 5, levelNumber) || !ReadInt(pos[2], 1, 1000, w))
        return Usage();
    // Level numbers 1 to 5 map to indexes 0 to 4.
    const BalanceLevel &level = BalanceLevels()[levelNumber - 1];
    if (pos[0] == "solve" && pos.size() == 3) {
        const std::vector<int> places = SolveBalance(level, w);
        // An empty answer is reported as "unsolvable" with exit status 1.
        if (places.empty()) {
            Print("unsolvable");
            return 1;
        }
        // Index i stands for the weight PowerValue(base, i) and holds its arm; zero entries are
        // weights not on a dish and are not printed.
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i] != 0)
                Print(QString("%1 %2").arg(PowerValue(level.base, static_cast<int>(i))).arg(places[i]));
        return 0;
    }
    if (pos[0] == "size" && pos.size() == 3) {
        Print(QString::number(WeightSide(w, level.base)));
        return 0;
    }
    // Takes any number of VALUE:ARM items after W, including none.
    if (pos[0] == "tilt") {
        std::vector<std::pair<int, int>> weights;
        for (const QString &item : pos.mid(3)) {
            const QStringList parts = item.split(':');
            int value = 0, arm = 0;
            // Each item needs exactly one colon, a value from 1 to 1000000 and an arm from -2 to
            // 2; the first bad item stops with its text shown.
            if (parts.size() != 2 || !ReadInt(parts[0], 1, 1000000, value) || !ReadInt(parts[1], -2, 2, arm))
                return Usage("a weight is VALUE:ARM with ARM from -2 to 2: " + item);
            weights.push_back({value, arm});
        }
        Print(QString::number(TargetTilt(level.base, w, weights)));
        return 0;
    }
    // An unknown command, or solve or size with extra arguments, ends here.
    return Usage();
}

// quillory-mines safest|play|elves BOARD ...
//
// Plays the minefield's rules from the command line, with the same code the
// Minesweeper window calls, and prints the board afterwards.
#include "common/harness.h"
#include "common/lines.h"
#include "games/minesweeper.h"
#include "platform/tables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;

// The board letters here are the ones ParseMineBoard is given row by row.
const char *const UsageText =
    "usage: quillory-mines COMMAND BOARD ...\n"
    "  safest BOARD                     the safest cell, \"C R\"\n"
    "  play BOARD MOVE ...              L,c,r left release; R,c,r right press on a\n"
    "                                   cover; C,c,r chord on an uncovered number\n"
    "  elves BOARD LETTERS [--beats N]  beats of the hired elves (letters A-L)\n"
    "BOARD is a file, a line per row: . covered, * covered mine, f/F flag\n"
    "without/with mine, ?/! question mark without/with mine, 0-8 uncovered.\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// Blank lines and outer spaces are dropped before parsing; a file that cannot be opened reports
// "cannot read" with its path.
bool ReadBoard(const QString &path, Minefield &field, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot read " + path;
        return false;
    }
    QStringList rows;
    for (const QString &line : ContentLines(file.readAll())) {
        const QString row = line.trimmed();
        if (!row.isEmpty())
            rows << row;
    }
    return ParseMineBoard(rows, field, &problem);
}

void PrintOutcome(const Minefield &field)
{
    for (const QString &row : MineBoardText(field))
        Print(row);
    Print("marked " + QString::number(field.MinesMarked()));
    // Won is checked before Lost, and "playing" covers a game that is neither.
    Print(field.Won() ? "won" : field.Lost() ? "lost" : "playing");
}

int Play(Minefield &field, const QStringList &moves)
{
    // Each move is checked just before it is applied, so a bad move stops with the usage text
    // after the earlier moves have taken effect and without printing the board.
    for (const QString &move : moves) {
        const QStringList parts = move.split(',');
        bool okC = false, okR = false;
        // The part count is checked before indexing, and the checks at 945 reject the move when it
        // is not three parts.
        const int c = parts.size() == 3 ? parts[1].toInt(&okC) : 0;
        const int r = parts.size() == 3 ? parts[2].toInt(&okR) : 0;
        if (parts.size() != 3 || !okC || !okR || !field.OnField(c, r)
            || (parts[0] != "L" && parts[0] != "R" && parts[0] != "C"))
            return Usage("a move is L,c,r or R,c,r or C,c,r on the field: " + move);
        if (parts[0] == "L")
            field.LeftRelease(c, r);
        else if (parts[0] == "R")
            field.CycleMark(c, r);
        else
            field.Chord(c, r);
    }
    PrintOutcome(field);
    return 0;
}

int Elves(Minefield &field, const QString &letters, int beats)
{
    // Letters are case-insensitive; naming an elf twice hires it once.
    bool hired[ElfCount] = {};
    for (QChar ch : letters) {
        const int elf = ch.toUpper().unicode() - 'A';
        if (elf < 0 || elf >= ElfCount)
            return Usage("elves are the letters A to L: " + letters);
        hired[elf] = true;
    }
    // In each beat every hired elf, in letter order, looks for a target and acts; an ended game
    // stops even in the middle of a beat.
    for (int beat = 0; beat < beats && !field.Over(); ++beat) {
        bool acted = false, uncovered = false;
        for (int elf = 0; elf < ElfCount && !field.Over(); ++elf) {
            if (!hired[elf])
                continue;
            const ElfTarget t = field.FindElfTarget(elf);
            if (!t.Found())
                continue;
            // Action 1 is printed as "flag", any other as "clear".
            Print(QString("%1 %2 %3 %4").arg(ElfLetter(elf)).arg(t.action == 1 ? "flag" : "clear").arg(t.column).arg(t.row));
            acted = true;
            // ElfAct is the left operand so it runs even after an earlier elf has uncovered.
            uncovered = field.ElfAct(t) || uncovered;
        }
        // The win check runs once per beat, only when some elf uncovered a cell.
        if (uncovered)
            field.CheckWin();
        // A beat in which no elf acted ends the loop early.
        if (!acted)
            break;
    }
    PrintOutcome(field);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpDirectionTables();
    QCommandLineParser parser;
    // Options may follow the positional arguments, so --beats can come after the letters.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Defaults to 1000000 beats when --beats is absent.
    QCommandLineOption beatsOption("beats", "most beats", "N", "1000000");
    parser.addOption(beatsOption);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    if (pos.size() < 2)
        return Usage();
    Minefield field;
    QString problem;
    // The board is read before the command is checked, so an unreadable board is reported even for
    // an unknown command.
    if (!ReadBoard(pos[1], field, problem))
        return Usage(problem);
    if (pos[0] == "safest") {
        if (pos.size() != 2)
            return Usage();
        Print(QString("%1 %2").arg(field.SafestColumn()).arg(field.SafestRow()));
        return 0;
    }
    if (pos[0] == "play")
        return Play(field, pos.mid(2));
    if (pos[0] == "elves") {
        bool ok = false;
        // Beats are parsed only for elves; a non-number or a negative count gives the usage text,
        // while 0 prints the board unchanged.
        const int beats = parser.value(beatsOption).toInt(&ok);
        if (pos.size() != 3 || !ok || beats < 0)
            return Usage();
        return Elves(field, pos[2], beats);
    }
    // Reached for any command other than safest, play or elves.
    return Usage("unknown command " + pos[0]);
}

/*
 * Turns a game board into rows of characters and drives a Game from a string of replay moves.
 * ParseReplayMoves expands counted moves into one character per move, and PlayReplay feeds that
 * expanded string to the game as key presses and ticks, stopping once the level has an outcome.
 */
#include "action/blockreplay.h"

namespace vud {

QChar BlockChar(int code, int heading)
{
    // Indexed by block code; the extra slot holds the string's terminating null, and codes outside
    // 0 to BlockTypes - 1 give '.' instead.
    static const char chars[BlockTypes + 1] = "s12345678$ozxftTmMeH";
    if (code < 0 || code >= BlockTypes)
        return QLatin1Char('.');
    // A Tractor with a negative heading keeps its table letter; any heading other than 0, 2 and 4
    // draws '^'.
    if (code == Tractor && heading >= 0)
        return QLatin1Char(heading == 0 ? '>' : heading == 2 ? 'v' : heading == 4 ? '<' : '^');
    return QLatin1Char(chars[code]);
}

QStringList BoardPicture(const Game &game)
{
    QStringList rows;
    for (int r = 0; r < Rows; ++r) {
        QString line;
        for (int c = 0; c < Columns; ++c) {
            const int code = game.At(c, r);
            line += BlockChar(code, code == Tractor ? game.TractorHeadingAt(c, r) : -1);
        }
        rows << line;
    }
    return rows;
}

bool ParseReplayMoves(const QString &text, QString &moves, QString &error)
{
    moves.clear();
    // -1 means no count is pending, so "3L2." becomes "LLL.." and a bare "L" gives one move; an
    // explicit 0 before a move yields no move at all.
    int count = -1;
    for (QChar ch : text) {
        if (ch == ' ')
            continue;
        if (ch.isDigit() && ch.unicode() < 128) {
            count = (count < 0 ? 0 : count) * 10 + ch.digitValue();
            // The cap keeps the running count from overflowing int and the expanded string from
            // growing without limit.
            if (count > 1000000) {
                error = QStringLiteral("a count is too large");
                return false;
            }
            continue;
        }
        if (!QStringLiteral("LRUDP.").contains(ch)) {
            error = QStringLiteral("a move is L, R, U, D, P or \".\": %1").arg(ch);
            return false;
        }
        moves += QString(count < 0 ? 1 : count, ch);
        count = -1;
    }
    if (count >= 0) {
        error = QStringLiteral("a count must be followed by a move");
        return false;
    }
    return true;
}

ReplayResult PlayReplay(Game &game, const QString &moves)
{
    ReplayResult result;
    for (QChar ch : moves) {
        // Moves after the level ends are left unplayed, so keys and ticks count only what reached
        // the game.
        if (game.LevelOutcome() != Playing)
            break;
        if (ch == '.') {
            game.Tick();
            ++result.ticks;
            continue;
        }
        const Key key = ch == 'L' ? Key::Left : ch == 'R' ? Key::Right : ch == 'U' ? Key::Up : ch == 'D' ? Key::Down
                                                                                                  : Key::PickUpOrDrop;
        game.Press(key);
        ++result.keys;
    }
    result.outcome = game.LevelOutcome();
    return result;
}

} // namespace vud

#pragma once
// Dots (dots and boxes), game 115: Red 2 moves first, Blue 11, on a grid of
// W dots across (2..20) and H down (2..14) kept in MaxColumn and MaxRow. The
// cell of dot (i, j) holds bit 1 when the line from it to the right is drawn
// and bit 2 when the line from it down is drawn; RedBoxes and BlueBoxes count
// the boxes each side has completed.
//
// A line is written as three characters: "A" + column, "A" + row, then "1"
// (right) or "2" (down). A move is a whole turn, "2 AA1AB2": the side code, a
// space, and the lines in order. In a Move each line is one word after the
// side code (DotsLineWord).
#include "boardgames/modSmart.h"
#include "platform/random.h"

#include <algorithm>
#include <vector>

constexpr int DotsGame = 115;
constexpr int DotsRed = 2;
constexpr int DotsBlue = 11;
constexpr int DotsMinWidth = 2, DotsMaxWidth = 20;
constexpr int DotsMinHeight = 2, DotsMaxHeight = 14;
constexpr int DotsDefaultSize = 4;
constexpr int DotsRight = 1; // the line from a dot to the right
constexpr int DotsDown = 2;  // the line from a dot down

struct DotsLine {
    int column = 0, row = 0, direction = DotsRight;
    bool operator==(const DotsLine &) const = default;
};

// The word of a line in a Move, and back.
inline int DotsLineWord(const DotsLine &line) { return (line.column * 16 + line.row) * 4 + line.direction; }
inline DotsLine DotsLineOfWord(int word) { return DotsLine{word / 64, (word / 4) % 16, word % 4}; }
// The lines of a move, in order.
std::vector<DotsLine> DotsMoveLines(const Move &move);
Move MakeDotsMove(int side, const std::vector<DotsLine> &lines);
// "AB1" for column 0, row 1, to the right.
QString DotsLineText(const DotsLine &line);
QString DotsMoveText(const Move &move);
// Reads "2 AA1AB2". A group of three that is no line of any board (a letter
// past "T" or "N", a direction but 1 or 2) and a short group at the end are
// left out, so what is read writes back as a text that reads the same.
Move DotsTextToMove(const QString &text);

// The board's dots across and down.
inline int DotsWidth(const GamePosition &pos) { return std::clamp(pos.MaxColumn, DotsMinWidth, DotsMaxWidth); }
inline int DotsHeight(const GamePosition &pos) { return std::clamp(pos.MaxRow, DotsMinHeight, DotsMaxHeight); }
// An empty board of the size, clamped to 2..20 across and 2..14 down; Red to move.
void NewDotsGame(GamePosition &pos, int width, int height);
// A line between two dots of the board.
inline bool DotsLineOnBoard(const GamePosition &pos, const DotsLine &line)
{
    if (line.column < 0 || line.row < 0 || line.column >= DotsWidth(pos) || line.row >= DotsHeight(pos))
        return false;
    if (line.direction == DotsRight)
        return line.column < DotsWidth(pos) - 1;
    if (line.direction == DotsDown)
        return line.row < DotsHeight(pos) - 1;
    return false;
}
inline bool DotsLineDrawn(const GamePosition &pos, const DotsLine &line)
{
    return (pos.Board[line.row * BoardStride + line.column] & line.direction) != 0;
}
// Box (i, j) has all four sides drawn; false for a box off the board.
bool BoxComplete(const GamePosition &pos, int column, int row);
// Exactly three of box (i, j)'s four sides are drawn.
bool ThreeSided(const GamePosition &pos, int column, int row);
int DotsBoxCount(const GamePosition &pos);
int DotsCompleteBoxes(const GamePosition &pos);
int DotsThreeSidedBoxes(const GamePosition &pos);
// The boxes on the board on either side of a line (one or two), as (column, row).
std::vector<std::pair<int, int>> DotsBoxesBeside(const GamePosition &pos, const DotsLine &line);
// Draws a line and credits the side with the boxes it completes; the number
// completed (0 for a line already drawn or off the board).
int DrawDotsLine(GamePosition &pos, const DotsLine &line, int side);
// Whether drawing the line would complete a box.
bool DotsLineCompletes(const GamePosition &pos, const DotsLine &line);
// Every undrawn line: dots by column, then row; for each dot the line to the
// right before the line down.
std::vector<DotsLine> DotsCandidateLines(const GamePosition &pos);

// Lists whole turns for the side that has played `turn` so far on `pos`
// (the turn's lines already drawn): every box it can reach, following the
// chain it is in, and then one line that completes nothing. Stops once the
// list holds MaxMoves turns.
void DotsTurns(const GamePosition &pos, Move &turn, MoveList &list);

// The computer's choosers; random numbers from `random` ([0, 1)).
DotsLine RandomLine(const GamePosition &pos, const RandomFn &random);
QString RandomTurn(const GamePosition &pos, int side, const RandomFn &random);
QString RandomSafeLine(const GamePosition &pos, int side, const RandomFn &random);
QString RandomNonScoringLine(const GamePosition &pos, int side, const RandomFn &random);
// True when no box has three sides and some line keeps it so.
bool DotsSafeLineExists(const GamePosition &pos);
// The answer of a computer kind for CurrentPosition's side to move:
// Random plays a random turn; the others a random safe line while one
// exists, then Generous a line that scores nothing, Quick, Thinker and
// Ponderer the engine's search at depth 1, 2 and 3. Empty for another kind.
QString DotsComputerMove(int kind, const RandomFn &random = ProgramRandom());

// The board sizes offered, in the order shown ("Tiny (4 x 4)" first).
struct DotsPreset {
    const char *caption;
    int width, height;
};
const std::vector<DotsPreset> &DotsPresets();
// A typed size: a text that is no whole number counts 0; then clamped.
int DotsTypedWidth(const QString &text);
int DotsTypedHeight(const QString &text);

// Dots `spacing` apart with dot (0, 0) at the origin: the undrawn line of
// the board whose midpoint lies nearest the point, within `reach`; false for none.
bool DotsLineNearPoint(const GamePosition &pos, double x, double y, double spacing, double reach, DotsLine &line);

// "Red wins!", "Blue wins!" or "It's a tie!" once every box is complete.
QString DotsEndMessage(const GamePosition &pos);

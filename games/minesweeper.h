#pragma once
// Minesweeper with helper elves: the minefield, the first click that always
// opens the safest cell (the layout is rotated under it), uncovering, the
// flood, chords, winning, game points and the twelve elves' deduction rules.
// No display: the window draws a Minefield and calls these.
#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

enum class CoverMark { None, Flag, Question };

// The field settings of the size dialog.
struct MineSettings {
    int height = 8, width = 8, mines = 10, points = 1;
};
constexpr int MineMinHeight = 5, MineMaxHeight = 16, MineMinWidth = 5, MineMaxWidth = 30, MineMinMines = 5;
// The four options of the size dialog (Beginner, Intermediate, Expert,
// then Custom, which has no fixed values): -1 when none matches.
int MatchingSizeOption(const MineSettings &s);
MineSettings SizeOptionSettings(int option);
// Clamps a custom field as the size boxes do (digits only; an empty or
// unreadable box reads as its lower limit).
MineSettings ClampCustomSize(const QString &height, const QString &width, const QString &mines);

struct ElfTarget {
    int column = -1, row = -1;
    int action = 0; // 1 flag, 2 clear
    bool Found() const { return column >= 0; }
};

constexpr int ElfCount = 12;
QString ElfName(int elf);
QString ElfDescription(int elf);
inline QChar ElfLetter(int elf) { return QChar('A' + elf); }

class Minefield
{
public:
    static constexpr std::int16_t Mine = 9;
    // Called after each pass of the flood (events may run there); return
    // false to stop the flood.
    using PassHook = std::function<bool()>;

    Minefield() = default;

    // Lays the mines (one column and one row draw per try, until a free
    // cell comes up), finds the safest cell and counts the neighbours.
    void NewGame(int height, int width, int mines, const RandomFn &rnd);
    // A field as given (tests and the harness): mines, which cells are
    // uncovered and the marks. The first click is pending while nothing is
    // uncovered.
    void SetLayout(int height, int width, const std::vector<bool> &mines, const std::vector<bool> &covered,
                   const std::vector<CoverMark> &marks);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Mines() const { return mines_; }
    int Index(int c, int r) const { return r * width_ + c; }
    bool OnField(int c, int r) const { return c >= 0 && c < width_ && r >= 0 && r < height_; }
    std::int16_t Number(int c, int r) const { return grid_[Index(c, r)]; }
    bool IsMine(int c, int r) const { return grid_[Index(c, r)] == Mine; }
    bool Covered(int c, int r) const { return covered_[Index(c, r)]; }
    CoverMark Mark(int c, int r) const { return marks_[Index(c, r)]; }
    bool Flagged(int c, int r) const { return marks_[Index(c, r)] == CoverMark::Flag; }
    int MinesMarked() const { return marked_; }
    bool Over() const { return over_; }
    bool Won() const { return won_; }
    bool Lost() const { return over_ && !won_; }
    bool FirstClickDone() const { return firstDone_; }
    int SafestColumn() const { return safestC_; }
    int SafestRow() const { return safestR_; }
    // The mine that was opened (its index), -1 when none.
    int OpenedMine() const { return openedMine_; }
    // Grows every time a game starts; loops that let events run stop when
    // it changes under them.
    int GameNumber() const { return gameNumber_; }

    // The mine pressure of every cell measured around the field as on a
    // torus; the safest cell has the least (ties within 1e-9 to the first
    // cell, columns first).
    void FindSafestCell();
    void CountNeighbourMines();
    // Rotates the whole layout one step in direction (dx, dy), wrapping.
    void ShiftField(int dx, int dy);

    // The left button released on a cover. Returns true when the game was
    // won by it.
    bool LeftRelease(int c, int r, const PassHook &hook = {});
    // The right button pressed on a cover: none -> flag -> question -> none.
    void CycleMark(int c, int r);
    // The covered neighbours without a mark that a right press on an
    // uncovered number shows pressed.
    std::vector<int> ChordPressed(int c, int r) const;
    // The right button released on an uncovered number: when some unmarked
    // covered neighbour was pressed and the flags around it equal its
    // number, the other covered neighbours are uncovered. Returns true when
    // the game was won by it.
    bool Chord(int c, int r, const PassHook &hook = {});

    void UncoverCell(int c, int r, const PassHook &hook = {});
    void FloodOpen(const PassHook &hook = {});
    // Won when the covered cells are as many as the mines: every covered
    // cell is then flagged and the game is over. True when it was won now.
    bool CheckWin();

    // The elves' deduction rules.
    ElfTarget FindElfTarget(int elf) const;
    // What an elf does standing on its target: a flag, or uncovering.
    // Returns true when it uncovered a cell.
    bool ElfAct(const ElfTarget &t, const PassHook &hook = {});

    // Neighbours of a cell that are covered (flagged or not), in the order
    // east, south-east, south, ... north-east.
    std::vector<int> CoveredNeighbours(int c, int r) const;

private:
    void UncoverOne(int index);
    ElfTarget PairRule(int first, int second, int condition, int action) const;

    int width_ = 0, height_ = 0, mines_ = 0;
    std::vector<std::int16_t> grid_;
    std::vector<bool> covered_;
    std::vector<CoverMark> marks_;
    int marked_ = 0;
    bool over_ = false, won_ = false, firstDone_ = false;
    int safestC_ = 0, safestR_ = 0;
    int openedMine_ = -1;
    int gameNumber_ = 0;
};

// Game points: the texts shown after a win, in order (the praise first,
// then the points text unless the game was worth none, then the one-time
// hint), and the new total.
struct WinReport {
    QStringList messages;
    int total = 0;
    bool hintShown = false;
};
WinReport ReportWin(const QString &praise, int gamePoints, int total, bool hintShown);

// The cost of an elf and whether "Add Helper" is enabled.
constexpr int ElfCost = 3;
inline bool CanHireElf(int total) { return total > 2; }

// Moves an elf's picture toward its destination: 300 twips along the
// straight line when it is that far or farther, else onto it.
void MoveElfToward(double &x, double &y, double destX, double destY);

// A field as text, a line per row: '.' covered, '*' covered mine, 'f'/'F'
// flag without/with a mine, '?'/'!' question mark without/with a mine,
// '0'-'8' uncovered; written back the same way, with 'X' for the opened mine
// and 'x' for the mines shown after a loss. Reading fails (with a reason)
// when the rows differ in length, a letter is unknown or an uncovered count
// does not match the mines around it.
bool ParseMineBoard(const QStringList &rows, Minefield &field, QString *error);
QStringList MineBoardText(const Minefield &field);

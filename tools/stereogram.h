#pragma once
// Stereogram maker: the depth map, its shades, the run-length ".rsg" file,
// the painting tools (brush, line, fill), the undo ring and the conversion
// into a random-dot stereogram. No display: the window mirrors each changed
// cell through a callback.
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

constexpr int MapWidth = 720;   // used columns
constexpr int MapHeight = 600;  // used rows
constexpr int MapCells = MapWidth * MapHeight; // 432000
constexpr int MaxDepthCode = 10;
constexpr int EyeDistance = 80; // the pattern's period in pixels
constexpr int PatternHeight = 200;
constexpr int StereoWidth = 800;
constexpr int StereoHeight = 600;
constexpr int ToolStripWidth = 80; // map cell (i, j) is drawn at pixel (i + 80, j)

// Code k's colour (&H00BBGGRR): white for 0, &H00FFF0F0 - k * &H00001010 otherwise.
std::uint32_t ColorForCode(int code);
// 15 minus the high digit of the red byte: 0 to 10 for the eleven shade colours.
int CodeForColor(std::uint32_t color);

// The map of depth codes, columns 0..719 and rows 0..599.
class DepthMap
{
public:
    DepthMap() : cells_(MapCells, 0) {}
    static bool Inside(int i, int j) { return i >= 0 && i < MapWidth && j >= 0 && j < MapHeight; }
    std::uint8_t At(int i, int j) const { return cells_[static_cast<size_t>(i) * MapHeight + j]; }
    void Set(int i, int j, int code) { cells_[static_cast<size_t>(i) * MapHeight + j] = static_cast<std::uint8_t>(code); }
    void Clear() { std::fill(cells_.begin(), cells_.end(), 0); }
    // Column by column (column 0 rows 0..599, then column 1, ...).
    const std::vector<std::uint8_t> &Cells() const { return cells_; }
    std::vector<std::uint8_t> &Cells() { return cells_; }
    bool operator==(const DepthMap &) const = default;

private:
    std::vector<std::uint8_t> cells_;
};

// The ".rsg" text: " 720 \r\n 600 \r\n" and one line per run of equal codes,
// column by column, a letter A..K and the run length ("A432000").
QByteArray WriteMapFile(const DepthMap &map);
// Saves the map as the file of that name in the data folder.
bool SaveMapFile(const QString &fileName, const DepthMap &map, QString *error = nullptr);

// What reading a map file found. A damaged file leaves `map` unset and names
// its first bad line (counted from 1 in the file) or, when every line reads,
// the number of cells the runs add up to.
struct MapReadResult {
    std::optional<DepthMap> map;
    int badLine = 0;     // first bad line, 0 when none
    long long cells = 0; // cells the runs cover (when no line is bad)
    bool ok() const { return map.has_value(); }
};
// Each line after the two header lines, trimmed, is a letter A..K and a run
// of at least 1; lines shorter than two characters are skipped; the runs must
// cover exactly 432,000 cells.
MapReadResult ReadMapFile(const QByteArray &bytes);
// "The stereogram picture N is damaged and was not opened: " and the fault
// (the first bad line, or the cells the runs cover against those expected).
QString DamagedMapMessage(const QString &name, const MapReadResult &read);

// Called for every cell a tool changes, with the cell's new code, so the
// window can paint its pixel.
using CellPainted = std::function<void(int i, int j, int code)>;

// The brush: every cell within R of (x, y) (a square, or a disc for the round
// shape) inside the map, each taken with probability p (a fresh u < p).
void PaintSquare(DepthMap &map, double x, double y, double radius, double p, int code, const RandomFn &rnd,
                 const CellPainted &painted = {});
void PaintRound(DepthMap &map, double x, double y, double radius, double p, int code, const RandomFn &rnd,
                const CellPainted &painted = {});

// The cells of a straight line from (x1, y1) to (x2, y2), n + 1 points for
// n = the larger of |dx| and |dy|, each coordinate rounded; cells off the
// map left out. A line whose ends coincide is its one cell.
std::vector<std::pair<int, int>> MapLineCells(double x1, double y1, double x2, double y2);
// The line with a code: every cell of it set to the code.
void DrawMapLine(DepthMap &map, double x1, double y1, double x2, double y2, int code,
                 const CellPainted &painted = {});

// Fills the 4-connected region of cells sharing the code of (i, j) with
// `code`. Nothing happens when (i, j) is off the map or already has the code.
// Returns the number of cells changed.
int FloodFill(DepthMap &map, int i, int j, int code, const CellPainted &painted = {});

// Ten snapshots of the map; Push after each change, Undo steps back round the ring.
class UndoRing
{
public:
    static constexpr int Slots = 10;
    UndoRing();
    void Push(const DepthMap &map);
    // The previous snapshot (round the ring after ten).
    const DepthMap &Undo();
    void Reset(const DepthMap &map);

private:
    std::array<DepthMap, Slots> slots_;
    int written_ = 0;
    int current_ = 0;
};

// The random pattern: 80 by 200 dots, row-major (index j * 80 + i).
using StereoPattern = std::bitset<EyeDistance * PatternHeight>;
StereoPattern RandomPattern(const RandomFn &rnd);
// The 800 by 600 stereogram, row-major (index j * 800 + x); true is a black dot.
using StereoImage = std::vector<bool>;
StereoImage ConvertToStereogram(const DepthMap &map, const StereoPattern &pattern);

// "The Big Picture": 90 by 75 blocks of 8 by 8 cells, each the rounded
// (halves to even) average code, row-major (index by * 90 + bx).
constexpr int BlockColumns = MapWidth / 8;
constexpr int BlockRows = MapHeight / 8;
std::vector<std::uint8_t> BlockAverages(const DepthMap &map);

// The map being edited with its undo ring and the name it was last opened
// or saved under, and the New, Open and Save questions.
class StereogramDocument
{
public:
    StereogramDocument() { undo_.Reset(map_); }
    DepthMap &Map() { return map_; }
    const DepthMap &Map() const { return map_; }
    QString Name() const { return name_; }

    // A blank map, a fresh undo ring, no name.
    void Reset();
    // Snapshots the map (after every stroke, New, Open and zoom).
    void PushUndo() { undo_.Push(map_); }
    void Undo() { map_ = undo_.Undo(); }
    // Clears the map and snapshots it.
    void New();
    // Offers the saved maps; a damaged one is refused with a message and the
    // map stays. Snapshots the map in every case. True when a map was read.
    bool Open();
    // Reads one file by name (true when read; a message otherwise).
    bool OpenFile(const QString &path, const QString &name);
    // Asks for a name (the last one offered), and whether to overwrite; true
    // when written. The name becomes the next Save's default.
    bool Save();

private:
    DepthMap map_;
    UndoRing undo_;
    QString name_;
};

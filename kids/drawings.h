#pragma once
// Drawings: a grid of cells painted by a cursor, a drawing kept as the keys
// that made it, and the list of saved drawings in drawings.txt.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The colour of a colour command ('R', 'O', ...), if it is one.
std::optional<std::uint32_t> DrawingColorFor(QChar command);
// The command letter of a colour ('W' for white; '?' for none).
QChar DrawingLetterFor(std::uint32_t color);
// A character the command table knows (moves, colours, pen up).
bool IsDrawingCommand(QChar c);

constexpr std::uint32_t DrawingWhite = 0xFFFFFF;
constexpr std::uint32_t DrawingGrey = 0xC0C0C0;

class DrawingModel
{
public:
    // Columns 0 to C and rows 0 to R.
    DrawingModel(int C, int R);

    int Columns() const { return C_ + 1; }
    int Rows() const { return R_ + 1; }
    int MaxColumn() const { return C_; }
    int MaxRow() const { return R_; }
    std::uint32_t Cell(int x, int y) const { return cells_[std::size_t(y) * (C_ + 1) + x]; }
    int CursorX() const { return x_; }
    int CursorY() const { return y_; }
    std::uint32_t Color() const { return color_; }
    std::uint32_t SecondColor() const { return second_; }
    bool PenDown() const { return penDown_; }
    const QString &Commands() const { return commands_; }
    void SetCommands(const QString &c) { commands_ = c; }

    // Every cell white, the cursor in the middle, black, pen down.
    void NewDrawing();
    // Runs one command; with `record` it is added to the command string.
    // Characters outside the command table do nothing.
    void RunCommand(QChar c, bool record);
    // One half of the cursor's blink.
    void Blink();
    // NewDrawing, then every command of the string without recording.
    void Replay();

    // What the screen should show: a cell in a colour, or the pen-up mark
    // over a cell in a colour. Left empty, nothing is reported.
    std::function<void(int x, int y, std::uint32_t color)> onPaintCell;
    std::function<void(int x, int y, std::uint32_t color)> onPaintMark;
    // The whole grid white at once (else every cell is reported).
    std::function<void()> onClear;

private:
    void Move(int dx, int dy);
    void SetColor(std::uint32_t c);
    void Store(int x, int y, std::uint32_t c);
    void Paint(int x, int y, std::uint32_t c);
    void DrawCursorNow();

    int C_, R_;
    std::vector<std::uint32_t> cells_;
    int x_ = 0, y_ = 0;
    std::uint32_t color_ = 0, second_ = DrawingWhite;
    bool penDown_ = true;
    bool firstHalf_ = true;
    QString commands_;
};

// The grid that fits a window of the given size in twips beside the
// 1500-twip legend, every cell wholly on the screen: {C, R}.
std::pair<int, int> DrawingGridFor(double widthTwips, double heightTwips);

// A date of drawings.txt: a real date, or the text of one that could not be
// read, kept to be written back as it was.
struct DrawingDate {
    QDate date;
    QString raw;
    QString FileText() const;    // yyyy-mm-dd, or the raw text
    QString DisplayText() const; // "December 13, 2026", or "unknown"
    static DrawingDate Parse(const QString &text);
};

struct DrawingRecord {
    QString name;
    QString commands;
    DrawingDate created, modified;
};

// Four lines a drawing, CR LF ends, UTF-8 (an older Latin-1 file is read as
// such); a last record cut short keeps what it has.
std::vector<DrawingRecord> ParseDrawingsFile(const QByteArray &bytes);
QByteArray DrawingsFileBytes(const std::vector<DrawingRecord> &records);
// The saved drawings in the data folder, and saving that file whole.
inline constexpr const char *DrawingsFileName = "drawings.txt";
bool SaveDrawingsFile(const std::vector<DrawingRecord> &records, QString *error = nullptr);

// The saved drawings and the Save and Save As rules.
class DrawingsList
{
public:
    std::vector<DrawingRecord> records;

    int Find(const QString &name) const;
    // The names as the load dialog lists them, sorted.
    QStringList SortedNames() const;

    // NoName: the name is empty; BadName: it holds a line break.
    enum class SaveAsResult { Saved, NoName, BadName, Duplicate };
    // Appends a new drawing under the name.
    SaveAsResult SaveAs(const QString &name, const QString &commands, const QDate &today);
    // The drawing with the name gets the commands and today as its last
    // change; a name no longer in the list is added as a new drawing.
    void Save(const QString &name, const QString &commands, const QDate &today);

    static bool AcceptableName(const QString &name);
};

// The texts of the Save As questions.
extern const char *const DrawingNamePrompt;
extern const char *const DrawingDuplicateMessage;
extern const char *const DrawingNoNameMessage;
extern const char *const DrawingBadNameMessage;

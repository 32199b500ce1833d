/*
 * Holds a drawing as a grid of colour cells plus the string of command keys that made it, and
 * reads and writes the list of saved drawings. DrawingModel reports what to show through its
 * callbacks. Each command moves the cursor, sets the pen colour or lifts the pen, and Replay
 * rebuilds the grid from the kept string. DrawingsList applies the Save and Save As naming rules.
 * ParseDrawingsFile and DrawingsFileBytes turn that list into four-line records and back.
 */
#include "kids/drawings.h"

#include "common/files.h"
#include "common/lines.h"


#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

const char *const DrawingNamePrompt = "Please choose a name for this drawing:";
const char *const DrawingDuplicateMessage =
    "There is already a drawing with that name.  Please choose a different name.";
const char *const DrawingNoNameMessage = "Please type a name for the drawing.";
const char *const DrawingBadNameMessage = "Please choose a name without line breaks.";

namespace {
struct ColorCommand {
    char letter;
    std::uint32_t color;
};
// DrawingColorFor and DrawingLetterFor both scan this table in order, and the first matching entry
// wins.
constexpr ColorCommand ColorCommands[] = {
    {'R', 0x0000FF}, {'O', 0x80C0FF}, {'Y', 0x00FFFF}, {'G', 0x00FF00}, {'B', 0xFF0000}, {'V', 0xFF00FF},
    {'P', 0xC0C0FF}, {'C', 0xFFFF00}, {'N', 0x0040C0}, {'K', 0x000000}, {'A', 0xC0C0C0}, {'W', 0xFFFFFF},
};
} // namespace

std::optional<std::uint32_t> DrawingColorFor(QChar command)
{
    for (const ColorCommand &c : ColorCommands)
        if (command == QChar(c.letter))
            return c.color;
    return std::nullopt;
}

QChar DrawingLetterFor(std::uint32_t color)
{
    for (const ColorCommand &c : ColorCommands)
        if (c.color == color)
            return QChar(c.letter);
    return QChar('?');
}

// Accepts the eight digits around 5 as moves (5 itself is not one), U for pen up, and every colour
// letter in the table.
bool IsDrawingCommand(QChar c)
{
    return (c >= QChar('1') && c <= QChar('9') && c != QChar('5')) || c == QChar('U') || DrawingColorFor(c);
}

// Negative sizes become 0, so the smallest grid is one cell. cells_ holds (C+1)*(R+1) colours row
// by row; for example, C=61 and R=49 give 62*50 = 3100 cells.
DrawingModel::DrawingModel(int C, int R) : C_(std::max(0, C)), R_(std::max(0, R))
{
    cells_.assign(std::size_t(C_ + 1) * (R_ + 1), DrawingWhite);
    NewDrawing();
}

// The index is y*(C_+1)+x, so with C_=61 cell (3,2) is 2*62+3 = 127. There is no bounds check:
// callers keep x in 0..C_ and y in 0..R_.
void DrawingModel::Store(int x, int y, std::uint32_t c)
{
    cells_[std::size_t(y) * (C_ + 1) + x] = c;
    Paint(x, y, c);
}

void DrawingModel::Paint(int x, int y, std::uint32_t c)
{
    if (onPaintCell)
        onPaintCell(x, y, c);
}

void DrawingModel::NewDrawing()
{
    std::fill(cells_.begin(), cells_.end(), DrawingWhite);
    // When the view offers onClear, one call replaces (C_+1)*(R_+1) single-cell reports.
    if (onClear)
        onClear();
    else if (onPaintCell)
        for (int y = 0; y <= R_; ++y)
            for (int x = 0; x <= C_; ++x)
                onPaintCell(x, y, DrawingWhite);
    // Integer halves centre the cursor, or put it just left of and above the middle when a side
    // has an even number of cells: C_=61 gives x 30.
    x_ = C_ / 2;
    y_ = R_ / 2;
    color_ = 0x000000;
    second_ = DrawingWhite;
    penDown_ = true;
    firstHalf_ = true;
    Store(x_, y_, color_);
}

// Resets the blink phase and shows the first half at once, so after any change the cursor appears
// without waiting for the next blink.
void DrawingModel::DrawCursorNow()
{
    firstHalf_ = true;
    Blink();
}

// With the pen down, the cell alternates between the pen colour and second_. With the pen up, a
// mark flashes over it instead. Only the view is told; cells_ never changes here.
void DrawingModel::Blink()
{
    if (firstHalf_) {
        if (penDown_)
            Paint(x_, y_, color_);
        else if (onPaintMark)
            onPaintMark(x_, y_, 0x000000);
    } else {
        if (penDown_)
            Paint(x_, y_, second_);
        else if (onPaintMark)
            onPaintMark(x_, y_, DrawingWhite);
    }
    firstHalf_ = !firstHalf_;
}

void DrawingModel::Move(int dx, int dy)
{
    // The cell under the cursor is first repainted in its stored colour, which erases whichever
    // blink half is on screen.
    Paint(x_, y_, Cell(x_, y_));
    // Each axis is clamped on its own. A diagonal move at an edge, such as x_=0 with dx=-1 and
    // dy=1, still moves down.
    if (x_ + dx >= 0 && x_ + dx <= C_)
        x_ += dx;
    if (y_ + dy >= 0 && y_ + dy <= R_)
        y_ += dy;
    if (penDown_)
        Store(x_, y_, color_);
    DrawCursorNow();
}

void DrawingModel::SetColor(std::uint32_t c)
{
    color_ = c;
    penDown_ = true;
    // The second blink colour always differs from the pen colour: grey for a white pen, otherwise
    // white.
    second_ = c == DrawingWhite ? DrawingGrey : DrawingWhite;
    Store(x_, y_, c);
    DrawCursorNow();
}

void DrawingModel::RunCommand(QChar c, bool record)
{
    if (!IsDrawingCommand(c))
        return;
    switch (c.unicode()) {
    case '8': Move(0, -1); break;
    case '2': Move(0, 1); break;
    case '4': Move(-1, 0); break;
    case '6': Move(1, 0); break;
    case '7': Move(-1, -1); break;
    case '9': Move(1, -1); break;
    case '1': Move(-1, 1); break;
    case '3': Move(1, 1); break;
    // Repaints the cursor cell in the pen colour on screen only, without storing it. The pen is
    // then lifted, so later moves leave cells_ alone until a colour command lowers it again.
    case 'U':
        Paint(x_, y_, color_);
        penDown_ = false;
        break;
    // Only colour letters reach this case, because the guard passed and every digit and U has its
    // own case, so the optional holds a value.
    default: SetColor(*DrawingColorFor(c)); break;
    }
    if (record)
        commands_ += c;
}

// Commands run with record false, so replaying does not append the string to itself.
void DrawingModel::Replay()
{
    NewDrawing();
    for (QChar c : commands_)
        RunCommand(c, false);
}

std::pair<int, int> DrawingGridFor(double widthTwips, double heightTwips)
{
    // 1500 twips of legend come off the width, and each cell is 120 twips; the final -1 turns a
    // count into the highest index. For 9000 by 6000 twips: floor(7500/120) = 62 gives C=61, and
    // floor(6000/120) = 50 gives R=49. Sizes that are too small give 0.
    const int C = int(std::floor((widthTwips - 1500) / 120)) - 1;
    const int R = int(std::floor(heightTwips / 120)) - 1;
    return {std::max(0, C), std::max(0, R)};
}

// A readable date is always written in year-month-day form, even if it was read in the slash form.
// An unreadable one is written back as its raw text.
QString DrawingDate::FileText() const { return date.isValid() ? date.toString("yyyy-MM-dd") : raw; }

QString DrawingDate::DisplayText() const
{
    return date.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(date, "MMMM d, yyyy")
                          : QString("unknown");
}

DrawingDate DrawingDate::Parse(const QString &text)
{
    DrawingDate d;
    d.raw = text;
    // Year-month-day and month/day/year are accepted, with spaces around them. Text that matches
    // but names no real day, such as month 13, gives an invalid QDate. Empty text also gives an
    // invalid date, so only raw keeps it.
    static const QRegularExpression iso("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$");
    static const QRegularExpression old("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$");
    if (auto m = iso.match(text); m.hasMatch())
        d.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if (auto m2 = old.match(text); m2.hasMatch())
        d.date = QDate(m2.captured(3).toInt(), m2.captured(1).toInt(), m2.captured(2).toInt());
    return d;
}

namespace {
// UTF-8, or Latin-1 when the bytes are not UTF-8 (files of older versions),
// split at CR LF, a lone CR or a lone LF; a final line end adds no line.
QStringList DrawingsFileLines(const QByteArray &bytes)
{
    return ContentLines(bytes, LineText::Utf8ElseLatin1, LineEnds::CrOrLf);
}
} // namespace

std::vector<DrawingRecord> ParseDrawingsFile(const QByteArray &bytes)
{
    const QStringList lines = DrawingsFileLines(bytes);
    std::vector<DrawingRecord> out;
    // Every four lines make one record, and a short last group still yields one. For example, six
    // lines give two records, the second holding a name and commands and dates parsed from empty
    // text.
    for (qsizetype i = 0; i < lines.size(); i += 4) {
        DrawingRecord r;
        r.name = lines[i];
        if (i + 1 < lines.size())
            r.commands = lines[i + 1];
        r.created = DrawingDate::Parse(i + 2 < lines.size() ? lines[i + 2] : QString());
        r.modified = DrawingDate::Parse(i + 3 < lines.size() ? lines[i + 3] : QString());
        out.push_back(r);
    }
    return out;
}

QByteArray DrawingsFileBytes(const std::vector<DrawingRecord> &records)
{
    QStringList lines;
    for (const DrawingRecord &r : records)
        lines << r.name << r.commands << r.created.FileText() << r.modified.FileText();
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// Comparison is exact and case-sensitive; the first match wins, and -1 means none.
int DrawingsList::Find(const QString &name) const
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].name == name)
            return int(i);
    return -1;
}

QStringList DrawingsList::SortedNames() const
{
    QStringList names;
    for (const DrawingRecord &r : records)
        names << r.name;
    // The order ignores case, so names that differ only in case end up next to each other in no
    // fixed order.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool DrawingsList::AcceptableName(const QString &name)
{
    return !name.isEmpty() && !name.contains('\r') && !name.contains('\n');
}

DrawingsList::SaveAsResult DrawingsList::SaveAs(const QString &name, const QString &commands, const QDate &today)
{
    // Empty is checked first so that it reports NoName, though AcceptableName would also reject
    // it.
    if (name.isEmpty())
        return SaveAsResult::NoName;
    if (!AcceptableName(name))
        return SaveAsResult::BadName;
    // Duplicates are judged case-sensitively through Find, so a name that differs only in case is
    // accepted.
    if (Find(name) >= 0)
        return SaveAsResult::Duplicate;
    DrawingRecord r;
    r.name = name;
    r.commands = commands;
    r.created.date = today;
    r.modified.date = today;
    records.push_back(r);
    return SaveAsResult::Saved;
}

void DrawingsList::Save(const QString &name, const QString &commands, const QDate &today)
{
    const int i = Find(name);
    // A name that is not in the list goes through SaveAs, whose result is not passed back.
    if (i < 0) {
        SaveAs(name, commands, today);
        return;
    }
    records[std::size_t(i)].commands = commands;
    // Replacing the whole date also drops any raw text kept from the file; created is left as it
    // was.
    records[std::size_t(i)].modified = DrawingDate{today, QString()};
}

bool SaveDrawingsFile(const std::vector<DrawingRecord> &records, QString *error)
{
    return SaveUserFile(UserFile::Drawings, DrawingsFileName, DrawingsFileBytes(records), error);
}

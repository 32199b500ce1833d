/*
 * Works on the stereogram's depth map: its run-length ".rsg" file, the painting tools (square and
 * round brushes, lines, flood fill), an undo ring of whole maps, and the conversion of a map and a
 * random dot pattern into a black-and-white stereogram. ReadMapFile fills a local map and hands it
 * back only when the runs add up to exactly MapCells, so StereogramDocument never takes in a
 * half-read picture. The document's New and Open push the resulting map onto the undo ring. Save
 * asks for a name and writes the file in the data folder.
 */
#include "tools/stereogram.h"

#include "common/dialogs.h"
#include "common/filenames.h"
#include "common/files.h"
#include "common/lines.h"
#include "common/settings.h"
#include "platform/folders.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <cstdlib>

std::uint32_t ColorForCode(int code)
{
    // Codes of 0 and below give white; each step lowers green and blue by 0x10 while red stays
    // 0xFF, so code 1 gives 0xFFE0E0 and code 15 gives 0xFF0000.
    if (code <= 0)
        return 0xFFFFFF;
    return 0xFFF0F0u - static_cast<std::uint32_t>(code) * 0x1010u;
}

int CodeForColor(std::uint32_t color)
{
    // Reverses ColorForCode from the high nibble of the blue byte: 0xFFE0E0 gives 15 - 14 = 1, and
    // white gives 15 - 15 = 0.
    return 15 - static_cast<int>((color & 0xF0u) / 16u);
}

QByteArray WriteMapFile(const DepthMap &map)
{
    // The width and height are written as fixed text; ReadMapFile skips these two lines.
    QByteArray out(" 720 \r\n 600 \r\n");
    const auto &cells = map.Cells();
    size_t start = 0;
    // Each run of equal cells becomes one line, a letter for the code (A for 0) and the run's
    // length: 1000 cells of code 2 followed by 5 of code 0 give "C1000" and "A5".
    while (start < cells.size()) {
        size_t end = start + 1;
        while (end < cells.size() && cells[end] == cells[start])
            ++end;
        out += char('A' + cells[start]);
        out += QByteArray::number(static_cast<qulonglong>(end - start));
        out += "\r\n";
        start = end;
    }
    return out;
}

MapReadResult ReadMapFile(const QByteArray &bytes)
{
    MapReadResult result;
    DepthMap map;
    auto &cells = map.Cells();
    // A long long keeps the sum of many runs, each below 10^9, from overflowing.
    long long total = 0;
    int lineNumber = 0;
    // Lines end at CR LF, LF or a lone CR.
    for (const QString &line : ContentLines(bytes, LineText::Latin1, LineEnds::CrOrLf)) {
        ++lineNumber;
        if (lineNumber <= 2)
            continue; // the width and height
        const QChar *a = line.constData(), *b = a + line.size();
        while (a < b && (*a == u' ' || *a == u'\t'))
            ++a;
        while (b > a && (b[-1] == u' ' || b[-1] == u'\t'))
            --b;
        // Lines shorter than two characters after trimming, blank ones included, are skipped
        // rather than rejected.
        if (b - a < 2)
            continue;
        const QChar letter = *a;
        // The letter must lie from A to A + MaxDepthCode and the number may have at most nine
        // digits, which keeps run below 10^9.
        bool good = letter >= u'A' && letter.unicode() <= u'A' + MaxDepthCode && b - a - 1 <= 9;
        long long run = 0;
        for (const QChar *q = a + 1; good && q < b; ++q) {
            if (*q < u'0' || *q > u'9')
                good = false;
            else
                run = run * 10 + (q->unicode() - u'0');
        }
        // A run of zero, like any bad line, stops reading and reports that line's number, with no
        // map.
        if (!good || run < 1) {
            result.badLine = lineNumber;
            return result;
        }
        // Cells past MapCells are counted but not written, so an overlong file is reported with
        // its true cell count.
        if (total < MapCells) {
            const long long stop = std::min<long long>(total + run, MapCells);
            std::fill(cells.begin() + total, cells.begin() + stop, static_cast<std::uint8_t>(letter.unicode() - u'A'));
        }
        total += run;
    }
    result.cells = total;
    if (total == MapCells)
        result.map = std::move(map);
    return result;
}

QString DamagedMapMessage(const QString &name, const MapReadResult &read)
{
    // A bad line is reported ahead of a wrong cell count; counts are written with English digit
    // grouping, such as 1,234.
    const QString fault =
        read.badLine > 0
            ? QString("line %1 is not a letter from A to K followed by a number").arg(read.badLine)
            : QString("the picture has %1 cells, %2 expected").arg(QLocale(QLocale::English).toString(read.cells),
                                                                   QLocale(QLocale::English).toString(MapCells));
    return QString("The stereogram picture %1 is damaged and was not opened: %2.").arg(name, fault);
}

namespace {
void PaintBrush(DepthMap &map, double x, double y, double radius, double p, int code, const RandomFn &rnd,
                const CellPainted &painted, bool round)
{
    // The brush covers the cells from round(x - radius) to round(x + radius) on each axis, clipped
    // to the map.
    const int i0 = static_cast<int>(std::nearbyint(x - radius)), i1 = static_cast<int>(std::nearbyint(x + radius));
    const int j0 = static_cast<int>(std::nearbyint(y - radius)), j1 = static_cast<int>(std::nearbyint(y + radius));
    for (int i = std::max(i0, 0); i <= std::min(i1, MapWidth - 1); ++i)
        for (int j = std::max(j0, 0); j <= std::min(j1, MapHeight - 1); ++j) {
            // The round brush keeps only the cells whose centre lies within radius of (x, y).
            if (round && (i - x) * (i - x) + (j - y) * (j - y) > radius * radius)
                continue;
            // With p below 1 each cell is painted with chance p; rnd is called only then, once for
            // each cell inside the brush's shape.
            if (p < 1 && !(rnd() < p))
                continue;
            map.Set(i, j, code);
            if (painted)
                painted(i, j, code);
        }
}
} // namespace

void PaintSquare(DepthMap &map, double x, double y, double radius, double p, int code, const RandomFn &rnd,
                 const CellPainted &painted)
{
    PaintBrush(map, x, y, radius, p, code, rnd, painted, false);
}

void PaintRound(DepthMap &map, double x, double y, double radius, double p, int code, const RandomFn &rnd,
                const CellPainted &painted)
{
    PaintBrush(map, x, y, radius, p, code, rnd, painted, true);
}

std::vector<std::pair<int, int>> MapLineCells(double x1, double y1, double x2, double y2)
{
    std::vector<std::pair<int, int>> cells;
    // One step for each cell along the longer axis keeps the line free of gaps: (0,0) to (3,1)
    // gives n 3 and the cells (0,0), (1,0), (2,1) and (3,1).
    const double n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int steps = static_cast<int>(std::ceil(n));
    for (int k = 0; k <= steps; ++k) {
        // Equal end points give steps 0 and a single cell.
        const double t = steps == 0 ? 0.0 : static_cast<double>(k) / steps;
        const int i = static_cast<int>(std::nearbyint(x1 + (x2 - x1) * t));
        const int j = static_cast<int>(std::nearbyint(y1 + (y2 - y1) * t));
        // Points off the map are dropped, so the list can hold fewer than steps + 1 cells.
        if (DepthMap::Inside(i, j))
            cells.emplace_back(i, j);
    }
    return cells;
}

void DrawMapLine(DepthMap &map, double x1, double y1, double x2, double y2, int code, const CellPainted &painted)
{
    for (const auto &[i, j] : MapLineCells(x1, y1, x2, y2)) {
        map.Set(i, j, code);
        if (painted)
            painted(i, j, code);
    }
}

int FloodFill(DepthMap &map, int i, int j, int code, const CellPainted &painted)
{
    if (!DepthMap::Inside(i, j))
        return 0;
    const std::uint8_t a = map.At(i, j);
    // Filling with the region's own code would never end, since each filled cell would still match
    // a, so it returns 0 instead.
    if (a == code)
        return 0;
    // Span fill down the columns (a column's cells lie together): fill the
    // run of the region through a seed, then seed every run beside it in the
    // neighbouring columns. The stack grows as the region needs.
    std::uint8_t *cells = map.Cells().data();
    std::vector<std::pair<int, int>> seeds;
    seeds.reserve(1024);
    seeds.emplace_back(i, j);
    int filled = 0;
    while (!seeds.empty()) {
        const auto [ci, cj] = seeds.back();
        seeds.pop_back();
        // The map is stored column by column, MapHeight cells per column, so a vertical run is
        // contiguous.
        std::uint8_t *column = cells + static_cast<size_t>(ci) * MapHeight;
        // A seed that an earlier run has already filled is skipped.
        if (column[cj] != a)
            continue;
        int top = cj, bottom = cj;
        while (top > 0 && column[top - 1] == a)
            --top;
        while (bottom < MapHeight - 1 && column[bottom + 1] == a)
            ++bottom;
        std::fill(column + top, column + bottom + 1, static_cast<std::uint8_t>(code));
        filled += bottom - top + 1;
        if (painted)
            for (int y = top; y <= bottom; ++y)
                painted(ci, y, code);
        for (const int ni : {ci - 1, ci + 1}) {
            if (ni < 0 || ni >= MapWidth)
                continue;
            const std::uint8_t *beside = cells + static_cast<size_t>(ni) * MapHeight;
            // Only the first cell of each matching run in the neighbouring column is pushed, one
            // seed per run for this visit.
            bool inRun = false;
            for (int y = top; y <= bottom; ++y) {
                if (beside[y] == a) {
                    if (!inRun)
                        seeds.emplace_back(ni, y);
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
    return filled;
}

UndoRing::UndoRing() = default;

void UndoRing::Push(const DepthMap &map)
{
    // Advances the write slot around the ring and makes it current; after Slots pushes the oldest
    // map is overwritten.
    written_ = (written_ + 1) % Slots;
    current_ = written_;
    slots_[written_] = map;
}

const DepthMap &UndoRing::Undo()
{
    // Steps back one slot, wrapping from 0 to Slots - 1, and makes it the write slot, so the next
    // Push overwrites the map that was undone.
    current_ = (current_ + Slots - 1) % Slots;
    written_ = current_;
    return slots_[current_];
}

void UndoRing::Reset(const DepthMap &map)
{
    for (auto &slot : slots_)
        slot = map;
    written_ = current_ = 0;
}

StereoPattern RandomPattern(const RandomFn &rnd)
{
    StereoPattern pattern;
    for (int i = 0; i < EyeDistance; ++i)
        for (int j = 0; j < PatternHeight; ++j)
            pattern[j * EyeDistance + i] = rnd() >= 0.5;
    return pattern;
}

StereoImage ConvertToStereogram(const DepthMap &map, const StereoPattern &pattern)
{
    // The working image is 921 columns wide: the shifts read up to column 920.
    constexpr int W = 921;
    std::vector<std::uint8_t> image(static_cast<size_t>(W) * StereoHeight, 0);
    for (int j = 0; j < StereoHeight; ++j) {
        std::uint8_t *row = &image[static_cast<size_t>(j) * W];
        // Each row tiles pattern row j % PatternHeight every EyeDistance columns up to column 919;
        // column 920 stays 0.
        const int pj = (j % PatternHeight) * EyeDistance;
        for (int i = 0; i < 920; ++i)
            row[i] = pattern[pj + i % EyeDistance];
    }
    // Each column, in increasing order, repeats its dots d pixels sooner in
    // every later period; later columns see the earlier changes.
    for (int i = 0; i < MapWidth; ++i)
        for (int j = 0; j < StereoHeight; ++j) {
            const int d = map.At(i, j);
            if (d == 0)
                continue; // image(k) = image(k) changes nothing
            std::uint8_t *row = &image[static_cast<size_t>(j) * W];
            // k stops at 920 - d so that k + d stays within the 921 working columns.
            for (int k = i + EyeDistance; k <= 920 - d; k += EyeDistance)
                row[k] = row[k + d];
        }
    StereoImage out(static_cast<size_t>(StereoWidth) * StereoHeight);
    for (int j = 0; j < StereoHeight; ++j)
        for (int x = 0; x < StereoWidth; ++x)
            out[static_cast<size_t>(j) * StereoWidth + x] = image[static_cast<size_t>(j) * W + x] != 0;
    return out;
}

std::vector<std::uint8_t> BlockAverages(const DepthMap &map)
{
    std::vector<std::uint8_t> blocks(static_cast<size_t>(BlockColumns) * BlockRows);
    for (int by = 0; by < BlockRows; ++by)
        for (int bx = 0; bx < BlockColumns; ++bx) {
            int sum = 0;
            // Each block averages an 8 by 8 square of cells, rounded to nearest: 32 cells at 1 and
            // 32 at 2 give 96 / 64 = 1.5, which nearbyint rounds to 2.
            for (int i = bx * 8; i < bx * 8 + 8; ++i)
                for (int j = by * 8; j < by * 8 + 8; ++j)
                    sum += map.At(i, j);
            blocks[static_cast<size_t>(by) * BlockColumns + bx] =
                static_cast<std::uint8_t>(std::nearbyint(sum / 64.0));
        }
    return blocks;
}

void StereogramDocument::Reset()
{
    map_.Clear();
    // Every undo slot is filled with the empty map, so undoing can never bring back an earlier
    // picture.
    undo_.Reset(map_);
    name_.clear();
}

void StereogramDocument::New()
{
    map_.Clear();
    // The cleared map becomes an undoable step.
    PushUndo();
}

bool StereogramDocument::Open()
{
    bool read = false;
    const QString chosen = ChooseFileByExtension(".rsg", "Select a stereogram to open:");
    if (!chosen.isEmpty()) {
        const QString path = FindSavedFile(chosen, ".rsg");
        read = OpenFile(path, chosen);
    }
    // The undo step is pushed even when the choice was cancelled or the file failed, so the ring
    // holds the current map either way.
    PushUndo();
    return read;
}

bool StereogramDocument::OpenFile(const QString &path, const QString &name)
{
    // An empty path, a show not found, is reported like a file that cannot be read.
    const auto bytes = path.isEmpty() ? std::nullopt : ReadWholeFile(path);
    if (!bytes) {
        ShowMessage("The stereogram picture " + name + " could not be read.");
        return false;
    }
    MapReadResult read = ReadMapFile(*bytes);
    if (!read.ok()) {
        ShowMessage(DamagedMapMessage(name, read));
        return false;
    }
    // The map and name change only after the whole file has been read.
    map_ = std::move(*read.map);
    name_ = name;
    return true;
}

bool SaveMapFile(const QString &fileName, const DepthMap &map, QString *error)
{
    return SaveUserFile(UserFile::StereogramMap, fileName, WriteMapFile(map), error);
}

bool StereogramDocument::Save()
{
    const auto name = AskFileName("Please enter a name for this picture:", name_);
    if (!name)
        return false;
    const QString existing = FindSavedFile(*name, ".rsg");
    // Declining the overwrite ends the save, where SlideShow::SaveAs asks for a title again.
    if (!existing.isEmpty()
        && ShowMessage("There is already a stereogram picture named \"" + *name + "\".  Do you want to overwrite it?",
                       mbYesNo)
               != idYes)
        return false;
    const QString own = DataPath(*name + ".rsg");
    const QString path =
        !existing.isEmpty() && QFileInfo(existing).absolutePath() == QFileInfo(own).absolutePath() ? existing : own;
    QString error;
    if (!SaveMapFile(QFileInfo(path).fileName(), map_, &error)) {
        ShowMessage("The stereogram picture could not be saved: " + error);
        return false;
    }
    // The name is kept only after a successful write.
    name_ = *name;
    return true;
}

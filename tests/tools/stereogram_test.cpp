#include "tests/support/testsupport.h"
#include "tools/stereogram.h"

#include <QFile>

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {
RandomFn Seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
RandomFn Always(double u) { return [u] { return u; }; }

// A map with a few shapes of different depths over the background.
DepthMap ShapesMap()
{
    DepthMap map;
    const RandomFn one = Always(0.0);
    PaintRound(map, 300, 300, 150, 1, 5, one);
    PaintSquare(map, 300, 300, 60, 1, 10, one);
    DrawMapLine(map, 10, 590, 700, 20, 3);
    PaintSquare(map, 650, 100, 40, 1, 7, one);
    return map;
}

int CountCode(const DepthMap &map, int code)
{
    return static_cast<int>(std::count(map.Cells().begin(), map.Cells().end(), code));
}
} // namespace

TEST(StereogramShades, CodesAndColoursBothWays)
{
    EXPECT_EQ(ColorForCode(0), 0xFFFFFFu);
    EXPECT_EQ(ColorForCode(1), 0xFFE0E0u);
    EXPECT_EQ(ColorForCode(8), 0xFF7070u);
    EXPECT_EQ(ColorForCode(10), 0xFF5050u);
    for (int code = 0; code <= MaxDepthCode; ++code)
        EXPECT_EQ(CodeForColor(ColorForCode(code)), code) << code;
    // The swatch the editor starts with is code 8.
    EXPECT_EQ(CodeForColor(0xFF7070), 8);
}

TEST(StereogramFile, BlankMapAndOneCell)
{
    DepthMap map;
    EXPECT_EQ(WriteMapFile(map), QByteArray(" 720 \r\n 600 \r\nA432000\r\n"));
    map.Set(1, 0, 10);
    EXPECT_EQ(WriteMapFile(map), QByteArray(" 720 \r\n 600 \r\nA600\r\nK1\r\nA431399\r\n"));
}

TEST(StereogramFile, SavedAndOpenedIsTheSameMap)
{
    const DepthMap map = ShapesMap();
    const MapReadResult read = ReadMapFile(WriteMapFile(map));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(*read.map == map);
    // Lone LF line ends, surrounding spaces and skipped short lines read too.
    QByteArray relaxed = WriteMapFile(map);
    relaxed.replace("\r\n", "\n  ");
    relaxed += "\n\n";
    const MapReadResult again = ReadMapFile(relaxed);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(*again.map == map);
}

TEST(StereogramFile, DamagedFilesNameTheirFault)
{
    struct Case {
        const char *text;
        int badLine;
        long long cells;
    } cases[] = {
        {" 720 \r\n 600 \r\nA431999\r\n", 0, 431999},      // one cell short
        {" 720 \r\n 600 \r\nA432000\r\nB1\r\n", 0, 432001}, // one too many (no wrapping round)
        {" 720 \r\n 600 \r\nL432000\r\n", 3, 0},            // a letter past K
        {" 720 \r\n 600 \r\na432000\r\n", 3, 0},            // lower case
        {" 720 \r\n 600 \r\nA0\r\nA432000\r\n", 3, 0},      // an empty run
        {" 720 \r\n 600 \r\nA400000\r\nC3x\r\n", 4, 0},     // not a number
        {" 720 \r\n 600 \r\nA-5\r\n", 3, 0},
        {" 720 \r\n 600 \r\nA99999999999\r\n", 3, 0},       // too long to be a run
        {"", 0, 0},
    };
    for (const Case &c : cases) {
        const MapReadResult read = ReadMapFile(QByteArray(c.text));
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.badLine, c.badLine) << c.text;
        if (c.badLine == 0)
            EXPECT_EQ(read.cells, c.cells) << c.text;
    }
    // The message names the fault: the first bad line, or the cells counted.
    EXPECT_EQ(DamagedMapMessage("Hills", ReadMapFile(" 720 \r\n 600 \r\nA410\r\n")),
              "The stereogram picture Hills is damaged and was not opened: the picture has 410 cells, 432,000 "
              "expected.");
    EXPECT_EQ(DamagedMapMessage("Hills", ReadMapFile(" 720 \r\n 600 \r\nA5\r\nZ3\r\n")),
              "The stereogram picture Hills is damaged and was not opened: line 4 is not a letter from A to K "
              "followed by a number.");
}

TEST(StereogramPaint, BrushShapesAndSpray)
{
    DepthMap map;
    std::set<std::pair<int, int>> painted;
    PaintSquare(map, 10, 10, 2, 1, 4, Always(0.0), [&](int i, int j, int code) {
        EXPECT_EQ(code, 4);
        painted.insert({i, j});
    });
    EXPECT_EQ(painted.size(), 25u);
    EXPECT_EQ(CountCode(map, 4), 25);
    EXPECT_EQ(map.At(8, 8), 4);
    EXPECT_EQ(map.At(12, 12), 4);
    EXPECT_EQ(map.At(13, 12), 0);

    map.Clear();
    PaintRound(map, 10, 10, 2, 1, 4, Always(0.0));
    EXPECT_EQ(CountCode(map, 4), 13); // the disc of radius 2
    EXPECT_EQ(map.At(8, 8), 0);

    // At the map's corner only the cells on the map.
    map.Clear();
    PaintSquare(map, 0, 0, 2, 1, 2, Always(0.0));
    EXPECT_EQ(CountCode(map, 2), 9);
    PaintSquare(map, 719, 599, 2, 1, 2, Always(0.0));
    EXPECT_EQ(CountCode(map, 2), 18);

    // Spray takes a cell when the fresh number is below the probability.
    map.Clear();
    PaintSquare(map, 100, 100, 18, 0.08, 3, Always(0.5));
    EXPECT_EQ(CountCode(map, 3), 0);
    PaintSquare(map, 100, 100, 18, 0.08, 3, Always(0.07));
    EXPECT_EQ(CountCode(map, 3), 37 * 37);
}

TEST(StereogramPaint, LinesIncludingASinglePoint)
{
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(MapLineCells(5, 5, 5, 5), (Cells{{5, 5}})) << "start and end coincide: the one cell";
    EXPECT_EQ(MapLineCells(0, 0, 3, 0), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(MapLineCells(0, 0, 4, 2), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}})); // halves to even
    EXPECT_EQ(MapLineCells(-2, 0, 1, 0), (Cells{{0, 0}, {1, 0}})) << "cells off the map are left out";
    EXPECT_TRUE(MapLineCells(-5, -5, -1, -9).empty());

    DepthMap map;
    DrawMapLine(map, 3, 3, 3, 3, 6);
    EXPECT_EQ(map.At(3, 3), 6);
    EXPECT_EQ(CountCode(map, 6), 1);
}

TEST(StereogramFill, InsideAnOutlineOnly)
{
    DepthMap map;
    // A closed square outline at code 2 from (100, 100) to (200, 200).
    DrawMapLine(map, 100, 100, 200, 100, 2);
    DrawMapLine(map, 200, 100, 200, 200, 2);
    DrawMapLine(map, 200, 200, 100, 200, 2);
    DrawMapLine(map, 100, 200, 100, 100, 2);
    const DepthMap outline = map;
    const int changed = FloodFill(map, 150, 150, 9);
    EXPECT_EQ(changed, 99 * 99);
    for (int i = 0; i < MapWidth; ++i)
        for (int j = 0; j < MapHeight; ++j) {
            const bool inside = i > 100 && i < 200 && j > 100 && j < 200;
            ASSERT_EQ(map.At(i, j), inside ? 9 : outline.At(i, j)) << i << "," << j;
        }
    // A fill with the region's own shade changes nothing.
    const DepthMap before = map;
    EXPECT_EQ(FloodFill(map, 150, 150, 9), 0);
    EXPECT_TRUE(map == before);
    // Off the map nothing either.
    EXPECT_EQ(FloodFill(map, -1, 5, 3), 0);
}

TEST(StereogramFill, TheWholeBlankMap)
{
    // Far more than 5000 cells on the frontier at once.
    DepthMap map;
    int painted = 0;
    EXPECT_EQ(FloodFill(map, 719, 599, 1, [&](int, int, int) { ++painted; }), MapCells);
    EXPECT_EQ(painted, MapCells);
    EXPECT_EQ(CountCode(map, 1), MapCells);
}

TEST(StereogramFill, MatchesACellByCellFillOnRandomShapes)
{
    // Noise of two codes makes winding regions; the fill must reach exactly
    // the 4-connected cells a plain breadth-first search reaches.
    const RandomFn rnd = Seeded(11);
    DepthMap noise;
    for (auto &cell : noise.Cells())
        cell = rnd() < 0.45 ? 1 : 0;
    for (const auto &[i, j] : std::vector<std::pair<int, int>>{{0, 0}, {359, 299}, {719, 599}, {100, 500}}) {
        DepthMap want = noise, got = noise;
        const int a = want.At(i, j), code = 7;
        std::vector<std::pair<int, int>> queue{{i, j}};
        want.Set(i, j, code);
        for (size_t k = 0; k < queue.size(); ++k) {
            const auto [ci, cj] = queue[k];
            for (const auto &[di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (DepthMap::Inside(ci + di, cj + dj) && want.At(ci + di, cj + dj) == a) {
                    want.Set(ci + di, cj + dj, code);
                    queue.emplace_back(ci + di, cj + dj);
                }
        }
        int painted = 0;
        EXPECT_EQ(FloodFill(got, i, j, code, [&](int, int, int) { ++painted; }), int(queue.size()));
        EXPECT_EQ(painted, int(queue.size()));
        EXPECT_TRUE(got == want) << i << "," << j;
    }
}

TEST(StereogramUndo, OneStrokeAndRoundTheRing)
{
    DepthMap map;
    UndoRing ring;
    ring.Reset(map);
    PaintSquare(map, 50, 50, 4, 1, 3, Always(0.0));
    ring.Push(map);
    EXPECT_TRUE(ring.Undo() == DepthMap()) << "one Undo after one stroke gives the blank map";

    // Eleven strokes, each one more cell; ten Undos come back to the newest.
    ring.Reset(DepthMap());
    map.Clear();
    for (int k = 0; k < 11; ++k) {
        map.Set(k, 0, 1);
        ring.Push(map);
    }
    const DepthMap newest = map;
    DepthMap seen;
    for (int k = 0; k < 10; ++k)
        seen = ring.Undo();
    EXPECT_TRUE(seen == newest);
    // After an Undo, a new stroke replaces what came after it.
    ring.Reset(DepthMap());
    DepthMap a;
    a.Set(0, 0, 1);
    ring.Push(a);
    DepthMap b = a;
    b.Set(1, 0, 1);
    ring.Push(b);
    EXPECT_TRUE(ring.Undo() == a);
}

TEST(StereogramConvert, EveryDotRepeatsShiftedByItsDepth)
{
    const DepthMap map = ShapesMap();
    const StereoImage first = ConvertToStereogram(map, RandomPattern(Seeded(1)));
    ASSERT_EQ(first.size(), size_t(StereoWidth * StereoHeight));
    for (int j = 0; j < StereoHeight; ++j)
        for (int x = EyeDistance; x < StereoWidth; ++x) {
            const int d = map.At(x - EyeDistance, j);
            ASSERT_EQ(first[j * StereoWidth + x], first[j * StereoWidth + x - EyeDistance + d])
                << x << "," << j << " depth " << d;
        }
    const StereoImage second = ConvertToStereogram(map, RandomPattern(Seeded(2)));
    EXPECT_NE(first, second) << "two conversions differ";
    // The first period is the pattern itself, tiled down the rows.
    const StereoPattern pattern = RandomPattern(Seeded(3));
    const StereoImage blank = ConvertToStereogram(DepthMap(), pattern);
    for (int j = 0; j < StereoHeight; ++j)
        for (int x = 0; x < StereoWidth; ++x)
            ASSERT_EQ(blank[j * StereoWidth + x], pattern[(j % PatternHeight) * EyeDistance + x % EyeDistance]);
}

TEST(StereogramZoom, BlockAveragesHalvesToEven)
{
    DepthMap map;
    // Block (0, 0): 32 cells at 1, 32 at 0: 0.5 goes to 0. Block (1, 0): 32 at 3, 32 at 0: 1.5 to 2.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) {
            map.Set(i, j, 1);
            map.Set(8 + i, j, 3);
        }
    // Block (89, 74), the last: all 10.
    for (int i = 712; i < 720; ++i)
        for (int j = 592; j < 600; ++j)
            map.Set(i, j, 10);
    const auto blocks = BlockAverages(map);
    ASSERT_EQ(blocks.size(), size_t(90 * 75));
    EXPECT_EQ(blocks[0], 0);
    EXPECT_EQ(blocks[1], 2);
    EXPECT_EQ(blocks[74 * 90 + 89], 10);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0), 90 * 75 - 2);
}

TEST(StereogramDocumentQuestions, SaveCancelDamagedOpenAndTheNextDefault)
{
    TempAppFolder folder;
    StereogramDocument doc;
    PaintSquare(doc.Map(), 20, 20, 3, 1, 6, Always(0.0));
    {
        ScopedDialogResponder cancel(AnswerEverything(idOK, "cancel"));
        EXPECT_FALSE(doc.Save());
        EXPECT_FALSE(QFile::exists(folder.File("cancel.rsg"))) << "Cancel saves nothing";
    }
    {
        ScopedDialogResponder named(AnswerEverything(idOK, " Hills "));
        ASSERT_TRUE(doc.Save());
    }
    EXPECT_EQ(doc.Name(), "Hills");
    {
        // The next Save offers the name; refusing the overwrite stops.
        ScopedDialogResponder again([](const DialogRequest &r) {
            if (r.kind == DialogRequest::Kind::Input)
                return DialogAnswer{idOK, r.defaultText};
            return DialogAnswer{idNo, QString()};
        });
        EXPECT_FALSE(doc.Save());
        ASSERT_EQ(again.Seen().size(), 2u);
        EXPECT_EQ(again.Seen()[0].defaultText, "Hills");
        EXPECT_EQ(again.Seen()[1].text,
                  "There is already a stereogram picture named \"Hills\".  Do you want to overwrite it?");
    }
    const DepthMap saved = doc.Map();
    doc.New();
    EXPECT_TRUE(doc.Map() == DepthMap());
    {
        ScopedDialogResponder open(AnswerEverything(idOK)); // the first entry: Hills
        ASSERT_TRUE(doc.Open());
    }
    EXPECT_TRUE(doc.Map() == saved);

    // A damaged file is refused and the map stays.
    folder.Write("Broken.rsg", " 720 \r\n 600 \r\nA5\r\n");
    folder.Write("Hills.rsg", "");
    doc.Map().Set(0, 0, 2);
    const DepthMap before = doc.Map();
    ScopedDialogResponder damaged(AnswerEverything(idOK));
    EXPECT_FALSE(doc.OpenFile(folder.File("Broken.rsg"), "Broken"));
    EXPECT_TRUE(doc.Map() == before);
    EXPECT_EQ(damaged.Seen().back().text,
              "The stereogram picture Broken is damaged and was not opened: the picture has 5 cells, 432,000 expected.");
}

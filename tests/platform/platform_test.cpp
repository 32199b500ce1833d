/*
 * Exercises the platform layer the rest of the program draws on: twip and colour conversion,
 * symbol-font mapping, the seeded random source, delays and waits, WAV length and playback, the
 * Canvas drawing surface and single-instance activity windows. Real waits are switched on with
 * SetWaitScaleForTests(1) only inside the tests that time them, and each of those sets the scale
 * back to 0 before it returns. A test that replaces the sound player installs a silent one
 * afterwards. Timing checks are lower bounds only, so a slow machine cannot fail them.
 */
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/sound_ui.h"
#include "platform/wav.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

TEST(Units, TwipsAndColours)
{
    // Fifteen twips make a pixel: 1500 gives 100, and Tw(3) gives 45 back. Halves round to the
    // even neighbour, so 7.5 twips gives 0 and 22.5 gives 2.
    EXPECT_EQ(Px(1500), 100);
    EXPECT_EQ(Px(7.5), 0);   // half a pixel goes to the even neighbour
    EXPECT_EQ(Px(22.5), 2);
    EXPECT_DOUBLE_EQ(Tw(3), 45);
    // Colour values keep red in the low byte: 0x0060FF is red 255, green 96, blue 0. VbValue packs
    // (0x10, 0x20, 0x30) as 0x302010.
    const QColor orange = VbColor(0x0060FF);
    EXPECT_EQ(orange, QColor(255, 96, 0));
    EXPECT_EQ(VbValue(QColor(0x10, 0x20, 0x30)), 0x302010u);
    EXPECT_EQ(RGBValue(255, 96, 0), 0x0060FFu);
}

TEST(Fonts, SymbolCharactersBecomeUnicodeGlyphs)
{
    EXPECT_EQ(SymbolGlyph("Wingdings", 'J'), QString(QChar(0x263A)));
    EXPECT_EQ(SymbolGlyph("Wingdings", 240), QString(QChar(0x21E8)));
    EXPECT_EQ(SymbolGlyph("Symbol", 'p'), QString(QChar(0x03C0)));
    EXPECT_EQ(SymbolGlyph("Symbol", 'A'), "A"); // not in the table: the character itself
    // A fractional point size survives into the QFont unchanged.
    const QFont f = VbFont("Verdana", 11.25, true);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 11.25);
    EXPECT_TRUE(f.bold());
}

TEST(Random, SeededSequencesRepeat)
{
    // Reseeding with the same value replays the same draws. RandomInt(6) stays within 0 to 5 over
    // a thousand draws.
    SeedRandom(7);
    const double a = Rnd(), b = Rnd();
    SeedRandom(7);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
    for (int i = 0; i < 1000; ++i) {
        const int k = RandomInt(6);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 6);
    }
}

TEST(Delays, ShortDelayLastsAMillisecond)
{
    // Scale 1 makes the delays real, so twenty ShortDelay calls can be timed as a whole.
    SetWaitScaleForTests(1);
    EXPECT_GT(DelayCount(), 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        ShortDelay();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 20.0); // twenty delays are at least twenty milliseconds
    SetWaitScaleForTests(0);
}

TEST(Waits, WaitSecondsLetsTimersRun)
{
    SetWaitScaleForTests(1);
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    // Due long before the wait ends, so it fires inside the wait however
    // slow the machine is.
    t.start(1);
    WaitSeconds(0.1);
    EXPECT_GE(ticks, 1);
    // A busy wait runs no timers.
    const int before = ticks;
    BusyWaitSeconds(0.05);
    EXPECT_EQ(ticks, before);
    SetWaitScaleForTests(0);
}

TEST(Wav, LengthFromTheHeader)
{
    // 8000 samples a second, 16-bit mono: 16000 bytes a second; 4000 bytes of data.
    QByteArray wav = "RIFF";
    // The header is built by hand. It has a RIFF size of 36 plus the data length and a 16-byte PCM
    // fmt chunk: one channel, 8000 samples a second, 16000 bytes a second, 2-byte frames. The data
    // chunk follows.
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    wav += le32(36 + 4000) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) +
           le16(16) + "data" + le32(4000) + QByteArray(4000, '\0');
    // 4000 data bytes at 16000 bytes a second give 0.25 s.
    EXPECT_DOUBLE_EQ(WavDurationSeconds(wav), 0.25);
    // Text without a RIFF header gives a negative length. Dropping 2000 bytes in the next check
    // leaves 2000 of data, which is 0.125 s.
    EXPECT_LT(WavDurationSeconds("not a wav"), 0);
    // A data chunk longer than the file counts what is there.
    EXPECT_DOUBLE_EQ(WavDurationSeconds(wav.left(wav.size() - 2000)), 0.125);
}

TEST(Sound, TestsCanReplaceThePlayer)
{
    QString played;
    bool sync = false;
    SetSoundPlayerForTests([&](const QString &p, bool s) {
        played = p;
        sync = s;
    });
    // The replacement receives the path and the synchronous flag without any file being read.
    PlayWav("/nowhere/ding.wav", true);
    EXPECT_EQ(played, "/nowhere/ding.wav");
    EXPECT_TRUE(sync);
    // A silent player is left in place rather than the real one.
    SetSoundPlayerForTests([](const QString &, bool) {});
}

TEST(CanvasTest, DrawsAndReadsBackInTwipsAndPixels)
{
    Canvas c;
    // 100 × 80 pixels is 1500 × 1200 twips. The scale starts in twips, so (150, 150) is pixel (10,
    // 10).
    c.resize(100, 80);
    c.SetBackColor(vbWhite);
    c.Cls();
    EXPECT_EQ(c.Point(150, 150), 0xFFFFFF);
    c.PSet(150, 150, vbRed); // twips: pixel (10, 10)
    EXPECT_EQ(c.Point(150, 150), vbRed);
    c.SetScale(Canvas::Scale::Pixels);
    EXPECT_EQ(c.Point(10, 10), vbRed);
    // FillBox covers both corner pixels: 25 lies inside, 31 outside.
    c.FillBox(20, 20, 29, 29, vbBlue);
    EXPECT_EQ(c.Point(25, 25), vbBlue);
    EXPECT_EQ(c.Point(31, 31), 0xFFFFFF);
    c.Line(0, 50, 99, 50, vbGreen);
    EXPECT_EQ(c.Point(60, 50), vbGreen);
    // A point off the canvas reads as -1.
    EXPECT_EQ(c.Point(500, 500), -1);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 100);
    c.SetScale(Canvas::Scale::Twips);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 1500);
    EXPECT_GT(c.TextWidth("Hello", VbFont("Verdana", 12)), c.TextWidth("Hi", VbFont("Verdana", 12)));
}

TEST(CanvasTest, OutlinesArePixelsThickInEitherScale)
{
    Canvas c;
    c.resize(100, 80);
    c.Cls();
    // At 585 and 615 twips, rows 39 and 41 stay white, so a line drawn in twips is one pixel
    // thick.
    c.Line(0, 600, 1485, 600, vbBlack); // twips: the row y = 40
    EXPECT_EQ(c.Point(750, 600), vbBlack);
    EXPECT_EQ(c.Point(750, 585), 0xFFFFFF);
    EXPECT_EQ(c.Point(750, 615), 0xFFFFFF);
    // Red is the fill. The centre and a point 45 twips in from the rim are red, so the outline is
    // thinner than three pixels.
    c.FillCircle(750, 300, 150, vbRed, vbBlue); // centre (50, 20), radius 10 px
    EXPECT_EQ(c.Point(750, 300), vbRed);
    EXPECT_EQ(c.Point(750 - 150 + 45, 300), vbRed); // three pixels in from the rim
    c.SetScale(Canvas::Scale::Pixels);
    // Width 3 in pixels covers rows 69 to 71 around row 70, and row 74 stays white.
    c.Line(0, 70, 99, 70, vbGreen, 3);
    EXPECT_EQ(c.Point(50, 69), vbGreen);
    EXPECT_EQ(c.Point(50, 71), vbGreen);
    EXPECT_EQ(c.Point(50, 74), 0xFFFFFF);
}

namespace {
// An empty subclass gives the test a window type of its own for TheWindow.
class ProbeWindow : public ActivityWindow
{
};
} // namespace

TEST(ActivityWindows, OneInstanceHiddenOnCloseAndModalShowReturns)
{
    // TheWindow hands back the same object on each call.
    ProbeWindow &w = TheWindow<ProbeWindow>();
    EXPECT_EQ(&w, &TheWindow<ProbeWindow>());
    // The close is queued before the modal show, so it fires inside ShowModal's loop and lets it
    // return.
    QTimer::singleShot(20, &w, [&] { w.close(); });
    w.ShowModal(); // returns when the window is closed
    EXPECT_FALSE(w.IsShown());
    bool busy = false;
    {
        // The first guard takes the flag. The second, made while the flag is held, converts to
        // false, and leaving the block clears the flag.
        ReentryGuard outer(busy);
        EXPECT_TRUE(bool(outer));
        ReentryGuard inner(busy);
        EXPECT_FALSE(bool(inner));
    }
    EXPECT_FALSE(busy);
}

TEST(Sound, RealPlayerWaitsForTheClipEvenWithoutASoundDevice)
{
    // A tenth of a second of silence.
    QTemporaryDir dir;
    const QString path = dir.filePath("quiet.wav");
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QByteArray wav = "RIFF";
    wav += le32(36 + 1600) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) +
           le16(16) + "data" + le32(1600) + QByteArray(1600, '\0');
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
    f.close();
    // An empty function puts the real player back, and scale 1 makes its wait real.
    SetSoundPlayerForTests({});
    SetWaitScaleForTests(1);
    const auto start = std::chrono::steady_clock::now();
    PlayWav(path, true);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 1600 bytes at 16000 a second is 0.1 s, the least the synchronous play may take.
    EXPECT_GE(s, 0.1);
    PlayWav(path, false); // returns at once
    PlayWav(dir.filePath("missing.wav"), true); // nothing to play: no wait, no crash
    StopSound();
    SetWaitScaleForTests(0);
    // The scale goes back to 0 and a silent player replaces the real one for later tests.
    SetSoundPlayerForTests([](const QString &, bool) {});
}

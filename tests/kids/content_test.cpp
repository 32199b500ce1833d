// The shipped pictures and sounds of the letter activities: every one is
// there under its exact name, loads, and has the stated format.
#include "kids/letters.h"
#include "kids/sounds.h"
#include "platform/pictures_ui.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>

namespace {
// Each name is looked up under ShippedContentFolder(), so the test checks the same files that the
// activities load.
QString Shipped(const QString &name) { return ShippedContentFolder() + "/" + name; }

// Reads four bytes at `at` as a little-endian number, which is the byte order of both BMP and WAV
// headers, whatever the host's order is. At least four bytes must follow `at`.
quint32 Le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 Le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
} // namespace

TEST(KidsContent, EveryPictureIsA200By200TwentyFourBitBitmap)
{
    // A set, so a picture named by more than one word or stage is checked once and counted once
    // toward the 34.
    std::set<QString> names;
    for (const FirstSoundWord &w : FirstSoundWords())
        names.insert(w.picture);
    for (int stage = 0; stage <= LowerCaseLastStage; ++stage) {
        const LowerCaseStage s = LowerCaseStageAt(stage);
        if (s.kind == StageKind::Picture)
            names.insert({s.smallPicture, s.largePicture});
    }
    // Named directly as well. If a list already names it, the set still keeps one copy.
    names.insert("xylophone");
    EXPECT_EQ(names.size(), 34u);
    for (const QString &name : names) {
        QFile f(Shipped(name + ".bmp"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        // The 54 bytes are the 14-byte BMP file header followed by the 40-byte info header. Offset
        // 28 within them holds the bits per pixel.
        const QByteArray head = f.read(54);
        ASSERT_EQ(head.size(), 54) << name.toStdString();
        EXPECT_EQ(head.left(2), "BM");
        EXPECT_EQ(Le16(head, 28), 24) << name.toStdString(); // bits a pixel
        // Decoding through LoadPicture checks each picture the way the activities load it, not
        // just its header bytes.
        const QImage image = LoadPicture(Shipped(name + ".bmp"));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(200, 200)) << name.toStdString();
        // The top-left pixel must be white as well as the size being right.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << name.toStdString();
    }
    // The list names a usable picture for every letter.
    const PictureList list = LoadPictureList(ShippedContentFolder());
    // Joining the messages puts every complaint from the loader into the failure text at once.
    EXPECT_TRUE(list.messages.isEmpty()) << list.messages.join("; ").toStdString();
    EXPECT_EQ(list.missingLetters, "");
}

TEST(KidsContent, EverySoundIs22050HertzMono16BitPcm)
{
    QStringList names = {"findfirst.wav", "wrong.wav"};
    for (const FirstSoundWord &w : FirstSoundWords())
        names << w.sound;
    for (const VowelSound &v : VowelSounds())
        names << v.sound;
    EXPECT_EQ(names.size(), 33);
    qint64 total = 0;
    for (const QString &name : names) {
        QFile f(Shipped("Sounds/" + name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray b = f.readAll();
        total += b.size();
        ASSERT_GE(b.size(), 44) << name.toStdString();
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(b.mid(8, 4), "WAVE");
        // The fmt chunk is searched for rather than assumed to follow the 12-byte RIFF header, so
        // other chunks may come first. A missing chunk gives -1 and fails the assert. Offsets from
        // it: +8 format, +10 channels, +12 sample rate, +16 byte rate, +22 bits per sample.
        const int fmt = static_cast<int>(b.indexOf("fmt "));
        ASSERT_GE(fmt, 12) << name.toStdString();
        EXPECT_EQ(Le16(b, fmt + 8), 1) << name.toStdString();      // PCM
        EXPECT_EQ(Le16(b, fmt + 10), 1) << name.toStdString();     // mono
        EXPECT_EQ(Le32(b, fmt + 12), 22050u) << name.toStdString();
        // 44100 = 22050 samples a second × 1 channel × 2 bytes a sample.
        EXPECT_EQ(Le32(b, fmt + 16), 44100u) << name.toStdString(); // bytes a second
        EXPECT_EQ(Le16(b, fmt + 22), 16) << name.toStdString();
        // The search starts at the fmt chunk, so "data" can only be found after it.
        const int data = static_cast<int>(b.indexOf("data", fmt));
        ASSERT_GT(data, fmt) << name.toStdString();
        // The four bytes after "data" give the chunk's length in bytes. 2000 bytes are 1000
        // samples, about 45 ms at 22050 Hz.
        EXPECT_GT(Le32(b, data + 4), 2000u) << name.toStdString(); // some sound in it
    }
    // The 3 MiB limit covers all 33 sounds together, not each one.
    EXPECT_LT(total, 3 * 1024 * 1024);
}

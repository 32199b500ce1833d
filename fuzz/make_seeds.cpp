// Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/:
// files as the program itself writes them, and the kinds of damage the unit
// tests read. Run from the project folder: build-fuzz/bin/make-fuzz-seeds
#include "action/vezirir.h"
#include "common/files.h"
#include "common/halloffame.h"
#include "games/robotmazes.h"
#include "kids/drawings.h"
#include "occasions/register.h"
#include "tools/slideshow.h"
#include "tools/stereogram.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
// Makes the target's folder first, then replaces any earlier seed of the same name; a failed open
// or a short write is reported on stderr and the run carries on.
void Seed(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath("fuzz/corpus/" + target);
    QFile f("fuzz/corpus/" + target + "/" + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s/%s\n", qPrintable(target), qPrintable(name));
}

// Copies the value's bytes as they lie in memory, which is little-endian only on a little-endian
// host.
QByteArray Le32(quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); }
QByteArray Le16(quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); }

// Builds a PCM RIFF file: a 16-byte fmt body, then an optional 12-byte LIST chunk, then a data
// header that declares dataBytes but is followed by at most 64 bytes of 0x40. Wav(2, 44100, 16,
// 176400, true) therefore gives a byte rate of 176400 and a block align of 4, yet carries only 64
// data bytes, so the header promises more than the file holds.
QByteArray Wav(quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes, bool extraChunk)
{
    QByteArray fmt = Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                     Le16(quint16(channels * bits / 8)) + Le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + Le32(quint32(fmt.size())) + fmt;
    if (extraChunk)
        body += "LIST" + Le32(4) + "INFO";
    body += "data" + Le32(dataBytes) + QByteArray(int(std::min<quint32>(dataBytes, 64)), '\x40');
    // The RIFF size is the size of everything after it, which is why it is taken from the finished
    // body.
    return "RIFF" + Le32(quint32(body.size())) + body;
}
} // namespace

// Every group writes files the way the program's own writers make them, then damaged forms of the
// kinds the unit tests read.
int main()
{
    // Halls of fame.
    std::vector<FameHall> halls(2);
    halls[0] = {"Tetris", "Score", true, {}};
    // Five descending scores 700 apart: 5000, 4300, 3600, 2900 and 2200.
    for (int i = 0; i < 5; ++i)
        halls[0].entries.push_back({QString::number(5000 - i * 700), "12/13/26", QString("Player %1").arg(i + 1)});
    halls[1] = {"Minesweeper (Easy)", "Time", false, {{"1:05", "1/2/26", "Ann"}, {"2:00", "7/4/25", "Bob"}}};
    const QByteArray fame = FormatFameFile(halls);
    Seed("halloffame", "two-halls", fame);
    // A file written from no halls at all.
    Seed("halloffame", "marker-only", FormatFameFile({}));
    // Dropping the last five bytes cuts the final line short.
    Seed("halloffame", "cut-short", fame.left(fame.size() - 5));
    QStringList lines = SplitTextLines(fame);
    // Puts control character 7 in place of the fifth character of the third line; this relies on
    // that line having at least five characters.
    lines[2][4] = QChar(7);
    Seed("halloffame", "bad-character", JoinTextLines(lines));
    Seed("halloffame", "garbage", "junk\r\n\x01\x02\r\nzz\r\n\r\n~~~~\r\n");

    // Occasions register.
    const QByteArray reg = "1     05 Mar 1970 Fyyn Ann\r\n"
                           "2     17 Aug 1968 Myny Bob Smith\r\n"
                           "12    29 Feb 2004 Fnnn Cleo\r\n"
                           "\r\n"
                           "2     1     20 Jun 1992\r\n"
                           "\r\n"
                           "25 Dec 1900 Merry Christmas!\r\n"
                           "04 Jul 2026 Fireworks at the lake.\r\n"
                           "\r\n";
    Seed("occasions", "register", reg);
    // What the parser keeps, written out again, so that the corpus also holds the serializer's own
    // form of the same register.
    Seed("occasions", "written-back", SerializeOccasions(ParseOccasions(reg)));
    // Without the final CR LF the last, empty line is missing.
    Seed("occasions", "no-closing-lines", reg.left(reg.size() - 2));
    Seed("occasions", "damaged-line", "1     05 Mar 1970 Fyyn Ann\r\nx     31 Feb 19 Qzzz\r\n\r\n\r\n\r\n");

    // Settings.
    Seed("settings", "typical", "NumberTreesLevel1=3\r\nNumberTreesLevel10=7\r\nPongPlayer1=0\r\n");
    // Repeated keys, a lone LF, a lone CR, an empty value and an empty key in one file.
    Seed("settings", "duplicates-and-lf", "A=1\nA=2\r\n\r\nNumberTreesLevel1=9\rB=\r\n=x");
    Seed("settings", "empty", "");

    // RTF.
    Seed("rtf", "styles",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fswiss Verdana;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
         "{\\*\\generator x;}\\pard\\qc\\f1\\fs32\\cf1\\b Title\\b0\\par"
         "\\pard\\ql\\fs20\\cf0 Plain \\i italic\\i0  \\ul under\\ulnone\\tab tab\\line next\\par"
         "\\'e9t\\'e9 \\u960?  \\uc0\\u960 \\{braces\\}\\\\ {\\info{\\title t}}\\qj\\qr end\\par}");
    // Groups opened and never closed.
    Seed("rtf", "unclosed", "{\\rtf1{{{{\\b open");
    Seed("rtf", "plain", "not rtf at all\r\n");

    // WAV headers.
    Seed("wav", "pcm-mono", Wav(1, 11025, 8, 11025, false));
    Seed("wav", "pcm-stereo-list", Wav(2, 44100, 16, 176400, true));
    // A zero rate makes the byte rate 0 as well.
    Seed("wav", "zero-rate", Wav(1, 0, 16, 1000, false));
    // Thirty bytes are the 12-byte RIFF header, the 8-byte fmt header and 10 bytes of the fmt
    // body, so the file stops in the middle of the byte rate.
    Seed("wav", "truncated", Wav(1, 22050, 16, 100, false).left(30));

    // Word lists.
    Seed("vudlevels", "shipped", "T001/+4+)\r\nR001/+-+2!.!)\r\n");
    Seed("vudlevels", "custom", "C001/+   \r\nC002/+\r\nC005/+!!!\r\n\r\nC\r\nx999/+\r\n");
    Seed("vudlevels", "damaged", "C0/+\r\nR001~~~\r\nR002/+!W!\x05!!\r\nT00\r\nC-01/+\r\n");
    Seed("wordlist", "dictionary", "aardvark\r\nabacus\r\nabandon\r\nzebra\r\n");
    Seed("wordlist", "quoted", "\"one\",\"two\",three\r\n\"unclosed,\"\r\n,,\r\n");

    // The word games' files.
    Seed("gamewords", "typing-words", "ace\r\nant\r\napple\r\nbanana\r\n");
    Seed("gamewords", "snatches", "ABACI 3\r\nBANANA 2\r\nLEVEL 1\r\n");
    Seed("gamewords", "stray-spaces", " ba nana \r\nzz9zz\r\n\r\nWORD x\r\nNOON 0\r\nAB 70000\n");
    Seed("gamewords", "no-line-end", "houses");

    // Find a Letter's picture list.
    Seed("letterpics", "shipped", "apple\r\nbaseball\r\ncat\r\ncake\r\nice cream\r\nxylophone\r\n");
    Seed("letterpics", "blanks-and-spaces", "  apple \r\n\r\n\t\r\nQuarters\nzebra");

    // The reader of content lines that every file reader shares.
    Seed("lines", "written", JoinTextLines({"first", "", "caf\xE9", "last"}));
    Seed("lines", "mark-and-mixed-ends", "\xEF\xBB\xBF" "one\r\ntwo\nthree\rstill three\r\n\r\n");
    Seed("lines", "utf8-no-last-end", "caf\xC3\xA9\n\xE2\x82\xAC" "5\n\xE2\x82");
    Seed("lines", "only-line-ends", "\n\r\n\r\r\n\n\r");

    // Typing Practice's sentences and words.
    Seed("typing", "sentences", "The quick brown fox jumps over the lazy dog.\r\nx\r\n\r\nA second sentence.\n");
    Seed("typing", "words", "cat\r\ndog\r\nemu\r\nfox\r\ngnu\r\ncats\r\nscat\r\n");
    Seed("typing", "few-distinct", "cat\r\ncat\r\ncat\r\ncat\r\ncat\r\nca t\r\n\r\n");

    // Move texts.
    Seed("movetext", "othello", "10 2 4");
    Seed("movetext", "five", "1 8 8");
    Seed("movetext", "message", "@No legal moves for me!");
    Seed("movetext", "odd", "  -3   70000 x 12  ");
    // Stereogram maps.
    DepthMap map;
    Seed("rsg", "blank", WriteMapFile(map));
    map.Set(1, 0, 10);
    Seed("rsg", "one-cell", WriteMapFile(map));
    // Cells with i from 200 to 299 and j from 100 to 399 get (i + j) mod 11, values 0 to 10, on
    // top of the one cell set before, which lies outside this range.
    for (int i = 200; i < 300; ++i)
        for (int j = 100; j < 400; ++j)
            map.Set(i, j, (i + j) % 11);
    Seed("rsg", "stripes", WriteMapFile(map));
    Seed("rsg", "short", " 720 \r\n 600 \r\nA431999\r\n");
    Seed("rsg", "bad-letter", " 720 \r\n 600 \r\nA5\r\nz9\r\n");

    // Number Trees puzzle files: one whole (every level the same lines), short and damaged.
    QByteArray trees;
    // Eleven levels, each with a heading line and then 1000 lines that alternate between the two
    // forms, 11,011 lines in all.
    for (int level = 1; level <= 11; ++level) {
        trees += "Level " + QByteArray::number(level) + "\r\n";
        for (int i = 0; i < 1000; ++i)
            trees += i % 2 ? "338824\r\n" : "1234-1/3\r\n";
    }
    Seed("numbertrees", "whole", trees);
    Seed("numbertrees", "short", "Level 1\r\n123410\r\n338824\r\n117724\r\n");
    Seed("numbertrees", "damaged", "Level one\r\n12x45\r\n1234\r\n0123-5\r\n5678/\r\n");

    // Saved drawings: as the program writes them, the old date form, damaged dates, a last record cut short.
    DrawingsList drawings;
    drawings.SaveAs("House", "R6666U22G4", QDate(2026, 12, 13));
    drawings.SaveAs("Boat", "B44448888", QDate(2025, 1, 2));
    // Saves again under a name already used, with other commands and a later date.
    drawings.Save("House", "R6666U22G44", QDate(2026, 12, 14));
    Seed("drawings", "two", DrawingsFileBytes(drawings.records));
    Seed("drawings", "old-dates", "Cat\r\n66R\r\n12/25/2025\r\n1/2/2026\r\n");
    Seed("drawings", "latin1-name", "Caf\xE9\r\n6\r\n2026-01-01\r\n2026-01-01\r\n");
    Seed("drawings", "damaged", "Dog\r\n4x4?\r\n13.12.26\r\n2026-02-30\r\nStub\r\nG2");

    // Slide shows.
    Seed("rss", "two-slides", WriteShowFile({{"SlidePictures/Tall Pines.bmp", "Those are sure big trees!"},
                                             {"/home/me/hills.jpg", "Line one\nLine two"}}));
    Seed("rss", "latin1", "C:\\Pics\\caf\xE9.jpg\r\nA\xA5" "B\r\n");
    Seed("rss", "no-last-caption", "/a.jpg\r\ncap\r\n/b.jpg");
    Seed("rss", "empty", "");

    // Robot Mazes files.
    RobotMaze maze;
    maze.Set(0, 0, CellStart);
    maze.Set(4, 4, CellGoal);
    maze.Set(2, 2, CellKey);
    // One maze appended to empty bytes, with a start, a goal and a key on it.
    const QByteArray one = AppendRobotMaze(QByteArray(), "Five", MazeToText(maze));
    Seed("robotmazes", "one", one);
    // Appends a second maze under the name already present, then saves yet another text under that
    // name.
    Seed("robotmazes", "saved-twice", SaveRobotMaze(AppendRobotMaze(one, "Five", "BBAAAB"), "Five", "BBABAB"));
    Seed("robotmazes", "damaged", "Bad\r\nZZ\r\nLong\r\nBBAAAAAAAA\r\nCode\r\nBBAAAH\r\nLone\r\n");

    // Gridlock puzzle files.
    Seed("gridlock", "two-puzzles", "001112023023\r\n002102023202\r\n");
    Seed("gridlock", "damaged", "0011120230\r\njunk\r\n001103021202\r\n0011120230233\r\n00111202x023\n\n");
    Seed("gridlock", "crowded", "0445020203022222512334222002150211034402322242220022\r\n");

    // Binary Bewilderment puzzle files.
    Seed("binarypuz", "two-rooms", "0012100  101        001101001\r\n0022100  3011       001\r\n");
    Seed("binarypuz", "damaged", "0012100  1 01       001\r\n002\r\nxyz2100  101        \r\n0012100  101        \n");
    // Vezirir's problems.
    const QByteArray vezirir = "01A even numbers\r\n2 4 6 8 10\r\n1 3 5 7 9 11\r\n"
                               "01B odd numbers\r\n1 3 5 7\r\n2 4 6 8 10 12\r\n"
                               "02A prime numbers\r\n2 3 5 7 11\r\n4 6 8 9 10 12 14\r\n";
    Seed("vezirir", "two-levels", vezirir);
    Seed("vezirir", "three-right", "01A even numbers\r\n2 4 6\r\n1 3 5 7 9 11\r\n");
    Seed("vezirir", "repeated-wrong", "01A even numbers\r\n2 4 6 8\r\n1 3 5 7 9 9\r\n");
    Seed("vezirir", "letter-gap", "01A even numbers\r\n2 4 6 8\r\n1 3 5 7 9 11\r\n"
                                  "01C odd numbers\r\n1 3 5 7\r\n2 4 6 8 10 12\r\n");
    // The last problem's final line is 18 bytes long, so cutting 20 also takes the CR LF of the
    // line before it: the file ends in "2 3 5 7 11" with no line end and no third line.
    Seed("vezirir", "cut-short", vezirir.left(vezirir.size() - 20));
    Seed("vezirir", "bad-key", "1A x\r\n2 4 6 8\r\n1 3 5 7 9 11\r\n");
    return 0;
}

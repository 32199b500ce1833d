// quillory-stereogram COMMAND ARGUMENTS...
//
// The stereogram maker's depth maps from the command line, with the same
// code the window calls: encode and decode maps, convert them, and run the
// line, fill and brush tools.
#include "common/files.h"
#include "common/harness.h"
#include "platform/random.h"
#include "tools/stereogram.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {
using harness::Print;
using harness::ReadInt;

const char *const UsageText =
    "usage: quillory-stereogram COMMAND ARGUMENTS...\n"
    "  encode DEPTH.pgm OUT.rsg      a 720 by 600 PGM (P2 or P5) of codes 0 to 10 as a map\n"
    "  decode IN.rsg OUT.pgm         the map as a P5 PGM of its codes\n"
    "  convert IN.rsg OUT.pbm [--seed N | --pattern PAT.pbm]\n"
    "                                the 800 by 600 stereogram (P4, black = a dot);\n"
    "                                PAT.pbm is an 80 by 200 P1 or P4 pattern\n"
    "  line X1 Y1 X2 Y2              the map cells of a line, one \"X Y\" a line\n"
    "  fill IN.rsg X Y CODE OUT.rsg  flood fill from cell (X, Y)\n"
    "  paint IN.rsg square|round X Y R CODE OUT.rsg\n"
    "                                one brush stroke of radius R\n"
    "  blocks IN.rsg                 the Big Picture: 75 lines of 90 block codes\n"
    "A damaged map prints \"damaged: line N\" or \"damaged: N cells\" and exits 1.\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// Prints the problem on stderr and returns 1, so a command can end with `return Fail(...)`.
int Fail(const QString &problem)
{
    std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    return 1;
}

// Reads a map file; prints the damage and returns nothing when it is damaged.
std::optional<DepthMap> LoadMap(const QString &path, int &status)
{
    // `status` is written only on failure: 1, with a message on stderr for an unreadable file, or
    // with the damage on standard output for a damaged one.
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        status = Fail("cannot read " + path);
        return std::nullopt;
    }
    MapReadResult read = ReadMapFile(*bytes);
    if (!read.ok()) {
        // A nonzero badLine names the first bad line. Otherwise the runs read but cover the wrong
        // total, as in "damaged: 431999 cells".
        Print(read.badLine ? QString("damaged: line %1").arg(read.badLine)
                           : QString("damaged: %1 cells").arg(read.cells));
        status = 1;
        return std::nullopt;
    }
    // Moving the map out avoids copying its 432,000 cells.
    return std::move(read.map);
}

int SaveBytes(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (!WriteFileAtomically(path, bytes, &error))
        return Fail("cannot write " + path + ": " + error);
    return 0;
}

// The header fields of a PNM file (magic, then numbers), skipping comments;
// `pos` is left on the single whitespace byte before the raster.
struct PnmReader {
    // A reference to the caller's bytes, so the reader must not outlive them.
    const QByteArray &bytes;
    qsizetype pos = 0;
    // A '#' comment is skipped up to its newline, and the next pass of the loop consumes that
    // newline as whitespace.
    void SkipSpace()
    {
        while (pos < bytes.size()) {
            const char c = bytes[pos];
            if (c == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n')
                    ++pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++pos;
            } else {
                break;
            }
        }
    }
    // A token ends at whitespace or '#', so "600#x" yields "600" and leaves `pos` on the '#'. At
    // the end of the bytes it yields nothing.
    std::optional<QByteArray> Token()
    {
        SkipSpace();
        const qsizetype start = pos;
        while (pos < bytes.size() && !QByteArray(" \t\r\n#").contains(bytes[pos]))
            ++pos;
        if (pos == start)
            return std::nullopt;
        return bytes.mid(start, pos - start);
    }
    std::optional<int> Number()
    {
        const auto t = Token();
        bool ok = false;
        // A missing token and a non-numeric one both give no number.
        const int n = t ? t->toInt(&ok) : 0;
        return ok ? std::optional<int>(n) : std::nullopt;
    }
};

// Reads a PNM picture of the given size as row-major values: P2/P5 grey
// levels, or P1/P4 bits (1 = black).
std::optional<std::vector<int>> ReadPnm(const QByteArray &bytes, bool bitmap, int width, int height,
                                        QString &problem)
{
    PnmReader r{bytes};
    const auto magic = r.Token();
    const QByteArray plain = bitmap ? "P1" : "P2", raw = bitmap ? "P4" : "P5";
    if (!magic || (*magic != plain && *magic != raw)) {
        problem = "not a " + QString(plain) + " or " + QString(raw) + " file";
        return std::nullopt;
    }
    const auto w = r.Number(), h = r.Number();
    // Both sizes must match exactly; a larger picture is refused, not cropped.
    if (!w || !h || *w != width || *h != height) {
        problem = QString("the picture must be %1 by %2").arg(width).arg(height);
        return std::nullopt;
    }
    // Bitmaps have no maximum field. For grey files the maximum is used only to choose one- or
    // two-byte raw samples, and values are not checked against it.
    int maxval = 1;
    if (!bitmap) {
        const auto m = r.Number();
        if (!m || *m < 1 || *m > 65535) {
            problem = "bad maximum value";
            return std::nullopt;
        }
        maxval = *m;
    }
    std::vector<int> values(static_cast<size_t>(width) * height);
    if (*magic == plain) {
        for (int &v : values) {
            // In P1 the digits may touch ("0101"), so they are read one character at a time after
            // skipping whitespace and comments.
            if (bitmap) {
                r.SkipSpace();
                if (r.pos >= bytes.size() || (bytes[r.pos] != '0' && bytes[r.pos] != '1')) {
                    problem = "the picture is cut short";
                    return std::nullopt;
                }
                v = bytes[r.pos++] - '0';
            } else {
                const auto n = r.Number();
                if (!n) {
                    problem = "the picture is cut short";
                    return std::nullopt;
                }
                v = *n;
            }
        }
        return values;
    }
    // Number stops on the whitespace byte that ends the header, so stepping over it lands on the
    // first raster byte.
    ++r.pos; // the one whitespace byte after the header
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (bitmap) {
        // Raw bitmap rows are padded to whole bytes with the leftmost pixel in the high bit. A
        // width of 80 gives 10 bytes per row, and pixel 9 is bit 6 of byte 1.
        const int rowBytes = (width + 7) / 8;
        if (r.pos + qsizetype(rowBytes) * height > bytes.size()) {
            problem = "the picture is cut short";
            return std::nullopt;
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                values[size_t(y) * width + x] = (data[r.pos + y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
        return values;
    }
    // With a maximum of 256 or more, each sample is two bytes, high byte first.
    const int sampleBytes = maxval < 256 ? 1 : 2;
    if (r.pos + qsizetype(values.size()) * sampleBytes > bytes.size()) {
        problem = "the picture is cut short";
        return std::nullopt;
    }
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = sampleBytes == 1 ? data[r.pos + k] : (data[r.pos + 2 * k] << 8) | data[r.pos + 2 * k + 1];
    return values;
}

int Encode(const QStringList &args)
{
    if (args.size() != 2)
        return Usage("encode takes DEPTH.pgm OUT.rsg");
    const auto bytes = ReadWholeFile(args[0]);
    if (!bytes)
        return Fail("cannot read " + args[0]);
    QString problem;
    const auto values = ReadPnm(*bytes, false, MapWidth, MapHeight, problem);
    if (!values)
        return Fail(args[0] + ": " + problem);
    DepthMap map;
    for (int j = 0; j < MapHeight; ++j)
        for (int i = 0; i < MapWidth; ++i) {
            // The picture is row-major while the map is stored column by column. Grey levels are
            // taken as codes directly, and the first value outside 0 to 10 in row order stops the
            // encoding.
            const int v = (*values)[size_t(j) * MapWidth + i];
            if (v < 0 || v > MaxDepthCode)
                return Fail(QString("%1: the value at (%2, %3) is not a code 0 to 10").arg(args[0]).arg(i).arg(j));
            map.Set(i, j, v);
        }
    return SaveBytes(args[1], WriteMapFile(map));
}

int Decode(const QStringList &args)
{
    if (args.size() != 2)
        return Usage("decode takes IN.rsg OUT.pgm");
    int status = 0;
    const auto map = LoadMap(args[0], status);
    if (!map)
        return status;
    // With a maximum value of 10, each raster byte is the cell's code itself, written row by row.
    QByteArray out("P5\n720 600\n10\n");
    out.reserve(out.size() + MapCells);
    for (int j = 0; j < MapHeight; ++j)
        for (int i = 0; i < MapWidth; ++i)
            out += char(map->At(i, j));
    return SaveBytes(args[1], out);
}

int Convert(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption seed("seed", "seed", "N");
    const QCommandLineOption pattern("pattern", "pattern", "PAT.pbm");
    parser.addOption(seed);
    parser.addOption(pattern);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse expects the program name first, hence the leading "convert". The word option mode also
    // accepts "-seed" and "-pattern".
    if (!parser.parse(QStringList{"convert"} + args))
        return Usage(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2 || (parser.isSet(seed) && parser.isSet(pattern)))
        return Usage("convert takes IN.rsg OUT.pbm and at most one of --seed N and --pattern PAT.pbm");
    int status = 0;
    const auto map = LoadMap(files[0], status);
    if (!map)
        return status;
    StereoPattern dots;
    if (parser.isSet(pattern)) {
        const auto bytes = ReadWholeFile(parser.value(pattern));
        if (!bytes)
            return Fail("cannot read " + parser.value(pattern));
        QString problem;
        const auto values = ReadPnm(*bytes, true, EyeDistance, PatternHeight, problem);
        if (!values)
            return Fail(parser.value(pattern) + ": " + problem);
        // A black pattern pixel (1) becomes a dot.
        for (size_t k = 0; k < values->size(); ++k)
            dots[k] = (*values)[k] != 0;
    } else {
        // Without --pattern, the dots come from the program's random source: seeded with N when it
        // is given, otherwise from the clock.
        if (parser.isSet(seed)) {
            bool ok = false;
            // toUInt refuses a negative or non-numeric seed.
            const uint n = parser.value(seed).toUInt(&ok);
            if (!ok)
                return Usage("--seed takes a whole number");
            SeedRandom(n);
        } else {
            SeedRandomFromClock();
        }
        dots = RandomPattern(ProgramRandom());
    }
    const StereoImage image = ConvertToStereogram(*map, dots);
    QByteArray out("P4\n800 600\n");
    // 800 is a multiple of 8, so each row is exactly 100 bytes with no padding. Pixel x = 10 sets
    // mask 0x20 in byte 1 of its row.
    const int rowBytes = StereoWidth / 8;
    QByteArray raster(rowBytes * StereoHeight, 0);
    for (int j = 0; j < StereoHeight; ++j)
        for (int x = 0; x < StereoWidth; ++x)
            if (image[size_t(j) * StereoWidth + x])
                raster[j * rowBytes + x / 8] = char(raster[j * rowBytes + x / 8] | (0x80 >> (x % 8)));
    return SaveBytes(files[1], out + raster);
}

int Line(const QStringList &args)
{
    int v[4];
    if (args.size() != 4)
        return Usage("line takes X1 Y1 X2 Y2");
    // Whole numbers only, from -100000 to 100000; MapLineCells leaves out the cells off the map.
    for (int k = 0; k < 4; ++k)
        if (!ReadInt(args[k], -100000, 100000, v[k]))
            return Usage("line takes whole numbers: " + args[k]);
    for (const auto &[i, j] : MapLineCells(v[0], v[1], v[2], v[3]))
        Print(QString("%1 %2").arg(i).arg(j));
    return 0;
}

int Fill(const QStringList &args)
{
    int x = 0, y = 0, code = 0;
    // The start cell must be on the map and the code 0 to 10; these checks run before the map file
    // is read.
    if (args.size() != 5 || !ReadInt(args[1], 0, MapWidth - 1, x) || !ReadInt(args[2], 0, MapHeight - 1, y)
        || !ReadInt(args[3], 0, MaxDepthCode, code))
        return Usage("fill takes IN.rsg X Y CODE OUT.rsg (X 0 to 719, Y 0 to 599, CODE 0 to 10)");
    int status = 0;
    auto map = LoadMap(args[0], status);
    if (!map)
        return status;
    // The count of changed cells is ignored, and the map is saved even when nothing changed.
    FloodFill(*map, x, y, code);
    return SaveBytes(args[4], WriteMapFile(*map));
}

int Paint(const QStringList &args)
{
    int x = 0, y = 0, r = 0, code = 0;
    if (args.size() != 7 || (args[1] != "square" && args[1] != "round")
        || !ReadInt(args[2], -100000, 100000, x) || !ReadInt(args[3], -100000, 100000, y)
        || !ReadInt(args[4], 0, 100000, r) || !ReadInt(args[5], 0, MaxDepthCode, code))
        return Usage("paint takes IN.rsg square|round X Y R CODE OUT.rsg");
    int status = 0;
    auto map = LoadMap(args[0], status);
    if (!map)
        return status;
    // A source that always returns 0 with p = 1 passes the u < p test for every cell, so the
    // stroke is complete and the same on every run.
    const RandomFn always = [] { return 0.0; };
    if (args[1] == "square")
        PaintSquare(*map, x, y, r, 1, code, always);
    else
        PaintRound(*map, x, y, r, 1, code, always);
    return SaveBytes(args[6], WriteMapFile(*map));
}

int Blocks(const QStringList &args)
{
    if (args.size() != 1)
        return Usage("blocks takes IN.rsg");
    int status = 0;
    const auto map = LoadMap(args[0], status);
    if (!map)
        return status;
    const auto blocks = BlockAverages(*map);
    // BlockAverages is row-major with 90 blocks a row, so this prints 75 lines of 90
    // space-separated codes.
    for (int by = 0; by < BlockRows; ++by) {
        QStringList codes;
        for (int bx = 0; bx < BlockColumns; ++bx)
            codes << QString::number(blocks[size_t(by) * BlockColumns + bx]);
        Print(codes.join(' '));
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // argv[0] stays at index 0, so the command is args[1] and the rest is handed to it.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 2)
        return Usage();
    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {"encode", Encode}, {"decode", Decode}, {"convert", Convert}, {"line", Line},
        {"fill", Fill},     {"paint", Paint},   {"blocks", Blocks},
    };
    const auto command = commands.find(args[1]);
    if (command == commands.end())
        return Usage("unknown command: " + args[1]);
    return command->second(args.mid(2));
}

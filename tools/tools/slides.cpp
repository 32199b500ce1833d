// quillory-slides COMMAND ARGUMENTS...
//
// The Slide Show Creator's rules from the command line, with the same code
// the windows call: the fits of a picture, the caption's height, the ".rss"
// reader and writer, and the rule for typed titles.
#include "common/filenames.h"
#include "common/files.h"
#include "common/harness.h"
#include "tools/slideshow.h"

#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;

const char *const UsageText =
    "usage: quillory-slides COMMAND ARGUMENTS...\n"
    "  fit-row I W H                 a W by H picture in slide row I:\n"
    "                                LEFT TOP WIDTH HEIGHT in twips\n"
    "  fit-player WW WH W H CAPH     a W by H picture on a WW by WH twips screen\n"
    "                                above a caption CAPH twips high\n"
    "  caption-height WW TEXTW       a caption TEXTW twips wide (0 for none)\n"
    "                                under a screen WW twips wide\n"
    "  rss-read FILE                 \"slides N\", then \"K picture: PATH\" and\n"
    "                                \"K caption: TEXT\" (line breaks as \\n)\n"
    "  rss-roundtrip IN OUT          read IN and write it to OUT\n"
    "  title-check TEXT              \"ok: TITLE\" or \"refused\"\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

bool ReadNumbers(const QStringList &args, int count, std::vector<double> &out)
{
    if (args.size() != count)
        return false;
    for (const QString &a : args) {
        bool ok = false;
        out.push_back(a.toDouble(&ok));
        if (!ok)
            return false;
    }
    return true;
}

// Fixed notation with one decimal, so 1440 prints as "1440.0" and every field of a rectangle has
// the same shape.
QString Twips(double v) { return QString::number(v, 'f', 1); }
void PrintRect(const TwipsRect &r)
{
    Print(Twips(r.left) + " " + Twips(r.top) + " " + Twips(r.width) + " " + Twips(r.height));
}

int FitRowCommand(const QStringList &args)
{
    std::vector<double> v;
    if (!ReadNumbers(args, 3, v) || v[0] < 0 || v[0] >= MaxSlides || v[0] != int(v[0]))
        return Usage("fit-row takes I (0 to 200) W H");
    PrintRect(FitRow(int(v[0]), v[1], v[2]));
    return 0;
}

int FitPlayerCommand(const QStringList &args)
{
    std::vector<double> v;
    if (!ReadNumbers(args, 5, v))
        return Usage("fit-player takes WW WH W H CAPH");
    PrintRect(FitPlayer(v[0], v[1], v[2], v[3], v[4]));
    return 0;
}

int CaptionHeightCommand(const QStringList &args)
{
    std::vector<double> v;
    if (!ReadNumbers(args, 2, v))
        return Usage("caption-height takes WW TEXTW");
    // The first argument is true when TEXTW is 0 or negative, which is the "0 for none" case of
    // the usage text.
    Print(Twips(CaptionHeight(v[1] <= 0, v[0], v[1])));
    return 0;
}

// An unreadable path is reported on stderr and gives false. A read that hit the slide limit still
// counts as success, with only a warning, and `read` holds the slides that were read.
bool Read(const QString &path, ShowReadResult &read)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", path.toUtf8().constData());
        return false;
    }
    read = ReadShowFile(*bytes);
    if (read.truncated)
        std::fprintf(stderr, "more than %d slides: the first %d read\n", MaxSlides, MaxSlides);
    return true;
}

int RssRead(const QStringList &args)
{
    if (args.size() != 1)
        return Usage("rss-read takes FILE");
    ShowReadResult read;
    if (!Read(args[0], read))
        return 1;
    Print(QString("slides %1").arg(read.slides.size()));
    int k = 1;
    for (const Slide &slide : read.slides) {
        QString caption = slide.caption;
        // Escaping line breaks as a backslash and "n" keeps each caption on one output line, so
        // the listing has exactly two lines per slide after the count.
        caption.replace('\n', "\\n");
        Print(QString("%1 picture: %2").arg(k).arg(slide.picture));
        Print(QString("%1 caption: %2").arg(k).arg(caption));
        ++k;
    }
    return 0;
}

int RssRoundtrip(const QStringList &args)
{
    if (args.size() != 2)
        return Usage("rss-roundtrip takes IN OUT");
    ShowReadResult read;
    if (!Read(args[0], read))
        return 1;
    QString error;
    // Only the slides that were read are written back, so a truncated input gives an output of at
    // most MaxSlides slides.
    if (!WriteFileAtomically(args[1], WriteShowFile(read.slides), &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", args[1].toUtf8().constData(), error.toUtf8().constData());
        return 1;
    }
    return 0;
}

int TitleCheck(const QStringList &args)
{
    if (args.size() != 1)
        return Usage("title-check takes TEXT");
    const auto title = CheckFileName(args[0]);
    // Prints the title that CheckFileName returns rather than the typed text. The exit status is 0
    // whether or not the title is refused.
    Print(title ? "ok: " + *title : QString("refused"));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    return harness::RunCommand(argc, argv, UsageText, {
        {"fit-row", FitRowCommand},   {"fit-player", FitPlayerCommand}, {"caption-height", CaptionHeightCommand},
        {"rss-read", RssRead},        {"rss-roundtrip", RssRoundtrip},  {"title-check", TitleCheck},
    });
}

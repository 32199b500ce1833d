#include "common/rtf.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cctype>

// Bytes 0x80 through 0x9F are looked up in the 32-entry table; every other byte becomes the
// character with the same code.
QChar Windows1252Char(unsigned char byte)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

// Leading whitespace is allowed because the bytes are trimmed first; case matters, so "{\RTF" is
// not recognised.
bool LooksLikeRtf(const QByteArray &bytes) { return bytes.trimmed().startsWith("{\\rtf"); }

QString RtfParagraph::Text() const
{
    QString s;
    for (const RtfRun &r : runs)
        s += r.text;
    return s;
}

// A \line is stored as U+2028 inside a run and becomes '\n' here, like a paragraph end: paragraphs
// "a", line, "b" and then "c" give "a\nb\nc".
QString RtfDocument::PlainText() const
{
    QStringList lines;
    for (const RtfParagraph &p : paragraphs)
        lines << p.Text().replace(QChar(0x2028), '\n');
    return lines.join('\n');
}

QString RtfDocument::FontName(int number) const
{
    for (const RtfFont &f : fonts)
        if (f.number == number)
            return f.name;
    return QString();
}

RtfColor RtfDocument::Color(int index) const
{
    // Indexes outside the table, negative ones included, give a default RtfColor, which is
    // automatic.
    return index >= 0 && index < static_cast<int>(colors.size()) ? colors[index] : RtfColor();
}

namespace {
// Skip drops everything until its group closes; FontTable and ColorTable collect table entries
// instead of text.
enum class Dest { Text, Skip, FontTable, ColorTable };

struct RtfState {
    RtfCharFormat chars;
    RtfAlign align = RtfAlign::Left;
    int uc = 1;
    Dest dest = Dest::Text;
};

class Parser
{
public:
    explicit Parser(const QByteArray &in) : in_(in) {}

    RtfDocument Run()
    {
        // The base state; EndGroup never pops it, so a stray '}' cannot empty the stack.
        stack_.push_back(RtfState());
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(stack_.back());
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                EndGroup();
                groupStart_ = false;
                continue;
            }
            if (c == '\\') {
                ++pos_;
                Control();
                groupStart_ = false;
                continue;
            }
            ++pos_;
            groupStart_ = false;
            // Raw line ends only lay out the file; a paragraph break needs \par or a backslash
            // followed by a line end.
            if (c == '\r' || c == '\n')
                continue;
            Char(Windows1252Char(static_cast<unsigned char>(c)));
        }
        // Text after the last \par still becomes a paragraph, and passing false adds nothing when
        // no paragraph is open, so "a\par" yields one paragraph, not two.
        EndParagraph(false);
        return std::move(doc_);
    }

private:
    RtfState &S() { return stack_.back(); }

    void EndGroup()
    {
        // A font entry whose name has no closing ';' is saved when its group closes.
        if (S().dest == Dest::FontTable && !fontName_.trimmed().isEmpty())
            CommitFont();
        if (stack_.size() > 1)
            stack_.pop_back();
    }

    void CommitFont()
    {
        // Example: " Arial;" is trimmed, loses the ';' and is stored as "Arial" under the number
        // from the preceding \f.
        QString name = fontName_.trimmed();
        if (name.endsWith(';'))
            name.chop(1);
        doc_.fonts.push_back({fontNumber_, name.trimmed()});
        fontName_.clear();
    }

    void Char(QChar ch)
    {
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (S().dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            fontName_ += ch;
            if (ch == ';')
                CommitFont();
            return;
        case Dest::ColorTable:
            // Each ';' ends one colour entry built from the \red, \green and \blue before it; a
            // ';' with no components stores an automatic entry.
            if (ch == ';') {
                doc_.colors.push_back(color_);
                color_ = RtfColor();
            }
            return;
        case Dest::Text:
            Emit(QString(ch));
            return;
        }
    }

    void Emit(const QString &text)
    {
        if (S().dest != Dest::Text)
            return;
        // Opening lazily lets the final EndParagraph(false) tell whether any text is still
        // waiting.
        if (!open_) {
            current_ = RtfParagraph();
            open_ = true;
        }
        // The alignment in effect at the latest text applies to the whole paragraph.
        current_.align = S().align;
        // Text in a format equal to the last run's joins that run, so "ab" in one format is a
        // single run, while a change such as \b starts a new one.
        if (!current_.runs.empty() && current_.runs.back().format == S().chars)
            current_.runs.back().text += text;
        else
            current_.runs.push_back({text, S().chars});
    }

    void EndParagraph(bool explicitBreak)
    {
        // A \par inside a skipped or table destination ends nothing.
        if (explicitBreak && S().dest != Dest::Text)
            return;
        // An explicit break with no open paragraph still records an empty one, so "\par\par" gives
        // two empty paragraphs.
        if (!open_ && explicitBreak) {
            current_ = RtfParagraph();
            current_.align = S().align;
            open_ = true;
        }
        if (open_)
            doc_.paragraphs.push_back(current_);
        open_ = false;
    }

    void Control()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        // Control symbols are a backslash and one non-letter character; letters start a control
        // word, handled below.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\': case '{': case '}':
                Char(QChar(c));
                break;
            case '~':
                Char(QChar(0x00A0));
                break;
            case '_':
                Char(QChar('-'));
                break;
            case '-':
                break; // optional hyphen
            case '*':
                S().dest = Dest::Skip; // an optional destination we do not know
                break;
            case '\'': {
                // Takes up to two hex digits, fewer near the end of input, and pos_ advances only
                // by those taken; digits that do not parse emit nothing.
                const QByteArray hex = in_.mid(pos_, 2);
                pos_ += hex.size();
                bool ok = false;
                const int v = hex.toInt(&ok, 16);
                if (ok)
                    Char(Windows1252Char(static_cast<unsigned char>(v)));
                break;
            }
            case '\r': case '\n':
                EndParagraph(true);
                break;
            default:
                break;
            }
            return;
        }
        // A control word is a run of letters, then an optional signed number, then at most one
        // space, which is consumed.
        const qsizetype start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasNumber = false;
        int number = 0;
        const qsizetype numStart = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            ++pos_;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])))
                ++pos_;
            const QByteArray digits = in_.mid(numStart, pos_ - numStart);
            bool ok = false;
            const long long v = digits.toLongLong(&ok);
            if (ok) {
                hasNumber = true;
                // Values beyond the int range are clamped, e.g. \fs99999999999 becomes 2147483647.
                number = static_cast<int>(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
            }
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiting space belongs to the control word
        Word(word, hasNumber, number);
    }

    void Word(const QByteArray &w, bool hasNumber, int n)
    {
        static const QSet<QByteArray> skipped = {"info", "stylesheet", "pict", "header", "footer", "headerl",
                                                 "headerr", "footerl", "footerr", "object", "listtable",
                                                 "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl",
                                                 "themedata", "colorschememapping", "latentstyles",
                                                 "datastore", "generator", "filetbl", "fldinst"};
        // A toggle with no number or a non-zero number turns on; \b0 turns bold off.
        const bool on = !hasNumber || n != 0;
        RtfState &s = S();
        // The destination is set on the current group's state, so skipping ends when that group
        // closes.
        if (skipped.contains(w)) {
            s.dest = Dest::Skip;
            return;
        }
        if (w == "fonttbl") {
            s.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            s.dest = Dest::ColorTable;
            color_ = RtfColor();
            return;
        }
        // Inside the colour table only \red, \green and \blue matter, each clamped to 0..255;
        // every other word is ignored there.
        if (s.dest == Dest::ColorTable) {
            if (w == "red" || w == "green" || w == "blue") {
                (w == "red" ? color_.red : w == "green" ? color_.green : color_.blue) = std::clamp(n, 0, 255);
                color_.automatic = false;
            }
            return;
        }
        if (s.dest == Dest::FontTable) {
            // Each \f starts a new entry; a pending name not yet ended by ';' is committed first
            // so it keeps its own number.
            if (w == "f") {
                if (!fontName_.trimmed().isEmpty())
                    CommitFont();
                fontName_.clear();
                fontNumber_ = n;
            }
            return;
        }
        if (w == "u" && hasNumber) {
            const int code = n < 0 ? n + 65536 : n;
            if (s.dest == Dest::Text && code > 0 && code < 0x110000) {
                if (skipChars_ > 0)
                    skipChars_ = 0;
                Emit(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
            }
            skipChars_ = s.uc;
            return;
        }
        // Any other control word also counts as a character to skip after \u.
        if (skipChars_ > 0 && w != "uc") {
            --skipChars_;
            return;
        }
        // \fs with a missing or non-positive number falls back to 24 half-points, \cf clamps
        // negatives to 0, and \f with no number means the default font (-1); \pard resets only the
        // alignment, not the character format.
        if (w == "par") EndParagraph(true);
        else if (w == "line") Emit(QString(QChar(0x2028)));
        else if (w == "tab") Emit("\t");
        else if (w == "b") s.chars.bold = on;
        else if (w == "i") s.chars.italic = on;
        else if (w == "ul") s.chars.underline = on;
        else if (w == "ulnone") s.chars.underline = false;
        else if (w == "plain") s.chars = RtfCharFormat();
        else if (w == "pard") s.align = RtfAlign::Left;
        else if (w == "ql") s.align = RtfAlign::Left;
        else if (w == "qc") s.align = RtfAlign::Center;
        else if (w == "qr") s.align = RtfAlign::Right;
        else if (w == "qj") s.align = RtfAlign::Justify;
        else if (w == "fs") s.chars.halfPoints = hasNumber && n > 0 ? n : 24;
        else if (w == "cf") s.chars.color = hasNumber ? std::max(0, n) : 0;
        else if (w == "f") s.chars.font = hasNumber ? n : -1;
        else if (w == "deff") doc_.defaultFont = n;
        else if (w == "uc") s.uc = std::max(0, n);
        else if (w == "emdash") Emit(QString(QChar(0x2014)));
        else if (w == "endash") Emit(QString(QChar(0x2013)));
        else if (w == "bullet") Emit(QString(QChar(0x2022)));
        else if (w == "lquote") Emit(QString(QChar(0x2018)));
        else if (w == "rquote") Emit(QString(QChar(0x2019)));
        else if (w == "ldblquote") Emit(QString(QChar(0x201C)));
        else if (w == "rdblquote") Emit(QString(QChar(0x201D)));
        // every other word is ignored
    }

    // Refers to the caller's bytes, so a Parser must not outlive them; ParseRtf uses a temporary.
    const QByteArray &in_;
    qsizetype pos_ = 0;
    std::vector<RtfState> stack_;
    RtfDocument doc_;
    RtfParagraph current_;
    // True while current_ holds a paragraph not yet added to doc_.
    bool open_ = false;
    bool groupStart_ = false;
    int skipChars_ = 0;
    // The colour-table entry being built, reset after each ';' and when \colortbl starts.
    RtfColor color_;
    // The font-table name being built and its \f number, committed on ';', on the next \f or at
    // the end of the group.
    QString fontName_;
    int fontNumber_ = 0;
};
} // namespace

RtfDocument ParseRtf(const QByteArray &rtf) { return Parser(rtf).Run(); }

/*
 * Checks the RTF reader, the rich text view built on it and the help window that shows RTF topics.
 * ParseRtf turns RTF into an RtfDocument of paragraphs, each a list of runs of text sharing one
 * character format, plus the colour and font tables; Describe flattens that into one string so
 * each case is a single comparison. RichTextView is checked on the QTextDocument it fills, on
 * changing formats over character ranges and on printing to PDF. The help window test copies the
 * fixture into a temporary app folder and makes its checks from a timer that fires while ShowHelp
 * has the window up.
 */
#include "common/frmHelp.h"
#include "common/rtf.h"
#include "common/richtextview_ui.h"
#include "platform/units.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// One paragraph per "/": its alignment, then each run as <flags>text.
QString Describe(const RtfDocument &d)
{
    QStringList paragraphs;
    for (const RtfParagraph &p : d.paragraphs) {
        // Indexes "LCRJ" by the enum value, so this relies on Left, Centre, Right and Justified
        // having the values 0 to 3 in that order.
        QString s = QString("LCRJ")[static_cast<int>(p.align)] + QString(":");
        for (const RtfRun &r : p.runs) {
            QString flags;
            if (r.format.bold) flags += "b";
            if (r.format.italic) flags += "i";
            if (r.format.underline) flags += "u";
            // Sizes are in half-points and 24 is not printed; \fs40 prints as fs40, which is 20
            // points.
            if (r.format.halfPoints != 24) flags += QString("fs%1").arg(r.format.halfPoints);
            // Colour 0 and a font below 0 are left out, so only explicit \cf and \f settings show,
            // and \cf0 prints as no flag.
            if (r.format.color != 0) flags += QString("cf%1").arg(r.format.color);
            if (r.format.font >= 0) flags += QString("f%1").arg(r.format.font);
            QString text = r.text;
            // A \line break reaches the run as U+2028 and is printed as "|", as in "a|b\tc".
            text.replace(QChar(0x2028), "|");
            s += "<" + flags + ">" + text;
        }
        paragraphs << s;
    }
    return paragraphs.join(" / ");
}

// Built from the source folder macro so the fixture is read where it lies in the source tree.
QString FixturePath(const QString &name) { return QString(QUILLORY_SOURCE_DIR) + "/tests/common/fixtures/" + name; }
} // namespace

TEST(RtfReader, SmallDocumentsGiveTheirTextAndFormats)
{
    struct Case {
        const char *rtf;
        const char *described;
    } cases[] = {
        {R"({\rtf1 Hello})", "L:<>Hello"},
        {R"({\rtf1 one\par two\par})", "L:<>one / L:<>two"},
        {R"({\rtf1 a\line b\tab c})", "L:<>a|b\tc"},
        {R"({\rtf1 plain \b bold\b0  {\i italic} back})", "L:<>plain <b>bold<> <i>italic<> back"},
        {R"({\rtf1 \ul under\ulnone  not \ul x\ul0 y})", "L:<u>under<> not <u>x<>y"},
        {R"({\rtf1 \b\i\fs40\cf2 big\plain  small})", "L:<bifs40cf2>big<> small"},
        {R"({\rtf1 \qc centre\par \qr right\par \pard left\par \qj just})",
         "C:<>centre / R:<>right / L:<>left / J:<>just"},
        {R"({\rtf1 \qc \b a\par {\pard b}\par c})", "C:<b>a / L:<b>b / C:<b>c"},
        {R"({\rtf1 caf\'e9 \'80 \'93q\'94})", "L:<>caf\u00e9 \u20ac \u201cq\u201d"},
        {R"({\rtf1 \u8364?x \uc2\u9786\'3f\'3fy \uc0\u65A})", "L:<>\u20acx \u263ay AA"},
        {R"({\rtf1 \u-3913?})", "L:<>\uf0b7"},
        {R"({\rtf1 a\\b\{c\}d\~e\_f\-g})", "L:<>a\\b{c}d\u00a0e-fg"},
        {R"({\rtf1 {\*\unknown hidden}{\info{\title T}}{\stylesheet{\s0 Normal;}}shown{\pict\pngblip 89504e47}})",
         "L:<>shown"},
        {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\froman Times New Roman;}}\f1 serif \f0 sans})", "L:<f1>serif <f0>sans"},
        {R"({\rtf1{\colortbl ;\red255\green0\blue0;}\cf1 red\cf0  auto})", "L:<cf1>red<> auto"},
        {"{\\rtf1 line\r\nbreaks\r\n ignored}", "L:<>linebreaks ignored"},
        {R"({\rtf1 \emdash\bullet\lquote x\rquote\ldblquote\rdblquote})", "L:<>\u2014\u2022\u2018x\u2019\u201c\u201d"},
        {"{\\rtf1 a\\\r\nb}", "L:<>a / L:<>b"},
        {R"({\rtf1 unbalanced {\b group)", "L:<>unbalanced <b>group"},
        {R"(no rtf at all})", "L:<>no rtf at all"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Describe(ParseRtf(c.rtf)), QString::fromUtf8(c.described)) << c.rtf;
}

TEST(RtfReader, TablesAndPlainText)
{
    const RtfDocument d = ParseRtf(R"({\rtf1\deff1{\fonttbl{\f0\fnil Symbol;}{\f1 Verdana;}})"
                                   R"({\colortbl ;\red0\green0\blue128;\red1\green2\blue3;}one\line two\par three})");
    // The empty entry before the first ';' in \colortbl becomes automatic colour 0, so two RGB
    // entries make three colours.
    ASSERT_EQ(d.colors.size(), 3u);
    EXPECT_TRUE(d.colors[0].automatic);
    EXPECT_EQ(d.Color(2), (RtfColor{1, 2, 3, false}));
    // An index beyond the table gives an automatic colour rather than failing.
    EXPECT_TRUE(d.Color(9).automatic);
    EXPECT_EQ(d.FontName(0), "Symbol");
    EXPECT_EQ(d.FontName(1), "Verdana");
    // Set by \deff1.
    EXPECT_EQ(d.defaultFont, 1);
    // Paragraph ends and \line both come out of PlainText as "\n".
    EXPECT_EQ(d.PlainText(), "one\ntwo\nthree");
    // Leading spaces before "{\rtf" still count as RTF.
    EXPECT_TRUE(LooksLikeRtf("  {\\rtf1 x}"));
    EXPECT_FALSE(LooksLikeRtf("plain"));
}

TEST(RtfReader, HelpFixtureReads)
{
    QFile f(FixturePath("HelpSample.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const RtfDocument d = ParseRtf(f.readAll());
    ASSERT_GE(d.paragraphs.size(), 6u);
    // Wraps just the first paragraph in a new document so Describe prints only it: centred, bold,
    // 16 points (fs32) in colour 1.
    EXPECT_EQ(Describe(RtfDocument{{d.paragraphs[0]}, {}, {}, 0}), "C:<bfs32cf1>How to Play");
    EXPECT_TRUE(d.PlainText().contains(QString::fromUtf8("Caf\u00e9 rules: \u201cno take-backs\u201d.")));
    EXPECT_TRUE(d.PlainText().contains(QString::fromUtf8("side \u2014 count")));
    EXPECT_FALSE(d.PlainText().contains("Quillory help writer"));
    EXPECT_EQ(d.paragraphs.back().align, RtfAlign::Right);
}

TEST(RichTextViewTest, FormatsReachTheDocumentAndRangesCanBeChanged)
{
    RichTextView view;
    // \fs36 is 36 half-points, which the view has to turn into 18 points.
    view.SetRtfText(R"({\rtf1{\fonttbl{\f0 Verdana;}}{\colortbl ;\red255\green0\blue0;}\qc\b\cf1\fs36 Title\par\pard\i body})");
    QTextDocument *doc = view.document();
    ASSERT_EQ(doc->blockCount(), 2);
    const QTextBlock title = doc->firstBlock();
    EXPECT_EQ(title.text(), "Title");
    // The alignment is masked to its horizontal part before comparing, so a vertical flag in it
    // does not matter.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat tf = title.begin().fragment().charFormat();
    EXPECT_EQ(tf.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(tf.fontPointSize(), 18.0);
    EXPECT_EQ(tf.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(tf.fontFamilies().toStringList().value(0), "Verdana");
    // \pard ends the centring for the second block, and \i makes it italic.
    EXPECT_TRUE(title.next().begin().fragment().charFormat().fontItalic());

    view.SetPlainText("abcdef");
    view.SetRangeColor(2, 2, Qt::blue);
    QFont big("Verdana");
    big.setPointSizeF(20);
    view.SetRangeFont(0, 1, big);
    QTextCursor c(view.document());
    // QTextCursor reports the format of the character just before its position, so position 3
    // checks character 2 and position 5 checks character 4.
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::blue));
    c.setPosition(5);
    EXPECT_NE(c.charFormat().foreground().color(), QColor(Qt::blue));
    c.setPosition(1);
    // Position 1 checks character 0, which got the 20-point font.
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 20.0);
}

TEST(RichTextViewTest, PrintsToAPdfFile)
{
    TempAppFolder folder;
    RichTextView view;
    ASSERT_TRUE(view.LoadRtfFile(FixturePath("HelpSample.rtf")));
    const QString pdf = folder.File("help.pdf");
    // Print returns the path it wrote to.
    EXPECT_EQ(view.Print(pdf), pdf);
    // The written file has to begin with the PDF signature.
    EXPECT_TRUE(folder.Read("help.pdf").startsWith("%PDF"));
}

TEST(HelpWindow, ShowsATopicAndReportsAMissingOne)
{
    TempAppFolder folder;
    ASSERT_TRUE(QFile::copy(FixturePath("HelpSample.rtf"), folder.File("Dots.rtf")));
    {
        ScopedDialogResponder responder(AnswerEverything());
        // The help file is the topic name plus ".rtf" in the app folder; when it is missing, one
        // dialog reports the full path.
        ShowHelp("NoSuchTopic");
        ASSERT_EQ(responder.Seen().size(), 1u);
        EXPECT_EQ(responder.Seen()[0].text, "Sorry!  Help file " + folder.File("NoSuchTopic.rtf") + " doesn't exist.");
    }
    frmHelp &w = TheWindow<frmHelp>();
    QString shown;
    bool sized = false;
    // Fires from the event loop that runs while ShowHelp("Dots") shows the window; clicking Close
    // there ends it so ShowHelp returns.
    QTimer::singleShot(0, [&] {
        shown = w.View()->toPlainText();
        sized = w.windowTitle() == "Quillory Help" && w.View()->width() > 0 && w.View()->x() == Px(120);
        w.resize(10, 10); // held at the smallest size
        sized = sized && w.width() >= Px(2100 - Tw(8));
        w.CloseButton()->click();
    });
    ShowHelp("Dots");
    // The window is hidden again after the Close click.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(shown.startsWith("How to Play\n"));
    EXPECT_TRUE(sized);
}

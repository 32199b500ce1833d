#include "occasions/frmOccasions.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {
std::vector<ScopedOccasionWindowsForTests::Shown> *g_observer = nullptr;

bool Observed(const QString &caption, const QString &text, const QString &font)
{
    if (!g_observer)
        return false;
    g_observer->push_back({caption, text, font});
    return true;
}
} // namespace

ScopedOccasionWindowsForTests::ScopedOccasionWindowsForTests() { g_observer = &seen_; }
ScopedOccasionWindowsForTests::~ScopedOccasionWindowsForTests() { g_observer = nullptr; }

frmOccasions::frmOccasions()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    SetBackColor(vbWhite);
    lblMajor_ = new QLabel(this);
    lblMajor_->setWordWrap(true);
    lblMajor_->setAlignment(Qt::AlignCenter);
    lblMajor_->setAttribute(Qt::WA_TranslucentBackground);
    rtxtGeeWhiz_ = new QTextEdit(this);
    rtxtGeeWhiz_->setReadOnly(true);
    rtxtGeeWhiz_->setGeometry(PxRect(360, 360, 6735, 3015));
    rtxtGeeWhiz_->setFont(VbFont("Verdana", 10));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setFont(VbFont("Verdana", 12, true));
    btnClose_->setGeometry(PxRect(2970, 3420, 1575, 345)); // clear of the bottom edge
    btnClose_->setDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, [this] {
        closedByButton_ = true;
        close();
    });
    tmrColor_.setInterval(1000);
    connect(&tmrColor_, &StepTimer::timeout, this, [this] {
        colorIndex_ = (colorIndex_ + 20) % 256;
        Recolour();
    });
    connect(this, &ActivityWindow::hidden, &tmrColor_, [this] { tmrColor_.stop(); });
}

void frmOccasions::keyPressEvent(QKeyEvent *e)
{
    // Esc closes every mode. The greeting has no Close button to press, so
    // Return, keypad Enter and Space close it too; in the text modes Return
    // presses Close, the Enter button.
    const bool greeting = lblMajor_->isVisible();
    const int key = e->key();
    if (key == Qt::Key_Escape ||
        (greeting && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)))
        close();
    else
        ActivityWindow::keyPressEvent(e);
}

void frmOccasions::mousePressEvent(QMouseEvent *e)
{
    // A click anywhere on a greeting closes it.
    if (lblMajor_->isVisible())
        close();
    else
        ActivityWindow::mousePressEvent(e);
}

void frmOccasions::Reset()
{
    setWindowTitle("Celebrations");
    SetOuterSizeTwips(7515, 4290);
    lblMajor_->show();
    rtxtGeeWhiz_->hide();
    btnClose_->hide();
    tmrColor_.stop();
    closedByButton_ = false;
    setToolTip(QString());
}

void frmOccasions::Recolour()
{
    QPalette p = lblMajor_->palette();
    p.setColor(QPalette::WindowText, VbColor(RainbowPalette[colorIndex_]));
    lblMajor_->setPalette(p);
}

void frmOccasions::ShowMajorCelebration(const QString &text, const QString &fontName)
{
    if (Observed("Celebrations", text, fontName))
        return;
    Reset();
    colorIndex_ = RandomInt(256);
    lblMajor_->setFont(VbFont(fontName, 48, true));
    // The greeting has no button; the pointer says how it ends.
    setToolTip("Click, or press Enter, Space or Esc, to close");
    lblMajor_->setText(text);
    const int width = Px(6960);
    const int height = lblMajor_->heightForWidth(width);
    lblMajor_->setGeometry(Px(240), Px(120), width, height);
    Recolour();
    // The window is 900 twips taller than the label.
    SetOuterSizeTwips(7515, Tw(height) + 900 + 120);
    CentreOnScreen();
    tmrColor_.start();
    ShowModal();
}

void frmOccasions::ShowText(const QString &caption, const QString &text)
{
    Reset();
    setWindowTitle(caption);
    lblMajor_->hide();
    rtxtGeeWhiz_->show();
    btnClose_->show();
    rtxtGeeWhiz_->setPlainText(QString(text).replace("\r\n", "\n"));
    // Close has the focus, so Return and Space press it.
    btnClose_->setFocus();
    CentreOnScreen();
}

void frmOccasions::ShowUpcoming(const QString &text)
{
    if (Observed("Upcoming Celebrations", text, QString()))
        return;
    ShowText("Upcoming Celebrations", text);
    ShowModal();
}

bool frmOccasions::ShowGeeWhizFacts(const QString &text)
{
    if (Observed("\"Gee Whiz\" Age Facts of the Day", text, QString()))
        return true;
    ShowText("\"Gee Whiz\" Age Facts of the Day", text);
    // Every "~" stands for pi, shown in a font that has the letter.
    QTextDocument *doc = rtxtGeeWhiz_->document();
    QTextCharFormat pi;
    pi.setFont(GlyphFont(16));
    for (QTextCursor c = doc->find("~"); !c.isNull(); c = doc->find("~", c)) {
        c.insertText(SymbolGlyph("Symbol", 'p'), pi);
    }
    // Every line keeps the text's own spacing, so the taller pi does not
    // push the lines apart.
    QTextBlockFormat spacing;
    spacing.setLineHeight(QFontMetrics(rtxtGeeWhiz_->font()).lineSpacing(), QTextBlockFormat::FixedHeight);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    ShowModal();
    return closedByButton_;
}

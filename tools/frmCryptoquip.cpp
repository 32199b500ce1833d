/*
 * Builds a helper window for solving a cryptoquip, laid out in twips. The coded message sits on
 * the left with its decoded text under each line, a 26-row key column is in the middle, and a
 * scrolling list of dictionary suggestions is on the right. SetUpForm asks for the message, lays
 * out the message labels, fills every label from the key and builds the suggestions. Hovering a
 * key row highlights it and a click locks the highlight. A typed character then sets that letter
 * in the key, and the display and suggestions are rebuilt from it. FitHeight grows the window and
 * moves the suggestion list and the two colour notes when the message needs more lines.
 */
#include "tools/frmCryptoquip.h"

#include "common/dialogs.h"
#include "common/settings.h"
#include "common/textutil.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/frmSearchResults.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace {
// Horizontal positions in twips: the message column ends at AreaWidth, the key column at
// CodeAreaEnd, and the suggestions take the rest up to WindowWidth.
constexpr double AreaWidth = 5520, CodeAreaEnd = 8520, WindowWidth = 12000, WindowHeight = 6000;
// CharWidth is the width of one message character cell, LineStep the distance from one message
// line (a coded row plus its decoded row) to the next, and RowStep the distance between key rows.
constexpr double CharWidth = 210, LineStep = 660, RowStep = 360;
constexpr std::uint32_t CryptoquipBlue = 0xFF0000, Green = 0x00FF00, CryptoquipRed = 0x0000FF, Orange = 0x0060FF;

// Key rows wrap after thirteen letters: i = 14 gives 840 + 1 * 360 = 1200, the second row of the
// second column.
double RowTop(int i) { return 840 + (i % 13) * RowStep; }
// Letters 0 to 12 take the left key column and 13 to 25 the right one.
double RowLeft(int i) { return i <= 12 ? 5820 : 7200; }
} // namespace

// Mouse tracking lets hovered fire on plain pointer movement, with no button held.
CryptoquipLabel::CryptoquipLabel(QWidget *parent) : QLabel(parent) { setMouseTracking(true); }
void CryptoquipLabel::mousePressEvent(QMouseEvent *e)
{
    // Only the left button counts as a click; presses of other buttons are ignored.
    if (e->button() == Qt::LeftButton)
        emit clicked();
}
void CryptoquipLabel::mouseMoveEvent(QMouseEvent *) { emit hovered(); }

frmCryptoquip::frmCryptoquip()
{
    setWindowTitle("Cryptoquip Help");
    SetHelpTopic("WordF");
    SetClientSizeTwips(WindowWidth, WindowHeight);
    height_ = WindowHeight;
    SetBackColor(vbWhite);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(VbFont("Verdana", 9.75, true));

    const char *heads[3] = {"Message", "Code", "Suggestions"};
    const double headLeft[3] = {0, AreaWidth, CodeAreaEnd};
    const double headWidth[3] = {AreaWidth, CodeAreaEnd - AreaWidth, WindowWidth - CodeAreaEnd};
    for (int i = 0; i < 3; ++i) {
        auto *head = new QLabel(heads[i], this);
        head->setFont(VbFont("Verdana", 12, true));
        head->setAlignment(Qt::AlignCenter);
        head->setGeometry(PxRect(headLeft[i], 120, headWidth[i], 400));
    }

    messageArea_ = new QWidget(this);
    // The message area ignores the mouse, so pointer moves over it reach the window's
    // mouseMoveEvent, which drops an unlocked highlight.
    messageArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
    messageArea_->lower();

    shpHighlight_ = new QFrame(this);
    shpHighlight_->setStyleSheet("border: 2px solid #0000FF; background: transparent;");
    // Ignoring the mouse keeps the frame from taking the hover and click events of the key labels
    // it covers.
    shpHighlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpHighlight_->hide();

    const QFont letterFont = VbFont("Verdana", 12, true);
    for (int i = 0; i < 26; ++i) {
        // All three labels of a key row (code letter, arrow, plain letter) select the same letter
        // i. Hovering selects it only while no selection is locked; clicking always selects it and
        // locks it.
        auto row = [this, i](CryptoquipLabel *l) {
            connect(l, &CryptoquipLabel::hovered, this, [this, i] {
                if (!locked_)
                    Select(i, false);
            });
            connect(l, &CryptoquipLabel::clicked, this, [this, i] { Select(i, true); });
        };
        codeLetters_[i] = new CryptoquipLabel(this);
        codeLetters_[i]->setText(QString(QChar('A' + i)));
        codeLetters_[i]->setFont(letterFont);
        codeLetters_[i]->setGeometry(PxRect(RowLeft(i), RowTop(i), 300, 330));
        arrows_[i] = new CryptoquipLabel(this);
        arrows_[i]->setText(SymbolGlyph("Wingdings", 240));
        arrows_[i]->setFont(GlyphFont(12, true));
        arrows_[i]->setGeometry(PxRect(RowLeft(i) + 360, RowTop(i) - 60, 300, 390));
        plainLetters_[i] = new CryptoquipLabel(this);
        plainLetters_[i]->setFont(letterFont);
        // The plain letter starts blank until UpdateDisplay fills it from the key.
        plainLetters_[i]->setGeometry(PxRect(RowLeft(i) + 660, RowTop(i), 300, 330));
        row(codeLetters_[i]);
        row(arrows_[i]);
        row(plainLetters_[i]);
    }

    suggestionScroll_ = new QScrollArea(this);
    suggestionScroll_->setFrameShape(QFrame::NoFrame);
    suggestionScroll_->setStyleSheet("background: white;");
    suggestionArea_ = new QWidget;
    // BuildSuggestions later sets the content height to fit its lines.
    suggestionArea_->resize(Px(WindowWidth - CodeAreaEnd - 400), Px(400));
    suggestionScroll_->setWidget(suggestionArea_);

    lblGreen_ = new QLabel("A green letter means the code letter is the same as the real letter", this);
    SetWidgetColor(lblGreen_, Green & 0x00A000);
    lblOrange_ = new QLabel("An orange letter means the same letter has been used more than once", this);
    SetWidgetColor(lblOrange_, Orange);
    lblGreen_->hide();
    lblOrange_->hide();
    FitHeight(WindowHeight);
}

void frmCryptoquip::FitHeight(double height)
{
    // A long message takes more lines than the usual window holds: the
    // window grows to show every line, and the notes stay below them.
    height_ = height;
    // Every widget placed here depends on the height, so they move together; height_ is also what
    // paintEvent uses for the divider lines.
    SetClientSizeTwips(WindowWidth, height);
    messageArea_->setGeometry(PxRect(0, 0, AreaWidth, height - 1200));
    suggestionScroll_->setGeometry(PxRect(CodeAreaEnd + 60, 600, WindowWidth - CodeAreaEnd - 120, height - 1320));
    lblGreen_->setGeometry(PxRect(240, height - 660, WindowWidth - 480, 300));
    lblOrange_->setGeometry(PxRect(240, height - 360, WindowWidth - 480, 300));
    update();
}

void frmCryptoquip::SetUpForm()
{
    key_ = CryptoquipKey();
    selected_ = -1;
    locked_ = false;
    shpHighlight_->hide();
    // The text "cancel" closes the window; the key and the selection have already been reset
    // above.
    const QString typed = GetInputText("Please enter the encoded message:", QString());
    if (typed == "cancel") {
        close();
        return;
    }
    message_ = CryptoquipMessage(typed);
    LoadWordLists();
    // The message labels must exist before UpdateDisplay, which writes the decoded text into them.
    LayOutMessage();
    UpdateDisplay();
    ShowModeless();
    BuildSuggestions();
    setFocus();
}

void frmCryptoquip::LayOutMessage()
{
    // Old message labels are deleted before the vectors are cleared, so a new message leaves no
    // labels behind.
    for (auto &line : codeLabels_)
        qDeleteAll(line);
    for (auto &line : decodedLabels_)
        qDeleteAll(line);
    codeLabels_.clear();
    decodedLabels_.clear();
    const QStringList lines = CryptoquipLines(message_);
    // The window grows only when the lines need it: six lines need 720 + 6 * 660 + 1200 = 5880
    // twips and keep the 6000 default, while seven need 6540.
    FitHeight(std::max(WindowHeight, 720 + LineStep * lines.size() + 1200));
    const QFont font = VbFont("Courier New", 9.75, true);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines[k];
        // Each line is centred in the message column: ten characters give (5520 - 2100) / 2 = 1710
        // twips from the left.
        const double left = RoundHalfEven((AreaWidth - line.size() * CharWidth) / 2);
        std::vector<QLabel *> code, decoded;
        for (qsizetype l = 0; l < line.size(); ++l) {
            auto *c = new QLabel(QString(line[l]), messageArea_);
            c->setFont(font);
            c->setAlignment(Qt::AlignCenter);
            // The decoded cell for this character sits 300 twips lower, at 1020 + 660k, in the
            // same column.
            c->setGeometry(PxRect(left + CharWidth * l, 720 + LineStep * k, CharWidth, 285));
            c->show();
            auto *d = new QLabel(messageArea_);
            d->setFont(font);
            d->setAlignment(Qt::AlignCenter);
            d->setGeometry(PxRect(left + CharWidth * l, 1020 + LineStep * k, CharWidth, 285));
            SetWidgetColor(d, CryptoquipBlue);
            d->show();
            code.push_back(c);
            decoded.push_back(d);
        }
        // codeLabels_ and decodedLabels_ stay parallel, line by line and character by character,
        // which UpdateDisplay and DecodedLine rely on.
        codeLabels_.push_back(code);
        decodedLabels_.push_back(decoded);
    }
}

void frmCryptoquip::UpdateDisplay()
{
    for (int i = 0; i < 26; ++i) {
        plainLetters_[i]->setText(QString(key_.Plain(i)));
        SetWidgetColor(plainLetters_[i], key_.Orange(i) ? Orange : CryptoquipBlue);
        SetWidgetColor(codeLetters_[i], key_.Green(i) ? Green : CryptoquipRed);
    }
    lblGreen_->setVisible(key_.AnyGreen());
    lblOrange_->setVisible(key_.AnyOrange());
    // Every decoded cell is recomputed from its coded character, so a key change shows everywhere
    // in the message at once.
    for (std::size_t k = 0; k < codeLabels_.size(); ++k)
        for (std::size_t l = 0; l < codeLabels_[k].size(); ++l)
            decodedLabels_[k][l]->setText(key_.Decode(codeLabels_[k][l]->text()));
}

void frmCryptoquip::BuildSuggestions()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Deleting the old lines also drops their click connections, so no stale index can reach the
    // rebuilt suggestions_ list.
    qDeleteAll(suggestionLabels_);
    suggestionLabels_.clear();
    suggestions_.clear();
    const QStringList partials = key_.PartialWords(message_);
    for (qsizetype i = 0; i < partials.size(); ++i) {
        const QString words = SuggestionsForPartial(partials[i], DictionaryWords);
        suggestions_ << words;
        auto *label = new CryptoquipLabel(suggestionArea_);
        label->setText(PartialLine(partials[i], words));
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(PxRect(120, 330 * i, 3000, 315));
        label->show();
        // A click sends the stored words to the shared results window, one per line with CRLF
        // endings, and passes the number of spaces in the string as the count.
        connect(label, &CryptoquipLabel::clicked, this, [this, i] {
            const QString words = suggestions_.value(i);
            QString lines;
            for (const QString &w : words.split(' ', Qt::SkipEmptyParts))
                lines += w + "\r\n";
            TheWindow<frmSearchResults>().ShowResults(static_cast<int>(words.count(' ')), lines);
        });
        suggestionLabels_.push_back(label);
    }
    // Lines are 330 twips apart, so n lines need 330n twips plus a 120 margin for the scroll area
    // to reach the last.
    suggestionArea_->resize(suggestionArea_->width(), Px(330 * partials.size() + 120));
    QApplication::restoreOverrideCursor();
}

void frmCryptoquip::Select(int i, bool lock)
{
    selected_ = i;
    // Once locked, hovering no longer moves the selection; a click still moves it, and only
    // Unhighlight clears the lock.
    locked_ = locked_ || lock;
    // The frame surrounds all three labels of the row: for i = 14 it starts at 7140 and runs 1050
    // twips, past the plain letter that ends at 8160.
    shpHighlight_->setGeometry(PxRect(RowLeft(i) - 60, RowTop(i) - 60, 1050, 420));
    shpHighlight_->show();
    shpHighlight_->raise();
    // Focus returns to the window so the next key press reaches keyPressEvent.
    setFocus();
}

void frmCryptoquip::Unhighlight()
{
    selected_ = -1;
    locked_ = false;
    shpHighlight_->hide();
}

void frmCryptoquip::mouseMoveEvent(QMouseEvent *e)
{
    // The key labels take the moves over themselves, so this runs over the window's own background
    // and drops an unlocked highlight there.
    if (!locked_ && selected_ >= 0)
        Unhighlight();
    ActivityWindow::mouseMoveEvent(e);
}

void frmCryptoquip::keyPressEvent(QKeyEvent *e)
{
    // Without a selected row, or for keys that produce no text, the key goes to the base window.
    if (selected_ < 0 || e->text().isEmpty()) {
        ActivityWindow::keyPressEvent(e);
        return;
    }
    const QChar c = e->text()[0];
    // Only the first character of the typed text is used, and anything outside ASCII is stored as
    // an underscore.
    key_.Set(selected_, c.unicode() < 128 ? c : QChar('_'));
    // Each letter ends the selection and the lock, then the display and the suggestions are
    // rebuilt from the changed key.
    Unhighlight();
    UpdateDisplay();
    BuildSuggestions();
}

QString frmCryptoquip::DecodedLine(int k) const
{
    QString line;
    for (const QLabel *d : decodedLabels_.at(k))
        line += d->text();
    return line;
}

void frmCryptoquip::paintEvent(QPaintEvent *e)
{
    ActivityWindow::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The two dividers stand at the ends of the message and key columns, from below the headings
    // to 720 twips above the bottom.
    for (double x : {AreaWidth, CodeAreaEnd})
        p.drawLine(Px(x), Px(120), Px(x), Px(height_ - 720));
}

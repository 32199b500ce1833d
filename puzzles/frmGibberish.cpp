/*
 * Runs a typing puzzle: a level list, a typing box and four statistics boxes that start hidden.
 * Choosing a level, from Start or from the list, reaches SetUpLevel, which loads that level's
 * alphabet, word length, font and symbol total, empties the box and analyses the empty text. Each
 * edit passes through OnTextChanged, which cleans the text, cuts it to the level's total, turns it
 * into cyclic text and hands it to Analyze. Analyze fills the statistics boxes and, once the level
 * is solved, offers the next level. The changing_ flag stops the window's own edits from
 * re-entering the change handler, and asking_ stops the advance question from being asked twice at
 * once.
 */
#include "puzzles/frmGibberish.h"

#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QKeyEvent>
#include <QMimeData>

// Return and Enter are dropped. Printable text typed without Ctrl, Alt or Meta is inserted here,
// through GibberishKeyTaken and CleanGibberish. Every other key, such as arrows, Backspace or
// shortcuts, goes to the base editor.
void GibberishBox::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return; // a line break belongs to no word
    const QString text = e->text();
    const bool inserts = !text.isEmpty() && text[0].isPrint()
                         && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (inserts) {
        // The selection is left out of the length because typing replaces it: 10 characters with 3
        // selected counts as 7.
        const int length = static_cast<int>(toPlainText().size() - textCursor().selectedText().size());
        // When GibberishKeyTaken refuses the key, it is swallowed and the text stays as it was.
        if (!GibberishKeyTaken(true, length, total_))
            return;
        insertPlainText(CleanGibberish(text, total_));
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// Only the text of a paste is taken, so rich content and non-text data insert nothing.
void GibberishBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(CleanGibberish(source->text(), 1 << 20)); // the change handler cuts it to size
}

frmGibberish::frmGibberish()
{
    setWindowTitle("Divoduru Revezeduz");
    SetClientSizeTwips(9600, 7680);
    SetBackColor(vbWhite);
    setFont(VbFont("Verdana", 9));

    // Each label is 330 twips tall. The label is returned so callers can keep the ones whose text
    // changes later.
    auto label = [this](const QString &text, double left, double top, double width) {
        auto *l = new QLabel(text, this);
        l->setGeometry(PxRect(left, top, width, 330));
        return l;
    };
    label("Level:", 240, 180, 720);
    cmbLevel_ = new QComboBox(this);
    cmbLevel_->setGeometry(PxRect(1020, 120, 900, 420));
    label("Symbols in alphabet:", 2280, 180, 2400);
    lblSymbols_ = label("", 4740, 180, 2700);
    lblWords_ = label("", 7500, 180, 1860);
    label("Type your gibberish below:", 240, 720, 4200);
    rtxtGibberish_ = new GibberishBox(this);
    rtxtGibberish_->setGeometry(PxRect(240, 1080, 9120, 1920));
    rtxtGibberish_->setTabChangesFocus(true);

    const char *titles[4] = {"Words included:", "Words left to include:", "Duplicates:", "Counts:"};
    for (int i = 0; i < 4; ++i) {
        // The four boxes sit in a 2 × 2 grid, with i % 2 giving the column and i / 2 the row: i =
        // 3 gives left 4920 and top 5100.
        const double left = 240 + (i % 2) * 4680, top = 3120 + (i / 2) * 1980;
        lblStats_[i] = label(titles[i], left, top, 4440);
        txtStats_[i] = new QPlainTextEdit(this);
        txtStats_[i]->setReadOnly(true);
        txtStats_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtStats_[i]->setGeometry(PxRect(left, top + 330, 4440, 1560));
        lblStats_[i]->hide();
        txtStats_[i]->hide();
    }
    btnStats_ = new QPushButton("Show Stats", this);
    btnStats_->setGeometry(PxRect(240, 7080, 1800, 450));
    btnExit_ = new QPushButton("Exit", this);
    btnExit_->setGeometry(PxRect(7560, 7080, 1800, 450));

    // The list is zero-based and levels start at 1. Index -1 comes from clearing the list and is
    // ignored.
    connect(cmbLevel_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SetUpLevel(index + 1);
    });
    connect(rtxtGibberish_, &QPlainTextEdit::textChanged, this, &frmGibberish::OnTextChanged);
    connect(btnStats_, &QPushButton::clicked, this, &frmGibberish::ToggleStats);
    connect(btnExit_, &QPushButton::clicked, this, &QWidget::close);
}

void frmGibberish::Start()
{
    {
        // The blocker stops the refill from calling SetUpLevel for each item. Level 1 is set up
        // once, below.
        const QSignalBlocker block(cmbLevel_);
        cmbLevel_->clear();
        for (int level = 1; level <= GibberishLevels; ++level)
            cmbLevel_->addItem(QString::number(level));
        cmbLevel_->setCurrentIndex(0);
    }
    // Only a window that is not yet showing is centred, so a window that is already open keeps its
    // place.
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    // This runs after ShowModeless so that SetUpLevel finds the window visible and gives the box
    // focus.
    SetUpLevel(1);
}

void frmGibberish::SetUpLevel(int level)
{
    GibberishLevel found;
    // An unknown level only shows a message, and the current level and its text stay as they were.
    if (!GibberishLevelFor(level, found)) {
        ShowMessage("No such level: " + QString::number(level));
    } else {
        levelNumber_ = level;
        SetUpForLevel(found);
    }
    if (isVisible())
        rtxtGibberish_->setFocus();
}

void frmGibberish::SetUpForLevel(const GibberishLevel &level)
{
    level_ = level;
    lblSymbols_->setText(level.alphabet);
    lblWords_->setText(QString::number(level.wordLength) + "-letter words");
    rtxtGibberish_->setFont(VbFont("Verdana", level.fontPoints));
    rtxtGibberish_->SetTotalSymbols(level.totalSymbols);
    // The flag makes OnTextChanged ignore the clear. The cyclic text is reset here and analysed
    // once, directly.
    changing_ = true;
    rtxtGibberish_->clear();
    changing_ = false;
    cyclic_.clear();
    Analyze();
}

void frmGibberish::OnTextChanged()
{
    // The comparison below only sees the cleaned text, so a second pass would find nothing to
    // change.
    if (changing_)
        return; // the cut below changes the text again: one analysis, one question
    const QString text = rtxtGibberish_->toPlainText();
    const QString clean = CleanGibberish(text, level_.totalSymbols);
    if (clean != text) {
        changing_ = true;
        // Rewriting the text moves the caret to the end. This only happens when cleaning changed
        // something.
        rtxtGibberish_->setPlainText(clean);
        rtxtGibberish_->moveCursor(QTextCursor::End);
        changing_ = false;
    }
    cyclic_ = CyclicText(clean, level_.wordLength, level_.totalSymbols);
    Analyze();
}

void frmGibberish::Analyze()
{
    // analyses_ counts every run, the empty analysis from a level setup included.
    ++analyses_;
    analysis_ = AnalyzeGibberish(cyclic_, level_.alphabet, level_.wordLength, level_.totalSymbols);
    const QString texts[4] = {analysis_.included, analysis_.left, analysis_.duplicates, analysis_.counts};
    for (int i = 0; i < 4; ++i) {
        // The newline change works on a copy, so analysis_ keeps its strings as they were
        // produced.
        QString shown = texts[i];
        txtStats_[i]->setPlainText(shown.replace("\r\n", "\n"));
    }
    if (!analysis_.solved)
        return;
    // A second solved analysis that arrives during the wait or the question finds asking_ already
    // set and asks nothing.
    ReentryGuard guard(asking_);
    if (!guard)
        return;
    // The repaint and the one-second wait show the solving text before the question. IsShown is
    // checked after each blocking step because the window can be closed meanwhile.
    repaint();
    BusyWaitSeconds(1);
    if (!IsShown())
        return;
    if (ShowMessage(GibberishAdvanceQuestion(RandomPraise(), levelNumber_), mbYesNo) != idYes || !IsShown())
        return;
    // On the last level a message is shown and the list goes back to level 1. Otherwise the list
    // moves to the next level. Either change reaches SetUpLevel through the list's signal.
    if (cmbLevel_->currentIndex() >= GibberishLevels - 1) {
        ShowMessage(GibberishNoLevel29);
        if (IsShown())
            cmbLevel_->setCurrentIndex(0);
    } else {
        cmbLevel_->setCurrentIndex(cmbLevel_->currentIndex() + 1);
    }
}

void frmGibberish::ToggleStats()
{
    // The button's caption holds the show or hide state; no separate flag is kept.
    const bool show = btnStats_->text() == "Show Stats";
    for (int i = 0; i < 4; ++i) {
        lblStats_[i]->setVisible(show);
        txtStats_[i]->setVisible(show);
    }
    btnStats_->setText(show ? "Hide Stats" : "Show Stats");
    rtxtGibberish_->setFocus();
}

#pragma once
// Divoduru Revezeduz: type a ring of symbols that holds every word of the
// level's length once; hidden statistics show what is in and what is left.
#include "platform/activitywindow_ui.h"
#include "puzzles/gibberish.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

// The typing box: plain text only, letters upper-cased, Enter and line
// breaks refused, and no key that inserts text once it is full.
class GibberishBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    void SetTotalSymbols(int total) { total_ = total; }
    // Tests: what a paste does.
    void insertFromMimeDataForTests(const QMimeData *source) { insertFromMimeData(source); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int total_ = 4;
};

class frmGibberish : public ActivityWindow
{
    Q_OBJECT
public:
    frmGibberish();

    // From the menu: the levels 1 to 28, level 1 set up.
    void Start();
    void SetUpLevel(int level);

    // For tests.
    QComboBox &LevelList() { return *cmbLevel_; }
    GibberishBox &TypingBox() { return *rtxtGibberish_; }
    QLabel &SymbolsLabel() { return *lblSymbols_; }
    QLabel &WordsLabel() { return *lblWords_; }
    QPushButton &StatsButton() { return *btnStats_; }
    QPushButton &ExitButton() { return *btnExit_; }
    // The four statistics boxes: included, left, duplicates, counts.
    QPlainTextEdit &StatsBox(int i) { return *txtStats_[i]; }
    QLabel &StatsLabel(int i) { return *lblStats_[i]; }
    const GibberishAnalysis &Analysis() const { return analysis_; }
    int Analyses() const { return analyses_; }

private:
    void SetUpForLevel(const GibberishLevel &level);
    void OnTextChanged();
    void Analyze();
    void ToggleStats();

    QComboBox *cmbLevel_;
    QLabel *lblSymbols_, *lblWords_;
    GibberishBox *rtxtGibberish_;
    std::array<QLabel *, 4> lblStats_{};
    std::array<QPlainTextEdit *, 4> txtStats_{};
    QPushButton *btnStats_, *btnExit_;
    GibberishLevel level_{};
    int levelNumber_ = 1;
    QString cyclic_;
    GibberishAnalysis analysis_;
    int analyses_ = 0;
    bool changing_ = false, asking_ = false;
};

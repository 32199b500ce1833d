#pragma once
// The celebrations window: one big rainbow greeting, or a text (the upcoming
// celebrations, the "Gee Whiz" facts) in a rich-text view.
#include "platform/steptimer.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

class frmOccasions : public ActivityWindow
{
    Q_OBJECT
public:
    frmOccasions();
    void ShowMajorCelebration(const QString &text, const QString &fontName);
    void ShowUpcoming(const QString &text);
    // Returns true when the Close button closed the window (the month of
    // facts goes on to the next day), false for Esc or the close box.
    bool ShowGeeWhizFacts(const QString &text);

    QLabel *Greeting() const { return lblMajor_; }
    QTextEdit *TextView() const { return rtxtGeeWhiz_; }
    QPushButton *CloseButton() const { return btnClose_; }
    int ColorIndex() const { return colorIndex_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void Reset();
    void ShowText(const QString &caption, const QString &text);
    void Recolour();

    QLabel *lblMajor_;
    QTextEdit *rtxtGeeWhiz_;
    QPushButton *btnClose_;
    StepTimer tmrColor_;
    int colorIndex_ = 0;
    bool closedByButton_ = false;
};

// Tests: while one of these lives, the celebration windows are not shown;
// each is reported as (caption, text, font) instead.
class ScopedOccasionWindowsForTests
{
public:
    struct Shown {
        QString caption, text, font;
    };
    ScopedOccasionWindowsForTests();
    ~ScopedOccasionWindowsForTests();
    const std::vector<Shown> &Seen() const { return seen_; }

private:
    std::vector<Shown> seen_;
};

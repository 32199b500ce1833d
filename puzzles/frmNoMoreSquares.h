#pragma once
// No More Squares!: click sticks away (and back) until no square of any
// size is left, with nine sticks if you can.
#include "platform/activitywindow_ui.h"
#include "puzzles/nomoresquares.h"

#include <QLabel>
#include <QPushButton>
#include <array>

// A transparent click area over a stick.
class StickArea : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class frmNoMoreSquares : public ActivityWindow
{
    Q_OBJECT
public:
    frmNoMoreSquares();

    // From the menu: every stick in place, the counters at their start.
    void SetUpForm();

    // What a click on a stick's place does (the click areas call it).
    void StickClicked(StickKind kind, int index);

    // For tests.
    const StickGrid &Grid() const { return grid_; }
    QLabel &RemovedLabel() { return *lblNumRemoved_; }
    QLabel &RemainingLabel(int i) { return *lblNumRemaining_[i]; }
    QPushButton &RestoreButton() { return *btnRestore_; }
    QPushButton &CloseButton() { return *btnClose_; }
    StickArea &ClickArea(StickKind kind, int index)
    {
        return kind == StickKind::Horizontal ? *lblH_[index] : *lblV_[index];
    }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void ShowCounts();

    StickGrid grid_;
    std::array<StickArea *, 20> lblH_{}, lblV_{};
    QLabel *lblNumRemoved_;
    std::array<QLabel *, 5> lblNumRemaining_{};
    QPushButton *btnRestore_, *btnClose_;
};

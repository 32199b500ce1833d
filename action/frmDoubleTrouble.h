#pragma once
// Varadu Vorudud: pairs of coloured squares removed against the clock.
#include "action/varadu.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <QPushButton>

class frmDoubleTrouble : public ActivityWindow
{
    Q_OBJECT
public:
    frmDoubleTrouble();
    // From the menu: level 0 and an empty grid; the first tick deals level 1.
    void SetUpForm();

    // For tests.
    const VaraduGame &Game() const { return game_; }
    QLabel &LevelLabel() { return *lblLevel_; }
    QLabel &TimeLabel() { return *lblTime_; }
    QPushButton &StartButton() { return *btnStart_; }
    void ClickSquare(int x, int y);
    bool TickRunning() const { return tmrTick_.isActive(); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void OnTick();
    void OnRemove();
    // The single-shot wait until the oldest connected pair goes.
    void StartRemovalWait();
    void ShowCounters();

    VaraduGame game_;
    QLabel *lblLevel_, *lblTime_;
    QPushButton *btnStart_;
    StepTimer tmrTick_, tmrRemove_;
};

#pragma once
// Weights and Balances: drag the power weights onto the dishes until the
// scale balances the red weight. Practice without a clock, or a game of
// 30 seconds per weight with a score.
#include "games/balance.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <set>

class frmBalance : public ActivityWindow
{
    Q_OBJECT
public:
    frmBalance();

    // From the menu: practice on "Powers of 2".
    void SetUpForm();
    // "Start Game" / "Quit Game".
    void StartOrQuit();
    // Choosing a level in the list: the level starts afresh.
    void SetUpLevel(int index);

    // A power weight released with its centre here (twips): onto the
    // nearest dish in reach, else back to the tray.
    void DropWeight(int index, QPointF centre);
    // Where a dish's weights are dropped (twips), at the scale's present tilt.
    QPointF DishDropPoint(int arm) const;
    // One tick of the tilt timer.
    void TiltTick();

    // For tests.
    bool Playing() const { return playing_; }
    // A balance is being handled (the wait after it, the next weight's slide):
    // no balance is judged, no weight dragged and the clock does not run.
    bool Handling() const { return handling_; }
    int Weight() const { return w_; }
    void SetWeightForTests(int w);
    int Score() const { return score_; }
    int Balances() const { return count_; }
    int Tilt() const { return tilt_; }
    int TargetTilt() const { return target_; }
    int PlaceOf(int index) const { return place_[index]; }
    int UsedCount() const { return static_cast<int>(used_.size()); }
    QComboBox &LevelList() { return *cboLevel_; }
    QPushButton &StartButton() { return *btnStart_; }
    QLabel &TimeLabel() { return *lblTime_; }
    QLabel &ScoreLabel() { return *lblScore_; }
    QLabel &PracticeLabel() { return *lblPractice_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    const BalanceLevel &Level() const { return BalanceLevels()[level_]; }
    void Balanced();
    void AfterWait();
    void NewWeight();
    void SlideStep();
    void EndGame();
    void ShowMode();
    void RecomputeTarget();
    void ShowClock();
    QRectF WeightRect(int index) const;
    QRectF TrayRect(int index) const;
    double DishTop(int arm) const;
    bool DishShown(int arm) const;
    QRectF BigWeightRect(int w, double slide) const;
    void DrawWeight(class QPainter &p, const QRectF &r, int value, std::uint32_t colour) const;

    QComboBox *cboLevel_;
    QLabel *lblLevel_, *lblPractice_, *lblTime_, *lblScore_;
    QPushButton *btnStart_, *btnExit_, *btnHelp_;
    StepTimer *tmrTilt_, *tmrSlide_;

    int level_ = 0;
    std::array<int, 7> place_{}; // 0 the tray, else the dish's arm
    int w_ = 0, previousW_ = 0;
    std::set<int> used_;
    int largest_ = 5;
    int count_ = 0;
    std::int32_t score_ = 0;
    bool playing_ = false;
    float shownAt_ = 0;
    int tilt_ = 0, target_ = 0;
    // Each level set-up, game start or end and closing starts a new round:
    // what was waiting for the old one does not go on.
    int round_ = 0;
    bool handling_ = false;
    int waitTicks_ = 0; // tilt ticks left of the second after a balance
    int slideStep_ = SlideSteps;
    static constexpr int SlideSteps = 10;
    int dragging_ = -1;
    QPointF dragOffset_, dragAt_;
};

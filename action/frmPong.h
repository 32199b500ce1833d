#pragma once
// Pong: the setup window that seats the two players, and the court.
#include "platform/steptimer.h"
#include "action/pong.h"
#include "platform/activitywindow_ui.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <functional>

class frmPongSetup : public ActivityWindow
{
    Q_OBJECT
public:
    frmPongSetup();
    // From the menu: player 1 human with the mouse, player 2 the slow computer.
    void SetUpForPong();

    int PlayerCode(int player) const { return code_[player]; }
    QRadioButton &HumanOption(int player) { return *optHuman_[player]; }
    QRadioButton &ComputerOption(int player) { return *optComputer_[player]; }
    // Paddle control 0 mouse, 1 the player's own keys, 2 the arrow keys.
    QRadioButton &ControlOption(int player, int i) { return *optControl_[player][i]; }
    QRadioButton &SpeedOption(int player, int i) { return *optSpeed_[player][i]; }
    QGroupBox &ControlFrame(int player) { return *fraControl_[player]; }
    QGroupBox &SpeedFrame(int player) { return *fraSpeed_[player]; }
    QPushButton &StartButton() { return *btnStart_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Choose(int player);

    std::array<int, 2> code_{0, 4};
    std::array<QRadioButton *, 2> optHuman_{}, optComputer_{};
    std::array<std::array<QRadioButton *, 3>, 2> optControl_{}, optSpeed_{};
    std::array<QGroupBox *, 2> fraControl_{}, fraSpeed_{};
    QPushButton *btnStart_, *btnClose_;
};

class frmPong : public ActivityWindow
{
    Q_OBJECT
public:
    frmPong();
    // One match to 7 points; the window closes when it ends.
    void StartGame(int player1, int player2);

    // For tests.
    const PongCourt &Court() const { return court_; }
    const PongBall &Ball() const { return ball_; }
    int Score(int player) const { return score_[player]; }
    bool Running() const { return tmrStep_.isActive() || tmrPause_.isActive(); }
    QLabel &ScoreLabel(int player) { return *lblScore_[player]; }
    QLabel &MessageLabel() { return *lblMessage_; }
    void PressKey(int key);
    void MouseAt(double yTwips);
    // Runs inside every guarded step of the match (tests raise errors here).
    std::function<void()> stepHookForTests;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void StartBall();
    void OnStep();
    void Point(int scorer);
    void AfterPause();
    void MoveComputerPaddles();
    void UpdateScores();
    void PlacePaddle(int side, float top);
    void PlaceBall();

    std::array<int, 2> code_{0, 4};
    std::array<int, 2> score_{};
    std::array<float, 2> computerTop_{};
    std::array<QFrame *, 2> shpPaddle_{};
    QFrame *shpBall_, *lineDivider_;
    std::array<QLabel *, 2> lblScore_{};
    QLabel *lblMessage_;
    StepTimer tmrStep_, tmrPause_;
    PongCourt court_;
    PongBall ball_;
    PongKeyStep keyStep_;
    float serveClock_ = 0;
    int lastScorer_ = 0;
};

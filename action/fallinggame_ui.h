#pragma once
// What the two falling-piece windows share: the game timer and the drop
// pacing, the counters, the drop and keypad keys, the landing flash, and the
// end of a game. Each window brings its own well and its own drawing.
#include "platform/steptimer.h"
#include "action/fallingpieces.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>

class FallingPieceWindow : public ActivityWindow
{
public:
    virtual void PressKey(int key) = 0;

    // For tests.
    bool Playing() const { return tmrGame_.isActive(); }
    bool GameOver() const { return gameOver_; }
    const GameCounters &Counters() const { return counters_; }
    const FallingPiece &Current() const { return current_; }

protected:
    FallingPieceWindow();

    // The window's well: one row down if the piece fits (false: it must land).
    virtual bool StepPieceDown() = 0;
    virtual void LandPiece() = 0;
    virtual QWidget *GameView() = 0;

    // The game timer's every tick: the piece falls a row when its time has come.
    void OnTick();
    void StartTicking();
    // The piece now in current_ starts to fall.
    void PieceAppears();
    // Enter: row by row to the bottom, showing each row; false when the
    // window closed or the piece landed meanwhile.
    bool SlideToBottom();
    // The rainbow flash of completed lines (flashColor_ changes, the view repaints).
    void Flash(float seconds);
    void ShowCounters();
    // "Game over!", then the score to the named hall.
    void EndGame(const QString &hall);

    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

    StepTimer tmrGame_;
    std::array<QLabel *, 4> lblCounter_{};
    GameCounters counters_;
    FallingPiece current_;
    int next_ = 0;
    bool dropNow_ = false;
    bool gameOver_ = false;
    bool pieceLive_ = false;
    int pieceSerial_ = 0;
    float lastDrop_ = 0;
    std::uint32_t flashColor_ = 0;
};

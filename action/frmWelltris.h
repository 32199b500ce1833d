#pragma once
// Welltris: pieces slide down the four walls of a well seen from above onto
// its 8 by 8 floor, whose full rows and columns are cleared.
#include "action/fallingpieces.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QTimer>
#include <array>

class WelltrisView;

class frmWelltris : public ActivityWindow
{
    Q_OBJECT
public:
    frmWelltris();

    // From the menu: an empty well and a new game at once.
    void SetUpForm();
    void PressKey(int key);

    // For tests.
    bool Playing() const { return tmrGame_.isActive(); }
    bool GameOver() const { return gameOver_; }
    const GameCounters &Counters() const { return counters_; }
    WelltrisWell &Well() { return well_; }
    const FallingPiece &Current() const { return current_; }
    QLabel &HelpLabel() { return *lblHelp_; }
    QWidget &View();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    friend class WelltrisView;
    void NewPiece();
    void OnTick();
    void LandPiece();
    void ShowCounters();
    void EndGame();

    WelltrisView *view_;
    QLabel *lblHelp_;
    std::array<QLabel *, 4> lblCounter_{};
    QTimer tmrGame_;
    WelltrisWell well_;
    GameCounters counters_;
    FallingPiece current_;
    int next_ = 1;
    bool dropNow_ = false;
    bool gameOver_ = false;
    bool pieceLive_ = false;
    int pieceSerial_ = 0;
    float lastDrop_ = 0;
    std::vector<std::pair<int, int>> flashSquares_;
    std::uint32_t flashColor_ = 0;
};

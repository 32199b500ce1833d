#pragma once
// Vadazazudoruvadozuz: the upright well in six versions of piece sizes.
#include "action/fallingpieces.h"
#include "platform/activitywindow_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

class TetrisView;

class frmTetris : public ActivityWindow
{
    Q_OBJECT
public:
    frmTetris();

    // From the menu: the version choice. A game in progress is abandoned.
    void SetUpForm();
    // Starts a game of version 0 to 5 (what each version button does).
    void StartGame(int version);
    void PressKey(int key);

    // For tests.
    bool Playing() const { return tmrGame_.isActive(); }
    bool GameOver() const { return gameOver_; }
    const GameCounters &Counters() const { return counters_; }
    const TetrisWell &Well() const { return well_; }
    const FallingPiece &Current() const { return current_; }
    int NextPiece() const { return next_; }
    QPushButton &VersionButton(int i) { return *btnVersion_[i]; }
    QGroupBox &VersionFrame() { return *fraVersion_; }
    QLabel &CounterLabel(int i) { return *lblCounter_[i]; }
    // What the well shows, squares of the falling piece included.
    std::uint32_t ShownColor(int column, int row) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    friend class TetrisView;
    void NewPiece();
    void OnTick();
    void LandPiece();
    void FlashRows(const std::vector<int> &rows);
    void ShowCounters();
    void EndGame();

    QGroupBox *fraVersion_;
    std::array<QPushButton *, 6> btnVersion_{};
    TetrisView *view_;
    QLabel *lblNext_;
    std::array<QLabel *, 4> lblCounter_{};
    QTimer tmrGame_;
    TetrisWell well_;
    GameCounters counters_;
    FallingPiece current_;
    int next_ = 4;
    int version_ = 0;
    bool dropNow_ = false;
    bool gameOver_ = false;
    bool pieceLive_ = false;
    int pieceSerial_ = 0;
    float lastDrop_ = 0;
    std::vector<int> flashRows_;
    std::uint32_t flashColor_ = 0;
};

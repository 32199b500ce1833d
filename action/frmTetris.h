#pragma once
// Vadazazudoruvadozuz: the upright well in six versions of piece sizes.
#include "action/fallinggame_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

class TetrisView;

class frmTetris : public FallingPieceWindow
{
    Q_OBJECT
public:
    frmTetris();

    // From the menu: the version choice. A game in progress is abandoned.
    void SetUpForm();
    // Starts a game of version 0 to 5 (what each version button does).
    void StartGame(int version);
    void PressKey(int key) override;

    // For tests.
    const TetrisWell &Well() const { return well_; }
    int NextPiece() const { return next_; }
    QPushButton &VersionButton(int i) { return *btnVersion_[i]; }
    QGroupBox &VersionFrame() { return *fraVersion_; }
    QLabel &CounterLabel(int i) { return *lblCounter_[i]; }
    // What the well shows, squares of the falling piece included.
    std::uint32_t ShownColor(int column, int row) const;

protected:
    bool StepPieceDown() override { return StepDown(well_, current_); }
    void LandPiece() override;
    QWidget *GameView() override;

private:
    friend class TetrisView;
    void NewPiece();

    QGroupBox *fraVersion_;
    std::array<QPushButton *, 6> btnVersion_{};
    TetrisView *view_;
    QLabel *lblKeys_ = nullptr;
    QLabel *lblNext_;
    TetrisWell well_;
    int version_ = 0;
    std::vector<int> flashRows_;
};

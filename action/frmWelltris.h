#pragma once
// Welltris: pieces slide down the four walls of a well seen from above onto
// its 8 by 8 floor, whose full rows and columns are cleared.
#include "action/fallinggame_ui.h"

#include <QLabel>
#include <QTimer>
#include <array>

class WelltrisView;

class frmWelltris : public FallingPieceWindow
{
    Q_OBJECT
public:
    frmWelltris();

    // From the menu: an empty well and a new game at once.
    void SetUpForm();
    void PressKey(int key) override;

    // For tests.
    WelltrisWell &Well() { return well_; }
    QLabel &HelpLabel() { return *lblHelp_; }
    QWidget &View();
    // The falling piece starts again at the top of the given wall.
    void PutPieceOnWall(int wall);

protected:
    bool StepPieceDown() override { return StepDown(well_, current_); }
    void LandPiece() override;
    QWidget *GameView() override;

private:
    friend class WelltrisView;
    void NewPiece();

    WelltrisView *view_;
    QLabel *lblHelp_;
    WelltrisWell well_;
    std::vector<std::pair<int, int>> flashSquares_;
};

#pragma once
// The N-Queens Problem: drag N queens from the column beside the board onto
// it so that none attacks another; attacked squares and attack lines can be
// shown.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "puzzles/nqueens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

class frmNQueens;

// One queen picture; the window moves it as the mouse drags it.
class QueenPiece : public QLabel
{
    Q_OBJECT
public:
    QueenPiece(frmNQueens *window, int number);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmNQueens *window_;
    int number_;
    QPoint grab_;
    bool dragging_ = false;
};

class frmNQueens : public ActivityWindow
{
    Q_OBJECT
public:
    frmNQueens();

    // From the menu: the list 4 to 20 with 4 selected, the board built.
    void SetUpForm();

    // Dragging, as the mouse does it: take queen i up, move its top left
    // corner (twips, window coordinates), let it go.
    void GrabQueen(int queen);
    void MoveGrabbedQueen(double left, double top);
    void ReleaseQueen();

    // For tests.
    const QueensBoard &Board() const { return board_; }
    QComboBox &NumberList() { return *cmbNumber_; }
    QCheckBox &SquaresBox() { return *chkSquares_; }
    QCheckBox &LinesBox() { return *chkLines_; }
    QPushButton &HelpButton() { return *btnHelp_; }
    QPushButton &CloseButton() { return *btnClose_; }
    QLabel &Queen(int i) { return *queens_[i]; }
    // Queen i's top left corner in twips.
    double QueenLeft(int i) const { return spots_[i].left; }
    double QueenTop(int i) const { return spots_[i].top; }
    double BoardLeft() const { return boardLeft_; }
    int SquareSize() const { return layout_.size; }
    bool SetupPending() const { return tmrSetup_.isActive(); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    struct Spot { double left = 0, top = 0; };
    void BuildBoard();
    void PutQueen(int queen, double left, double top);
    void SendQueenHome(int queen);
    void CheckSolved();

    QLabel *lblNumber_;
    QComboBox *cmbNumber_;
    QCheckBox *chkSquares_, *chkLines_;
    QPushButton *btnHelp_, *btnClose_;
    StepTimer tmrSetup_;
    QueensBoard board_;
    QueensLayout layout_{};
    double boardLeft_ = 0;
    std::vector<QueenPiece *> queens_;
    std::vector<Spot> spots_;
    int grabbed_ = -1;
    bool praising_ = false;
};

#pragma once
// Checkers on the dark squares of 8 x 8, Red against Black, with Restart and Close.
#include "boardgames/boardwindow_ui.h"

#include <QPushButton>
#include <vector>

class frmCheckers : public BoardGameWindow
{
    Q_OBJECT
public:
    frmCheckers();
    void HighlightConsider(const QString &move) override;
    static bool SquareAtPoint(double x, double y, int &column, int &row);
    static QPointF SquareCentre(int column, int row);
    // The squares of the path a human has built so far (column, row pairs).
    const std::vector<int> &Path() const { return path_; }
    // Squares ringed now, as column * 8 + row.
    std::vector<int> RingedSquares() const;
    // The squares of the pieces that may move this human turn.
    const std::vector<int> &MovableSquares() const { return movable_; }
    QPushButton *CloseButton() const { return btnClose; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    bool PrepareHumanTurn(int side) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClickSquare(int column, int row);
    void HoverSquare(int column, int row);
    // True when the path followed by these squares begins some legal move.
    bool PathPrefixOfLegalMove(const std::vector<int> &path) const;
    QString PathText(const std::vector<int> &path) const;
    bool IsMovable(int column, int row) const;

    QPushButton *btnClose = nullptr;
    GamePosition display_;          // what the board shows (mid-hop during a move)
    bool rings_[8][8] = {};         // the green rings
    int hoverColumn_ = -1, hoverRow_ = -1;
    std::vector<int> path_;
    std::vector<int> movable_;
    std::vector<QString> legal_;    // the turn's legal moves
};

#pragma once
// Divovo Zirarud: three cats and a mouse on eleven points joined by lines.
#include "boardgames/boardwindow_ui.h"

#include <QLabel>

class frmRodentRoundup : public BoardGameWindow
{
    Q_OBJECT
public:
    frmRodentRoundup();
    void HighlightConsider(const QString &move) override;
    // The point under a position of the board picture; false off every point.
    static bool PointAtPosition(double x, double y, int &column, int &row);
    static QPointF PointCentre(int column, int row);
    QLabel *StatusLine() const { return lblStatus; }
    // The human's chosen piece (column * 5 + row), or -1.
    int SelectedPoint() const { return selected_; }
    // Points marked now (column * 5 + row).
    std::vector<int> MarkedPoints() const;

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    bool PrepareHumanTurn(int side) override;

private:
    void ClickPoint(int column, int row);
    bool BlinkPoint(int column, int row, int run);
    QLabel *lblStatus = nullptr;
    int selected_ = -1;
    int markFrom_ = -1, markTo_ = -1;
    std::vector<QString> legal_;
};

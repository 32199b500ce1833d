#pragma once
// Tic Tac Toe: three in a line on 3 x 3, X (red) against O (blue).
#include "boardgames/boardwindow_ui.h"

#include <QLineF>

class frmTicTacToe : public BoardGameWindow
{
    Q_OBJECT
public:
    frmTicTacToe();
    void HighlightConsider(const QString &move) override;
    // The cell under a point of the board picture (twips), or false.
    static bool CellAtPoint(double x, double y, int &column, int &row);
    // The win line's ends (twips), valid after a win.
    QLineF WinLine() const { return lineWin_; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ShowBlink(const Move &move, bool on) override;
    void HideBlink() override { blink_ = -1; }
    void ShowGameEnd() override;
    QString KindName(int kind) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DrawMark(int column, int row, int side, std::uint32_t color);
    int hoverColumn_ = -1, hoverRow_ = -1;
    int blink_ = -1, blinkSide_ = 0;
    bool blinkOn_ = false;
    QLineF lineWin_;
    bool showWin_ = false;
};

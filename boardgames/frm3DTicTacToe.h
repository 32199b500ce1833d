#pragma once
// 3-D Tic Tac Toe: four in a line in a 4 x 4 x 4 cube, drawn as four levels
// of flat ovals in perspective, Red against Blue.
#include "boardgames/boardwindow_ui.h"

class frm3DTicTacToe : public BoardGameWindow
{
    Q_OBJECT
public:
    frm3DTicTacToe();
    void HighlightConsider(const QString &move) override;
    // The cell whose oval holds a point (twips), or false.
    static bool CellAtPoint(double x, double y, int &cx, int &cy, int &cz);
    static double CellLeft(int x, int y) { return x * 1080 + y * 150 + 420; }
    static double CellTop(int y, int z) { return z * 1200 - y * 240 + 1080; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override { considered_ = -1; RedrawBoard(); }
    void ShowBlink(const Move &move, bool on) override;
    void HideBlink() override { blink_ = -1; }
    void ShowGameEnd() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int hover_ = -1, considered_ = -1, consideredSide_ = 0;
    int blink_ = -1, blinkSide_ = 0;
    bool blinkOn_ = false;
    int winLine_ = -1;
};

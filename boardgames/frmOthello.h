/*
 * Declares the Othello window, whose ring and legal-move table are the state shared by its mouse
 * handlers and its blink and consider overrides.
 */
#pragma once
// Othello on a green 8 x 8 board, Black against White.
#include "boardgames/boardwindow_ui.h"

class frmOthello : public BoardGameWindow
{
    Q_OBJECT
public:
    frmOthello();
    void HighlightConsider(const QString &move) override;
    static bool CellAtPoint(double x, double y, int &column, int &row);
    bool HighlightVisible() const { return ringColumn_ >= 0; }
    int LegalMoveCount() const { return legalCount_; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override { SetRing(-1, -1, 0); }
    void ShowBlink(const Move &move, bool on) override;
    void HideBlink() override { SetRing(-1, -1, 0); }
    bool PrepareHumanTurn(int side) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetRing(int column, int row, std::uint32_t color);
    // -1 in both means no ring is shown.
    int ringColumn_ = -1, ringRow_ = -1;
    std::uint32_t ringColor_ = 0;
    // Indexed [column][row]; true where the human side may place a disc this turn.
    bool legal_[8][8] = {};
    int legalCount_ = 0;
};

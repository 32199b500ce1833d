#pragma once
// Tic Tac Toc Tuc Toe: five in a row on a 17 x 17 grid, X against O.
#include "boardgames/boardwindow_ui.h"

class frm5inARow : public BoardGameWindow
{
    Q_OBJECT
public:
    frm5inARow();
    void HighlightConsider(const QString &move) override;
    // The square under a point (twips): whole squares counted from the grid's
    // corner, rounding down, so points left of or above the grid give none.
    static bool SquareAtPoint(double x, double y, int &column, int &row);
    // The ring: visible, its square and colour.
    bool RingVisible() const { return ringColumn_ >= 0; }
    int RingColumn() const { return ringColumn_; }
    int RingRow() const { return ringRow_; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override { SetRing(-1, -1, 0); }
    void ShowBlink(const Move &move, bool on) override;
    void HideBlink() override { SetRing(-1, -1, 0); }
    bool IsLegalHumanMove(const Move &move) const override;
    void ShowGameEnd() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetRing(int column, int row, std::uint32_t color);
    int ringColumn_ = -1, ringRow_ = -1;
    std::uint32_t ringColor_ = 0;
    std::vector<std::pair<int, int>> winRings_;
    std::uint32_t winColor_ = 0;
};

#pragma once
// Mancala: two rows of six pits and a store at each end, 48 coloured stones
// that move one by one as they are sown.
#include "boardgames/boardwindow_ui.h"
#include "boardgames/mancala.h"

#include <vector>

class frmMancala : public BoardGameWindow
{
    Q_OBJECT
public:
    frmMancala();
    void HighlightConsider(const QString &move) override;
    // The window bin under a point of the board picture (-1 for none) and a bin's rectangle.
    static int BinAtPoint(double x, double y);
    static QRectF BinRect(int bin);
    // The hollow drawn in a bin, and the centre of the stone in a slot of it
    // (each stone keeps its place by its order in the bin).
    static QRectF HollowRect(int bin);
    static QPointF StonePlace(int bin, int slot);
    static constexpr double StoneRadius = 80;
    int BinCount(int bin) const { return bin >= 0 && bin < 22 ? static_cast<int>(bins_[bin].size()) : 0; }
    int RingedBin() const { return ringBin_; }
    // Stones that have moved since the window opened (one step of a sowing, a capture or a sweep).
    int StoneSteps() const { return stoneSteps_; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    bool IsLegalHumanMove(const Move &move) const override;
    bool HumanTurnGoesOn() const override { return humanGoesOn_; }
    void ShowGameEnd() override;
    QStringList EndMessageBoxes(const QString &message) const override { return message.split('\n'); }

private:
    // Sows a bin stone by stone, 0.3 s a stone, with the capture's arrows and
    // stones (0.5 s each). False when the window closed meanwhile.
    bool ShowStoneSteps(const std::vector<StoneStep> &steps, int side, int run);
    bool BlinkArrows(int side, int run);
    bool MoveStone(int from, int to, double seconds, int run);
    void SetRing(int bin);

    std::vector<int> bins_[22];   // the stones (0..47) lying in each bin, in order
    int ringBin_ = -1;
    int arrowSide_ = 0;           // the side whose arrows show bright
    bool humanGoesOn_ = false;
    int stoneSteps_ = 0;
};

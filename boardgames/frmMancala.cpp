/*
 * Animates Mancala with its own record of where each of the 48 numbered stones lies. bins_ is
 * changed one stone at a time while CurrentPosition holds the counts from the rules. For each pit
 * of a move, ShowAndPlayMove sows on a copy of the position, replays the StoneSteps it returns
 * through MoveStone, and only then adopts the copy. Hovering rings a mover's pit that holds
 * stones, and a click turns the bin into a pit number for TryHumanMove. ShowGameEnd sweeps
 * leftover stones into their store, both on screen and in CurrentPosition.
 */
#include "boardgames/frmMancala.h"

#include "boardgames/mancala.h"

#include <algorithm>
#include <cmath>

namespace {
// Pits are 960-twip squares in two rows. The stores are 960 × 1920 at either end, so Red's store
// starts at 1080 + 5760 + 120 = 6960.
constexpr double kPit = 960, kRowsLeft = 1080, kStoreWidth = 960, kRowsHeight = 1920;
constexpr double kStone = frmMancala::StoneRadius;
constexpr double kRedStoreLeft = kRowsLeft + 6 * kPit + 120;
constexpr std::uint32_t kWood = 0x3070A0, kHollow = 0x205080, kMancalaRing = 0x00FFFF;
constexpr std::uint32_t kArrowBright = 0x00FF00, kArrowDark = 0x008000;
// A stone's colour is its number modulo 9, so it keeps its colour wherever it moves.
constexpr std::uint32_t kStoneColors[9] = {0xFFFFFF, 0x0000FF, 0x00FFFF, 0xFF0000, 24831,
                                           0xC0C000, 0x000000, 0xFF00FF, 0x008000};
// Blue owns bins 0 to 5 (the top row in BinRect) and Red owns bins 6 to 11 (the bottom row).
bool IsPitOf(int bin, int side) { return side == MancalaRed ? bin >= 6 && bin <= 11 : bin >= 0 && bin <= 5; }
int StoreBin(int side) { return side == MancalaRed ? RedStoreBin : BlueStoreBin; }
} // namespace

frmMancala::frmMancala() : BoardGameWindow(108, "Mancala")
{
    SetClientSizeTwips(9360, 3960);
    // The picture is 6960 + 960 = 7920 twips wide, reaching the right edge of Red's store.
    picBoard->setGeometry(PxRect(660, 240, kRedStoreLeft + kStoreWidth, 2520));
    picBoard->SetBackColor(0xC0C0C0);
    PlaceSideLabels(0, 2160, 3120, 900);
    PlaceSideLabels(1, 5640, 3120, 900);

    picBoard->onMouseMove = [this](int, double x, double y) {
        if (!waiting_)
            return;
        const int bin = BinAtPoint(x, y);
        // Only a pit of the side to move that holds stones is ringed; anything else clears the
        // ring.
        SetRing(bin >= 0 && IsPitOf(bin, turnSide_) && !bins_[bin].empty() ? bin : -1);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        const int bin = BinAtPoint(x, y);
        if (!waiting_ || bin < 0 || !IsPitOf(bin, turnSide_) || bins_[bin].empty())
            return;
        // Red's pits number 0 to 5 from bin 6 rightward, Blue's from bin 5 leftward. For example,
        // Red's bin 8 is pit 2 and Blue's bin 1 is pit 4.
        const int pit = turnSide_ == MancalaRed ? bin - 6 : 5 - bin;
        TryHumanMove(QString("%1 %2").arg(turnSide_).arg(pit));
    };
}

// Other bin numbers get an empty rectangle, which contains no point.
QRectF frmMancala::BinRect(int bin)
{
    if (bin == BlueStoreBin)
        return QRectF(0, 0, kStoreWidth, kRowsHeight);
    if (bin == RedStoreBin)
        return QRectF(kRedStoreLeft, 0, kStoreWidth, kRowsHeight);
    if (bin >= 0 && bin <= 5)
        return QRectF(kRowsLeft + bin * kPit, 0, kPit, kPit);
    if (bin >= 6 && bin <= 11)
        return QRectF(kRowsLeft + (bin - 6) * kPit, kPit, kPit, kPit);
    return QRectF();
}

// The 14 rectangles do not overlap, so the first hit is the only one; the 120-twip gap between
// Blue's store and the rows gives -1.
int frmMancala::BinAtPoint(double x, double y)
{
    for (int bin : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, BlueStoreBin, RedStoreBin})
        if (BinRect(bin).contains(x, y))
            return bin;
    return -1;
}

// Stone k goes to bin k % 12, so bin 0 holds stones 0, 12, 24 and 36, with colours 0, 3, 6 and 0.
void frmMancala::ResetBoardState()
{
    for (auto &b : bins_)
        b.clear();
    // Four stones in each pit, numbered in order so the colours mix.
    for (int stone = 0; stone < 48; ++stone)
        bins_[stone % 12].push_back(stone);
    ringBin_ = -1;
    arrowSide_ = 0;
    humanGoesOn_ = false;
}

void frmMancala::SetRing(int bin)
{
    // Redraws only when the ringed bin changes.
    if (bin == ringBin_)
        return;
    ringBin_ = bin;
    RedrawBoard();
}

void frmMancala::ClearConsidered() { SetRing(-1); }

void frmMancala::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    const std::vector<int> pits = MancalaPits(m);
    // A considered move with no pits leaves the ring as it was.
    if (!pits.empty())
        SetRing(MancalaBinOfPit(m.Word(1), pits[0]));
    PaintNow();
}

QRectF frmMancala::HollowRect(int bin) { return BinRect(bin).adjusted(60, 60, -60, -60); }

namespace {
// Where stones lie in a hollow of half-widths rx, ry, as offsets from its
// centre: a square lattice of stone-and-a-bit spacing, then the lattice
// shifted half a step into its gaps, each keeping every stone wholly inside
// the hollow. Each lattice fills from the middle out (rows from the top,
// left to right among places as far out), so a few stones lie in the middle.
std::vector<QPointF> StoneSlots(double rx, double ry)
{
    // In a pit, the hollow half-width is 420, so ax = 420 - 110 = 310. That gives a 4 × 4 lattice
    // at ±90 and ±270, whose 4 corners fall outside, leaving 12 places. The shifted 3 × 3 lattice
    // at 0 and ±180 keeps all 9, so a pit has 21 places.
    constexpr double kSpacing = 180, kRoom = kStone + 30;
    const double ax = rx - kRoom, ay = ry - kRoom;
    // A value of at most 1 puts the centre inside the ellipse shrunk by kRoom, so a stone of
    // radius 80 keeps 30 twips clear of the hollow's edge.
    const auto out = [ax, ay](const QPointF &p) { return (p.x() / ax) * (p.x() / ax) + (p.y() / ay) * (p.y() / ay); };
    std::vector<QPointF> places;
    for (int layer = 0; layer < 2; ++layer) {
        const int columns = static_cast<int>(2 * ax / kSpacing) + 1 - layer;
        const int rows = static_cast<int>(2 * ay / kSpacing) + 1 - layer;
        std::vector<QPointF> lattice;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const QPointF p((i - (columns - 1) / 2.0) * kSpacing, (j - (rows - 1) / 2.0) * kSpacing);
                if (out(p) <= 1)
                    lattice.push_back(p);
            }
        // A stable sort keeps row-major order among places equally far out.
        std::stable_sort(lattice.begin(), lattice.end(),
                         [&](const QPointF &a, const QPointF &b) { return out(a) < out(b); });
        places.insert(places.end(), lattice.begin(), lattice.end());
    }
    return places;
}
} // namespace

QPointF frmMancala::StonePlace(int bin, int slot)
{
    const QRectF hollow = HollowRect(bin);
    // Built once on first use and shared by every pit or every store.
    static const std::vector<QPointF> pit = StoneSlots(kPit / 2 - 60, kPit / 2 - 60);
    static const std::vector<QPointF> store = StoneSlots(kStoreWidth / 2 - 60, kRowsHeight / 2 - 60);
    const std::vector<QPointF> &places = bin == BlueStoreBin || bin == RedStoreBin ? store : pit;
    // Past the two lattices the stones heap on the first again, a little to the side.
    const int round = slot / static_cast<int>(places.size());
    const double shift = round == 0 ? 0 : (round % 2 ? 20 : -20);
    return hollow.center() + places[slot % places.size()] + QPointF(shift, shift);
}

// Paints the wood, then each hollow with its stones in bin order, the cyan ring on top, and
// finally both arrows.
void frmMancala::RedrawBoard()
{
    picBoard->Cls();
    picBoard->FillBox(0, 0, kRedStoreLeft + kStoreWidth, kRowsHeight, kWood);
    for (int bin : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, BlueStoreBin, RedStoreBin}) {
        const QRectF r = HollowRect(bin);
        FillEllipseThin(picBoard, r.center().x(), r.center().y(), r.width() / 2, r.height() / 2, kHollow, 0x000000);
        for (std::size_t slot = 0; slot < bins_[bin].size(); ++slot) {
            const QPointF p = StonePlace(bin, static_cast<int>(slot));
            const std::uint32_t color = kStoneColors[bins_[bin][slot] % 9];
            FillEllipseThin(picBoard, p.x(), p.y(), kStone, kStone, color, 0x000000);
        }
        if (bin == ringBin_)
            picBoard->Ellipse(r.center().x(), r.center().y(), r.width() / 2 + 30, r.height() / 2 + 30, kMancalaRing, 3);
    }
    // The arrows to each store: Blue's pointing left, Red's right.
    const double y = kRowsHeight + 300;
    // Only the arrows of arrowSide_ are bright; 0 leaves both dark.
    const std::uint32_t blue = arrowSide_ == MancalaBlue ? kArrowBright : kArrowDark;
    const std::uint32_t red = arrowSide_ == MancalaRed ? kArrowBright : kArrowDark;
    FillPolygonThin(picBoard, QPolygonF({QPointF(240, y), QPointF(600, y - 240), QPointF(600, y - 90), QPointF(2400, y - 90),
                                         QPointF(2400, y + 90), QPointF(600, y + 90), QPointF(600, y + 240)}),
                    blue, 0x000000);
    // Red's arrow mirrors Blue's, its tip 240 twips from the right edge.
    const double right = kRedStoreLeft + kStoreWidth - 240;
    FillPolygonThin(picBoard, QPolygonF({QPointF(right, y), QPointF(right - 360, y - 240), QPointF(right - 360, y - 90),
                                         QPointF(right - 2160, y - 90), QPointF(right - 2160, y + 90),
                                         QPointF(right - 360, y + 90), QPointF(right - 360, y + 240)}),
                    red, 0x000000);
}

bool frmMancala::MoveStone(int from, int to, double seconds, int run)
{
    // An empty source moves nothing, counts no step and does not pause.
    if (bins_[from].empty())
        return true;
    // Takes the last stone of the source, so the stones left keep their slots and places.
    bins_[to].push_back(bins_[from].back());
    bins_[from].pop_back();
    ++stoneSteps_;
    RedrawBoard();
    // False when Pause reports that the run has ended.
    return Pause(seconds, run);
}

// Three bright-dark cycles at 0.2 s each; arrowSide_ ends at 0.
bool frmMancala::BlinkArrows(int side, int run)
{
    for (int i = 0; i < 3; ++i) {
        arrowSide_ = side;
        RedrawBoard();
        if (!Pause(0.2, run))
            return false;
        arrowSide_ = 0;
        RedrawBoard();
        if (!Pause(0.2, run))
            return false;
    }
    return true;
}

// Shows the stones carried by one sowing, in the order the rules carried them;
// a capture blinks the arrows first.
bool frmMancala::ShowStoneSteps(const std::vector<StoneStep> &steps, int side, int run)
{
    // Ensures the arrows blink only once per sowing, before its first capture step.
    bool blinked = false;
    for (const StoneStep &step : steps) {
        if (step.capture && !blinked) {
            blinked = true;
            if (!BlinkArrows(side, run))
                return false;
        }
        if (!MoveStone(step.from, step.to, step.capture ? 0.5 : 0.3, run))
            return false;
    }
    return true;
}

bool frmMancala::ShowAndPlayMove(const Move &move, bool byComputer, int run)
{
    const int side = move.Word(1);
    bool extra = false;
    humanGoesOn_ = false;
    // A move may list several pits, each sown in turn; the first pit outside 0 to 5 stops the
    // loop, and earlier sowings stay applied.
    for (int pit : MancalaPits(move)) {
        if (pit < 0 || pit > 5)
            break;
        const int bin = MancalaBinOfPit(side, pit);
        // A computer's pit blinks three times at 0.12 s a phase before sowing.
        if (byComputer)
            for (int i = 0; i < 3; ++i) {
                SetRing(bin);
                if (!Pause(0.12, run))
                    return false;
                SetRing(-1);
                if (!Pause(0.12, run))
                    return false;
            }
        SetRing(-1);
        GamePosition after = CurrentPosition;
        std::vector<StoneStep> steps;
        // Sow works on the copy and records each stone it carries in steps; its result says
        // whether the side sows again.
        const bool again = Sow(after, side, pit, &steps);
        if (!ShowStoneSteps(steps, side, run))
            return false;
        // CurrentPosition is replaced only after the whole sowing has shown.
        CurrentPosition = after;
        extra = again;
    }
    // The human goes on only when the last sowing earned another turn, that side still has stones
    // in its pits, and the game has not ended.
    humanGoesOn_ = !byComputer && extra && MancalaStonesInPits(CurrentPosition, side) > 0 &&
                   Rules().GameEndMessage(CurrentPosition).isEmpty();
    RedrawBoard();
    return true;
}

// Each click is checked on its own: one of the mover's pits that holds stones.
bool frmMancala::IsLegalHumanMove(const Move &move) const
{
    const int pit = move.Word(2);
    // The pit must hold stones in CurrentPosition's row for the mover, not just in bins_.
    return move.Count == 2 && move.Word(1) == turnSide_ && pit >= 0 && pit <= 5 &&
           CurrentPosition.At(pit, MancalaRow(turnSide_)) > 0;
}

// The side with stones left sweeps them into its own store.
void frmMancala::ShowGameEnd()
{
    const int run = ActiveRun();
    // Sweeps only for a side whose opponent's pits are empty while its own still hold stones.
    for (int side : {MancalaRed, MancalaBlue}) {
        const int other = side == MancalaRed ? MancalaBlue : MancalaRed;
        if (MancalaStonesInPits(CurrentPosition, other) > 0 || MancalaStonesInPits(CurrentPosition, side) == 0)
            continue;
        for (int pit = 0; pit <= 5; ++pit) {
            const int bin = MancalaBinOfPit(side, pit);
            if (bins_[bin].empty())
                continue;
            // The arrows blink once before each pit is swept, at 0.5 s a stone.
            if (!BlinkArrows(side, run))
                return;
            while (!bins_[bin].empty())
                if (!MoveStone(bin, StoreBin(side), 0.5, run))
                    return;
        }
        const int row = MancalaRow(side);
        for (int pit = 0; pit <= 5; ++pit) {
            // Column 6 of the side's row takes the swept count. For example, 3 stones left in
            // Red's pit 2 add 3 there and leave the pit 0.
            CurrentPosition.At(6, row) += CurrentPosition.At(pit, row);
            CurrentPosition.At(pit, row) = 0;
        }
    }
    RedrawBoard();
}

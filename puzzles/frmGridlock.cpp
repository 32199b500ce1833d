/*
 * Runs a sliding-block puzzle: GridlockView draws the board and a side panel holds a puzzle list,
 * a reset button and two labels. SetUp parses gridlock.txt into puzzles_ and loads puzzle 0. A
 * later pick from the list starts a 200 ms single-shot timer, and the puzzle is loaded when it
 * fires. The view converts mouse positions to twips and passes them to PressAt, DragTo and
 * ReleaseAt, which slide one block within the limits given by the board and snap it to a cell on
 * release. A solved board brings praise and then the next puzzle, wrapping round to the first. All
 * layout is in twips, and the painter is scaled by 1 / TwipsPerPixel.
 */
#include "puzzles/frmGridlock.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Cells are 720 twips apart and the board starts 480 twips in. Blocks are 495 thick and 225 short
// of whole cells, so neighbouring blocks show a 225-twip gap both along and across.
constexpr double GridlockCell = 720, Origin = 480, Thick = 495, Trim = 225;
// The width leaves GridExitCells extra columns past the right wall, room for a block that has
// moved out through the opening.
constexpr double ViewWidth = Origin + GridlockCell * (GridSize + GridExitCells) + 120, ViewHeight = Origin * 2 + GridlockCell * GridSize;
constexpr double GridlockPanelLeft = 7440, GridlockPanelWidth = 2640;

// Gives the twip position of a cell's corner: cell 0 is at 480 and cell 3 at 2640.
double CornerOf(int cell) { return cell * GridlockCell + Origin; }

// along is the block's position in its moving direction; a lying block moves along x. The other
// side comes from the block's fixed cell.
QRectF BlockRect(const GridBlock &b, double along)
{
    const double length = GridlockCell * b.length - Trim;
    return b.Lying() ? QRectF(along, CornerOf(b.y), length, Thick) : QRectF(CornerOf(b.x), along, Thick, length);
}
} // namespace

GridlockView::GridlockView(frmGridlock *owner) : QWidget(owner), owner_(owner) {}

void GridlockView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double scale = 1.0 / TwipsPerPixel;
    p.scale(scale, scale);
    p.fillRect(QRectF(0, 0, ViewWidth, ViewHeight), VbColor(0xE0E0E0));
    const double edge = Origin - 120, side = GridlockCell * GridSize + 120;
    p.fillRect(QRectF(edge, edge, side, side), VbColor(0x404040));
    p.setPen(QPen(VbColor(0x606060), 15));
    // Each cell outline starts 60 twips before the cell's corner.
    for (int y = 0; y < GridSize; ++y)
        for (int x = 0; x < GridSize; ++x)
            p.drawRect(QRectF(CornerOf(x) - 60, CornerOf(y) - 60, GridlockCell, GridlockCell));
    // The opening: the right wall is missing beside row 2.
    p.fillRect(QRectF(edge + side - 60, CornerOf(GridExitRow) - 60, 200, GridlockCell), VbColor(0xE0E0E0));
    const GridlockBoard &board = owner_->Board();
    for (int i = 0; i < int(board.Blocks().size()); ++i) {
        // Blocks that have left the board are not drawn.
        if (board.Gone(i))
            continue;
        // BlockCorner is used so the dragged block appears at its dragged position, not at its
        // cell.
        const QPointF corner = owner_->BlockCorner(i);
        const GridBlock &b = board.Blocks()[i];
        const QRectF r(corner, BlockRect(b, 0).size());
        p.fillRect(r, VbColor(owner_->Colors()[i]));
        p.setPen(QPen(Qt::black, 15));
        p.drawRect(r);
    }
}

// Only the press and release check for the left button. Moves are always passed on, and DragTo
// does nothing unless a block is held. Without mouse tracking, Qt sends moves only while a button
// is down.
void GridlockView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        owner_->PressAt(QPointF(Tw(e->position().x()), Tw(e->position().y())));
}

void GridlockView::mouseMoveEvent(QMouseEvent *e)
{
    owner_->DragTo(QPointF(Tw(e->position().x()), Tw(e->position().y())));
}

void GridlockView::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        owner_->ReleaseAt(QPointF(Tw(e->position().x()), Tw(e->position().y())));
}

frmGridlock::frmGridlock()
{
    setWindowTitle("Gridlock");
    SetClientSizeTwips(GridlockPanelLeft + GridlockPanelWidth + 240, ViewHeight);
    view_ = new GridlockView(this);
    view_->setGeometry(PxRect(0, 0, ViewWidth, ViewHeight));
    cmbPuzzle_ = new QComboBox(this);
    cmbPuzzle_->setGeometry(PxRect(GridlockPanelLeft, 480, GridlockPanelWidth, 360));
    btnReset_ = new QPushButton("Reset Current Puzzle", this);
    btnReset_->setGeometry(PxRect(GridlockPanelLeft, 1020, GridlockPanelWidth, 450));
    lblDifficulty_ = new QLabel(this);
    lblDifficulty_->setGeometry(PxRect(GridlockPanelLeft, 1680, GridlockPanelWidth, 300));
    lblMove_ = new QLabel(this);
    lblMove_->setWordWrap(true);
    lblMove_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMove_->setGeometry(PxRect(GridlockPanelLeft, 2160, GridlockPanelWidth, 900));

    // The load reads the list's index when the timer fires, so only the final choice of a quick
    // series of picks is loaded.
    tmrAutoSetup_.setInterval(200);
    tmrAutoSetup_.setSingleShot(true);
    connect(&tmrAutoSetup_, &StepTimer::timeout, this, [this] { LoadPuzzle(cmbPuzzle_->currentIndex()); });
    connect(cmbPuzzle_, &QComboBox::currentIndexChanged, this, [this] { tmrAutoSetup_.start(); });
    // Reset reloads the puzzle that is showing, even if the list has just changed and its timer is
    // still pending.
    connect(btnReset_, &QPushButton::clicked, this, [this] { LoadPuzzle(loaded_); });
}

void frmGridlock::SetUp()
{
    // A file that cannot be read is parsed as empty bytes. Whenever the parse is not good, only a
    // message appears and the window is not shown.
    const auto bytes = ReadWholeFile(ContentPath("gridlock.txt"));
    const GridlockFile file = ParseGridlockFile(bytes.value_or(QByteArray()));
    if (!file.good) {
        ShowMessage("Error reading gridlock.txt");
        return;
    }
    puzzles_ = file.puzzles;
    {
        const QSignalBlocker block(cmbPuzzle_);
        cmbPuzzle_->clear();
        for (int i = 0; i < int(puzzles_.size()); ++i)
            cmbPuzzle_->addItem(GridlockPuzzleName(i));
        cmbPuzzle_->setCurrentIndex(0);
    }
    // This drops a load still pending from an earlier pick, so it cannot replace puzzle 0.
    tmrAutoSetup_.stop();
    LoadPuzzle(0);
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
}

void frmGridlock::LoadPuzzle(int index)
{
    // An out-of-range index, such as -1 from an empty list, is ignored and leaves the current
    // board.
    if (index < 0 || index >= int(puzzles_.size()))
        return;
    // Any drag in progress is dropped, and new random colours are chosen on every load, resets
    // included.
    loaded_ = index;
    dragging_ = -1;
    const GridlockPuzzle &p = puzzles_[index];
    board_.Load(p);
    colors_ = GridlockColors(p, ProgramRandom());
    lblMove_->setText(p.RedCount() == 2 ? "Move both red blocks out the opening on the right!"
                                        : "Move the red block out the opening on the right!");
    lblDifficulty_->setText("Difficuly level: " + QString::number(p.level));
    view_->update();
}

QPointF frmGridlock::BlockCorner(int i) const
{
    const GridBlock &b = board_.Blocks()[i];
    // Only the dragged block uses dragAlong_. Every other block is placed from its cell.
    if (i == dragging_)
        return BlockRect(b, dragAlong_).topLeft();
    return BlockRect(b, CornerOf(b.Lying() ? b.x : b.y)).topLeft();
}

bool frmGridlock::PressAt(QPointF twips)
{
    // Presses are refused while the solved message is open and before any puzzle has loaded.
    if (inSolve_ || loaded_ < 0)
        return false;
    const auto &blocks = board_.Blocks();
    // Hits are tested against the drawn rectangles, and the first block in board order that
    // contains the point wins.
    for (int i = 0; i < int(blocks.size()); ++i) {
        if (board_.Gone(i))
            continue;
        const QRectF r(BlockCorner(i), BlockRect(blocks[i], 0).size());
        if (r.contains(twips)) {
            dragging_ = i;
            // The grab offset keeps the same point of the block under the pointer. The limits are
            // fetched once, at the press.
            grab_ = twips - r.topLeft();
            dragAlong_ = blocks[i].Lying() ? r.left() : r.top();
            limits_ = board_.LimitsOf(i);
            return true;
        }
    }
    return false;
}

void frmGridlock::DragTo(QPointF twips)
{
    if (dragging_ < 0)
        return;
    const GridBlock &b = board_.Blocks()[dragging_];
    const double start = CornerOf(b.Lying() ? b.x : b.y);
    const double wanted = b.Lying() ? twips.x() - grab_.x() : twips.y() - grab_.y();
    // Movement is clamped to the limits, measured from the block's cell: a block at cell 1 (1200)
    // with back 1 and forward 2 can go from 480 to 2640.
    dragAlong_ = std::clamp(wanted, start - limits_.back * GridlockCell, start + limits_.forward * GridlockCell);
    view_->update();
}

void frmGridlock::ReleaseAt(QPointF twips)
{
    if (dragging_ < 0)
        return;
    // The release point is applied first. dragging_ is then cleared before the move so the redraw
    // uses the board's new position.
    DragTo(twips);
    const int i = dragging_;
    dragging_ = -1;
    board_.MoveTo(i, GridSnap(dragAlong_));
    view_->update();
    if (board_.Solved())
        Solved();
}

void frmGridlock::Solved()
{
    // While the guard holds inSolve_, presses are refused and a second solve does nothing.
    const ReentryGuard guard(inSolve_);
    if (!guard)
        return;
    ShowMessage(RandomPraise());
    if (!IsShown())
        return;
    // Setting the index only starts the load timer. The index after the last puzzle wraps to 0.
    cmbPuzzle_->setCurrentIndex((loaded_ + 1) % int(puzzles_.size()));
}

/*
 * Draws and drives the Binary Bewilderment window. BinaryView paints the rooms, lock strips and
 * tools from frmBinary's board and geometry, and passes mouse presses, moves and releases to it in
 * twips. frmBinary loads a puzzle from BinaryPuz.txt or generates one, keeps the loaded text for
 * Reset, and lays out each room's tools. A drag runs PressAt, DragTo and ReleaseAt in turn: pick
 * up a tool, mark the bit under its centre, then apply the tool through BinaryBoard::UseTool or
 * leave it inside its room. Choosing a puzzle in the list starts a single-shot timer that loads
 * it, and solving a puzzle moves the list on to the next one.
 */
#include "puzzles/frmBinary.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "common/frmHelp.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace {
// All layout is in twips, the unit the painter is scaled to and the mouse positions are converted
// to.
constexpr double BinaryBoardLeft = 300, BinaryBoardTop = 300, BinaryBoardWidth = 11100, BinaryBoardHeight = 6600;
constexpr double ToolSize = 360, ToolGap = 60, ToolMargin = 180;
constexpr double BitWidth = 210, TargetWidth = 420, StripHeight = 270;
constexpr double ControlsTop = BinaryBoardTop + BinaryBoardHeight + 300;
// The list holds puzzles 1..LastPuzzle, and solving this number ends the run instead of moving on.
constexpr int LastPuzzle = 101;
constexpr std::uint32_t BinaryGrey = 0x808080;
} // namespace

void PaintBinaryTool(QPainter &p, const QRectF &box, int tool)
{
    // One fill colour for each tool, in tool order 1..7.
    static const std::uint32_t colors[] = {0x80C0FF, 0x80FF80, 0x8080FF, 0xFFC080, 0xFF80C0, 0xC080FF, 0x80FFFF};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 15));
    // The clamp only keeps the colour index in range; any number outside 1..6 still reaches the
    // double-arrow picture in the switch's default case.
    p.setBrush(VbColor(colors[std::clamp(tool, 1, 7) - 1]));
    p.drawRoundedRect(box, box.width() / 6, box.width() / 6);
    // Every picture is drawn in units of a twelfth of the box, so it scales with the box; a
    // 360-twip tool gives u = 30.
    const double u = box.width() / 12;
    const QPointF c = box.center();
    p.setPen(QPen(Qt::black, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two strokes run back from the tip; dx = 1 makes the head point right and dx = -1 makes it
    // point left.
    auto arrowHead = [&](QPointF tip, double dx) {
        p.drawLine(tip, tip + QPointF(-dx * 1.5 * u, -1.5 * u));
        p.drawLine(tip, tip + QPointF(-dx * 1.5 * u, 1.5 * u));
    };
    switch (tool) {
    case 1: // a switch flipped between 0 and 1
        p.drawLine(c + QPointF(-3 * u, 3 * u), c + QPointF(3 * u, -3 * u));
        p.drawEllipse(c + QPointF(-3 * u, 3 * u), u, u);
        p.drawLine(c + QPointF(2.5 * u, 1 * u), c + QPointF(2.5 * u, 4 * u));
        p.drawEllipse(QRectF(c.x() - 4.2 * u, c.y() - 4.2 * u, 2 * u, 3 * u));
        break;
    case 2: // a plus
    case 3: // a minus
        p.drawLine(c + QPointF(-3.5 * u, 0), c + QPointF(3.5 * u, 0));
        if (tool == 2)
            p.drawLine(c + QPointF(0, -3.5 * u), c + QPointF(0, 3.5 * u));
        break;
    case 4: // four bits, each half black and half white
        for (int i = 0; i < 4; ++i) {
            // Four cells, each 2u wide, span -4u..4u, and alternate cells swap which half is
            // black.
            const QRectF cell(c.x() - 4 * u + i * 2 * u, c.y() - 2 * u, 2 * u, 4 * u);
            p.fillRect(QRectF(cell.left(), cell.top(), cell.width(), cell.height() / 2),
                       i % 2 ? Qt::white : Qt::black);
            p.fillRect(QRectF(cell.left(), cell.center().y(), cell.width(), cell.height() / 2),
                       i % 2 ? Qt::black : Qt::white);
        }
        break;
    case 5: // round to the right
    case 6: { // round to the left
        // dir mirrors the picture: tool 5 arcs from left to right with its arrowhead on the right,
        // and tool 6 does the opposite.
        const double dir = tool == 5 ? 1 : -1;
        QPainterPath path(c + QPointF(-dir * 3.5 * u, 1 * u));
        path.cubicTo(c + QPointF(-dir * 3.5 * u, -4 * u), c + QPointF(dir * 3.5 * u, -4 * u),
                     c + QPointF(dir * 3.5 * u, 0));
        p.drawPath(path);
        const QPointF tip = c + QPointF(dir * 3.5 * u, 1.5 * u);
        p.drawLine(tip, tip + QPointF(-1.5 * u, -1.5 * u));
        p.drawLine(tip, tip + QPointF(1.5 * u, -1.5 * u));
        p.drawLine(c + QPointF(-4 * u, 3.5 * u), c + QPointF(4 * u, 3.5 * u));
        break;
    }
    default: { // arrows both ways
        p.drawLine(c + QPointF(-4 * u, -1.5 * u), c + QPointF(4 * u, -1.5 * u));
        arrowHead(c + QPointF(4 * u, -1.5 * u), 1);
        p.drawLine(c + QPointF(-4 * u, 1.5 * u), c + QPointF(4 * u, 1.5 * u));
        arrowHead(c + QPointF(-4 * u, 1.5 * u), -1);
        break;
    }
    }
    p.restore();
}

BinaryView::BinaryView(frmBinary *owner) : QWidget(owner), owner_(owner) { setMouseTracking(false); }

bool BinaryView::event(QEvent *e)
{
    // The tooltip names the unused tool under the pointer; away from any tool, a tip already
    // showing is hidden.
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        const int tool = owner_->ToolAt(QPointF(Tw(help->pos().x()), Tw(help->pos().y())));
        if (tool >= 0)
            QToolTip::showText(help->globalPos(), BinaryToolName(owner_->Board().Puzzle().tools[tool].tool), this);
        else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

void BinaryView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // From here on, all coordinates are twips.
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const BinaryBoard &board = owner_->Board();
    const BinaryPuzzle &puzzle = board.Puzzle();
    // Rooms not yet reached are greyed.
    for (int r = 0; r < puzzle.height; ++r)
        for (int c = 0; c < puzzle.width; ++c)
            p.fillRect(owner_->RoomRect(c, r), VbColor(board.Reachable(c, r) ? vbWhite : BinaryGrey));
    p.setPen(QPen(Qt::black, 30));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(BinaryBoardLeft, BinaryBoardTop, BinaryBoardWidth, BinaryBoardHeight));
    QFont font("Arial");
    // The pixel size is read in the scaled painter's units, so the text is about 0.8 of the
    // 270-twip strip.
    font.setPixelSize(int(StripHeight * 0.8 / TwipsPerPixel * TwipsPerPixel));
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < int(puzzle.locks.size()); ++i) {
        const BinaryLock &lock = puzzle.locks[i];
        // The wall is drawn along the left edge (vertical lock) or the top edge of the lock's
        // second room.
        const QRectF a = owner_->RoomRect(BinaryLockRooms(lock)[1][0], BinaryLockRooms(lock)[1][1]);
        // The wall the lock sits in; an open lock leaves a doorway.
        p.setPen(QPen(Qt::black, 30));
        if (lock.vertical) {
            if (board.Open(i)) {
                // An open lock keeps only the outer quarters of the wall, which leaves the middle
                // half as a doorway.
                p.drawLine(QPointF(a.left(), a.top()), QPointF(a.left(), a.top() + a.height() / 4));
                p.drawLine(QPointF(a.left(), a.bottom() - a.height() / 4), QPointF(a.left(), a.bottom()));
            } else
                p.drawLine(a.topLeft(), a.bottomLeft());
        } else {
            if (board.Open(i)) {
                p.drawLine(QPointF(a.left(), a.top()), QPointF(a.left() + a.width() / 4, a.top()));
                p.drawLine(QPointF(a.right() - a.width() / 4, a.top()), QPointF(a.right(), a.top()));
            } else
                p.drawLine(a.topLeft(), a.topRight());
        }
        // Open locks no longer show their target or bits.
        if (board.Open(i))
            continue;
        const QRectF target = owner_->TargetRect(i);
        p.setPen(QPen(Qt::black, 15));
        p.setBrush(VbColor(vbLightGrey));
        p.drawRect(target);
        p.setPen(Qt::black);
        p.drawText(target, Qt::AlignCenter, QString::number(lock.target));
        const QString &bits = board.Bits(i);
        // Bits are numbered from 1, to match BitRect and UseTool positions.
        for (int b = 1; b <= bits.size(); ++b) {
            const QRectF r = owner_->BitRect(i, b);
            const bool marked = i == owner_->MarkedLock() && b == owner_->MarkedBit();
            p.setPen(QPen(Qt::black, 15));
            p.setBrush(VbColor(marked ? vbYellow : vbWhite));
            p.drawRect(r);
            p.setPen(VbColor(vbMagenta));
            p.drawText(r, Qt::AlignCenter, QString(bits[b - 1]));
        }
    }
    // The tool being dragged is left out here so it can be drawn on top.
    for (int t = 0; t < int(puzzle.tools.size()); ++t)
        if (!board.Used(t) && t != owner_->Dragging())
            PaintBinaryTool(p, owner_->ToolRect(t), puzzle.tools[t].tool);
    if (owner_->Dragging() >= 0) { // drawn last, above the rest, letting the marked bit show through
        p.setOpacity(0.6);
        PaintBinaryTool(p, owner_->ToolRect(owner_->Dragging()), puzzle.tools[owner_->Dragging()].tool);
        p.setOpacity(1);
    }
    // The marked bit gets a red outline, drawn over the half-transparent tool.
    if (owner_->MarkedLock() >= 0) {
        p.setPen(QPen(VbColor(vbRed), 45));
        p.setBrush(Qt::NoBrush);
        p.drawRect(owner_->BitRect(owner_->MarkedLock(), owner_->MarkedBit()));
    }
}

void BinaryView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        owner_->PressAt(QPointF(Tw(e->position().x()), Tw(e->position().y())));
}

void BinaryView::mouseMoveEvent(QMouseEvent *e) { owner_->DragTo(QPointF(Tw(e->position().x()), Tw(e->position().y()))); }

void BinaryView::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        owner_->ReleaseAt(QPointF(Tw(e->position().x()), Tw(e->position().y())));
}

frmBinary::frmBinary()
{
    setWindowTitle("Binary Bewilderment");
    SetBackColor(vbLightGrey);
    // The window is sized for the board plus margins, with the control row below it.
    SetClientSizeTwips(BinaryBoardLeft * 2 + BinaryBoardWidth, ControlsTop + 450 + 300);
    SetHelpTopic("BinaryB");
    view_ = new BinaryView(this);
    view_->setGeometry(PxRect(0, 0, BinaryBoardLeft * 2 + BinaryBoardWidth, BinaryBoardTop + BinaryBoardHeight + 150));
    cmbPuzzle_ = new QComboBox(this);
    cmbPuzzle_->setGeometry(PxRect(BinaryBoardLeft, ControlsTop + 45, 1200, 360));
    btnReset_ = new QPushButton("Reset Current Puzzle", this);
    btnReset_->setGeometry(PxRect(BinaryBoardLeft + 1500, ControlsTop, 2700, 450));
    btnHelp_ = new QPushButton("Help", this);
    btnHelp_->setGeometry(PxRect(BinaryBoardLeft + 4500, ControlsTop, 1200, 450));

    // Loading waits for the list's own selection to finish.
    tmrSetup_.setInterval(10);
    tmrSetup_.setSingleShot(true);
    // List index 0 is puzzle 1, so the index is raised by one.
    connect(&tmrSetup_, &StepTimer::timeout, this, [this] { SetUpForPuzzle(cmbPuzzle_->currentIndex() + 1); });
    connect(cmbPuzzle_, &QComboBox::currentIndexChanged, this, [this] { tmrSetup_.start(); });
    connect(btnReset_, &QPushButton::clicked, this, [this] { SetUpPuzzleFromString(loaded_); });
    connect(btnHelp_, &QPushButton::clicked, this, [] { ShowHelp("BinaryB"); });
}

void frmBinary::SetUpForm()
{
    {
        // Signals are blocked so refilling the list does not start the load timer.
        const QSignalBlocker block(cmbPuzzle_);
        cmbPuzzle_->clear();
        for (int n = 1; n <= LastPuzzle; ++n)
            cmbPuzzle_->addItem(QString::number(n));
        cmbPuzzle_->setCurrentIndex(0);
    }
    // Any load still pending from an earlier list change is dropped, since puzzle 1 is loaded
    // directly below.
    tmrSetup_.stop();
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    SetUpForPuzzle(1);
}

void frmBinary::SetUpForPuzzle(int number)
{
    number_ = number;
    // A missing file reads as an empty one: every puzzle is then generated.
    const BinaryFile file = ParseBinaryFile(ReadWholeFile(ContentPath("BinaryPuz.txt")).value_or(QByteArray()));
    if (const auto it = file.puzzles.find(number); it != file.puzzles.end()) {
        // The file's puzzle is formatted back into text so that loading and Reset both go through
        // SetUpPuzzleFromString.
        SetUpPuzzleFromString(FormatBinaryPuzzle(it->second));
        return;
    }
    if (std::find(file.damaged.begin(), file.damaged.end(), number) != file.damaged.end())
        ShowMessage(QString("Puzzle %1 in BinaryPuz.txt is damaged, so here is a new puzzle instead.").arg(number));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The fallback has the same shape whatever the number: 2 × 3 rooms, locks of 3 or 4 bits, and
    // 5 spare tools.
    const QString text = SpecialPuzzle(2, 3, 3, 1, 5, ProgramRandom());
    QApplication::restoreOverrideCursor();
    SetUpPuzzleFromString(text);
}

void frmBinary::SetUpPuzzleFromString(const QString &text)
{
    const auto puzzle = ParseBinaryPuzzle(text);
    // Text that cannot be parsed leaves the current board and loaded_ as they are.
    if (!puzzle)
        return;
    loaded_ = text;
    board_.Load(*puzzle);
    // Drag and mark indices belong to the old puzzle, so they are cleared.
    dragging_ = markedLock_ = markedBit_ = -1;
    PlaceTools();
    view_->update();
}

QRectF frmBinary::RoomRect(int column, int row) const
{
    const BinaryPuzzle &p = board_.Puzzle();
    // The board is split evenly; with 2 × 2 rooms each room is 5550 × 3300 twips.
    const double w = BinaryBoardWidth / p.width, h = BinaryBoardHeight / p.height;
    return QRectF(BinaryBoardLeft + column * w, BinaryBoardTop + row * h, w, h);
}

QRectF frmBinary::TargetRect(int lock) const
{
    const BinaryLock &l = board_.Puzzle().locks[lock];
    const QRectF room = RoomRect(BinaryLockRooms(l)[1][0], BinaryLockRooms(l)[1][1]);
    // The whole strip is the target box plus one cell per bit; 4 bits give 420 + 840 = 1260 twips,
    // centred on the middle of the wall.
    const double width = TargetWidth + BitWidth * l.bits.size();
    // A strip centred on the middle of the wall: the target, then the bits.
    const QPointF centre = l.vertical ? QPointF(room.left(), room.center().y()) : QPointF(room.center().x(), room.top());
    return QRectF(centre.x() - width / 2, centre.y() - StripHeight / 2, TargetWidth, StripHeight);
}

QRectF frmBinary::BitRect(int lock, int position) const
{
    const QRectF target = TargetRect(lock);
    // Position 1 starts at the target's right edge, and each later bit sits 210 twips further
    // right.
    return QRectF(target.right() + BitWidth * (position - 1), target.top(), BitWidth, StripHeight);
}

QRectF frmBinary::ToolRect(int tool) const { return QRectF(toolCorner_[tool], QSizeF(ToolSize, ToolSize)); }

void frmBinary::PlaceTools()
{
    // Each room's tools in rows along its top and bottom, clear of the
    // locks in the walls and across the middle.
    const BinaryPuzzle &p = board_.Puzzle();
    // toolCorner_ is indexed like puzzle.tools.
    toolCorner_.assign(p.tools.size(), QPointF());
    std::vector<int> count(std::size_t(p.width * p.height), 0);
    for (int t = 0; t < int(p.tools.size()); ++t) {
        const QRectF room = RoomRect(p.tools[t].column, p.tools[t].row);
        // k is this tool's place among the tools already laid out in the same room.
        const int k = count[std::size_t(p.tools[t].row * p.width + p.tools[t].column)]++;
        // How many tools fit side by side, at least one; a 5550-wide room gives int(4830 / 420) +
        // 1 = 12.
        const int across = std::max(1, int((room.width() - 2 * ToolMargin - ToolSize) / (ToolSize + ToolGap)) + 1);
        const int line = k / across, place = k % across;
        const double top = line % 2 == 0 ? room.top() + ToolMargin + (line / 2) * 90
                                         : room.bottom() - ToolMargin - ToolSize - (line / 2) * 90;
        toolCorner_[t] = QPointF(room.left() + ToolMargin + place * (ToolSize + ToolGap) + (line / 2) * 90, top);
    }
}

int frmBinary::ToolAt(QPointF twips) const
{
    // The search runs backwards because later tools are painted over earlier ones.
    for (int t = int(toolCorner_.size()) - 1; t >= 0; --t)
        if (!board_.Used(t) && ToolRect(t).contains(twips))
            return t;
    return -1;
}

bool frmBinary::PressAt(QPointF twips)
{
    // No new drag can start during a drag or while the solved message is up.
    if (inSolve_ || dragging_ >= 0)
        return false;
    const int t = ToolAt(twips);
    if (t < 0 || !board_.CanPickUp(t))
        return false;
    dragging_ = t;
    // grab_ keeps the same point of the tool under the pointer while it moves.
    grab_ = twips - toolCorner_[t];
    Mark(ToolRect(t).center());
    view_->update();
    return true;
}

void frmBinary::Mark(QPointF centre)
{
    markedLock_ = markedBit_ = -1;
    const BinaryPuzzle &p = board_.Puzzle();
    for (int i = 0; i < int(p.locks.size()); ++i) {
        // Only usable locks (shut and bordering a reached room) can be marked; the first bit
        // containing the centre wins.
        if (!board_.Usable(i))
            continue;
        for (int b = 1; b <= board_.Bits(i).size(); ++b)
            if (BitRect(i, b).contains(centre)) {
                markedLock_ = i;
                markedBit_ = b;
                return;
            }
    }
}

void frmBinary::DragTo(QPointF twips)
{
    if (dragging_ < 0)
        return;
    toolCorner_[dragging_] = twips - grab_;
    Mark(ToolRect(dragging_).center());
    view_->update();
}

void frmBinary::ReleaseAt(QPointF twips)
{
    if (dragging_ < 0)
        return;
    // A final move makes the mark match the release point.
    DragTo(twips);
    const int t = dragging_, lock = markedLock_, bit = markedBit_;
    // Drag state is cleared before UseTool and Solved, so any repaint or message shows no drag.
    dragging_ = markedLock_ = markedBit_ = -1;
    // When UseTool refuses, the tool stays unused and goes on to the clamping below.
    if (lock >= 0 && board_.UseTool(t, lock, bit)) {
        view_->update();
        if (board_.Solved())
            Solved();
        return;
    }
    // Dropped elsewhere: it stays there, kept inside its own room.
    const BinaryTool &tool = board_.Puzzle().tools[t];
    const QRectF room = RoomRect(tool.column, tool.row);
    // The clamp keeps the whole 360-twip tool inside its room, where it can be picked up again.
    toolCorner_[t] = QPointF(std::clamp(toolCorner_[t].x(), room.left(), room.right() - ToolSize),
                             std::clamp(toolCorner_[t].y(), room.top(), room.bottom() - ToolSize));
    view_->update();
}

void frmBinary::Solved()
{
    const ReentryGuard guard(inSolve_);
    // While inSolve_ is set, PressAt starts no drag.
    if (!guard)
        return;
    if (number_ >= LastPuzzle) {
        ShowMessage("Binary Bewilderment hasn't bewildered you!");
        return;
    }
    ShowMessage(RandomPraise());
    // If the window was closed during the message, the next puzzle is not loaded; otherwise the
    // index change starts the load timer.
    if (!IsShown())
        return;
    cmbPuzzle_->setCurrentIndex(number_); // the next number, shown at index number_
}

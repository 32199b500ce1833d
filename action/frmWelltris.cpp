/*
 * The Welltris window. Pieces fall down the 32 columns of four walls, 8 columns to a wall and 24
 * rows deep, and then onto an 8 by 8 floor. On each update WelltrisView paints the well_, the
 * falling piece, the flashing squares and the next piece from the owner's state. frmWelltris
 * builds the labels, starts a game in SetUpForm and turns keys into moves and turns of current_.
 * When a piece lands it counts it, flashes and removes full lines, and then ends the game or
 * brings in the next piece. The timer and the counters belong to FallingPieceWindow.
 */
#include "action/frmWelltris.h"

#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QPainter>

namespace {
// The colour of the empty squares on a blocked wall.
constexpr std::uint32_t BlockedGrey = 0xD0D0D0;
}

// The well in perspective, painted from the stored squares whenever needed.
class WelltrisView : public QWidget
{
public:
    // owner_ is the window; the view reads its private state as a friend.
    explicit WelltrisView(frmWelltris *owner) : QWidget(owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const WelltrisWell &w = owner_->well_;
        // Wall and floor colours, with the falling piece and the flash on top.
        std::array<std::array<std::uint32_t, 24>, 32> wall;
        std::array<std::array<std::uint32_t, 8>, 8> floor;
        // Each wall has 8 of the 32 columns, so c / 8 is the wall, from 0 to 3. An empty square is
        // grey when its wall is blocked and white otherwise.
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r)
                wall[c][r] = w.WallFilled(c, r) ? w.WallColor(c, r) : w.Blocked(c / 8) ? BlockedGrey : vbWhite;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                floor[x][y] = w.FloorFilled(x, y) ? w.FloorColor(x, y) : vbWhite;
        if (owner_->pieceLive_) {
            const FallingPiece &piece = owner_->current_;
            for (int k = 0; k < 5; ++k) {
                // The piece's column wraps around the well, and the double modulo keeps it between
                // 0 and 31. Column 30 with a cell at +3 gives 33 % 32 = 1, and -1 gives (-1 % 32 +
                // 32) % 32 = 31.
                const int column = ((piece.column + CellX(piece, k)) % 32 + 32) % 32;
                const int depth = piece.row + CellY(piece, k);
                // Cells above the rim or below depth 31 are not drawn.
                if (depth < 0 || depth >= 32)
                    continue;
                // Depths 24 to 31 lie on the floor, so WallToFloor maps the wall column and depth
                // to a floor square.
                if (depth >= 24) {
                    int fx, fy;
                    WallToFloor(column, depth, fx, fy);
                    floor[fx][fy] = PieceColor[piece.piece];
                } else {
                    wall[column][depth] = PieceColor[piece.piece];
                }
            }
        }
        // The flashing squares are painted over everything else, so full lines show in the flash
        // colour while LandPiece waits.
        for (const auto &[fx, fy] : owner_->flashSquares_)
            floor[fx][fy] = owner_->flashColor_;

        p.setPen(Qt::NoPen);
        for (int c = 0; c < 32; ++c)
            for (int r = 0; r < 24; ++r) {
                // Each wall square is filled as the perspective quadrilateral that
                // WelltrisWallQuad gives for it.
                const auto q = WelltrisWallQuad(c, r);
                QPolygonF poly;
                for (const auto &[x, y] : q)
                    poly << QPointF(x, y);
                p.setBrush(VbColor(wall[c][r]));
                p.drawPolygon(poly);
            }
        // Floor squares are 8 pixels wide and start at (480, 240), so the floor covers 480 to 544
        // and 240 to 304, the span the grid lines below use.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                p.fillRect(480 + 8 * x, 240 + 8 * y, 8, 8, VbColor(floor[x][y]));
        // The grid: the rings, the divisions of every wall, the floor squares.
        p.setPen(QColor(Qt::black));
        p.setBrush(Qt::NoBrush);
        // The 25 rings, k from 0 to 24, outline the row boundaries of all four walls together.
        for (int k = 0; k <= 24; ++k) {
            const WellRing r = WelltrisRing(k);
            p.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
        }
        // One line per wall column runs from corner 0 of its rim square to corner 3 of its deepest
        // square.
        for (int c = 0; c < 32; ++c) {
            const auto rim = WelltrisWallQuad(c, 0);
            const auto deep = WelltrisWallQuad(c, 23);
            p.drawLine(QPointF(rim[0].first, rim[0].second), QPointF(deep[3].first, deep[3].second));
        }
        for (int i = 1; i < 8; ++i) {
            p.drawLine(480 + 8 * i, 240, 480 + 8 * i, 304);
            p.drawLine(480, 240 + 8 * i, 544, 240 + 8 * i);
        }
        // The preview of the next piece.
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        const FallingPiece n{owner_->next_, 0, 2, 1};
        // The preview is a 5 by 3 grid of 16-pixel squares at (800, 40). A square takes the
        // piece's colour when any of its five cells falls on it.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                std::uint32_t color = vbWhite;
                for (int k = 0; k < 5; ++k)
                    if (n.column + CellX(n, k) == x && n.row + CellY(n, k) == y)
                        color = PieceColor[n.piece];
                const QRect sq(800 + 16 * x, 40 + 16 * y, 16, 16);
                p.fillRect(sq, VbColor(color));
                p.drawRect(sq.adjusted(0, 0, -1, -1));
            }
    }

private:
    frmWelltris *owner_;
};

frmWelltris::frmWelltris()
{
    setWindowTitle("Welltris");
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(15300, 8250, false);
    view_ = new WelltrisView(this);
    view_->setGeometry(0, 0, 1020, 550);
    lblHelp_ = new QLabel(view_);
    lblHelp_->setGeometry(10, 12, 236, 200);
    lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette green = lblHelp_->palette();
    green.setColor(QPalette::WindowText, VbColor(0x008000));
    lblHelp_->setPalette(green);
    auto *next = new QLabel("Next:", view_);
    next->setGeometry(800, 14, 200, 22);
    const char *captions[4] = {"Pieces Landed:", "Lines Completed:", "Level:", "Score:"};
    // The four captions sit 56 pixels apart, each with its value label just below it.
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(captions[i], view_);
        caption->setGeometry(800, 120 + 56 * i, 210, 22);
        lblCounter_[i] = new QLabel("0", view_);
        lblCounter_[i]->setGeometry(800, 142 + 56 * i, 210, 22);
        QPalette pal = lblCounter_[i]->palette();
        pal.setColor(QPalette::WindowText, VbColor(vbBlue));
        lblCounter_[i]->setPalette(pal);
    }
    // next_ gets a value so that a paint before the first game has a piece to preview.
    next_ = 1;
}

QWidget &frmWelltris::View() { return *view_; }
QWidget *frmWelltris::GameView() { return view_; }

void frmWelltris::SetUpForm()
{
    tmrGame_.stop(); // a game still running is abandoned, without a score
    lblHelp_->setText("Press:\n\nArrow keys to move piece,\nE and R to rotate,\nSHIFT to move down one row,\nand ENTER to land.");
    well_.Clear();
    counters_ = GameCounters{};
    gameOver_ = false;
    ShowCounters();
    CentreOnScreen();
    ShowModeless();
    setFocus();
    // next_ is chosen before NewPiece, which turns it into the falling piece and chooses a new
    // next_. Both pieces are therefore random.
    next_ = ChooseWelltrisPiece(ProgramRandom());
    NewPiece();
    StartTicking();
}

void frmWelltris::NewPiece()
{
    const int wall = well_.ChooseWall(ProgramRandom());
    // A negative wall choice is clamped to wall 0; for example, -1 becomes 0.
    current_ = WelltrisWell::StartOnWall(next_, std::max(wall, 0));
    next_ = ChooseWelltrisPiece(ProgramRandom());
    PieceAppears();
}

void frmWelltris::PutPieceOnWall(int wall)
{
    // The same kind of piece starts again from the top of the given wall.
    current_ = WelltrisWell::StartOnWall(current_.piece, wall);
    view_->update();
}

void frmWelltris::LandPiece()
{
    // pieceLive_ is cleared first so that PressKey and the view ignore the piece while it lands
    // and the full lines flash.
    pieceLive_ = false;
    well_.Land(current_);
    counters_.Landed();
    const int n = well_.CountFullLines();
    if (n > 0) {
        // The full-line squares are shown in the flash colour for 1.5 drop intervals. They are
        // cleared before the lines are removed.
        flashSquares_ = well_.FullLineSquares();
        Flash(1.5f * counters_.dropInterval);
        flashSquares_.clear();
        well_.RemoveFullLines();
        counters_.LinesCleared(n);
    }
    // Blocked walls are worked out again after the lines have gone and before the game-over check
    // and the choice of the next wall.
    well_.UpdateBlockedWalls();
    ShowCounters();
    view_->update();
    if (well_.GameOver()) {
        EndGame("Welltris");
        return;
    }
    NewPiece();
}

void frmWelltris::PressKey(int key)
{
    // Keys are ignored between pieces and while the timer is stopped.
    if (!pieceLive_ || !tmrGame_.isActive())
        return;
    auto arrow = [&](ArrowKey k) {
        // WelltrisArrow decides from the piece's column and the key whether the piece moves along
        // the rim or drops one row.
        const WellKeyAction a = WelltrisArrow(current_.column, k);
        if (a.kind == WellKeyAction::Kind::Move)
            well_.Move(current_, a.columns);
        else if (a.kind == WellKeyAction::Kind::DropOneRow)
            dropNow_ = true;
    };
    switch (key) {
    case Qt::Key_Left:
        arrow(ArrowKey::Left);
        break;
    case Qt::Key_Right:
        arrow(ArrowKey::Right);
        break;
    case Qt::Key_Up:
        arrow(ArrowKey::Up);
        break;
    case Qt::Key_Down:
        arrow(ArrowKey::Down);
        break;
    case Qt::Key_R:
        well_.Turn(current_, +1);
        break;
    case Qt::Key_E:
        well_.Turn(current_, -1);
        break;
    case Qt::Key_Shift:
        dropNow_ = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
    case Qt::Key_0:
        // If the piece cannot slide to the bottom, nothing is redrawn. Otherwise dropNow_ is set
        // as it is for Shift.
        if (!SlideToBottom())
            return;
        dropNow_ = true;
        break;
    default:
        return;
    }
    view_->update();
}

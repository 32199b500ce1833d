/*
 * Runs the upright-well game: a frame offers six version buttons, and choosing one swaps the frame
 * for the well view and starts a game. A private TetrisView paints the well, its bars and the
 * next-piece preview by asking the window through ShownColor and its friend fields. StartGame
 * resets the well and counters, and NewPiece moves `next_` into the falling piece before drawing a
 * fresh `next_`. LandPiece commits the piece, flashes and removes full rows, updates the counters,
 * then either ends the game or starts the next piece, and PressKey moves the live piece between
 * timer steps.
 */
#include "action/frmTetris.h"

#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QPainter>

// The well, the base bar and the preview, painted from the game's state.
class TetrisView : public QWidget
{
public:
    explicit TetrisView(frmTetris *owner) : QWidget(owner), owner_(owner) {}

protected:
    // Each well square is a 360-twip cell with a grey outline, and the well starts 600 twips from
    // the left; for example, column 2, row 3 is drawn at left 600 + 720 = 1320 and top 1080.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        auto square = [&](double left, double top, std::uint32_t color) {
            const QRect r = PxRect(left, top, 360, 360);
            p.fillRect(r, VbColor(color));
            p.setPen(VbColor(0xC0C0C0));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        };
        for (int r = 0; r < TetrisWell::Rows; ++r)
            for (int c = 0; c < TetrisWell::Columns; ++c)
                square(600 + 360.0 * c, 360.0 * r, owner_->ShownColor(c, r));
        p.fillRect(PxRect(540, 0, 60, 7260), Qt::black);
        p.fillRect(PxRect(4200, 0, 60, 7260), Qt::black);
        p.fillRect(PxRect(540, 7200, 3720, 60), Qt::black);
        // The preview: 3 rows of 5, the origin in the middle square.
        const double pl = 4800, pt = 720;
        // The preview starts all white, and the next piece is placed with its origin at column 2,
        // row 1, the middle of the 3-by-5 grid. Any cell whose offset falls outside the grid is
        // not drawn.
        std::array<std::array<std::uint32_t, 5>, 3> preview;
        for (auto &row : preview)
            row.fill(vbWhite);
        // While a landed piece's rows flash, `pieceLive_` is false, so the preview is empty unless
        // the game is over.
        if (owner_->gameOver_ || owner_->pieceLive_) {
            const FallingPiece n{owner_->next_, 0, 2, 1};
            for (int c = 0; c < 5; ++c) {
                const int x = n.column + CellX(n, c), y = n.row + CellY(n, c);
                if (x >= 0 && x < 5 && y >= 0 && y < 3)
                    preview[y][x] = PieceColor[n.piece];
            }
        }
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                square(pl + 360.0 * c, pt + 360.0 * r, preview[r][c]);
    }

private:
    frmTetris *owner_;
};

// Each version button calls StartGame with its own index. The game view stays hidden until a
// version is chosen.
frmTetris::frmTetris()
{
    setWindowTitle("Vadazazudoruvadozuz");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    fraVersion_ = new QGroupBox("Please select one of the following:", this);
    fraVersion_->setGeometry(PxRect(120, 120, 6435, 3300));
    for (int i = 0; i < 6; ++i) {
        const TetrisVersion &v = TetrisVersions()[i];
        auto *explain = new QLabel(v.explanation, fraVersion_);
        explain->setFont(VbFont("Verdana", 9.75, false)); // bold would not fit beside the button
        explain->setGeometry(PxRect(120, 360 + 480 * i, 3420, 420));
        explain->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        btnVersion_[i] = new QPushButton(v.caption, fraVersion_);
        btnVersion_[i]->setGeometry(PxRect(3660, 360 + 480 * i, 2640, 420));
        // The buttons never take focus, so the arrow and landing keys go to the window instead of
        // moving between buttons.
        btnVersion_[i]->setFocusPolicy(Qt::NoFocus);
        connect(btnVersion_[i], &QPushButton::clicked, this, [this, i] { StartGame(i); });
    }
    view_ = new TetrisView(this);
    view_->setGeometry(PxRect(0, 0, 7380, 7335));
    lblNext_ = new QLabel("Next:", view_);
    lblNext_->setGeometry(PxRect(4800, 300, 1800, 360));
    const char *captions[4] = {"Pieces Landed:", "Lines Completed:", "Level:", "Score:"};
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(captions[i], view_);
        caption->setGeometry(PxRect(4500, 2160 + 720 * i, 2800, 330));
        lblCounter_[i] = new QLabel("0", view_);
        lblCounter_[i]->setGeometry(PxRect(4500, 2460 + 720 * i, 2800, 330));
        QPalette pal = lblCounter_[i]->palette();
        pal.setColor(QPalette::WindowText, VbColor(vbBlue));
        lblCounter_[i]->setPalette(pal);
    }
    lblKeys_ = new QLabel("Press:\n\nArrow keys to move,\nUp or R to rotate,\nE to rotate back,\nDown to drop a row,\n"
                          "and ENTER or SPACE\nto land.",
                          view_);
    lblKeys_->setGeometry(PxRect(4440, 5160, 2880, 1980));
    lblKeys_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette green = lblKeys_->palette();
    green.setColor(QPalette::WindowText, VbColor(0x008000));
    lblKeys_->setPalette(green);
    view_->hide();
    next_ = 4;
}

QWidget *frmTetris::GameView() { return view_; }

// Returns the window to the version choice at its smaller size. The timer is stopped first, so an
// abandoned piece cannot step while the well is cleared.
void frmTetris::SetUpForm()
{
    tmrGame_.stop(); // a game still running is abandoned, without a score
    pieceLive_ = false;
    gameOver_ = false;
    well_.Clear();
    setWindowTitle("Vadazazudoruvadozuz");
    view_->hide();
    fraVersion_->show();
    SetOuterSizeTwips(6795, 3975);
    CentreOnScreen();
    ShowModeless();
}

// The order matters. `next_` is chosen before NewPiece, which moves it into the falling piece and
// chooses another, so both the first piece and the preview are drawn at random. Ticking starts
// only once the piece is in place.
void frmTetris::StartGame(int version)
{
    version_ = version;
    setWindowTitle(TetrisVersions()[version].caption);
    fraVersion_->hide();
    SetOuterSizeTwips(7500, 7800);
    view_->show();
    CentreOnScreen();
    ShowModeless();
    setFocus();
    well_.Clear();
    counters_ = GameCounters{};
    gameOver_ = false;
    ShowCounters();
    next_ = ChooseNextPiece(TetrisVersions()[version_].groups, ProgramRandom());
    NewPiece();
    StartTicking();
}

void frmTetris::NewPiece()
{
    // A new piece enters at column 4, row -1, one row above the top of the well.
    current_ = FallingPiece{next_, 0, 4, -1};
    next_ = ChooseNextPiece(TetrisVersions()[version_].groups, ProgramRandom());
    PieceAppears();
}

// The checks run in order of precedence: a flashing row shows `flashColor_` across its whole
// width, then any of the live piece's five cells shows the piece colour, and only after that does
// the well's own colour or white show.
std::uint32_t frmTetris::ShownColor(int column, int row) const
{
    if (!flashRows_.empty() && std::find(flashRows_.begin(), flashRows_.end(), row) != flashRows_.end())
        return flashColor_;
    if (pieceLive_)
        for (int c = 0; c < 5; ++c)
            if (current_.column + CellX(current_, c) == column && current_.row + CellY(current_, c) == row)
                return PieceColor[current_.piece];
    return well_.Filled(column, row) ? well_.Color(column, row) : vbWhite;
}

// `pieceLive_` is cleared first so the flash and the preview no longer show the piece.
// `flashRows_` holds the full rows only for the length of the Flash call, which lasts 1.5 times
// the current drop interval; the rows are then removed and counted by how many were full.
void frmTetris::LandPiece()
{
    pieceLive_ = false;
    well_.Land(current_);
    counters_.Landed();
    const std::vector<int> full = well_.FullRows();
    if (!full.empty()) {
        flashRows_ = full;
        Flash(1.5f * counters_.dropInterval);
        flashRows_.clear();
        well_.RemoveFullRows();
        counters_.LinesCleared(int(full.size()));
    }
    ShowCounters();
    view_->update();
    // Game over is tested after the counters are shown, so the final score is visible when the
    // game ends.
    if (well_.GameOver()) {
        EndGame(TetrisVersions()[version_].caption);
        return;
    }
    NewPiece();
}

// Keys do nothing while no piece is live or the timer is stopped, such as during a flash or after
// the game ends. Down only sets `dropNow_`, so the row drop itself happens on the next step.
void frmTetris::PressKey(int key)
{
    if (!pieceLive_ || !tmrGame_.isActive())
        return;
    switch (key) {
    case Qt::Key_Left:
        well_.Move(current_, -1);
        break;
    case Qt::Key_Right:
        well_.Move(current_, +1);
        break;
    case Qt::Key_Up:
    case Qt::Key_R:
        well_.Turn(current_, +1);
        break;
    case Qt::Key_E:
        well_.Turn(current_, -1);
        break;
    case Qt::Key_Down:
        dropNow_ = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Insert:
    case Qt::Key_0:
        // Row by row, showing each, then it lands at the next step.
        if (!SlideToBottom())
            return;
        dropNow_ = true;
        break;
    default:
        return;
    }
    view_->update();
}

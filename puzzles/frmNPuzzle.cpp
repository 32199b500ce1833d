/*
 * Runs a sliding-tile puzzle in sizes NPuzzleMin to NPuzzleMax, showing either numbers or pieces
 * of a picture. frmNPuzzle owns the board, the scaled picture and the reveal state. Redraw passes
 * pointers to them and display flags to NPuzzleBoardView, which paints the board and reports
 * clicked cells back through placeClicked. A click pushes tiles toward the gap. Solving in picture
 * mode sets whole_, which fills the gap with the missing piece, and starts tmrReveal_, which
 * removes cell edges one cell per 100 ms tick. The picture comes from the NPuzzlePicture setting,
 * or from NPuzzle.png in the content folder when the setting is empty.
 */
#include "puzzles/frmNPuzzle.h"

#include "common/dialogs.h"
#include "common/settings.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"
#include "platform/pictures_ui.h"
#include "platform/random.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double NPuzzleBoardLeft = 240, NPuzzleBoardTop = 240;
constexpr double NPuzzlePanelLeft = 6600, NPuzzlePanelWidth = 2640;
constexpr std::uint32_t TileBack = 0xC0FFFF, NPuzzleNumberColor = 0x800000, EdgeColor = 0x404040;

QString PicturePath()
{
    // An empty setting falls back to the bundled picture.
    const QString path = ReadSetting("NPuzzlePicture", QString());
    return path.isEmpty() ? ContentPath("NPuzzle.png") : path;
}
} // namespace

NPuzzleBoardView::NPuzzleBoardView(QWidget *parent) : QWidget(parent) {}

void NPuzzleBoardView::SetState(const NPuzzleBoard *board, const QImage *picture, bool pictures, int revealed,
                                bool whole)
{
    // The view stores pointers, not copies, so the board and picture must stay alive in the owning
    // window.
    board_ = board;
    picture_ = picture;
    pictures_ = pictures;
    revealed_ = revealed;
    whole_ = whole;
    update();
}

void NPuzzleBoardView::paintEvent(QPaintEvent *)
{
    if (!board_)
        return;
    QPainter p(this);
    const int n = board_->N();
    const int side = Px(NPuzzleTileTwips(n));
    const NPuzzleNumberFont font = NPuzzleFontFor(n);
    QFont numberFont = VbFont("Arial", font.points, true);
    p.setFont(numberFont);
    // The picture is used only when picture mode is on and an image has loaded; otherwise numbers
    // are drawn, even in picture mode.
    const bool showPictures = pictures_ && picture_ && !picture_->isNull();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int tile = board_->TileAt(x, y);
            // When the whole picture shows, the gap draws tile n·n − 1: tile 8 on 3 × 3.
            if (tile < 0 && whole_)
                tile = n * n - 1; // the missing piece in its corner
            const QRect box(x * side, y * side, side, side);
            if (tile < 0) {
                p.fillRect(box, Qt::white);
                continue;
            }
            if (showPictures) {
                const auto piece = NPuzzlePiece(n, tile);
                // NPuzzlePiece gives the piece's x, y and side in the scaled picture's pixels.
                p.drawImage(box, *picture_, QRect(piece[0], piece[1], piece[2], piece[2]));
            } else {
                p.fillRect(box, VbColor(TileBack));
                p.setPen(VbColor(NPuzzleNumberColor));
                p.drawText(QRect(box.left(), box.top() + Px(font.top), side, side - Px(font.top)),
                           Qt::AlignHCenter | Qt::AlignTop, QString::number(tile + 1));
            }
            // Cells are revealed in row order. On a 3 × 3 board with revealed_ at 4, the top row
            // and the first cell of the middle row show no edge. With revealed_ at 0, every cell
            // has an edge.
            if (y * n + x >= revealed_) {
                p.setPen(QPen(VbColor(EdgeColor), 1));
                p.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
}

void NPuzzleBoardView::mousePressEvent(QMouseEvent *e)
{
    if (!board_ || e->button() != Qt::LeftButton)
        return;
    const int side = Px(NPuzzleTileTwips(board_->N()));
    const QPoint at = e->position().toPoint();
    // Negative positions are refused before the division because integer division rounds −5 / side
    // up to 0, which would hit the first cell.
    if (at.x() < 0 || at.y() < 0)
        return;
    const int x = at.x() / side, y = at.y() / side;
    // Clicks past the last row or column are ignored.
    if (x < board_->N() && y < board_->N())
        emit placeClicked(x, y);
}

frmNPuzzle::frmNPuzzle()
{
    setWindowTitle("N-Puzzle");
    SetClientSizeTwips(9480, 6480);
    board_view_ = new NPuzzleBoardView(this);
    connect(board_view_, &NPuzzleBoardView::placeClicked, this, &frmNPuzzle::PlaceClicked);

    auto *grpSize = new QGroupBox("Size:", this);
    grpSize->setGeometry(PxRect(NPuzzlePanelLeft, 60, NPuzzlePanelWidth, 1500));
    for (int n = NPuzzleMin; n <= NPuzzleMax; ++n) {
        const int i = n - NPuzzleMin;
        auto *opt = new QRadioButton(QString("%1 × %1").arg(n), grpSize);
        // The size options form columns of four: i / 4 gives the column and i % 4 the row, so i =
        // 5 sits at x 1380, y 580.
        opt->setGeometry(PxRect(120 + (i / 4) * 1260, 300 + (i % 4) * 280, 1200, 280));
        connect(opt, &QRadioButton::clicked, this, [this, n] { SetSize(n); });
        optSize_[i] = opt;
    }
    auto *grpTiles = new QGroupBox("Tiles:", this);
    grpTiles->setGeometry(PxRect(NPuzzlePanelLeft, 1680, NPuzzlePanelWidth, 900));
    optNumbers_ = new QRadioButton("Numbers", grpTiles);
    optNumbers_->setGeometry(PxRect(120, 300, 2300, 280));
    optPicture_ = new QRadioButton("Picture", grpTiles);
    optPicture_->setGeometry(PxRect(120, 580, 2300, 280));
    btnScramble_ = new QPushButton("Scramble", this);
    btnScramble_->setGeometry(PxRect(NPuzzlePanelLeft, 2700, NPuzzlePanelWidth, 450));
    btnSelect_ = new QPushButton("Select Picture", this);
    btnSelect_->setGeometry(PxRect(NPuzzlePanelLeft, 3240, NPuzzlePanelWidth, 450));
    lblMissing_ = new QLabel("Missing Piece:", this);
    lblMissing_->setGeometry(PxRect(NPuzzlePanelLeft, 3810, NPuzzlePanelWidth, 300));
    imgMissing_ = new QLabel(this);
    imgMissing_->setGeometry(PxRect(NPuzzlePanelLeft, 4140, 1500, 1500));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(NPuzzlePanelLeft, 5880, NPuzzlePanelWidth, 450));

    tmrReveal_.setInterval(100);
    connect(&tmrReveal_, &StepTimer::timeout, this, &frmNPuzzle::OnRevealTick);
    connect(optNumbers_, &QRadioButton::clicked, this, [this] { Redraw(); });
    // Every click on Picture reloads the image from disk.
    connect(optPicture_, &QRadioButton::clicked, this, [this] {
        LoadPieces();
        Redraw();
    });
    connect(btnScramble_, &QPushButton::clicked, this, &frmNPuzzle::Scramble);
    connect(btnSelect_, &QPushButton::clicked, this, &frmNPuzzle::SelectPicture);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmNPuzzle::SetUpForm()
{
    // Each opening starts again with numbers and the smallest size. SetSize runs after showing.
    optNumbers_->setChecked(true);
    optSize_[0]->setChecked(true);
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    SetSize(NPuzzleMin);
}

void frmNPuzzle::SetSize(int n)
{
    // The board is set to a solved n × n and then scrambled. The picture is reloaded because its
    // scaled size depends on n.
    board_.SetSolved(n);
    const double side = n * NPuzzleTileTwips(n);
    board_view_->setGeometry(PxRect(NPuzzleBoardLeft, NPuzzleBoardTop, side, side));
    Scramble();
    if (optPicture_->isChecked())
        LoadPieces();
    Redraw();
}

void frmNPuzzle::Scramble()
{
    // Scrambling ends any reveal and hides the whole picture.
    tmrReveal_.stop();
    revealed_ = 0;
    whole_ = false;
    board_.Scramble(ProgramRandom());
    Redraw();
}

void frmNPuzzle::LoadPieces()
{
    // The picture is cleared first, so a failed load leaves none and the board falls back to
    // numbers.
    picture_ = QImage();
    const QString path = PicturePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage image = LoadPicture(path);
    QApplication::restoreOverrideCursor();
    if (image.isNull()) {
        ShowMessage("Could not load the picture " + path + ".");
        return;
    }
    const int side = board_.N() * Px(NPuzzleTileTwips(board_.N()));
    // The image is stretched to the board's pixel size, and its aspect ratio is ignored.
    picture_ = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void frmNPuzzle::SelectPicture()
{
    const QString answer = GetInputText("Please enter the picture filename:", PicturePath());
    // Only the answer "cancel" leaves the setting alone. Any other answer is stored, and an empty
    // one makes PicturePath use the bundled picture.
    if (answer == "cancel")
        return;
    WriteSetting("NPuzzlePicture", answer);
    LoadPieces();
    Redraw();
}

void frmNPuzzle::Redraw()
{
    const bool pictures = optPicture_->isChecked();
    btnSelect_->setEnabled(pictures);
    lblMissing_->setVisible(pictures);
    imgMissing_->setVisible(pictures);
    // The missing-piece preview is tile n·n − 1's piece, scaled to fit its label.
    if (pictures && !picture_.isNull()) {
        const int n = board_.N();
        const auto piece = NPuzzlePiece(n, n * n - 1);
        imgMissing_->setPixmap(QPixmap::fromImage(
            picture_.copy(piece[0], piece[1], piece[2], piece[2]).scaled(imgMissing_->size(), Qt::KeepAspectRatio)));
    } else {
        imgMissing_->clear();
    }
    board_view_->SetState(&board_, &picture_, pictures, revealed_, whole_);
}

void frmNPuzzle::PlaceClicked(int x, int y)
{
    // Clicks are ignored during the reveal and while the whole picture shows.
    if (tmrReveal_.isActive() || whole_)
        return; // the solved picture is showing itself
    if (!board_.PushSquareTowardsOpen(x, y))
        return;
    Redraw();
    // The repaint shows the final move before the modal praise appears.
    board_view_->repaint();
    if (!board_.Solved())
        return;
    ShowMessage(RandomPraise());
    // The reveal runs only in picture mode with a loaded picture. Otherwise the solved board stays
    // as it is.
    if (!IsShown() || !optPicture_->isChecked() || picture_.isNull())
        return;
    whole_ = true;
    revealed_ = 0;
    Redraw();
    tmrReveal_.start();
}

void frmNPuzzle::OnRevealTick()
{
    ++revealed_;
    // The reveal stops after n·n ticks: 16 ticks, 1.6 s, on a 4 × 4 board.
    if (revealed_ >= board_.N() * board_.N())
        tmrReveal_.stop();
    Redraw();
}

void frmNPuzzle::hideEvent(QHideEvent *e)
{
    // The reveal is stopped while hidden. SetUpForm's scramble resets whole_ and revealed_ on the
    // next opening.
    tmrReveal_.stop();
    ActivityWindow::hideEvent(e);
}

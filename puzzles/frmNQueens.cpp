/*
 * Runs the N-Queens window. The number list picks N, and after a short single-shot delay
 * BuildBoard sizes the window, places the controls below the board and makes one QueenPiece per
 * queen in a home column left of the board. Each QueenPiece turns its mouse press, move and
 * release into GrabQueen, MoveGrabbedQueen and ReleaseQueen. These lift the queen off the
 * QueensBoard, track its top-left corner in spots_, then snap it to a square or send it home.
 * Every release ends in CheckSolved, and paintEvent draws the squares and attack lines from the
 * board's state.
 */
#include "puzzles/frmNQueens.h"

#include "common/dialogs.h"
#include "common/frmHelp.h"
#include "platform/color_ui.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString QueenGlyph = QString(QChar(0x265B));
constexpr std::uint32_t SquareBlue = 0xFF0000, SquareGrey = 0xC0C0C0;
} // namespace

QueenPiece::QueenPiece(frmNQueens *window, int number) : QLabel(window), window_(window), number_(number)
{
    setText(QueenGlyph);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::OpenHandCursor);
}

void QueenPiece::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The press point inside the label is kept so later moves hold the same offset between the
    // cursor and the label's corner.
    grab_ = e->position().toPoint();
    dragging_ = true;
    raise();
    window_->GrabQueen(number_);
}

void QueenPiece::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_)
        return;
    // The cursor is mapped to window coordinates and the grab offset is subtracted to give the new
    // top-left corner, which is converted to twips because the window places queens in twips.
    const QPoint topLeft = mapToParent(e->position().toPoint()) - grab_;
    window_->MoveGrabbedQueen(Tw(topLeft.x()), Tw(topLeft.y()));
}

void QueenPiece::mouseReleaseEvent(QMouseEvent *e)
{
    // dragging_ is set only by a left press, so a release without a matching press is ignored.
    if (!dragging_ || e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    window_->ReleaseQueen();
}

frmNQueens::frmNQueens()
{
    setWindowTitle("The N-Queens Problem");
    SetBackColor(vbWhite);
    lblNumber_ = new QLabel("Number of Queens:", this);
    cmbNumber_ = new QComboBox(this);
    chkSquares_ = new QCheckBox("Show attacked squares in grey", this);
    chkLines_ = new QCheckBox("Show attack lines", this);
    btnHelp_ = new QPushButton("Help", this);
    btnClose_ = new QPushButton("Close", this);
    SetHelpTopic("NQueens");

    tmrSetup_.setSingleShot(true);
    tmrSetup_.setInterval(100);
    connect(&tmrSetup_, &StepTimer::timeout, this, &frmNQueens::BuildBoard);
    // Each change restarts the 100 ms single-shot timer, so several quick changes in the list
    // rebuild the board once, after the last one.
    connect(cmbNumber_, &QComboBox::currentIndexChanged, this, [this] {
        tmrSetup_.start();
        btnHelp_->setFocus();
    });
    connect(chkSquares_, &QCheckBox::toggled, this, [this] { update(); });
    connect(chkLines_, &QCheckBox::toggled, this, [this] { update(); });
    connect(btnHelp_, &QPushButton::clicked, this, [] { ShowHelp("NQueens"); });
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmNQueens::SetUpForm()
{
    {
        // The blocker keeps the refill and reselection from starting the timer; the board is then
        // built directly and any pending rebuild is stopped.
        const QSignalBlocker block(cmbNumber_);
        cmbNumber_->clear();
        for (int n = QueensMin; n <= QueensMax; ++n)
            cmbNumber_->addItem(QString::number(n));
        cmbNumber_->setCurrentIndex(0);
    }
    tmrSetup_.stop();
    BuildBoard();
    ShowModeless();
    btnHelp_->setFocus();
}

void frmNQueens::BuildBoard()
{
    // List index 0 holds QueensMin, so N is the index plus QueensMin.
    const int n = cmbNumber_->currentIndex() + QueensMin;
    // A fresh board drops every placement, and grabbed_ is reset so no stale queen index survives
    // the rebuild.
    board_ = QueensBoard(n);
    layout_ = QueensLayoutFor(n);
    grabbed_ = -1;
    SetOuterSizeTwips(layout_.windowWidth, layout_.windowHeight);
    const double clientWidth = layout_.windowWidth - Tw(8);
    boardLeft_ = QueensBoardLeft(n, clientWidth);
    CentreOnScreen();

    // The board's bottom edge in twips; the controls are placed at fixed offsets below it.
    const double below = layout_.boardTop + n * layout_.size;
    lblNumber_->setGeometry(PxRect(240, below + 240, 1900, 300));
    cmbNumber_->setGeometry(PxRect(2180, below + 180, 900, 400));
    chkSquares_->setGeometry(PxRect(3300, below + 200, 3200, 360));
    chkLines_->setGeometry(PxRect(240, below + 720, 2800, 360));
    btnHelp_->setGeometry(PxRect(3300, below + 660, 1200, 450));
    btnClose_->setGeometry(PxRect(4740, below + 660, 1200, 450));

    // The old queen labels are deleted and n new ones are made, and spots_ gets one zeroed entry
    // per queen.
    for (QueenPiece *q : queens_)
        delete q;
    queens_.clear();
    spots_.assign(n, Spot{});
    // The largest queen whose line fits the picture's height.
    QFont font("DejaVu Sans");
    const int picture = Px(layout_.size - 120);
    // Starting from the queen's picture height in pixels, the size shrinks one pixel at a time
    // until the font's line height fits; if none fits, the font is left at 5 pixels.
    for (int pixels = picture; pixels > 4; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= picture)
            break;
    }
    for (int i = 0; i < n; ++i) {
        auto *q = new QueenPiece(this, i);
        q->setFont(font);
        queens_.push_back(q);
        SendQueenHome(i);
        q->show();
    }
    update();
}

void frmNQueens::PutQueen(int queen, double left, double top)
{
    spots_[queen] = {left, top};
    // A queen is 120 twips smaller than a square, so the 60-twip inset used on the board and in
    // the home column centres it.
    queens_[queen]->setGeometry(PxRect(left, top, layout_.size - 120, layout_.size - 120));
}

void frmNQueens::SendQueenHome(int queen)
{
    // The home column sits one square to the left of the board, with the same 60-twip inset.
    PutQueen(queen, boardLeft_ - layout_.size + 60, QueenStartTop(board_.N(), queen));
}

void frmNQueens::GrabQueen(int queen)
{
    // Presses during the praise dialog or with a bad index are ignored; Remove frees the queen's
    // square so attacks are drawn without it while it is carried.
    if (queen < 0 || queen >= board_.N() || praising_)
        return;
    grabbed_ = queen;
    queens_[queen]->raise();
    board_.Remove(queen);
    update();
}

void frmNQueens::MoveGrabbedQueen(double left, double top)
{
    if (grabbed_ >= 0)
        PutQueen(grabbed_, left, top);
}

void frmNQueens::ReleaseQueen()
{
    const int queen = grabbed_;
    if (queen < 0)
        return;
    grabbed_ = -1;
    // The square is chosen from the label's centre, its corner plus half its size. A drop that
    // QueenTargetSquare maps to no square leaves the queen where it was let go.
    const double half = (layout_.size - 120) / 2.0;
    int column = 0, row = 0;
    if (QueenTargetSquare(board_.N(), boardLeft_, spots_[queen].left + half, spots_[queen].top + half, column,
                          row)) {
        // When the board refuses the square, the queen goes back to its home spot; otherwise it
        // snaps into the square with the 60-twip inset.
        if (board_.Place(queen, column, row))
            PutQueen(queen, boardLeft_ + column * layout_.size + 60, layout_.boardTop + row * layout_.size + 60);
        else
            SendQueenHome(queen);
    }
    update();
    CheckSolved();
}

void frmNQueens::CheckSolved()
{
    if (!board_.Solved())
        return;
    // While the guard holds praising_, GrabQueen ignores presses and a nested CheckSolved returns
    // at once.
    ReentryGuard guard(praising_);
    if (!guard)
        return;
    // The final position is painted before the modal message appears.
    repaint();
    const int n = board_.N();
    ShowMessage(RandomPraise());
    // No next size is offered at QueensMax or when the window was closed during the message. A Yes
    // sets index n+1-QueensMin; for n = 5 this selects 6 queens, and the list's signal starts the
    // rebuild timer.
    if (n >= QueensMax || !IsShown())
        return;
    if (ShowMessage(QueensNextQuestion(n), mbYesNo) == idYes && IsShown())
        cmbNumber_->setCurrentIndex(n + 1 - QueensMin);
}

void frmNQueens::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int n = board_.N();
    const double size = layout_.size;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const bool grey = chkSquares_->isChecked() && board_.Attacked(c, r);
            p.setPen(QPen(VbColor(grey ? SquareGrey : SquareBlue), 2));
            p.setBrush(Qt::NoBrush);
            // Each square is outlined 30 twips inside its cell, grey only when the option is on
            // and the square is attacked.
            p.drawRect(PxRect(boardLeft_ + c * size + 30, layout_.boardTop + r * size + 30, size - 60, size - 60));
        }
    if (chkLines_->isChecked()) {
        p.setPen(QPen(VbColor(vbRed), 3));
        auto centre = [&](int queen) {
            int c = 0, r = 0;
            board_.SquareOf(queen, c, r);
            return QPointF(Px(boardLeft_ + (c + 0.5) * size), Px(layout_.boardTop + (r + 0.5) * size));
        };
        // AttackLines yields pairs of queens; a red line joins the centres of their squares.
        for (const auto &[a, b] : board_.AttackLines())
            p.drawLine(centre(a), centre(b));
    }
}

void frmNQueens::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

void frmNQueens::hideEvent(QHideEvent *e)
{
    // Hiding cancels a pending rebuild and drops any queen still being dragged.
    tmrSetup_.stop();
    grabbed_ = -1;
    ActivityWindow::hideEvent(e);
}

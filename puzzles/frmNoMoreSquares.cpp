/*
 * Shows the No More Squares puzzle. A StickGrid records which of 20 horizontal and 20 vertical
 * sticks are present, and one transparent StickArea over each stick forwards its clicks to
 * StickClicked. StickClicked toggles the stick, refreshes the removed and remaining-square
 * counters, and shows a message on the click that leaves no square. paintEvent draws each present
 * stick from StickPlacement, and Restore Sticks puts every stick back.
 */
#include "puzzles/frmNoMoreSquares.h"

#include "common/dialogs.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr std::uint32_t StickGreen = 0x00C000;
constexpr int StickWidthPx = 5;
constexpr double CountsLeft = 6960, NumbersLeft = 9360;
} // namespace

void StickArea::mousePressEvent(QMouseEvent *e)
{
    // Only the left button counts as a click.
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

frmNoMoreSquares::frmNoMoreSquares()
{
    setWindowTitle("No More Squares!");
    SetClientSizeTwips(10320, 7800);
    SetBackColor(vbWhite);
    setFont(VbFont("Verdana", 9.75, true));

    auto *explanation = new QLabel("There are many squares, of different sizes, in the diagram below.  Your task is "
                                   "to remove nine of the sticks so that no more squares remain (of any size).  To "
                                   "remove a stick, just click on it.",
                                   this);
    explanation->setWordWrap(true);
    explanation->setStyleSheet("color: #FF00FF;");
    explanation->setGeometry(PxRect(240, 60, 9840, 960));

    // Forty click areas are made, one per stick, each capturing its kind and index for
    // StickClicked.
    for (int i = 0; i < 20; ++i)
        for (StickKind kind : {StickKind::Horizontal, StickKind::Vertical}) {
            auto *area = new StickArea(this);
            const auto r = StickClickArea(kind, i);
            area->setGeometry(PxRect(r[0], r[1], r[2], r[3]));
            area->setCursor(Qt::PointingHandCursor);
            connect(area, &StickArea::clicked, this, [this, kind, i] { StickClicked(kind, i); });
            (kind == StickKind::Horizontal ? lblH_ : lblV_)[i] = area;
        }

    // Makes a label of fixed 330-twip height at the given place.
    auto label = [this](const QString &text, double left, double top, double width) {
        auto *l = new QLabel(text, this);
        l->setGeometry(PxRect(left, top, width, 330));
        return l;
    };
    label("Sticks Removed:", CountsLeft, 1320, 2300);
    lblNumRemoved_ = label("0", NumbersLeft, 1320, 720);
    label("Remaining Squares:", CountsLeft, 2040, 3000);
    // Four count rows, one per square size, and a total row; lblNumRemaining_ holds their five
    // value labels in that order.
    const char *rows[5] = {"1 × 1:", "2 × 2:", "3 × 3:", "4 × 4:", "Total:"};
    for (int i = 0; i < 5; ++i) {
        label(rows[i], CountsLeft + 240, 2460 + 390 * i, 1500);
        lblNumRemaining_[i] = label("", NumbersLeft, 2460 + 390 * i, 720);
    }
    btnRestore_ = new QPushButton("Restore Sticks", this);
    btnRestore_->setGeometry(PxRect(CountsLeft, 6300, 2400, 450));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(CountsLeft, 6900, 2400, 450));
    connect(btnRestore_, &QPushButton::clicked, this, [this] {
        grid_.Restore();
        ShowCounts();
        update();
    });
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
    ShowCounts();
}

void frmNoMoreSquares::SetUpForm()
{
    grid_.Restore();
    ShowCounts();
    // Centring happens only when the window is not yet visible, so a window already on screen
    // keeps its place.
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    update();
}

void frmNoMoreSquares::ShowCounts()
{
    lblNumRemoved_->setText(QString::number(grid_.Removed()));
    const std::array<int, 4> counts = grid_.SquaresBySize();
    for (int k = 0; k < 4; ++k)
        lblNumRemaining_[k]->setText(QString::number(counts[k]));
    lblNumRemaining_[4]->setText(QString::number(grid_.TotalSquares()));
}

void frmNoMoreSquares::StickClicked(StickKind kind, int index)
{
    // Taken before the toggle, so the message appears only on the click that takes the count from
    // above zero to zero, not on later clicks while none remain.
    const bool hadSquares = grid_.TotalSquares() > 0;
    grid_.Toggle(kind, index);
    ShowCounts();
    // The removed stick disappears before the modal message is shown.
    repaint();
    if (hadSquares && grid_.TotalSquares() == 0)
        ShowMessage(NoMoreSquaresMessage(grid_));
}

void frmNoMoreSquares::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Flat caps end each line exactly at its stick's end points.
    p.setPen(QPen(VbColor(StickGreen), StickWidthPx, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 20; ++i)
        for (StickKind kind : {StickKind::Horizontal, StickKind::Vertical})
            if (grid_.Present(kind, i)) {
                const StickPlace s = StickPlacement(kind, i);
                p.drawLine(QPointF(Px(s.x1), Px(s.y1)), QPointF(Px(s.x2), Px(s.y2)));
            }
}

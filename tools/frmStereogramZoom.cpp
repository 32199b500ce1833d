/*
 * Edits a window of the depth map cell by cell. ZoomGrid draws 80 by 64 cells starting at the
 * owner's Left()/Top() and passes clicks to EditCell. One ZoomPicture shows the block averages
 * with a frame around the zoomed part; the other shows the same window at one pixel per cell. All
 * three read the frmStereogramZoom's map_, blocks_, h_ and v_. The scroll bars move h_ and v_
 * through Scrolled, and edits change map_ through EditCell. SetMap must come before SetUpForm,
 * which rebuilds blocks_ from the map and then shows the window.
 */
#include "tools/frmStereogramZoom.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr std::uint32_t GridLineColor = 0x808080;
constexpr int StereogramZoomGridLeft = 8, GridTop = 8;
// The number of changed cells after which EditCell rebuilds blocks_. Until then the Big Picture
// shows the averages of the last rebuild.
constexpr int BlocksBeforeAverage = 3000;
} // namespace

ZoomGrid::ZoomGrid(frmStereogramZoom *owner) : QWidget(owner), owner_(owner)
{
    // One pixel more than the cells in each direction, so the right and bottom grid lines fit:
    // 80*8+1 = 641 by 64*8+1 = 513.
    setFixedSize(Columns * CellPx + 1, Rows * CellPx + 1);
}

void ZoomGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole widget is filled with the line colour first. Each cell is then drawn 7 by 7 pixels
    // at an offset of one, leaving a one-pixel line between cells.
    p.fillRect(rect(), VbColor(GridLineColor));
    const DepthMap &map = owner_->Map();
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            p.fillRect(c * CellPx + 1, r * CellPx + 1, CellPx - 1, CellPx - 1,
                       VbColor(ColorForCode(map.At(owner_->Left() + c, owner_->Top() + r))));
}

void ZoomGrid::Edit(QMouseEvent *e, Qt::MouseButtons buttons)
{
    // Pixel to cell by integer division, so x = 17 gives column 2.
    const int c = int(e->position().x()) / CellPx, r = int(e->position().y()) / CellPx;
    if (c < 0 || c >= Columns || r < 0 || r >= Rows)
        return;
    // The left button wins when both are held during a drag.
    if (buttons & Qt::LeftButton)
        owner_->EditCell(c, r, owner_->ChosenCode());
    else if (buttons & Qt::RightButton)
        owner_->EditCell(c, r, 0);
}

// A press carries the one button that changed; a move carries the set held, so a drag keeps
// painting with whichever button is down.
void ZoomGrid::mousePressEvent(QMouseEvent *e) { Edit(e, e->button()); }
void ZoomGrid::mouseMoveEvent(QMouseEvent *e) { Edit(e, e->buttons()); }

ZoomPicture::ZoomPicture(frmStereogramZoom *owner, bool big) : QWidget(owner), owner_(owner), big_(big)
{
    // The big picture is one pixel per block; the normal view is one pixel per grid cell.
    if (big)
        setFixedSize(BlockColumns, BlockRows);
    else
        setFixedSize(ZoomGrid::Columns, ZoomGrid::Rows);
}

void ZoomPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (big_) {
        QImage img(BlockColumns, BlockRows, QImage::Format_RGB32);
        const auto &blocks = owner_->Blocks();
        for (int by = 0; by < BlockRows; ++by)
            for (int bx = 0; bx < BlockColumns; ++bx)
                img.setPixel(bx, by, VbColor(ColorForCode(blocks[size_t(by) * BlockColumns + bx])).rgb());
        p.drawImage(0, 0, img);
        p.setPen(Qt::black);
        // Left()/8 and Top()/8 turn the grid's first cell into a block, treating each block as 8
        // cells. The frame starts one pixel up and left, so its inside covers the 10 by 8 blocks
        // the 80 by 64 grid spans.
        p.drawRect(owner_->Left() / 8 - 1, owner_->Top() / 8 - 1, 11, 9);
    } else {
        QImage img(ZoomGrid::Columns, ZoomGrid::Rows, QImage::Format_RGB32);
        for (int c = 0; c < ZoomGrid::Columns; ++c)
            for (int r = 0; r < ZoomGrid::Rows; ++r)
                img.setPixel(c, r, VbColor(ColorForCode(owner_->Map().At(owner_->Left() + c, owner_->Top() + r))).rgb());
        p.drawImage(0, 0, img);
    }
}

frmStereogramZoom::frmStereogramZoom()
{
    setWindowTitle("Stereogram Zoom");
    SetClientSizeTwips(11655, 8175); // room for the grid, both scroll bars and the pictures
    setFont(VbFont("MS Sans Serif", 8.25));
    grid_ = new ZoomGrid(this);
    grid_->move(StereogramZoomGridLeft, GridTop);
    vbarZoom_ = new QScrollBar(Qt::Vertical, this);
    vbarZoom_->setGeometry(StereogramZoomGridLeft + grid_->width() + 2, GridTop, 17, grid_->height());
    // With 64 rows shown, a top of 536 puts the last visible row at 599. The horizontal maximum of
    // 640 likewise reaches column 719. EditCell still checks DepthMap::Inside.
    vbarZoom_->setRange(0, 536);
    // Page steps are 10 less than the visible 64 rows and 80 columns, so a page move keeps a strip
    // of the old view.
    vbarZoom_->setPageStep(54);
    hbarZoom_ = new QScrollBar(Qt::Horizontal, this);
    hbarZoom_->setGeometry(StereogramZoomGridLeft, GridTop + grid_->height() + 2, grid_->width(), 17);
    hbarZoom_->setRange(0, 640);
    hbarZoom_->setPageStep(70);
    // Either bar re-reads both values, so h_ and v_ follow the bars.
    connect(vbarZoom_, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
    connect(hbarZoom_, &QScrollBar::valueChanged, this, [this] { Scrolled(); });

    const int right = StereogramZoomGridLeft + grid_->width() + 28;
    auto *bigLabel = new QLabel("The Big Picture:", this);
    bigLabel->setGeometry(right, 6, width() - right - 4, 16);
    picBig_ = new ZoomPicture(this, true);
    picBig_->move(right, 24);
    auto *normalLabel = new QLabel("Normal Size:", this);
    normalLabel->setGeometry(right, 108, width() - right - 4, 16);
    picNormal_ = new ZoomPicture(this, false);
    picNormal_->move(right, 126);

    shpHighlight_ = new QLabel(this);
    shpHighlight_->setStyleSheet("border: 2px solid magenta; background: transparent;");
    // One clickable swatch per depth code, 20 pixels apart. The window's eventFilter turns a press
    // on a swatch into ChooseCode.
    for (int k = 0; k <= MaxDepthCode; ++k) {
        auto *swatch = new QLabel(this);
        swatch->setGeometry(right + 4, 206 + k * 20, 40, 16);
        swatch->setStyleSheet(
            QString("background: %1; border: 1px solid #808080;").arg(VbColor(ColorForCode(k)).name()));
        swatch->setToolTip(QString("Depth %1").arg(k));
        swatch->installEventFilter(this);
        lblShade_[k] = swatch;
    }
    btnZoomOut_ = new QPushButton("Zoom Out", this);
    btnZoomOut_->setGeometry(right, height() - 40, 80, 30);
    connect(btnZoomOut_, &QPushButton::clicked, this, [this] { close(); });
}

void frmStereogramZoom::SetUpForm(int code, QWidget *owner)
{
    ChooseCode(code);
    // The averages come from the map given by SetMap, so SetMap must be called first. The edit
    // count restarts, so the next rebuild comes 3000 changes later.
    blocks_ = BlockAverages(map_);
    edits_ = 0;
    {
        // The bars are set with signals blocked so Scrolled does not run mid-setup; h_ and v_ are
        // then assigned to match.
        const QSignalBlocker hb(hbarZoom_), vb(vbarZoom_);
        hbarZoom_->setValue(320);
        vbarZoom_->setValue(268);
    }
    h_ = 320;
    v_ = 268;
    // Centres over the owner's frame when there is one, otherwise on the screen.
    if (owner)
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    else
        CentreOnScreen();
    update();
    ShowModal();
}

void frmStereogramZoom::ChooseCode(int code)
{
    // Out-of-range codes are clamped, so -1 becomes 0. The clamped value also indexes lblShade_.
    code_ = std::clamp(code, 0, MaxDepthCode);
    // The frame is the swatch's rectangle widened by 3 pixels at each side and 2 above and below.
    // It is raised so it draws over the swatches.
    shpHighlight_->setGeometry(lblShade_[code_]->geometry().adjusted(-3, -2, 3, 2));
    shpHighlight_->raise();
}

bool frmStereogramZoom::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on a swatch are consumed; every other event goes to the base filter.
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k <= MaxDepthCode; ++k)
            if (watched == lblShade_[k]) {
                ChooseCode(k);
                return true;
            }
    return ActivityWindow::eventFilter(watched, event);
}

void frmStereogramZoom::EditCell(int column, int row, int code)
{
    const int i = h_ + column, j = v_ + row;
    // Cells off the map and edits that would not change a cell are ignored. They neither count
    // toward the block rebuild nor repaint.
    if (!DepthMap::Inside(i, j) || map_.At(i, j) == code)
        return;
    map_.Set(i, j, code);
    // Only real changes are counted. After 3000 of them the averages are rebuilt and the Big
    // Picture repainted, while the normal picture repaints on every change.
    if (++edits_ >= BlocksBeforeAverage) {
        edits_ = 0;
        blocks_ = BlockAverages(map_);
        picBig_->update();
    }
    // Only the edited cell plus its trailing grid line is repainted, a 9 by 9 pixel area.
    grid_->update(column * ZoomGrid::CellPx, row * ZoomGrid::CellPx, ZoomGrid::CellPx + 1, ZoomGrid::CellPx + 1);
    picNormal_->update();
}

void frmStereogramZoom::Scrolled()
{
    // Both values are read whichever bar moved. All three views are repainted because each depends
    // on the origin.
    h_ = hbarZoom_->value();
    v_ = vbarZoom_->value();
    grid_->update();
    picBig_->update();
    picNormal_->update();
}

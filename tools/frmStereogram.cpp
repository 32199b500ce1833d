/*
 * Lets the user paint a depth map with brush, spray, line and fill tools and turns it into a
 * black-and-white stereogram that fills the window. StereogramView holds the screen image and
 * passes its mouse events to the form's MouseDown, MouseMove and MouseUp. These change the map in
 * doc_ and mirror each changed cell on the screen through PaintCell, shifted right by the tool
 * strip. The flag shown_ switches between editing and viewing: ShowStereogram hides every widget
 * in tools_ and overwrites the image, and the next click or key calls LeaveStereogram, which shows
 * the tools again and redraws the map.
 */
#include "tools/frmStereogram.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/frmStereogramZoom.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Map column i is drawn at screen x = i + StripWidth, so every mouse x is reduced by this before
// it reaches the map.
constexpr int StripWidth = ToolStripWidth;
// The size swatches' squares in twips, and the brush radius each gives.
constexpr std::array<int, 7> SizeTwips = {60, 120, 180, 240, 360, 450, 540};

// Half the swatch side in pixels, rounded. For example, 360 twips / 15 = 24 px gives radius 12,
// and 60 twips gives 2.
double RadiusForSize(int k)
{
    return std::nearbyint(SizeTwips[k] / 15.0 / 2.0);
}

// The tool buttons' pictures, drawn here.
QIcon ToolIcon(int tool)
{
    // Gives a 24x24 transparent pixmap. Buttons pass their index k, which 287 also turns into
    // Tool(k), so the case order must match the button order.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (tool) {
    case frmStereogram::Brush:
        p.setPen(QPen(QColor(120, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(20, 3, 10, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 200));
        p.drawEllipse(QRectF(3, 12, 9, 9));
        break;
    case frmStereogram::LineTool:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(3, 20, 20, 3);
        break;
    case frmStereogram::PaintTool:
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(QPolygonF({QPointF(5, 9), QPointF(13, 3), QPointF(20, 11), QPointF(12, 18)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 200));
        p.drawEllipse(QRectF(16, 14, 6, 8));
        break;
    case frmStereogram::Spray:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawRoundedRect(QRectF(12, 8, 8, 14), 2, 2);
        p.drawRect(QRectF(14, 4, 4, 4));
        p.setBrush(QColor(40, 40, 200));
        for (const QPointF &d : {QPointF(4, 4), QPointF(8, 6), QPointF(3, 9), QPointF(7, 10), QPointF(5, 14),
                                 QPointF(9, 3)})
            p.drawEllipse(d, 1, 1);
        break;
    }
    return QIcon(pm);
}
} // namespace

// A QImage starts with undefined pixels, so it is filled white. With mouse tracking off, moves
// arrive only while a button is held.
StereogramView::StereogramView(frmStereogram *owner)
    : QWidget(owner), owner_(owner), screen_(StereoWidth, StereoHeight, QImage::Format_RGB32)
{
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(false);
    screen_.fill(Qt::white);
}

// Draws the image unscaled at the origin. The view is sized to exactly the image in the form's
// constructor.
void StereogramView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, screen_);
}

// Positions are truncated to whole pixels. The form decides what to do, including leaving the
// stereogram view.
void StereogramView::mousePressEvent(QMouseEvent *e)
{
    owner_->MouseDown(e->button(), int(e->position().x()), int(e->position().y()));
}

void StereogramView::mouseMoveEvent(QMouseEvent *e)
{
    owner_->MouseMove(e->buttons(), int(e->position().x()), int(e->position().y()));
}

void StereogramView::mouseReleaseEvent(QMouseEvent *e)
{
    owner_->MouseUp(e->button(), int(e->position().x()), int(e->position().y()));
}

// rnd_ feeds both spray painting and the random patterns used by Convert.
frmStereogram::frmStereogram() : rnd_(ProgramRandom())
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("Stereograms");
    setFixedSize(StereoWidth, StereoHeight);
    setFont(VbFont("MS Sans Serif", 8.25));
    view_ = new StereogramView(this);
    view_->setGeometry(0, 0, StereoWidth, StereoHeight);

    // Shades: one column of eleven swatches.
    shpHighlightShade_ = new QLabel(this);
    shpHighlightShade_->setStyleSheet("border: 2px solid magenta; background: transparent;");
    // One swatch per depth code from 0 to MaxDepthCode, 17 px apart. The event filter turns a
    // press on a swatch into ChooseShade. Every widget added to tools_ is hidden while a
    // stereogram is shown.
    for (int k = 0; k <= MaxDepthCode; ++k) {
        auto *swatch = new QLabel(this);
        swatch->setGeometry(6, 6 + k * 17, 30, 14);
        const QColor c = VbColor(ColorForCode(k));
        swatch->setStyleSheet(QString("background: %1; border: 1px solid #808080;").arg(c.name()));
        swatch->setToolTip(QString("Depth %1").arg(k));
        swatch->installEventFilter(this);
        lblShade_[k] = swatch;
        tools_.push_back(swatch);
    }
    // Sizes: squares of the brush's size beside them.
    shpHighlightSize_ = new QLabel(this);
    shpHighlightSize_->setStyleSheet("border: 2px solid magenta; background: transparent;");
    int y = 6;
    // Each row is max(side, 8) + 2 px tall, so the smallest squares still get a usable target. For
    // example, 60 twips gives a 4 px square in a 10 px row, and the next row starts at y = 6 + 10
    // + 3 = 19.
    for (int k = 0; k < 7; ++k) {
        const int side = SizeTwips[k] / 15;
        auto *swatch = new QLabel(this);
        swatch->setGeometry(42, y, 34, std::max(side, 8) + 2);
        QPixmap pm(34, std::max(side, 8) + 2);
        pm.fill(Qt::white);
        QPainter p(&pm);
        // Centres the black square in the swatch pixmap.
        p.fillRect(QRect((34 - side) / 2, (pm.height() - side) / 2, side, side), Qt::black);
        p.end();
        swatch->setPixmap(pm);
        swatch->installEventFilter(this);
        lblSize_[k] = swatch;
        tools_.push_back(swatch);
        y += swatch->height() + 3;
    }
    // The highlight frames go into tools_ as well, so they hide and show with the swatches.
    tools_.push_back(shpHighlightShade_);
    tools_.push_back(shpHighlightSize_);

    const QFont small = VbFont("MS Sans Serif", 7);
    // Two groups of choices: the shape, and the tool.
    auto *shapeGroup = new QButtonGroup(this);
    auto *toolGroup = new QButtonGroup(this);
    const char *shapes[2] = {"Square", "Round"};
    for (int k = 0; k < 2; ++k) {
        optShape_[k] = new QRadioButton(shapes[k], this);
        shapeGroup->addButton(optShape_[k]);
        optShape_[k]->setFont(small);
        optShape_[k]->setGeometry(4, 196 + k * 18, 74, 18);
        // round_ is what PaintBrush reads to choose a round or square brush.
        connect(optShape_[k], &QRadioButton::clicked, this, [this, k] {
            round_ = k == 1;
            btnConvert_->setFocus();
        });
        tools_.push_back(optShape_[k]);
    }
    const char *tips[4] = {"Brush", "Line", "Paint", "Spray Paint"};
    for (int k = 0; k < 4; ++k) {
        auto *b = new QToolButton(this);
        b->setCheckable(true);
        toolGroup->addButton(b);
        b->setIcon(ToolIcon(k));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(tips[k]);
        // Places the four tool buttons in a 2x2 grid below the shape choices.
        b->setGeometry(6 + (k % 2) * 36, 236 + (k / 2) * 34, 32, 32);
        connect(b, &QToolButton::clicked, this, [this, k] {
            tool_ = Tool(k);
            btnConvert_->setFocus();
        });
        optCursor_[k] = b;
        tools_.push_back(b);
    }

    // Stacks the action buttons 35 px apart, starting at y 310. Each one joins tools_.
    auto button = [this](const char *text, int row) {
        auto *b = new QPushButton(text, this);
        b->setGeometry(4, 310 + row * 35, 72, 30);
        tools_.push_back(b);
        return b;
    };
    btnNew_ = button("New", 0);
    btnOpen_ = button("Open", 1);
    btnSave_ = button("Save", 2);
    btnConvert_ = button("Convert", 3);
    btnRefresh_ = button("Refresh", 4);
    btnUndo_ = button("Undo", 5);
    btnZoom_ = button("Zoom In", 6);
    btnClose_ = button("Close", 7);

    // Each document command is followed by RedrawMap, because the screen shows only what PaintCell
    // or RedrawMap has drawn.
    connect(btnNew_, &QPushButton::clicked, this, [this] {
        doc_.New();
        RedrawMap();
    });
    connect(btnOpen_, &QPushButton::clicked, this, [this] {
        doc_.Open();
        RedrawMap();
    });
    connect(btnSave_, &QPushButton::clicked, this, [this] {
        doc_.Save();
        RedrawMap();
    });
    connect(btnConvert_, &QPushButton::clicked, this, [this] { Convert(); });
    connect(btnRefresh_, &QPushButton::clicked, this, [this] { RedrawMap(); });
    connect(btnUndo_, &QPushButton::clicked, this, [this] { Undo(); });
    connect(btnZoom_, &QPushButton::clicked, this, [this] { Zoom(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { close(); });
}

// Resets the document and restores the defaults: editing mode, square brush, size 4 (radius 12),
// shade 8. It redraws before the window is shown.
void frmStereogram::SetUpForm()
{
    doc_.Reset();
    shown_ = false;
    drawing_ = rubber_ = false;
    ShowTools(true);
    round_ = false;
    optShape_[0]->setChecked(true);
    tool_ = Brush;
    optCursor_[0]->setChecked(true);
    ChooseSize(4);
    ChooseShade(8);
    RedrawMap();
    ShowModeless();
}

void frmStereogram::ChooseShade(int code)
{
    shade_ = code;
    // The frame is 3 px wider and 2 px taller on each side than the swatch. It was created before
    // the swatches, so raise() is needed to draw it above them.
    const QRect r = lblShade_[code]->geometry().adjusted(-3, -2, 3, 2);
    shpHighlightShade_->setGeometry(r);
    shpHighlightShade_->raise();
}

void frmStereogram::ChooseSize(int k)
{
    radius_ = RadiusForSize(k);
    shpHighlightSize_->setGeometry(lblSize_[k]->geometry().adjusted(-2, -2, 2, 2));
    shpHighlightSize_->raise();
}

// Consumes a press on a swatch by returning true. Any other event or widget goes to the base
// filter.
bool frmStereogram::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k <= MaxDepthCode; ++k)
            if (watched == lblShade_[k]) {
                ChooseShade(k);
                return true;
            }
        for (int k = 0; k < 7; ++k)
            if (watched == lblSize_[k]) {
                ChooseSize(k);
                return true;
            }
    }
    return ActivityWindow::eventFilter(watched, event);
}

// Points outside the image are silently dropped, so strokes near the edges are clipped rather than
// failing.
void frmStereogram::SetPixel(int x, int y, std::uint32_t color)
{
    if (x >= 0 && x < StereoWidth && y >= 0 && y < StereoHeight)
        view_->Screen().setPixel(x, y, VbColor(color).rgb());
}

// Writes only the screen image. The map itself is changed by the painting routines that call this.
void frmStereogram::PaintCell(int i, int j, int code)
{
    SetPixel(i + StripWidth, j, ColorForCode(code));
}

// The divider at StripWidth - 1 is drawn only in editing mode, never over a stereogram.
void frmStereogram::ClearScreen()
{
    QImage &s = view_->Screen();
    s.fill(Qt::white);
    if (!shown_) {
        QPainter p(&s);
        p.setPen(Qt::black);
        p.drawLine(StripWidth - 1, 0, StripWidth - 1, StereoHeight);
    }
}

// The screen is already white after ClearScreen, so only cells with a nonzero code are painted. A
// wait cursor is shown for the whole-map loop.
void frmStereogram::RedrawMap()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClearScreen();
    const DepthMap &map = doc_.Map();
    for (int i = 0; i < MapWidth; ++i)
        for (int j = 0; j < MapHeight; ++j)
            if (const int code = map.At(i, j))
                PaintCell(i, j, code);
    view_->update();
    QApplication::restoreOverrideCursor();
}

// The brush centre is moved into map coordinates. p is 1 for the brush and 0.08 for spray, as
// MouseDown and MouseMove pass it.
void frmStereogram::PaintBrush(double x, double y, double p)
{
    const auto paint = [this](int i, int j, int code) { PaintCell(i, j, code); };
    if (round_)
        PaintRound(doc_.Map(), x - StripWidth, y, radius_, p, shade_, rnd_, paint);
    else
        PaintSquare(doc_.Map(), x - StripWidth, y, radius_, p, shade_, rnd_, paint);
    view_->update();
}

// With invert set, each cell's pixel is replaced by 0xFFFFFF minus its colour, which shows the
// rubber line. Without it, the map's own colours are repainted, which erases the line.
void frmStereogram::DrawRubber(bool invert)
{
    const DepthMap &map = doc_.Map();
    for (const auto &[i, j] : MapLineCells(lineX1_, lineY1_, lineX2_, lineY2_)) {
        if (invert) {
            const std::uint32_t now = VbValue(QColor(view_->Screen().pixel(i + StripWidth, j)));
            SetPixel(i + StripWidth, j, 0xFFFFFFu - now);
        } else {
            PaintCell(i, j, map.At(i, j));
        }
    }
    view_->update();
}

// While a stereogram is shown, any click only returns to editing. Only the left button starts a
// stroke, and drawing_ lets the later move and release events act on it.
void frmStereogram::MouseDown(Qt::MouseButton button, int x, int y)
{
    if (shown_) {
        LeaveStereogram();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    drawing_ = true;
    switch (tool_) {
    case Brush:
        PaintBrush(x, y, 1);
        break;
    case Spray:
        PaintBrush(x, y, 0.08);
        break;
    case PaintTool:
        // A fill starts only when the click lies right of the strip, inside the map.
        if (x >= StripWidth) {
            FloodFill(doc_.Map(), x - StripWidth, y, shade_, [this](int i, int j, int code) { PaintCell(i, j, code); });
            view_->update();
        }
        break;
    case LineTool:
        // Both line ends start at the press point in map coordinates. rubber_ stays false because
        // nothing is drawn yet.
        lineX1_ = lineX2_ = x - StripWidth;
        lineY1_ = lineY2_ = y;
        rubber_ = false;
        break;
    }
}

void frmStereogram::MouseMove(Qt::MouseButtons buttons, int x, int y)
{
    if (shown_ || !drawing_ || !(buttons & Qt::LeftButton))
        return;
    switch (tool_) {
    case Brush:
        PaintBrush(x, y, 1);
        break;
    case Spray:
        PaintBrush(x, y, 0.08);
        break;
    // The old rubber line must be erased with its old end point before lineX2_ and lineY2_ change.
    // Otherwise the inverted pixels would stay on the screen.
    case LineTool:
        if (rubber_)
            DrawRubber(false);
        lineX2_ = x - StripWidth;
        lineY2_ = y;
        DrawRubber(true);
        rubber_ = true;
        break;
    case PaintTool:
        break;
    }
}

// The drawing_ guard means only strokes begun by a left press end here. Every tool's stroke,
// including fills, then pushes one undo step.
void frmStereogram::MouseUp(Qt::MouseButton button, int x, int y)
{
    if (shown_ || !drawing_)
        return;
    drawing_ = false;
    if (tool_ == LineTool) {
        if (rubber_)
            DrawRubber(false);
        rubber_ = false;
        lineX2_ = x - StripWidth;
        lineY2_ = y;
        // Only the release commits the line to the map. Rubber lines never touch it.
        DrawMapLine(doc_.Map(), lineX1_, lineY1_, lineX2_, lineY2_, shade_,
                    [this](int i, int j, int code) { PaintCell(i, j, code); });
        view_->update();
    }
    doc_.PushUndo();
}

void frmStereogram::ShowTools(bool show)
{
    for (QWidget *w : tools_)
        w->setVisible(show);
}

// The converted image is a row-major array with index j * StereoWidth + x, and a nonzero entry
// becomes black. Scanlines are written as QRgb because the view's image is RGB32.
void frmStereogram::ShowStereogram(const StereoPattern &pattern)
{
    ShowTools(false);
    shown_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const StereoImage image = ConvertToStereogram(doc_.Map(), pattern);
    QImage &s = view_->Screen();
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    for (int j = 0; j < StereoHeight; ++j) {
        auto *line = reinterpret_cast<QRgb *>(s.scanLine(j));
        for (int x = 0; x < StereoWidth; ++x)
            line[x] = image[size_t(j) * StereoWidth + x] ? black : white;
    }
    view_->update();
    view_->setFocus();
    QApplication::restoreOverrideCursor();
}

// Each conversion draws a fresh random pattern, so repeated conversions differ.
void frmStereogram::Convert()
{
    ShowStereogram(RandomPattern(rnd_));
}

void frmStereogram::LeaveStereogram()
{
    shown_ = false;
    ShowTools(true);
    RedrawMap();
}

// While a stereogram is shown, any key returns to editing. Otherwise the base class handles the
// key.
void frmStereogram::keyPressEvent(QKeyEvent *e)
{
    if (shown_) {
        LeaveStereogram();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

void frmStereogram::Undo()
{
    doc_.Undo();
    RedrawMap();
}

// Passes the map and current shade to the zoom window. After SetUpForm returns, it reads that
// window's map back into the document, pushes an undo step and redraws.
void frmStereogram::Zoom()
{
    frmStereogramZoom &zoom = TheWindow<frmStereogramZoom>();
    zoom.SetMap(doc_.Map());
    zoom.SetUpForm(shade_, this);
    doc_.Map() = zoom.Map();
    doc_.PushUndo();
    RedrawMap();
}

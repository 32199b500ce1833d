/*
 * Keeps a backing image that all drawing calls paint into and that paintEvent copies to the
 * screen, so drawings stay until cleared and survive repaints. Drawing coordinates are user units,
 * multiplied by Unit() into logical pixels. The image carries the device pixel ratio, so its
 * pixels are device pixels. EnsureImageSize runs before each use and rebuilds the image when the
 * size or ratio changes. Mouse events are passed back in user units through optional callbacks.
 */
#include "platform/canvas_ui.h"

#include "platform/color_ui.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QFontMetricsF>
#include <cmath>

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    // paintEvent copies every pixel from the image, so Qt need not clear first. Tracking makes
    // onMouseMove fire with no button held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

double Canvas::ScaleWidth() const { return width() / Unit(); }
double Canvas::ScaleHeight() const { return height() / Unit(); }

void Canvas::SetBackColor(std::uint32_t color)
{
    // Takes effect only at the next Cls or when the image grows, where the new area is filled with
    // it.
    back_ = color;
}

void Canvas::EnsureImageSize()
{
    const qreal dpr = devicePixelRatioF();
    // Example: 101 px wide at ratio 1.5 gives ceil(151.5) = 152 device pixels. The minimum of 1
    // keeps a zero-size widget from getting a null image.
    const QSize want(std::max(1, int(std::ceil(width() * dpr))), std::max(1, int(std::ceil(height() * dpr))));
    if (image_.size() == want && image_.devicePixelRatio() == dpr)
        return;
    // The new image is filled with the back colour and the old drawing is painted at its origin.
    // Growing keeps the drawing, and shrinking crops its right and bottom.
    QImage grown(want, QImage::Format_RGB32);
    grown.setDevicePixelRatio(dpr);
    grown.fill(VbColor(back_));
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = grown;
}

void Canvas::Begin(QPainter &p) const
{
    // Shapes keep hard pixel edges, so Point reads exact colours back; only text is smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

void Canvas::Cls()
{
    EnsureImageSize();
    image_.fill(VbColor(back_));
    update();
}

void Canvas::PSet(double x, double y, std::uint32_t color)
{
    EnsureImageSize();
    const qreal dpr = image_.devicePixelRatio();
    const QPointF p = ToPx(x, y);
    // Example: ratio 2 and logical x 10.3 give floor(20.6) = 20 and n = 2, so pixels 20..21 are
    // set: one whole logical pixel. Pixels outside the image are skipped.
    const int px = int(std::floor(p.x() * dpr)), py = int(std::floor(p.y() * dpr));
    const int n = std::max(1, int(std::round(dpr)));
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
            if (image_.valid(px + dx, py + dy))
                image_.setPixel(px + dx, py + dy, VbColor(color).rgb());
    update();
}

std::int64_t Canvas::Point(double x, double y) const
{
    const qreal dpr = image_.devicePixelRatio();
    const QPointF p = ToPx(x, y);
    const int px = int(std::floor(p.x() * dpr)), py = int(std::floor(p.y() * dpr));
    // -1 for no image yet or a point outside it.
    if (image_.isNull() || !image_.valid(px, py))
        return -1;
    return VbValue(QColor(image_.pixel(px, py)));
}

void Canvas::Draw(const std::function<void(QPainter &)> &paint)
{
    EnsureImageSize();
    QPainter p(&image_);
    Begin(p);
    // With the scale applied, paint callbacks work in user units directly.
    p.scale(Unit(), Unit());
    paint(p);
    p.end();
    update();
}

// Pen widths are whole pixels whatever the scale of the drawing.
static QPen MakePen(std::uint32_t color, int widthPx, double)
{
    QPen pen(VbColor(color));
    // A cosmetic pen keeps its width in pixels whatever the painter's scale, and widths below 1
    // become 1.
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1, widthPx));
    return pen;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::uint32_t color, int widthPx)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(color, widthPx, u));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::uint32_t color, int widthPx)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(color, widthPx, u));
        p.setBrush(Qt::NoBrush);
        // Min and max order the corners, so any two opposite corners give the same box.
        p.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
    });
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    Draw([&](QPainter &p) {
        p.fillRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))),
                   VbColor(color));
    });
}

void Canvas::Circle(double cx, double cy, double r, std::uint32_t color, int widthPx)
{
    Ellipse(cx, cy, r, r, color, widthPx);
}

void Canvas::FillCircle(double cx, double cy, double r, std::uint32_t fill, std::uint32_t border)
{
    FillEllipse(cx, cy, r, r, fill, border);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, std::uint32_t color, int widthPx)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(color, widthPx, u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx, cy), rx, ry);
    });
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, std::uint32_t fill, std::uint32_t border)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(border, 1, u));
        p.setBrush(VbColor(fill));
        p.drawEllipse(QPointF(cx, cy), rx, ry);
    });
}

void Canvas::Arc(double cx, double cy, double r, double start, double end, std::uint32_t color, int widthPx)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(color, widthPx, u));
        double span = end - start;
        // Angles are radians counterclockwise; an end below the start wraps by a full turn.
        // Example: start 3π/2 and end π/2 give span -π, which becomes π. Both go to Qt's
        // sixteenths of a degree, so π/2 becomes 1440.
        if (span < 0)
            span += 2 * M_PI;
        p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(std::lround(start * 180 / M_PI * 16)),
                  int(std::lround(span * 180 / M_PI * 16)));
    });
}

void Canvas::FillPolygon(const QPolygonF &points, std::uint32_t fill, std::uint32_t border)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(border, 1, u));
        p.setBrush(VbColor(fill));
        p.drawPolygon(points);
    });
}

void Canvas::Polyline(const QPolygonF &points, std::uint32_t color, int widthPx)
{
    const double u = Unit();
    Draw([&](QPainter &p) {
        p.setPen(MakePen(color, widthPx, u));
        p.drawPolyline(points);
    });
}

void Canvas::Print(double x, double y, const QString &text, const QFont &font, std::uint32_t color)
{
    const double u = Unit();
    EnsureImageSize();
    QPainter p(&image_);
    Begin(p);
    p.setFont(font);
    p.setPen(VbColor(color));
    const QFontMetricsF fm(font, &image_);
    // The painter is not scaled here, so the font keeps its own size. y is the top of the text,
    // and the ascent moves it to the baseline.
    p.drawText(QPointF(x * u, y * u + fm.ascent()), text);
    p.end();
    update();
}

double Canvas::TextWidth(const QString &text, const QFont &font) const
{
    const QFontMetricsF fm(font);
    return fm.horizontalAdvance(text) / Unit();
}

double Canvas::TextHeight(const QString &text, const QFont &font) const
{
    const QFontMetricsF fm(font);
    // Counts lines by newlines: "a\nb" is two line heights, converted to user units.
    return fm.height() * std::max<qsizetype>(1, text.count('\n') + 1) / Unit();
}

void Canvas::DrawImage(double x, double y, const QImage &image)
{
    const double u = Unit();
    EnsureImageSize();
    QPainter p(&image_);
    p.drawImage(QPointF(x * u, y * u), image);
    p.end();
    update();
}

void Canvas::DrawImageScaled(double x, double y, double w, double h, const QImage &image)
{
    const double u = Unit();
    EnsureImageSize();
    QPainter p(&image_);
    // Smoothing is needed only here, where the image is stretched to w by h.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(x * u, y * u, w * u, h * u), image);
    p.end();
    update();
}

void Canvas::paintEvent(QPaintEvent *e)
{
    EnsureImageSize();
    QPainter p(this);
    // Only the rectangle needing repaint is copied; its source rectangle is scaled into the
    // image's device pixels.
    p.drawImage(e->rect().topLeft(), image_, QRectF(QPointF(e->rect().topLeft()) * image_.devicePixelRatio(),
                                                     QSizeF(e->rect().size()) * image_.devicePixelRatio()));
}

void Canvas::resizeEvent(QResizeEvent *) { EnsureImageSize(); }

void Canvas::mousePressEvent(QMouseEvent *e)
{
    if (onMouseDown)
        onMouseDown(int(e->button()), e->position().x() / Unit(), e->position().y() / Unit());
}

void Canvas::mouseMoveEvent(QMouseEvent *e)
{
    if (onMouseMove)
        onMouseMove(int(e->buttons()), e->position().x() / Unit(), e->position().y() / Unit());
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (onMouseUp)
        onMouseUp(int(e->button()), e->position().x() / Unit(), e->position().y() / Unit());
    // The click fires on any release inside the widget, wherever the press was.
    if (onClick && rect().contains(e->position().toPoint()))
        onClick();
}

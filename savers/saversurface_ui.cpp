/*
 * Draws the savers' primitives into a QImage. When the image has one pixel per logical pixel in a
 * 32-bit format, level and upright lines and dots are written straight into the pixel rows.
 * Everything else goes through a QPainter that Painter opens lazily and that stays open until
 * Flush or destruction. Each primitive reports its rectangle to Touch, and TakeDirty hands the
 * collected list over. The label calls only forward to optional callbacks.
 */
#include "savers/saversurface_ui.h"

#include "platform/color_ui.h"

#include <cmath>
#include <numbers>

namespace {
// The pixels of a dot: the circles of radii 3, 2, 1 and 0 fill a small disc.
const std::vector<QPoint> &DotPixels()
{
    // Built once, on the first call.
    static const std::vector<QPoint> pixels = [] {
        std::vector<QPoint> p;
        // This keeps the 7 × 7 square minus its corners: (3, 1) gives 10 and is kept, (3, 2) gives
        // 13 and is dropped.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (dx * dx + dy * dy <= 12)
                    p.emplace_back(dx, dy);
        return p;
    }();
    return pixels;
}
// Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
int Whole(double v) { return int(std::floor(v + 0.5)); }
} // namespace

ImageSaverSurface::ImageSaverSurface(QImage &image) : image_(image)
{
    // Straight lines and dots are written as pixels where the picture has
    // one pixel per logical pixel; the painter does the rest.
    direct_ = image_.devicePixelRatio() == 1.0 &&
              (image_.format() == QImage::Format_RGB32 || image_.format() == QImage::Format_ARGB32);
}

// Ends any open painter before the surface goes away.
ImageSaverSurface::~ImageSaverSurface() { Flush(); }

void ImageSaverSurface::Flush()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

std::vector<QRect> ImageSaverSurface::TakeDirty()
{
    std::vector<QRect> out;
    // Swapping leaves dirty_ empty for the next batch.
    out.swap(dirty_);
    return out;
}

void ImageSaverSurface::Touch(const QRect &r)
{
    // A few rectangles; many small ones become their bounding box.
    if (dirty_.size() >= 16) {
        QRect all = r;
        for (const QRect &d : dirty_)
            all = all.united(d);
        dirty_.assign(1, all);
        return;
    }
    dirty_.push_back(r);
}

QPainter &ImageSaverSurface::Painter(std::uint32_t color)
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setBrush(Qt::NoBrush);
        // The complement of color can never equal color, so the pen below is always set on the
        // first use.
        penColor_ = ~color;
    }
    if (penColor_ != color) {
        QPen pen(VbColor(color));
        // A cosmetic pen stays one device pixel wide whatever the transform.
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter_->setPen(pen);
        penColor_ = color;
    }
    return *painter_;
}

void ImageSaverSurface::SetPixel(int x, int y, QRgb rgb)
{
    // Pixels outside the image are dropped, for example a dot near the edge.
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = rgb;
}

void ImageSaverSurface::Clear()
{
    // The painter is closed before the image is filled directly.
    Flush();
    image_.fill(Qt::black);
    Touch(QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize()));
}

void ImageSaverSurface::Line(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    const int ax = Whole(x1), ay = Whole(y1), bx = Whole(x2), by = Whole(y2);
    const QRect box = QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
    // End points are inclusive: (0, 0) to (0, 256) fills 257 pixels of column 0.
    if (Direct() && (ax == bx || ay == by)) {
        const QRect clipped = box.intersected(image_.rect());
        if (clipped.isEmpty())
            return;
        // The raster painter writes straight into the same memory, so the
        // order of painted and written pixels is kept.
        const QRgb rgb = VbColor(color).rgb();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(image_.scanLine(y));
            std::fill(row + clipped.left(), row + clipped.right() + 1, rgb);
        }
        Touch(clipped);
        return;
    }
    Painter(color).drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // The painted box is widened by one pixel on each side to cover the painter's rounding.
    Touch(box.adjusted(-1, -1, 1, 1));
}

void ImageSaverSurface::Circle(double cx, double cy, double r, std::uint32_t color)
{
    Painter(color).drawEllipse(QPointF(cx, cy), r, r);
    Touch(QRectF(cx - r, cy - r, 2 * r, 2 * r).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ImageSaverSurface::Arc(double cx, double cy, double r, double start, double end, std::uint32_t color)
{
    // A negative span wraps around: start 5 and end 1 give 1 - 5 + 2π, about 2.28 rad. Qt counts
    // angles in 1/16 degree, so π/2 becomes 1440.
    double span = end - start;
    if (span < 0)
        span += 2 * std::numbers::pi;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    Painter(color).drawArc(box, int(std::lround(start * 180 / std::numbers::pi * 16)),
                           int(std::lround(span * 180 / std::numbers::pi * 16)));
    Touch(box.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ImageSaverSurface::Dot(double x, double y, std::uint32_t color)
{
    const int cx = Whole(x), cy = Whole(y);
    if (Direct()) {
        const QRgb rgb = VbColor(color).rgb();
        for (const QPoint &p : DotPixels())
            SetPixel(cx + p.x(), cy + p.y(), rgb);
    } else {
        QPainter &p = Painter(color);
        for (int r = 3; r >= 1; --r)
            p.drawEllipse(QPointF(cx, cy), r, r);
        p.drawPoint(QPointF(cx, cy));
    }
    // The same 7 × 7 box is used on both paths.
    Touch(QRect(cx - 3, cy - 3, 7, 7));
}

void ImageSaverSurface::ShowLabels(const QString &dimensions, const QString &pointsEdges)
{
    if (onShowLabels)
        onShowLabels(dimensions, pointsEdges);
}

void ImageSaverSurface::HideLabels()
{
    if (onHideLabels)
        onHideLabels();
}

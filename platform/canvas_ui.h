#pragma once
// A picture box: a widget that keeps its drawing in a persistent image
// (antialiasing off, sharp at any device-pixel ratio) and offers the drawing
// calls the activities use, in twips (the default) or in pixels.
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>
#include <cstdint>
#include <functional>

class Canvas : public QWidget
{
    Q_OBJECT
public:
    enum class Scale { Twips, Pixels };

    explicit Canvas(QWidget *parent = nullptr);

    void SetScale(Scale s) { scale_ = s; }
    Scale GetScale() const { return scale_; }
    // Width and height in the current scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;

    void SetBackColor(std::uint32_t color);
    std::uint32_t BackColor() const { return back_; }

    // Clear to the back colour.
    void Cls();
    void PSet(double x, double y, std::uint32_t color);
    // Colour at a point (&H00BBGGRR); -1 outside the picture.
    std::int64_t Point(double x, double y) const;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color, int widthPx = 1);
    void Box(double x1, double y1, double x2, double y2, std::uint32_t color, int widthPx = 1);
    void FillBox(double x1, double y1, double x2, double y2, std::uint32_t color);
    void Circle(double cx, double cy, double r, std::uint32_t color, int widthPx = 1);
    void FillCircle(double cx, double cy, double r, std::uint32_t fill, std::uint32_t border);
    void Ellipse(double cx, double cy, double rx, double ry, std::uint32_t color, int widthPx = 1);
    void FillEllipse(double cx, double cy, double rx, double ry, std::uint32_t fill, std::uint32_t border);
    // Arc from start to end angle (radians, counter-clockwise from east).
    void Arc(double cx, double cy, double r, double start, double end, std::uint32_t color, int widthPx = 1);
    void FillPolygon(const QPolygonF &points, std::uint32_t fill, std::uint32_t border);
    void Polyline(const QPolygonF &points, std::uint32_t color, int widthPx = 1);
    // Text with its top-left corner at (x, y).
    void Print(double x, double y, const QString &text, const QFont &font, std::uint32_t color);
    // Text extent in the current scale units.
    double TextWidth(const QString &text, const QFont &font) const;
    double TextHeight(const QString &text, const QFont &font) const;
    void DrawImage(double x, double y, const QImage &image);
    void DrawImageScaled(double x, double y, double w, double h, const QImage &image);

    // Any other drawing: the painter works in the current scale units.
    void Draw(const std::function<void(QPainter &)> &paint);

    // The persistent picture (physical pixels).
    const QImage &Image() const { return image_; }
    QImage &Image() { return image_; }
    // Marks the image changed after writing its pixels directly.
    void ImageChanged() { update(); }
    // Resizes the picture now (it follows the widget's size otherwise).
    void EnsureImageSize();

    // Mouse callbacks in the current scale units; button is Qt::MouseButton.
    std::function<void(int button, double x, double y)> onMouseDown;
    std::function<void(int button, double x, double y)> onMouseMove;
    std::function<void(int button, double x, double y)> onMouseUp;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    double Unit() const { return scale_ == Scale::Twips ? 1.0 / 15.0 : 1.0; }
    QPointF ToPx(double x, double y) const { return QPointF(x * Unit(), y * Unit()); }
    void Begin(QPainter &p) const;

    QImage image_;
    Scale scale_ = Scale::Twips;
    std::uint32_t back_ = 0xFFFFFF;
};

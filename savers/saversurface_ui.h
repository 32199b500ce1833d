#pragma once
// The savers' surface on a picture: draws into a QImage with one painter
// held open for a batch of frames, antialiasing off and one-pixel lines, so
// that drawing a figure again in black erases it exactly. It remembers
// where it drew, so the window repaints only that.
#include "savers/saver.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class ImageSaverSurface : public SaverSurface
{
public:
    explicit ImageSaverSurface(QImage &image);
    ~ImageSaverSurface() override;

    // Closes the painter; the next drawing opens it again.
    void Flush();
    // Where the surface drew since the last call, in logical pixels.
    std::vector<QRect> TakeDirty();

    void Clear() override;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    void Circle(double cx, double cy, double r, std::uint32_t color) override;
    void Arc(double cx, double cy, double r, double start, double end, std::uint32_t color) override;
    void Dot(double x, double y, std::uint32_t color) override;
    void ShowLabels(const QString &dimensions, const QString &pointsEdges) override;
    void HideLabels() override;

    std::function<void(const QString &, const QString &)> onShowLabels;
    std::function<void()> onHideLabels;

private:
    QPainter &Painter(std::uint32_t color);
    void Touch(const QRect &r);
    bool Direct() const { return direct_; }
    void SetPixel(int x, int y, QRgb rgb);

    QImage &image_;
    std::unique_ptr<QPainter> painter_;
    std::uint32_t penColor_ = 0xFFFFFFFFu;
    std::vector<QRect> dirty_;
    bool direct_ = false;
};

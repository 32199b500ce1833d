/*
 * Builds the small widgets the fractal windows use and writes single pixels into a canvas image.
 * The two line functions work as a pair: MakeLine creates a filled frame in one colour, and
 * PlaceLine sizes it to span two points.
 */
#include "fractals/fractalwidgets_ui.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <cmath>

QLabel *MakeLabel(QWidget *parent, const QString &text, double left, double top, double width, double height,
                  std::uint32_t color, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    // Every label gets the same bold Verdana font; only the text colour and alignment vary between
    // callers.
    label->setFont(VbFont("Verdana", 9.75, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, VbColor(color));
    label->setPalette(pal);
    label->setAlignment(align);
    label->setGeometry(PxRect(left, top, width, height));
    return label;
}

QFrame *MakeLine(QWidget *parent, std::uint32_t color)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, VbColor(color));
    line->setPalette(pal);
    // Mouse events pass through the line to the widget underneath, so a line drawn over a canvas
    // does not take its clicks or drags.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void PlaceLine(QFrame *line, int x1, int y1, int x2, int y2)
{
    // The ends are sorted so either drawing direction gives the same rectangle, and the
    // point-to-point QRect includes both ends: (0,5) to (9,5) is 10 pixels wide and 1 high.
    line->setGeometry(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void SetCanvasPixel(Canvas &canvas, int x, int y, std::uint32_t color)
{
    QImage &image = canvas.Image();
    const qreal dpr = image.devicePixelRatio();
    // Red is taken from bits 0 to 7, green from bits 8 to 15 and blue from bits 16 to 23, so
    // 0x0000FF is pure red.
    const QRgb rgb = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    if (dpr == 1.0) {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = rgb;
        return;
    }
    // On a scaled image, one logical pixel covers an n by n block of device pixels, starting at
    // the floored scaled position. At ratio 2, x = 3 fills columns 6 and 7; at ratio 1.5, n is 2
    // and x = 3 starts at column 4.
    const int n = std::max(1, int(std::round(dpr)));
    const int px = int(std::floor(x * dpr)), py = int(std::floor(y * dpr));
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
            if (image.valid(px + dx, py + dy))
                image.setPixel(px + dx, py + dy, rgb);
}

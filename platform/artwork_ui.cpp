#include "platform/artwork_ui.h"

#include <QPainter>
#include <QPainterPath>

QImage SmileyImage(int sizePx)
{
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    const double pen = std::max(1.0, s / 16);
    p.setPen(QPen(QColor(60, 40, 0), pen));
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QRectF(pen / 2, pen / 2, s - pen, s - pen));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    p.drawEllipse(QRectF(s * 0.30, s * 0.28, s * 0.12, s * 0.18));
    p.drawEllipse(QRectF(s * 0.58, s * 0.28, s * 0.12, s * 0.18));
    QPen mouth(QColor(40, 30, 0), std::max(1.0, s / 14));
    mouth.setCapStyle(Qt::RoundCap);
    p.setPen(mouth);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(s * 0.24, s * 0.26, s * 0.52, s * 0.48), -20 * 16, -140 * 16);
    return img;
}

void PaintProgramPicture(QPainter &p, double s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // A page with rainbow lines.
    p.setPen(QPen(QColor(80, 80, 80), std::max(1.0, s / 32)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.08, s * 0.62, s * 0.84), s * 0.06, s * 0.06);
    const QColor lines[5] = {QColor(255, 0, 0), QColor(255, 96, 0), QColor(0, 160, 0), QColor(0, 0, 255),
                             QColor(255, 0, 255)};
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(lines[i], std::max(1.0, s / 16)));
        const double y = s * (0.25 + 0.13 * i);
        p.drawLine(QPointF(s * 0.2, y), QPointF(s * (0.62 - 0.04 * (i % 2)), y));
    }
    // The quill.
    QPainterPath feather;
    feather.moveTo(s * 0.95, s * 0.05);
    feather.cubicTo(s * 0.70, s * 0.10, s * 0.50, s * 0.40, s * 0.42, s * 0.78);
    feather.cubicTo(s * 0.60, s * 0.55, s * 0.85, s * 0.35, s * 0.95, s * 0.05);
    p.setPen(QPen(QColor(70, 40, 120), std::max(1.0, s / 32)));
    p.setBrush(QColor(150, 100, 220));
    p.drawPath(feather);
    p.setPen(QPen(QColor(40, 20, 60), std::max(1.0, s / 20)));
    p.drawLine(QPointF(s * 0.42, s * 0.78), QPointF(s * 0.36, s * 0.94));
}

QImage ProgramPicture(int sizePx)
{
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    PaintProgramPicture(p, sizePx);
    return img;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramPicture(size)));
    return icon;
}

/*
 * Paints the program's pictures with QPainter onto transparent square or rectangular images, with
 * every coordinate a fraction of the requested size so any size keeps the same shape. Each
 * function makes its own ARGB image, switches on antialiasing and draws back to front: tails
 * before bodies, wheels before the car body, faces last. Pen widths scale with the size but never
 * drop below one pixel. PaintProgramPicture draws into a caller's painter so one drawing serves
 * both ProgramPicture's image and the icon's four sizes.
 */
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
    // The pen is a sixteenth of the size, at least one pixel. The ellipse is inset by half the pen
    // so the stroke stays inside the image: at 32 px the pen is 2 and the face spans 1..31.
    const double pen = std::max(1.0, s / 16);
    p.setPen(QPen(QColor(60, 40, 0), pen));
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QRectF(pen / 2, pen / 2, s - pen, s - pen));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    // The eyes start at 0.30 and 0.58 with width 0.12, so their centres 0.36 and 0.64 mirror each
    // other about the middle.
    p.drawEllipse(QRectF(s * 0.30, s * 0.28, s * 0.12, s * 0.18));
    p.drawEllipse(QRectF(s * 0.58, s * 0.28, s * 0.12, s * 0.18));
    QPen mouth(QColor(40, 30, 0), std::max(1.0, s / 14));
    mouth.setCapStyle(Qt::RoundCap);
    p.setPen(mouth);
    p.setBrush(Qt::NoBrush);
    // Qt angles are sixteenths of a degree, counterclockwise from three o'clock. Starting at -20°
    // and sweeping -140° runs clockwise through the bottom to -160°, which gives the smile.
    p.drawArc(QRectF(s * 0.24, s * 0.26, s * 0.52, s * 0.48), -20 * 16, -140 * 16);
    return img;
}

QImage CatPicture(int which, int sizePx)
{
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    struct Coat {
        QColor fur, stripe, chest, eye;
    };
    static const Coat coats[3] = {
        {QColor(236, 140, 40), QColor(180, 90, 20), QColor(250, 220, 180), QColor(60, 160, 40)},
        {QColor(150, 150, 155), QColor(90, 90, 95), QColor(215, 215, 215), QColor(220, 180, 0)},
        {QColor(30, 30, 30), QColor(30, 30, 30), QColor(245, 245, 245), QColor(120, 200, 60)},
    };
    // The double modulo keeps the index in 0..2 even for negative which: -1 % 3 is -1, plus 3
    // gives 2, the black coat.
    const Coat &coat = coats[((which % 3) + 3) % 3];
    const QPen outline(QColor(20, 20, 20), std::max(1.0, s / 32));
    p.setPen(outline);
    // The tail curling up beside the body.
    QPainterPath tail;
    tail.moveTo(s * 0.70, s * 0.92);
    // The tail runs from the bottom right of the body out to the edge and curls back up to about
    // half height.
    tail.cubicTo(s * 0.98, s * 0.92, s * 0.98, s * 0.62, s * 0.86, s * 0.52);
    QPen tailPen(coat.fur, std::max(2.0, s / 10));
    tailPen.setCapStyle(Qt::RoundCap);
    // The tail is one thick round-capped stroke in fur colour, not a filled shape. The outline pen
    // is restored afterwards for the body.
    p.setPen(tailPen);
    p.drawPath(tail);
    p.setPen(outline);
    // The body and the chest.
    p.setBrush(coat.fur);
    // The chest ellipse lies inside the body ellipse, so only its lighter front shows.
    p.drawEllipse(QRectF(s * 0.22, s * 0.46, s * 0.56, s * 0.50));
    p.setBrush(coat.chest);
    p.drawEllipse(QRectF(s * 0.38, s * 0.58, s * 0.24, s * 0.32));
    // The head with its ears.
    p.setBrush(coat.fur);
    // The ears are drawn before the head, so the head's ellipse covers their bases and only the
    // tips stand out.
    p.drawPolygon(QPolygonF({QPointF(s * 0.22, s * 0.30), QPointF(s * 0.24, s * 0.04), QPointF(s * 0.44, s * 0.18)}));
    p.drawPolygon(QPolygonF({QPointF(s * 0.78, s * 0.30), QPointF(s * 0.76, s * 0.04), QPointF(s * 0.56, s * 0.18)}));
    p.drawEllipse(QRectF(s * 0.20, s * 0.12, s * 0.60, s * 0.44));
    // Stripes on the tabby and the ginger.
    if (which % 3 != 2) {
        p.setPen(QPen(coat.stripe, std::max(1.0, s / 24)));
        // Three short stripes on the forehead, the middle one upright and the outer ones leaning
        // toward it.
        p.drawLine(QPointF(s * 0.50, s * 0.14), QPointF(s * 0.50, s * 0.22));
        p.drawLine(QPointF(s * 0.42, s * 0.15), QPointF(s * 0.44, s * 0.22));
        p.drawLine(QPointF(s * 0.58, s * 0.15), QPointF(s * 0.56, s * 0.22));
    }
    // Eyes, nose and whiskers.
    p.setPen(Qt::NoPen);
    p.setBrush(coat.eye);
    p.drawEllipse(QRectF(s * 0.32, s * 0.26, s * 0.11, s * 0.09));
    p.drawEllipse(QRectF(s * 0.57, s * 0.26, s * 0.11, s * 0.09));
    p.setBrush(Qt::black);
    // Each narrow upright pupil sits inside its eye ellipse, giving a cat's slit look.
    p.drawEllipse(QRectF(s * 0.36, s * 0.265, s * 0.03, s * 0.08));
    p.drawEllipse(QRectF(s * 0.61, s * 0.265, s * 0.03, s * 0.08));
    p.setBrush(QColor(240, 120, 140));
    p.drawPolygon(QPolygonF({QPointF(s * 0.46, s * 0.39), QPointF(s * 0.54, s * 0.39), QPointF(s * 0.50, s * 0.44)}));
    // On the black coat the whiskers are light so they show against the fur.
    p.setPen(QPen(which % 3 == 2 ? QColor(230, 230, 230) : QColor(40, 40, 40), std::max(1.0, s / 48)));
    // k of -1 and 1 mirrors each pair of whiskers to the left and right of the nose. Of each pair,
    // one rises outward and one falls.
    for (int k = -1; k <= 1; k += 2) {
        p.drawLine(QPointF(s * (0.5 + k * 0.08), s * 0.43), QPointF(s * (0.5 + k * 0.34), s * 0.38));
        p.drawLine(QPointF(s * (0.5 + k * 0.08), s * 0.45), QPointF(s * (0.5 + k * 0.34), s * 0.48));
    }
    return img;
}

QImage MousePicture(int sizePx)
{
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    const QPen outline(QColor(40, 40, 40), std::max(1.0, s / 32));
    // The tail, then the body seen from above, nose up.
    QPainterPath tail;
    tail.moveTo(s * 0.50, s * 0.86);
    // The tail leaves the body's bottom, dips to the image's lower edge and curls up on the right.
    tail.cubicTo(s * 0.50, s * 1.00, s * 0.82, s * 0.96, s * 0.84, s * 0.78);
    QPen tailPen(QColor(230, 150, 160), std::max(1.0, s / 20));
    tailPen.setCapStyle(Qt::RoundCap);
    p.setPen(tailPen);
    p.drawPath(tail);
    p.setPen(outline);
    p.setBrush(QColor(150, 150, 150));
    QPainterPath body;
    body.moveTo(s * 0.50, s * 0.10);
    // Two cubic curves make a teardrop pointed at the top (the nose at 0.50, 0.10) and round at
    // the bottom.
    body.cubicTo(s * 0.78, s * 0.30, s * 0.80, s * 0.86, s * 0.50, s * 0.88);
    body.cubicTo(s * 0.20, s * 0.86, s * 0.22, s * 0.30, s * 0.50, s * 0.10);
    p.drawPath(body);
    // Round ears with pink insides.
    for (int k = -1; k <= 1; k += 2) {
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(s * (0.5 + k * 0.17), s * 0.30), s * 0.11, s * 0.11);
        p.setBrush(QColor(240, 170, 180));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(s * (0.5 + k * 0.17), s * 0.30), s * 0.06, s * 0.06);
        p.setPen(outline);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(s * 0.44, s * 0.24), s * 0.03, s * 0.03);
    p.drawEllipse(QPointF(s * 0.56, s * 0.24), s * 0.03, s * 0.03);
    p.setBrush(QColor(240, 120, 140));
    // The pink nose sits on the teardrop's tip.
    p.drawEllipse(QPointF(s * 0.50, s * 0.11), s * 0.035, s * 0.035);
    return img;
}

namespace {
// A transparent image of the given size for the pictures that start from nothing.
QImage Blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

QImage CarPicture(int widthPx, int heightPx)
{
    QImage img = Blank(widthPx, heightPx);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthPx, h = heightPx;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // The four wheels are drawn first. They span 0.02..0.20 and 0.80..0.98 of the width, and the
    // body (0.12..0.88) covers their inner parts.
    for (double y : {0.16, 0.68})
        for (double x : {0.02, 0.80})
            p.drawRoundedRect(QRectF(w * x, h * y, w * 0.18, h * 0.18), 1, 1);
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(QColor(210, 20, 20));
    // The corner radius is a quarter of the width in both directions, which rounds the nose and
    // the tail.
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.04, w * 0.76, h * 0.92), w * 0.25, w * 0.25);
    p.setBrush(QColor(150, 200, 240));
    // Windscreen near the top, rear window near the bottom, and headlights along the top edge, so
    // the nose points up.
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.26, w * 0.56, h * 0.16), 2, 2);
    p.drawRoundedRect(QRectF(w * 0.24, h * 0.70, w * 0.52, h * 0.10), 2, 2);
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QRectF(w * 0.18, h * 0.05, w * 0.16, h * 0.06));
    p.drawEllipse(QRectF(w * 0.66, h * 0.05, w * 0.16, h * 0.06));
    return img;
}

QImage VezirirPicture(bool facingRight, int sizePx)
{
    QImage img = Blank(sizePx, sizePx);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    p.setPen(QPen(QColor(120, 80, 0), std::max(1.0, s / 32)));
    p.setBrush(QColor(255, 220, 0));
    // A round body with its mouth open toward where he walks.
    const QRectF r(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
    // The 290° sweep leaves a 70° mouth wedge. Facing right it spans -35°..35° round three
    // o'clock. Facing left it starts at 215° and ends at 505°, which is 145°, leaving 145°..215°
    // round nine o'clock.
    if (facingRight)
        p.drawPie(r, 35 * 16, 290 * 16);
    else
        p.drawPie(r, 215 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The eye sits above the centre at the middle of the width for either facing.
    p.drawEllipse(QPointF(s * (facingRight ? 0.50 : 0.50), s * 0.28), s * 0.06, s * 0.06);
    return img;
}

QImage ZiruroPicture(bool mad, int sizePx)
{
    QImage img = Blank(sizePx, sizePx);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    p.setPen(QPen(QColor(40, 0, 60), std::max(1.0, s / 32)));
    p.setBrush(mad ? QColor(200, 30, 60) : QColor(140, 60, 200));
    // A hooded body with a ragged hem.
    QPainterPath body;
    body.moveTo(s * 0.10, s * 0.92);
    body.lineTo(s * 0.10, s * 0.45);
    // Straight sides joined by a curve over the top form the hood.
    body.cubicTo(s * 0.10, s * 0.02, s * 0.90, s * 0.02, s * 0.90, s * 0.45);
    body.lineTo(s * 0.90, s * 0.92);
    // The hem zigzags leftward from (0.90, 0.92). For k = 0 it goes to (0.80, 0.80) and then
    // (0.70, 0.92); for k = 3 it ends at (0.10, 0.92), the start point, which closeSubpath joins.
    for (int k = 0; k < 4; ++k) {
        body.lineTo(s * (0.80 - 0.20 * k), s * 0.80);
        body.lineTo(s * (0.70 - 0.20 * k), s * 0.92);
    }
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(s * 0.36, s * 0.36), s * 0.10, s * 0.10);
    p.drawEllipse(QPointF(s * 0.64, s * 0.36), s * 0.10, s * 0.10);
    p.setBrush(Qt::black);
    // Each pupil is set a little toward the middle within its white eye.
    p.drawEllipse(QPointF(s * 0.38, s * 0.38), s * 0.04, s * 0.04);
    p.drawEllipse(QPointF(s * 0.62, s * 0.38), s * 0.04, s * 0.04);
    if (mad) {
        // The mad face gets brows slanting down toward the middle and a flat mouth. The normal
        // face gets the same smile arc as the smiley.
        p.setPen(QPen(Qt::black, std::max(1.0, s / 16)));
        p.drawLine(QPointF(s * 0.24, s * 0.22), QPointF(s * 0.44, s * 0.30));
        p.drawLine(QPointF(s * 0.76, s * 0.22), QPointF(s * 0.56, s * 0.30));
        p.drawLine(QPointF(s * 0.36, s * 0.62), QPointF(s * 0.64, s * 0.62));
    } else {
        p.setPen(QPen(Qt::black, std::max(1.0, s / 24)));
        p.drawArc(QRectF(s * 0.36, s * 0.50, s * 0.28, s * 0.16), -20 * 16, -140 * 16);
    }
    return img;
}

// Changes the caller's painter hints, pen and brush and leaves them so.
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
        // The lines fall at 0.25, 0.38, 0.51, 0.64 and 0.77 of the size. The odd ones stop at 0.58
        // instead of 0.62, so the right edge looks ragged like text.
        const double y = s * (0.25 + 0.13 * i);
        p.drawLine(QPointF(s * 0.2, y), QPointF(s * (0.62 - 0.04 * (i % 2)), y));
    }
    // The quill.
    QPainterPath feather;
    feather.moveTo(s * 0.95, s * 0.05);
    // The two curves run from the tip at top right down to the shaft end and back, enclosing the
    // vane.
    feather.cubicTo(s * 0.70, s * 0.10, s * 0.50, s * 0.40, s * 0.42, s * 0.78);
    feather.cubicTo(s * 0.60, s * 0.55, s * 0.85, s * 0.35, s * 0.95, s * 0.05);
    p.setPen(QPen(QColor(70, 40, 120), std::max(1.0, s / 32)));
    p.setBrush(QColor(150, 100, 220));
    p.drawPath(feather);
    p.setPen(QPen(QColor(40, 20, 60), std::max(1.0, s / 20)));
    // The nib continues below the vane toward the bottom left.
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
    // Four pixmap sizes let QIcon pick the nearest one for each place the icon appears.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramPicture(size)));
    return icon;
}

/*
 * Draws the square pictures of Vud's Blocks into transparent antialiased ARGB images, with every
 * coordinate scaled from the requested size in pixels. VudBlockPicture picks a drawing by block
 * code and uses PairColour, so both blocks of a Transformer pair share a fill. Numbered blocks get
 * their value from Digit, and the confused forms get a toothed border from Ruffle. Treasure is
 * handed to SmileyImage instead. VudPicture draws Vud himself, and VudCarryingPicture takes a
 * block picture and strokes a cyan frame over it.
 */
#include "action/vudpictures_ui.h"

#include "action/blockboard.h"
#include "platform/artwork_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {
// The two blocks of each Transformer pair share a colour.
QColor PairColour(int code)
{
    // Codes not listed fall to a neutral grey; Two, Four and Eight get colours of their own with
    // no partner code in this switch.
    switch (code) {
    case vud::One: case vud::Sponge: return QColor(255, 220, 60);
    case vud::Three: case vud::Enzyme: return QColor(120, 220, 120);
    case vud::Five: case vud::Splitter: return QColor(255, 150, 60);
    case vud::Six: case vud::Tractor: case vud::ConfusedTractor: return QColor(110, 170, 255);
    case vud::Seven: case vud::Factory: return QColor(220, 130, 230);
    case vud::Two: return QColor(250, 250, 250);
    case vud::Four: return QColor(200, 235, 255);
    case vud::Eight: return QColor(255, 200, 200);
    default: return QColor(200, 200, 200);
    }
}

void Digit(QPainter &p, const QRectF &r, int n, double size)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The font's pixel size is 70% of the square, rounded: at 24 px, lround(16.8) gives 17.
    f.setPixelSize(int(std::lround(size * 0.7)));
    p.setFont(f);
    p.setPen(Qt::black);
    // n is printed as a decimal integer centred in r; VudBlockPicture passes the block code itself
    // as n.
    p.drawText(r, Qt::AlignCenter, QString::number(n));
}

// A border of little teeth: the look of a confused block.
void Ruffle(QPainter &p, double s, const QColor &colour)
{
    QPolygonF teeth;
    const int n = 6;
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < n; ++i) {
            // The loop walks the four sides clockwise from the top-left corner, six points per
            // side. Odd points shift half a step along the side and sink inward by 12% of s, which
            // makes the teeth. At s = 24 on the top side, i = 1 gives (6, 2.88) and i = 2 gives
            // (8, 0).
            const double t = (i + (i % 2 ? 0.5 : 0.0)) / n * s;
            const double d = i % 2 ? s * 0.12 : 0;
            switch (side) {
            case 0: teeth << QPointF(t, d); break;
            case 1: teeth << QPointF(s - d, t); break;
            case 2: teeth << QPointF(s - t, s - d); break;
            default: teeth << QPointF(d, s - t); break;
            }
        }
    p.setBrush(colour);
    p.setPen(QPen(Qt::black, 1));
    // drawPolygon closes the outline from the last point on the left side back to the first point,
    // the corner (0, 0).
    p.drawPolygon(teeth);
}
} // namespace

QImage VudBlockPicture(int code, int sizePx)
{
    const double s = sizePx;
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill lets the corners outside the rounded, round and ragged shapes show
    // through, and it is all that unknown codes return.
    img.fill(Qt::transparent);
    // Treasure returns before any painter is opened, so the freshly filled img is simply dropped.
    if (code == vud::Treasure)
        return SmileyImage(sizePx);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the one-pixel antialiased outline inside the image.
    const QRectF box(1, 1, s - 2, s - 2);
    switch (code) {
    case vud::Sand: {
        p.fillRect(box, QColor(225, 200, 140));
        p.setPen(QColor(170, 140, 80));
        for (int i = 0; i < 9; ++i)
            p.drawPoint(QPointF(3 + (i * 7) % int(s - 6), 3 + (i * 11) % int(s - 6)));
        break;
    }
    // Digit blocks are a rounded square in their pair colour with the number drawn on top.
    case vud::One: case vud::Two: case vud::Three: case vud::Four: case vud::Five: case vud::Six: case vud::Seven: case vud::Eight:
        p.setBrush(PairColour(code));
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(box, 3, 3);
        Digit(p, box, code, s);
        break;
    case vud::Sponge: {
        p.setBrush(PairColour(code));
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(box, 5, 5);
        p.setBrush(QColor(200, 160, 30));
        p.setPen(Qt::NoPen);
        // The four holes sit at fixed fractions of the side, each with a radius of 8% of s.
        for (const QPointF c : {QPointF(0.3, 0.3), QPointF(0.7, 0.35), QPointF(0.45, 0.7), QPointF(0.75, 0.75)})
            p.drawEllipse(QPointF(c.x() * s, c.y() * s), s * 0.08, s * 0.08);
        break;
    }
    case vud::Enzyme:
        p.setBrush(PairColour(code));
        p.setPen(QPen(Qt::black, 1));
        // The ellipse is inset one pixel more than box on every side.
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(30, 110, 30), 1.5));
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
        p.drawLine(QPointF(s * 0.5, s * 0.3), QPointF(s * 0.5, s * 0.7));
        break;
    case vud::Splitter:
        p.setBrush(PairColour(code));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(box);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
        break;
    case vud::Factory:
        p.setBrush(PairColour(code));
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(QPolygonF({QPointF(1, s - 1), QPointF(1, s * 0.4), QPointF(s * 0.35, s * 0.6),
                                 QPointF(s * 0.35, s * 0.4), QPointF(s * 0.7, s * 0.6), QPointF(s * 0.7, 2),
                                 QPointF(s - 2, 2), QPointF(s - 2, s - 1)}));
        break;
    case vud::Tractor:
    case vud::ConfusedTractor: {
        // The confused tractor's teeth take the same blue as the plain Tractor, so only the border
        // tells the two apart. The plain one is a rectangle inset 2 px across and 4 px down.
        if (code == vud::ConfusedTractor)
            Ruffle(p, s, PairColour(code));
        else {
            p.setBrush(PairColour(code));
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(box.adjusted(2, 4, -2, -4));
        }
        // The wheels and the cab are painted over the body in both forms.
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(s * 0.3, s * 0.75), s * 0.12, s * 0.12);
        p.drawEllipse(QPointF(s * 0.7, s * 0.75), s * 0.12, s * 0.12);
        p.drawRect(QRectF(s * 0.35, s * 0.25, s * 0.3, s * 0.2));
        break;
    }
    case vud::Transformer:
    case vud::ConfusedTransformer: {
        if (code == vud::ConfusedTransformer)
            Ruffle(p, s, QColor(180, 180, 180));
        else {
            p.setBrush(QColor(180, 180, 180));
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(box);
        }
        // Four colour quarters: the pairs it swaps.
        const QColor quarters[4] = {PairColour(vud::One), PairColour(vud::Three), PairColour(vud::Five), PairColour(vud::Seven)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(quarters[i]);
            p.setPen(Qt::NoPen);
            // Qt angles count sixteenths of a degree, counterclockwise from three o'clock. i = 0
            // fills the top-right quarter with the One colour, and i = 1 starts at 1440 (90°) and
            // fills the top-left quarter with Three.
            p.drawPie(QRectF(s * 0.22, s * 0.22, s * 0.56, s * 0.56), i * 90 * 16, 90 * 16);
        }
        break;
    }
    case vud::Enemy: {
        p.setBrush(QColor(200, 30, 30));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(box);
        p.setPen(QPen(Qt::black, 1.6));
        // Slanting brows, narrow eyes and a snarl.
        p.drawLine(QPointF(s * 0.22, s * 0.28), QPointF(s * 0.45, s * 0.4));
        p.drawLine(QPointF(s * 0.78, s * 0.28), QPointF(s * 0.55, s * 0.4));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(s * 0.36, s * 0.47), s * 0.06, s * 0.04);
        p.drawEllipse(QPointF(s * 0.64, s * 0.47), s * 0.06, s * 0.04);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(s * 0.28, s * 0.75), QPointF(s * 0.38, s * 0.66), QPointF(s * 0.5, s * 0.75),
                                  QPointF(s * 0.62, s * 0.66), QPointF(s * 0.72, s * 0.75)}));
        break;
    }
    case vud::EnemyHouse:
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        // The outline is a house: apex at the top centre, eaves at 45% of the height, and walls
        // inset to 3 px down to the bottom.
        p.drawPolygon(QPolygonF({QPointF(s * 0.5, 1), QPointF(s - 1, s * 0.45), QPointF(s - 3, s * 0.45),
                                 QPointF(s - 3, s - 1), QPointF(3, s - 1), QPointF(3, s * 0.45), QPointF(1, s * 0.45)}));
        p.setBrush(QColor(200, 30, 30));
        // The red door runs from 65% of the height to the bottom edge.
        p.drawRect(QRectF(s * 0.4, s * 0.65, s * 0.2, s * 0.35));
        break;
    default: break;
    }
    return img;
}

QImage VudPicture(int sizePx)
{
    const double s = sizePx;
    QImage img(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // A round green fellow with big eyes, little arms and feet.
    p.setBrush(QColor(60, 170, 90));
    // The body ellipse fills most of the square and leaves room at the sides for the arms and
    // below for the feet.
    p.drawEllipse(QRectF(s * 0.18, s * 0.12, s * 0.64, s * 0.7));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.4, s * 0.38), s * 0.1, s * 0.12);
    p.drawEllipse(QPointF(s * 0.6, s * 0.38), s * 0.1, s * 0.12);
    p.setBrush(Qt::black);
    // The pupils sit slightly right of and below the eye centres.
    p.drawEllipse(QPointF(s * 0.42, s * 0.4), s * 0.04, s * 0.05);
    p.drawEllipse(QPointF(s * 0.62, s * 0.4), s * 0.04, s * 0.05);
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200° through 340°, the lower part of its box, so the mouth curves as a
    // smile.
    p.drawArc(QRectF(s * 0.38, s * 0.48, s * 0.24, s * 0.16), 200 * 16, 140 * 16);
    p.setPen(QPen(Qt::black, 1.5));
    // Each arm starts at the side of the body and slopes down and outward almost to the image
    // edge.
    p.drawLine(QPointF(s * 0.18, s * 0.5), QPointF(s * 0.05, s * 0.62));
    p.drawLine(QPointF(s * 0.82, s * 0.5), QPointF(s * 0.95, s * 0.62));
    p.setBrush(QColor(60, 120, 60));
    // The feet overlap the bottom of the body ellipse.
    p.drawEllipse(QRectF(s * 0.25, s * 0.8, s * 0.18, s * 0.12));
    p.drawEllipse(QRectF(s * 0.57, s * 0.8, s * 0.18, s * 0.12));
    return img;
}

QImage VudCarryingPicture(int code, int sizePx)
{
    QImage img = VudBlockPicture(code, sizePx);
    // The painter works on the picture VudBlockPicture returned, so Treasure's smiley gets the
    // frame too.
    QPainter p(&img);
    p.setPen(QPen(Qt::cyan, 2));
    p.setBrush(Qt::NoBrush);
    // A 2-px pen centred one pixel in from each edge covers roughly the outer two pixels of the
    // square.
    p.drawRect(QRectF(1, 1, sizePx - 2, sizePx - 2));
    return img;
}

#include "platform/chesspieces_ui.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace {

// The outline of a glyph at a fixed size, with its bottom-left on the base line at the origin.
QPainterPath GlyphPath(char16_t glyph)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(glyph)));
    return path;
}

} // namespace

char16_t ChessPieceGlyph(int piece)
{
    const int kind = piece % 10;
    if (kind < 1 || kind > 6 || (piece / 10 != 1 && piece / 10 != 2))
        return 0;
    // The glyphs run king, queen, rook, bishop, knight, pawn; White first.
    return static_cast<char16_t>(0x2654 + (6 - kind) + (piece / 10 == 2 ? 6 : 0));
}

void DrawChessPiece(QPainter &painter, const QRectF &square, int piece)
{
    const char16_t glyph = ChessPieceGlyph(piece);
    if (glyph == 0)
        return;
    const bool white = piece / 10 == 1;
    const QPainterPath solid = GlyphPath(white ? static_cast<char16_t>(glyph + 6) : glyph);
    const QPainterPath outline = GlyphPath(glyph);
    // Every piece at one scale (a pawn is smaller than a king), centred on its figure.
    const double scale = square.height() * 0.9 / 100.0;
    const QRectF box = outline.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(square.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.setPen(Qt::NoPen);
    if (white) {
        painter.setBrush(Qt::white);
        painter.drawPath(solid);
        painter.setBrush(Qt::black);
        painter.drawPath(outline);
    } else {
        painter.setBrush(Qt::black);
        painter.drawPath(solid);
    }
    painter.restore();
}

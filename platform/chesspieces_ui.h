#pragma once
// Chess pieces drawn as the chess glyphs of DejaVu Sans: a White piece is
// its solid figure filled white under its outlined figure, a Black piece the
// solid figure in black, so both stand out on light and dark squares alike.
#include <QPainter>
#include <QRectF>

// Piece codes: 11..16 White pawn, knight, bishop, rook, queen, king; 21..26
// Black in the same order. Draws the piece centred in `square` (in the
// painter's units), nine tenths of its height; nothing for another code.
void DrawChessPiece(QPainter &painter, const QRectF &square, int piece);

// The glyph of a piece (U+2654 White king .. U+265F Black pawn), or 0.
char16_t ChessPieceGlyph(int piece);

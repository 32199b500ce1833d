#pragma once
// Vud's Blocks' pictures, drawn by the program at 24 pixels: each block,
// Vud himself, and a carried block in its cyan frame.
#include <QImage>

constexpr int VudSquarePx = 24;

QImage VudBlockPicture(int code, int sizePx = VudSquarePx);
QImage VudPicture(int sizePx = VudSquarePx);
// The carried block as Vud holds it: its picture inside a two-pixel cyan frame.
QImage VudCarryingPicture(int code, int sizePx = VudSquarePx);

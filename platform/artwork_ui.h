#pragma once
// Pictures drawn by the program itself: the smiley face (the exit screen,
// and Vud's Blocks' Treasure block) and the program's own picture.
#include <QIcon>
#include <QImage>

QImage SmileyImage(int sizePx);

// The cats and the mouse of Divovo Zirarud (also obstacles on the road of a
// driving game): a sitting cat seen from the front in one of three coats
// (0 ginger, 1 grey tabby, 2 black with a white chest) and a grey mouse.
// Their natural size is 480 twips (32 pixels); transparent around the figure.
constexpr int AnimalPictureSizePx = 32;
QImage CatPicture(int which, int sizePx = AnimalPictureSizePx);
QImage MousePicture(int sizePx = AnimalPictureSizePx);

// A red car seen from above, nose up, 360 by 480 twips.
QImage CarPicture(int widthPx = 24, int heightPx = 32);
// Vezirir, a round yellow muncher facing left or right, and Mr. Ziruro, a
// purple figure with a normal and a mad face; one cell (480 twips) square.
QImage VezirirPicture(bool facingRight, int sizePx = AnimalPictureSizePx);
QImage ZiruroPicture(bool mad, int sizePx = AnimalPictureSizePx);
class QPainter;

// The program's picture: a quill over a rainbow page, drawn into a square of
// `size` units from the painter's origin (an image, or the scalable icon).
void PaintProgramPicture(QPainter &painter, double size);
QImage ProgramPicture(int sizePx = 32);
QIcon ProgramIcon();

#pragma once
// Pictures drawn by the program itself: the smiley face (the exit screen,
// and a block picture of a later game) and the program's own picture.
#include <QIcon>
#include <QImage>

QImage SmileyImage(int sizePx);
class QPainter;

// The program's picture: a quill over a rainbow page, drawn into a square of
// `size` units from the painter's origin (an image, or the scalable icon).
void PaintProgramPicture(QPainter &painter, double size);
QImage ProgramPicture(int sizePx = 32);
QIcon ProgramIcon();

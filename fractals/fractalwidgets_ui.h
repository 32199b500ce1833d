#pragma once
// Small window helpers shared by the fractal windows: labels and line
// controls placed in twips, and fast pixel writes into a canvas.
#include "platform/canvas_ui.h"

#include <QFrame>
#include <QLabel>
#include <cstdint>

QLabel *MakeLabel(QWidget *parent, const QString &text, double left, double top, double width, double height,
                  std::uint32_t color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// A line control: a thin frame from (x1, y1) to (x2, y2) in pixels of the
// parent, horizontal or vertical, both ends included.
QFrame *MakeLine(QWidget *parent, std::uint32_t color);
void PlaceLine(QFrame *line, int x1, int y1, int x2, int y2);

// Sets a pixel of the canvas picture (pixel units) without asking for a
// repaint; call canvas.ImageChanged() after a batch. Outside: nothing.
// The canvas must have its image sized (Canvas::EnsureImageSize).
void SetCanvasPixel(Canvas &canvas, int x, int y, std::uint32_t color);

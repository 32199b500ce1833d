/*
 * Runs the Shapes and Colors window: a full-screen canvas measured in pixels, a ShapesAndColors
 * model built for that area, and key presses that change the model. Each key first erases the
 * current shapes by drawing them again in the background colour. The model then applies the key,
 * and the whole background is repainted only when Apply returns true. Last, the shapes are drawn
 * in their current colour. Any mouse press on the canvas closes the window.
 */
#include "kids/frmShapesColors.h"

#include "platform/color_ui.h"
#include "savers/pisymbol.h"
#include "savers/saversurface_ui.h"

#include <QKeyEvent>
#include <QPainter>

frmShapesColors::frmShapesColors() : KioskWindow(0xFFFFFF)
{
    setWindowTitle("Shapes and Colors");
    picture_ = new Canvas(this);
    picture_->SetScale(Canvas::Scale::Pixels);
    picture_->setFocusPolicy(Qt::NoFocus);
    picture_->onMouseDown = [this](int, double, double) { close(); };
}

void frmShapesColors::SetUpForm()
{
    const QRect area(QPoint(0, 0), CoverScreen());
    picture_->setGeometry(area);
    picture_->EnsureImageSize();
    state_ = std::make_unique<ShapesAndColors>(area.width(), area.height());
    backgroundPaints_ = 0;
    ShowModeless();
    setFocus();
    DrawBackground();
    DrawShapes(state_->ShapeColor());
}

void frmShapesColors::DrawBackground()
{
    // Counted so tests can tell a full repaint from an erase-and-redraw.
    ++backgroundPaints_;
    QPainter p(&picture_->Image());
    p.setPen(VbColor(state_->BackColor()));
    // Fills the area one pixel row at a time with horizontal lines, so an area 600 rows high takes
    // 600 lines.
    for (int row = 0; row < state_->Height(); ++row)
        p.drawLine(0, row, state_->Width() - 1, row);
    p.end();
    picture_->update();
}

void frmShapesColors::DrawShapes(std::uint32_t color)
{
    const int r = state_->Size();
    // Pi shapes go through a saver surface into a square of side 2r around each centre. Every
    // other kind is filled from horizontal spans whose fractional ends are rounded.
    if (state_->Kind() == ShapeKind::Pi) {
        ImageSaverSurface surface(picture_->Image());
        for (const auto &[x, y] : state_->Centres())
            DrawPiSymbol(surface, x - r, y - r, 2 * r, color);
        surface.Flush();
    } else {
        QPainter p(&picture_->Image());
        p.setPen(VbColor(color));
        for (const auto &[x, y] : state_->Centres())
            for (const ShapeSpan &s : ShapeSpans(state_->Kind(), x, y, r))
                p.drawLine(QPointF(std::round(s.x1), s.row), QPointF(std::round(s.x2), s.row));
    }
    picture_->update();
}

void frmShapesColors::PressKey(int qtKey)
{
    // Keys that arrive before SetUpForm has made the model are ignored.
    if (!state_)
        return;
    const ShapeKey key = ShapeKeyFor(qtKey);
    if (key.kind == ShapeKey::Close) {
        close();
        return;
    }
    // Erasing in the background colour avoids a full repaint when only the shapes change.
    DrawShapes(state_->BackColor());
    if (state_->Apply(key))
        DrawBackground();
    DrawShapes(state_->ShapeColor());
}

void frmShapesColors::keyPressEvent(QKeyEvent *e)
{
    // F1 goes to the kiosk window's own handling; every other key reaches PressKey.
    if (e->key() == Qt::Key_F1) {
        KioskWindow::keyPressEvent(e);
        return;
    }
    PressKey(e->key());
}

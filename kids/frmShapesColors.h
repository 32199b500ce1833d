#pragma once
// Shapes and Colors: one to nine filled shapes on a coloured background,
// changed by every key.
#include "kids/shapes.h"
#include "platform/kioskwindow_ui.h"
#include "platform/canvas_ui.h"

#include <memory>

class frmShapesColors : public KioskWindow
{
    Q_OBJECT
public:
    frmShapesColors();
    void SetUpForm();

    // For tests and the screenshots.
    Canvas &Picture() { return *picture_; }
    const ShapesAndColors &State() const { return *state_; }
    int BackgroundPaints() const { return backgroundPaints_; }
    void PressKey(int qtKey);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void DrawBackground();
    void DrawShapes(std::uint32_t color);

    Canvas *picture_;
    std::unique_ptr<ShapesAndColors> state_;
    int backgroundPaints_ = 0;
};

#pragma once
// Stereograms: a paint program for depth maps (brush, line, fill, spray, a
// zoom editor, ten undo steps) that turns the map into a random-dot
// stereogram.
#include "platform/activitywindow_ui.h"
#include "tools/stereogram.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>

class frmStereogram;

// The window's picture: the tool strip's background, the divider and the
// map (cell (i, j) at pixel (i + 80, j)), or the stereogram.
class StereogramView : public QWidget
{
    Q_OBJECT
public:
    explicit StereogramView(frmStereogram *owner);
    QImage &Screen() { return screen_; }
    const QImage &Screen() const { return screen_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmStereogram *owner_;
    QImage screen_;
};

class frmStereogram : public ActivityWindow
{
    Q_OBJECT
public:
    enum Tool { Brush = 0, LineTool = 1, PaintTool = 2, Spray = 3 };

    frmStereogram();
    void SetUpForm();

    // Mouse on the picture, in window pixels (the view calls these; tests too).
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);

    // For tests and the screenshots.
    StereogramDocument &Document() { return doc_; }
    const QImage &Screen() const { return view_->Screen(); }
    bool StereogramShown() const { return shown_; }
    int ShadeCode() const { return shade_; }
    double Radius() const { return radius_; }
    Tool CurrentTool() const { return tool_; }
    void SetRandomForTests(RandomFn rnd) { rnd_ = std::move(rnd); }
    QLabel &ShadeSwatch(int k) { return *lblShade_[k]; }
    QLabel &SizeSwatch(int k) { return *lblSize_[k]; }
    QToolButton &ToolButton(int k) { return *optCursor_[k]; }
    QRadioButton &ShapeButton(int k) { return *optShape_[k]; }
    QPushButton &NewButton() { return *btnNew_; }
    QPushButton &OpenButton() { return *btnOpen_; }
    QPushButton &SaveButton() { return *btnSave_; }
    QPushButton &ConvertButton() { return *btnConvert_; }
    QPushButton &RefreshButton() { return *btnRefresh_; }
    QPushButton &UndoButton() { return *btnUndo_; }
    QPushButton &ZoomButton() { return *btnZoom_; }
    QPushButton &CloseButton() { return *btnClose_; }

    // Paints the stereogram of the map with this pattern (Convert draws a
    // fresh random one).
    void ShowStereogram(const StereoPattern &pattern);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChooseShade(int code);
    void ChooseSize(int k);
    void SetPixel(int x, int y, std::uint32_t color);
    void PaintCell(int i, int j, int code);
    void ClearScreen();
    void RedrawMap();
    void PaintBrush(double x, double y, double p);
    void DrawRubber(bool invert);
    void Convert();
    void LeaveStereogram();
    void ShowTools(bool show);
    void Undo();
    void Zoom();

    StereogramView *view_;
    std::array<QLabel *, 11> lblShade_{};
    std::array<QLabel *, 7> lblSize_{};
    QLabel *shpHighlightShade_, *shpHighlightSize_;
    std::array<QRadioButton *, 2> optShape_{};
    std::array<QToolButton *, 4> optCursor_{};
    QPushButton *btnNew_, *btnOpen_, *btnSave_, *btnConvert_, *btnRefresh_, *btnUndo_, *btnZoom_, *btnClose_;
    std::vector<QWidget *> tools_;

    StereogramDocument doc_;
    RandomFn rnd_;
    int shade_ = 0;
    double radius_ = 2;
    bool round_ = false;
    Tool tool_ = Brush;
    bool shown_ = false;
    bool drawing_ = false;
    double lineX1_ = 0, lineY1_ = 0, lineX2_ = 0, lineY2_ = 0;
    bool rubber_ = false;
};

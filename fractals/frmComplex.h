#pragma once
// The Mandelbrot set explorer: a 400 by 400 picture that fills in, in a
// scattered order, for as long as the window is open; drag a square to zoom
// in, zoom out by two, return to the opening view, change the depth.
#include "platform/steptimer.h"
#include "fractals/modFractal.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

class QFrame;

class frmComplex : public ActivityWindow
{
    Q_OBJECT
public:
    frmComplex();

    // From the menu: the opening view, a clear picture, and the drawing loop.
    void SetUpForm();
    // Depth 100, the view labels, and the loop from pixel (0, 0) on.
    void GraphMandelbrotSet();

    // How long one slice of the loop may compute before events run again.
    static constexpr int SliceMilliseconds = 6;

    // For tests and benchmarks.
    Canvas &Picture() { return *picComplex_; }
    MandelbrotFill &Fill() { return fill_; }
    QLineEdit &DepthBox() { return *txtDepth_; }
    QLabel &CenterLabel() { return *lblCenter_; }
    QLabel &SideLengthLabel() { return *lblSideLength_; }
    QPushButton &ZoomOutButton() { return *btnZoomOut_; }
    QPushButton &OriginalButton() { return *btnOriginal_; }
    QFrame &SelectorLine(int i) { return *lineSelector_[i]; }
    bool Selecting() const { return selecting_; }
    int HalfSize() const { return halfSize_; }
    // Whether the loop is running (it rests once a pass has changed nothing).
    bool Filling() const { return tmrFill_.isActive(); }
    // Holds the loop still (tests step it with ComputeSteps).
    void PauseFill(bool paused);
    // Computes and paints the next steps of the visiting order now.
    int ComputeSteps(int steps);

protected:
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void ShowViewInfo();
    void ClearPixelCache();
    void RedrawRing(int p);
    void StartFill();
    void OnFillTick();
    void ClearAndShow(const MandelView &view);
    void OnMouseDown(int button, double x, double y);
    void OnMouseMove(int button, double x, double y);
    void OnMouseUp(int button, double x, double y);
    void OnDepthChanged(const QString &text);
    void RefreshSelectors();

    Canvas *picComplex_;
    QLabel *lblTitle_, *lblCenter_, *lblSideLength_, *lblDepth_;
    QLineEdit *txtDepth_;
    QPushButton *btnZoomOut_, *btnOriginal_;
    std::array<QFrame *, 4> lineBorder_{};
    std::array<QFrame *, 4> lineSelector_{};
    StepTimer tmrRefreshSelect_;
    StepTimer tmrFill_;
    MandelbrotFill fill_;
    int centerX_ = 0, centerY_ = 0;
    int halfSize_ = 0, largestHalfSize_ = 0;
    bool selecting_ = false;
    bool busy_ = false;
    bool paused_ = false;
};

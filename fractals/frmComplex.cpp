/*
 * Shows a Mandelbrot picture that fills_ computes a batch at a time from a zero-interval timer,
 * running in slices of SliceMilliseconds so that events can run between slices. Dragging on the
 * picture draws a square from four selector lines around the press point, and releasing the button
 * zooms into that square. The buttons and the depth box change the view or the depth, then clear
 * the picture and restart the loop. The state shared between the mouse handlers is selecting_, the
 * centre and halfSize_. Computing stops whenever the window is hidden and resumes when it is shown
 * again.
 */
#include "fractals/frmComplex.h"

#include "fractals/fractalwidgets_ui.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QFrame>
#include <QHideEvent>
#include <QShowEvent>
#include <cstdlib>

frmComplex::frmComplex()
{
    setWindowTitle("Mandelbrot Set");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    SetOuterSizeTwips(9180, 6975);
    setFont(VbFont("Verdana", 9.75, true));

    lblTitle_ = MakeLabel(this, "The Mandelbrot Set", 240, 60, 6000, 300, vbBlue, Qt::AlignHCenter | Qt::AlignTop);
    picComplex_ = new Canvas(this);
    picComplex_->setGeometry(PxRect(240, 420, 6000, 6000));
    picComplex_->SetScale(Canvas::Scale::Pixels);
    picComplex_->SetBackColor(vbWhite);
    for (int i = 0; i < 4; ++i)
        lineBorder_[i] = MakeLine(this, vbBlack);
    const QRect pic = picComplex_->geometry();
    // The border sits one pixel outside the picture on every side, because right() and bottom()
    // are the last pixels inside it.
    PlaceLine(lineBorder_[0], pic.left() - 1, pic.top() - 1, pic.right() + 1, pic.top() - 1);
    PlaceLine(lineBorder_[1], pic.left() - 1, pic.top() - 1, pic.left() - 1, pic.bottom() + 1);
    PlaceLine(lineBorder_[2], pic.right() + 1, pic.top() - 1, pic.right() + 1, pic.bottom() + 1);
    PlaceLine(lineBorder_[3], pic.left() - 1, pic.bottom() + 1, pic.right() + 1, pic.bottom() + 1);
    for (int i = 0; i < 4; ++i) {
        // The selector lines are children of the canvas, so they are placed in canvas pixels, the
        // same units the mouse handlers receive.
        lineSelector_[i] = MakeLine(picComplex_, vbLightGrey);
        lineSelector_[i]->hide();
    }

    lblCenter_ = MakeLabel(this, "", 6480, 600, 2520, 1020, vbRed);
    lblCenter_->setWordWrap(true);
    lblSideLength_ = MakeLabel(this, "", 6480, 1740, 2460, 720, vbRed);
    lblSideLength_->setWordWrap(true);
    lblDepth_ = MakeLabel(this, "Depth:", 6480, 2700, 900, 330, vbMagenta, Qt::AlignLeft | Qt::AlignVCenter);
    txtDepth_ = new QLineEdit("50", this);
    txtDepth_->setMaxLength(6);
    txtDepth_->setGeometry(PxRect(7440, 2700, 1200, 330));
    QPalette pal = txtDepth_->palette();
    pal.setColor(QPalette::Text, VbColor(vbMagenta));
    txtDepth_->setPalette(pal);
    btnZoomOut_ = new QPushButton("Zoom Out 2x", this);
    btnZoomOut_->setGeometry(PxRect(6480, 3480, 2160, 450));
    btnOriginal_ = new QPushButton("Original Image", this);
    btnOriginal_->setGeometry(PxRect(6480, 4080, 2160, 450));

    // While a selection is in progress, this timer re-raises the selector lines every 50 ms so
    // they stay above the canvas.
    tmrRefreshSelect_.setInterval(50);
    connect(&tmrRefreshSelect_, &StepTimer::timeout, this, &frmComplex::RefreshSelectors);
    // A zero interval fires whenever the event queue is empty, which keeps the fill going without
    // blocking input.
    tmrFill_.setInterval(0);
    connect(&tmrFill_, &StepTimer::timeout, this, &frmComplex::OnFillTick);

    picComplex_->onMouseDown = [this](int b, double x, double y) { OnMouseDown(b, x, y); };
    picComplex_->onMouseMove = [this](int b, double x, double y) { OnMouseMove(b, x, y); };
    picComplex_->onMouseUp = [this](int b, double x, double y) { OnMouseUp(b, x, y); };
    connect(txtDepth_, &QLineEdit::textChanged, this, &frmComplex::OnDepthChanged);
    connect(btnZoomOut_, &QPushButton::clicked, this, [this] {
        MandelView v = fill_.View();
        ZoomOut(v);
        ClearAndShow(v);
    });
    connect(btnOriginal_, &QPushButton::clicked, this, [this] { ClearAndShow(MandelView{}); });
}

void frmComplex::SetUpForm()
{
    picComplex_->Cls();
    fill_.SetView(MandelView{});
    for (QFrame *line : lineSelector_)
        line->hide();
    ClearPixelCache();
    selecting_ = false;
    tmrRefreshSelect_.stop();
    CentreOnScreen();
    // The window must be shown before GraphMandelbrotSet, because StartFill does nothing while the
    // window is not shown.
    ShowModeless();
    GraphMandelbrotSet();
}

void frmComplex::GraphMandelbrotSet()
{
    // The depth is set before ShowViewInfo so that the depth box displays the new value.
    fill_.SetDepth(100);
    ShowViewInfo();
    fill_.ResetOrder();
    fill_.MarkChanged();
    StartFill();
}

void frmComplex::ShowViewInfo()
{
    // A centre too long for one line breaks after "Center:", not inside
    // the number.
    QString center = CenterText(fill_.View());
    if (lblCenter_->fontMetrics().horizontalAdvance(center) > lblCenter_->width() && center.startsWith("Center: "))
        center = "Center:\n" + center.mid(8);
    lblCenter_->setText(center);
    lblSideLength_->setText(SideLengthText(fill_.View()));
    txtDepth_->setText(QString::number(fill_.Depth()));
}

void frmComplex::ClearPixelCache() { fill_.ClearPixelCache(); }

void frmComplex::PauseFill(bool paused)
{
    paused_ = paused;
    if (paused)
        tmrFill_.stop();
    else
        StartFill();
}

void frmComplex::StartFill()
{
    // The isActive check stops a running timer from being restarted. Unpausing, showing the window
    // or changing the depth only resumes the loop when work remains.
    if (!paused_ && IsShown() && !fill_.Complete() && !tmrFill_.isActive())
        tmrFill_.start();
}

int frmComplex::ComputeSteps(int steps)
{
    // The image must be sized before SetCanvasPixel writes into it. A repaint is requested only if
    // at least one step was done.
    picComplex_->EnsureImageSize();
    Canvas &canvas = *picComplex_;
    const int done = fill_.Advance(steps, [&canvas](int a, int b, std::uint32_t c) { SetCanvasPixel(canvas, a, b, c); });
    if (done)
        picComplex_->ImageChanged();
    return done;
}

void frmComplex::OnFillTick()
{
    // One slice of the endless loop: pixels in the visiting order for a few
    // milliseconds, then the events run (clicks, the depth box, the selector
    // timer) and change what the next pixels use.
    if (!IsShown()) {
        tmrFill_.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Whole batches run until the elapsed time reaches the slice length, so one slice can go past
    // 6 ms by up to one batch.
    while (!fill_.Complete() && clock.elapsed() < SliceMilliseconds)
        ComputeSteps(MandelbrotFill::Batch);
    if (fill_.Complete())
        tmrFill_.stop(); // a further pass would paint the same colours
}

void frmComplex::ClearAndShow(const MandelView &view)
{
    picComplex_->Cls();
    // The cached colours belong to the old view, so they are cleared before the new view is set.
    ClearPixelCache();
    fill_.SetView(view);
    ShowViewInfo();
    StartFill();
}

void frmComplex::RefreshSelectors()
{
    for (QFrame *line : lineSelector_) {
        line->raise();
        line->update();
    }
}

void frmComplex::RedrawRing(int p)
{
    picComplex_->EnsureImageSize();
    for (const auto &[x, y] : RingPixels(centerX_, centerY_, p))
        SetCanvasPixel(*picComplex_, x, y, fill_.Cached(x, y));
    picComplex_->ImageChanged();
}

void frmComplex::OnMouseDown(int, double x, double y)
{
    centerX_ = RoundPixel(x);
    centerY_ = RoundPixel(y);
    // The square starts as a single point at the press position. Its largest half size is fixed
    // now and caps every later move.
    halfSize_ = 0;
    for (QFrame *line : lineSelector_) {
        PlaceLine(line, centerX_, centerY_, centerX_, centerY_);
        line->show();
    }
    largestHalfSize_ = LargestHalfSize(x, y);
    selecting_ = true;
    tmrRefreshSelect_.start();
}

void frmComplex::OnMouseMove(int, double x, double y)
{
    if (!selecting_)
        return;
    // If a move arrives while one is still being handled, it is dropped.
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    // The half size is the larger of the two axis distances from the centre. With the centre at
    // (100,100) and the mouse at (130,90), h is 30, then capped at largestHalfSize_.
    int h = std::max(std::abs(centerX_ - RoundPixel(x)), std::abs(centerY_ - RoundPixel(y)));
    h = std::min(h, largestHalfSize_);
    const int h0 = halfSize_;
    if (h == h0)
        return;
    halfSize_ = h;
    const int l = centerX_ - h, t = centerY_ - h, r = centerX_ + h, b = centerY_ + h;
    PlaceLine(lineSelector_[0], l, t, r, t);
    PlaceLine(lineSelector_[1], l, t, l, b);
    PlaceLine(lineSelector_[2], r, t, r, b);
    PlaceLine(lineSelector_[3], l, b, r, b);
    RefreshSelectors();
    // Only the rings between the old and new sizes are redrawn. Shrinking from 13 to 10 redraws
    // rings 13, 12 and 11; growing from 10 to 13 redraws rings 10, 11 and 12.
    if (h < h0) {
        for (int p = h0; p > h; --p)
            RedrawRing(p);
    } else {
        for (int p = h0; p < h; ++p)
            RedrawRing(p);
    }
}

void frmComplex::OnMouseUp(int, double, double)
{
    // Only the release that ends a selection zooms: a second button let go
    // afterwards has no square of its own.
    if (!selecting_)
        return;
    for (QFrame *line : lineSelector_)
        line->hide();
    selecting_ = false;
    tmrRefreshSelect_.stop();
    MandelView v = fill_.View();
    ZoomToSquare(v, centerX_, centerY_, halfSize_);
    ClearAndShow(v);
}

void frmComplex::OnDepthChanged(const QString &text)
{
    // The current depth is passed as the fallback for text that does not parse, and the loop
    // restarts only when SetDepth returns true.
    if (fill_.SetDepth(DepthFromText(text, fill_.Depth())))
        StartFill();
}

void frmComplex::hideEvent(QHideEvent *e)
{
    // Closed or minimised: nothing to show, so nothing to compute. A
    // minimised window picks up again when it is restored (showEvent).
    tmrFill_.stop();
    // A spontaneous hide, such as minimising, keeps the selection. A hide made by the program also
    // cancels the selection and its timer.
    if (!e->spontaneous()) {
        tmrRefreshSelect_.stop();
        selecting_ = false;
    }
    ActivityWindow::hideEvent(e);
}

void frmComplex::showEvent(QShowEvent *e)
{
    ActivityWindow::showEvent(e);
    // Once the base handler has run, the loop resumes if the picture is not yet complete.
    StartFill();
}

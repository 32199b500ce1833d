/*
 * Draws the logistic map's bifurcation diagram in a picture box and zooms in on a rectangle
 * dragged over it. The constructor lays out the picture, its border, the range labels and a hidden
 * selection box, then routes the canvas's mouse callbacks to the three handlers. Any press other
 * than a right one stores the press point in pressX_ and pressY_ and sets pressed_. Moves stretch
 * the box, and the release passes both points to ZoomLogistic. DrawBifurcation always redraws from
 * ranges_, and a right click or Esc returns ranges_ to the whole diagram.
 */
#include "fractals/frmLogistic.h"

#include "fractals/fractalwidgets_ui.h"
#include "fractals/modFractal.h"
#include "platform/color_ui.h"
#include "platform/random.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

frmLogistic::frmLogistic()
{
    setWindowTitle("Logistic Function");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    SetOuterSizeTwips(9315, 7515);
    // The picture's place and size in twips; every label below is placed relative to these four
    // values.
    const double left = 1200, top = 240, w = 7500, h = 6015;
    picLogistic_ = new Canvas(this);
    picLogistic_->setGeometry(PxRect(left, top, w, h));
    picLogistic_->SetScale(Canvas::Scale::Pixels);
    picLogistic_->SetBackColor(vbWhite);
    // Each border line sits one pixel outside the picture's geometry, so it frames the picture
    // without covering any of its pixels.
    const QRect pic = picLogistic_->geometry();
    QFrame *border[4];
    for (auto &line : border)
        line = MakeLine(this, vbBlack);
    PlaceLine(border[0], pic.left() - 1, pic.top() - 1, pic.right() + 1, pic.top() - 1);
    PlaceLine(border[1], pic.left() - 1, pic.top() - 1, pic.left() - 1, pic.bottom() + 1);
    PlaceLine(border[2], pic.right() + 1, pic.top() - 1, pic.right() + 1, pic.bottom() + 1);
    PlaceLine(border[3], pic.left() - 1, pic.bottom() + 1, pic.right() + 1, pic.bottom() + 1);
    // Rows count down from xMax, so the xMax label is aligned to the picture's top and the xMin
    // label to its bottom.
    lblXMax_ = MakeLabel(this, "1", 0, top, left - 90, 300, vbBlue, Qt::AlignRight | Qt::AlignTop);
    lblXMin_ = MakeLabel(this, "0", 0, top + h - 300, left - 90, 300, vbBlue, Qt::AlignRight | Qt::AlignBottom);
    lblRMin_ = MakeLabel(this, "0", left, top + h + 60, 2400, 300, vbBlue);
    lblRMax_ = MakeLabel(this, "4", left + w - 2400, top + h + 60, 2400, 300, vbBlue, Qt::AlignRight | Qt::AlignTop);
    lblSelected_ = MakeLabel(this, "", left + w / 2 - 2400, top + h + 420, 4800, 300, vbRed, Qt::AlignHCenter | Qt::AlignTop);

    // As a child of the picture, the box shares the coordinates the mouse callbacks report; being
    // transparent to the mouse keeps moves and releases going to the canvas.
    selection_ = new QWidget(picLogistic_);
    selection_->setAttribute(Qt::WA_TransparentForMouseEvents);
    selection_->setStyleSheet("border: 1px solid #808080; background: transparent;");
    selection_->setAttribute(Qt::WA_StyledBackground);
    selection_->hide();

    picLogistic_->onMouseDown = [this](int b, double x, double y) { OnMouseDown(b, x, y); };
    picLogistic_->onMouseMove = [this](int b, double x, double y) { OnMouseMove(b, x, y); };
    picLogistic_->onMouseUp = [this](int b, double x, double y) { OnMouseUp(b, x, y); };
}

void frmLogistic::SetUpForm()
{
    picLogistic_->Cls();
    // Each opening from the menu starts again from the whole diagram and with no drag in progress.
    ranges_ = LogisticRanges{};
    pressed_ = false;
    selection_->hide();
    CentreOnScreen();
    ShowModeless();
    repaint();
    DrawBifurcation();
}

// Each column p from 0 to LogisticColumns gets its own random start value from Rnd(), and every
// row it yields is plotted in magenta.
void frmLogistic::DrawBifurcation()
{
    picLogistic_->Cls();
    lblXMin_->setText(DoubleText(ranges_.xMin));
    lblXMax_->setText(DoubleText(ranges_.xMax));
    lblRMin_->setText(DoubleText(ranges_.rMin));
    lblRMax_->setText(DoubleText(ranges_.rMax));
    Canvas &canvas = *picLogistic_;
    canvas.EnsureImageSize();
    // Column 500 and the rows past the picture's last one fall outside and are dropped.
    for (int p = 0; p <= LogisticColumns; ++p)
        for (float q : BifurcationRows(ranges_, p, Rnd()))
            SetCanvasPixel(canvas, p, static_cast<int>(std::floor(q)), vbMagenta);
    canvas.ImageChanged();
    // Counts completed redraws, so a caller can tell whether a zoom or reset actually redrew.
    ++drawings_;
}

void frmLogistic::OnMouseDown(int button, double x, double y)
{
    // A right press cancels any drag and shows the whole diagram again.
    if (button == Qt::RightButton) {
        pressed_ = false;
        selection_->hide();
        ShowOriginalRanges();
        return;
    }
    pressX_ = static_cast<float>(x);
    pressY_ = static_cast<float>(y);
    pressed_ = true;
    // The box starts as a single pixel at the press point and grows as the mouse moves.
    selection_->setGeometry(int(x), int(y), 1, 1);
    selection_->show();
}

void frmLogistic::OnMouseMove(int, double x, double y)
{
    // The label follows the cursor whether or not a drag is in progress.
    lblSelected_->setText(LogisticPointText(ranges_, x, y));
    if (pressed_) {
        const QRect pic = picLogistic_->rect();
        // Only the moving corner is clamped to the picture. normalized() then orders the corners:
        // a press at (100, 50) dragged to (40, 200) gives a box from (40, 50) to (100, 200).
        const QPoint corner(std::clamp(int(x), 0, pic.width() - 1), std::clamp(int(y), 0, pic.height() - 1));
        selection_->setGeometry(QRect(QPoint(int(pressX_), int(pressY_)), corner).normalized());
    }
}

void frmLogistic::OnMouseUp(int button, double x, double y)
{
    // Each press zooms once: a second button let go later brings no new rectangle.
    if (!pressed_ || button == Qt::RightButton)
        return;
    pressed_ = false;
    selection_->hide();
    // The release point is passed unclamped. When ZoomLogistic refuses, the ranges stay as they
    // are and nothing is redrawn, though the box is already hidden.
    if (ZoomLogistic(ranges_, pressX_, pressY_, x, y))
        DrawBifurcation();
}

void frmLogistic::ShowOriginalRanges()
{
    const LogisticRanges whole;
    // The fields are compared one by one, so a reset while the whole diagram already shows neither
    // redraws nor counts a drawing.
    if (ranges_.xMin == whole.xMin && ranges_.xMax == whole.xMax && ranges_.rMin == whole.rMin &&
        ranges_.rMax == whole.rMax)
        return;
    ranges_ = whole;
    DrawBifurcation();
}

void frmLogistic::keyPressEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Escape) {
        ActivityWindow::keyPressEvent(e);
        return;
    }
    // During a drag, Esc only cancels the drag; a second Esc then returns to the whole diagram.
    if (pressed_) {
        pressed_ = false;
        selection_->hide();
        return;
    }
    ShowOriginalRanges();
}

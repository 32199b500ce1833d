/*
 * Plays a list of slides full screen. NewShow clears the list, AddSlide appends a picture path and
 * its caption to parallel lists, and StartShow covers the screen and shows the first slide.
 * ShowSlide works out the caption height for the window width, fits the picture into the space
 * left and scales it, and paintEvent draws both on black. Stepping past either end closes the
 * window.
 */
#include "tools/frmShowSlides.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/slidepictures_ui.h"
#include "tools/slideshow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

frmShowSlides::frmShowSlides() : KioskWindow(0x000000)
{
    setWindowTitle("Slide Show");
    setCursor(Qt::ArrowCursor);
}

QFont frmShowSlides::CaptionFont() const { return VbFont("Verdana", 24, true); }

void frmShowSlides::NewShow()
{
    pictures_.clear();
    captions_.clear();
    current_ = -1;
}

void frmShowSlides::AddSlide(const QString &picture, const QString &caption)
{
    pictures_ << picture;
    captions_ << caption;
}

void frmShowSlides::StartShow()
{
    CoverScreen();
    show();
    raise();
    activateWindow();
    setFocus();
    // With no slides, ShowSlide(0) is out of range and closes the window at once.
    ShowSlide(0);
}

void frmShowSlides::ShowSlide(int index)
{
    if (index < 0 || index >= Count()) {
        close();
        return;
    }
    current_ = index;
    const double ww = Tw(width()), wh = Tw(height());
    const QString caption = captions_[index];
    const QFontMetrics metrics(CaptionFont());
    const double captionHeight =
        CaptionHeight(caption, ww, [&metrics](const QString &line) { return Tw(metrics.horizontalAdvance(line)); });
    captionRect_ = PxRect(0, wh - captionHeight, ww, captionHeight);
    const QSize natural = SlidePictureSize(pictures_[index]);
    if (natural.isEmpty()) {
        // A picture that will not load: the caption on black.
        image_ = QImage();
        pictureRect_ = QRect();
    } else {
        const TwipsRect fit = FitPlayer(ww, wh, natural.width(), natural.height(), captionHeight);
        pictureRect_ = PxRect(fit.left, fit.top, fit.width, fit.height);
        // The picture is scaled once to the fitted size, so paintEvent draws it without further
        // scaling.
        image_ = SlidePicture(pictures_[index], pictureRect_.size());
    }
    update();
}

void frmShowSlides::resizeEvent(QResizeEvent *e)
{
    KioskWindow::resizeEvent(e);
    // A new window size changes both the caption wrap and the picture fit, so the current slide is
    // laid out again.
    if (current_ >= 0 && current_ < Count())
        ShowSlide(current_);
}

void frmShowSlides::Next() { ShowSlide(current_ + 1); }
void frmShowSlides::Previous() { ShowSlide(current_ - 1); }

void frmShowSlides::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (current_ < 0 || current_ >= Count())
        return;
    if (!image_.isNull())
        p.drawImage(pictureRect_, image_);
    if (!captionRect_.isEmpty()) {
        p.setFont(CaptionFont());
        p.setPen(Qt::white);
        p.drawText(captionRect_, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, captions_[current_]);
    }
}

void frmShowSlides::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Up:
        Previous();
        break;
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
        Next();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        KioskWindow::keyPressEvent(e);
    }
}

// Any mouse button advances to the next slide.
void frmShowSlides::mousePressEvent(QMouseEvent *) { Next(); }

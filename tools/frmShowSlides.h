#pragma once
// The slide show player: a black kiosk window over the menu's screen, one
// picture at a time with its caption below; keys and clicks step through and
// past either end close it.
#include "platform/kioskwindow_ui.h"

#include <QImage>
#include <QStringList>

class frmShowSlides : public KioskWindow
{
    Q_OBJECT
public:
    frmShowSlides();
    void NewShow();
    void AddSlide(const QString &picture, const QString &caption);
    void StartShow();

    // For tests.
    int Current() const { return current_; }
    int Count() const { return int(pictures_.size()); }
    // Where the picture and the caption go on this window, in pixels.
    QRect PictureRect() const { return pictureRect_; }
    QRect CaptionRect() const { return captionRect_; }
    void Next();
    void Previous();

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void ShowSlide(int index);
    QFont CaptionFont() const;

    QStringList pictures_, captions_;
    int current_ = -1;
    QImage image_;
    QRect pictureRect_, captionRect_;
};

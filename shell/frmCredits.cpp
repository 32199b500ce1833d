/*
 * Runs the credits window, where each section heading changes in place while its names slide in
 * from the right, pushing the previous name off to the left. Two name labels take turns, and
 * ShowName moves one step at a time and pumps events, so closing the window or calling ShowCredits
 * again can break into the loop. A 50 ms timer cycles the header colour while the loop runs.
 */
#include "shell/frmCredits.h"

#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "shell/credits.h"
#include "shell/startup.h"

#include <QCoreApplication>

frmCredits::frmCredits()
{
    setWindowTitle("Credits");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    SetBackColor(vbWhite);
    SetOuterSizeTwips(5010, 2670);
    lblHeader_ = new QLabel(this);
    lblHeader_->setFont(VbFont("Verdana", 15.75, true));
    lblHeader_->setAlignment(Qt::AlignCenter);
    lblHeader_->setGeometry(PxRect(0, 120, 4890, 480));
    for (int i = 0; i < 2; ++i) {
        lblName_[i] = new QLabel(this);
        lblName_[i]->setFont(VbFont("MS Sans Serif", 13.5, true));
        lblName_[i]->setAlignment(Qt::AlignCenter);
        lblName_[i]->setGeometry(PxRect(0, 840, 5100, 420));
        lblName_[i]->hide();
    }
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(1800, 1560, 1215, 420));
    btnClose_->setDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
    tmrColor_.setInterval(50);
    connect(&tmrColor_, &StepTimer::timeout, this, [this] {
        // Steps of 2 modulo 256 bring the colour round every 128 ticks, about 6.4 seconds.
        colorIndex_ = (colorIndex_ + 2) % 256;
        SetWidgetColor(lblHeader_, RainbowPalette[colorIndex_]);
    });
}

void frmCredits::ShowName(const QString &name)
{
    QLabel *cur = lblName_[inUse_];
    QLabel *other = lblName_[1 - inUse_];
    cur->setText(name);
    SetWidgetColor(cur, RainbowPalette[(colorIndex_ + 128) % 256]);
    cur->show();
    // 341 steps of 15 twips take the new name from 5100 to 0 while the old one moves from 0 to
    // -5100, off the left edge.
    for (int x = 5100; x >= 0; x -= 15) {
        cur->move(Px(x), cur->y());
        other->move(Px(x - 5100), other->y());
        ShortDelay();
        QCoreApplication::processEvents();
        // An interrupted slide returns before the name is counted or the labels are swapped.
        if (!IsShown() || restart_)
            return;
    }
    ++namesShown_;
    WaitSeconds(0.8);
    if (IsShown())
        inUse_ = 1 - inUse_;
}

void frmCredits::ShowCredits()
{
    colorIndex_ = 0;
    lblName_[1]->move(lblName_[1]->x(), lblName_[0]->y());
    inUse_ = 0;
    namesShown_ = 0;
    CentreOnScreen();
    ShowModeless();
    tmrColor_.start();
    // ShowName pumps events, so this call can arrive from inside the running loop; it only flags a
    // restart and leaves the outer call to start over.
    if (running_) {
        // Launched again while the loop runs: it starts over from the first name.
        restart_ = true;
        return;
    }
    running_ = true;
    while (IsShown()) {
        restart_ = false;
        for (const CreditSection &section : CreditsList()) {
            lblHeader_->setText(section.heading);
            for (const QString &name : section.names) {
                ShowName(name);
                if (!IsShown() || restart_)
                    break;
            }
            if (!IsShown() || restart_)
                break;
        }
    }
    tmrColor_.stop();
    running_ = false;
}

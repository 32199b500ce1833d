#pragma once
// The pentagram fractal: up to six levels of stars on stars, with a choice of
// style, colour and a delay between stars.
#include "platform/steptimer.h"
#include "fractals/pentagram.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>

class frmPentagram : public ActivityWindow
{
    Q_OBJECT
public:
    frmPentagram();

    // From the menu: Interlocking, one level, red, no delay; shows and draws.
    void SetOptions();
    // Draws the main star and starts the levels below it.
    void DrawFractal();
    void DrawPentagram(float x, float y, float radius, std::uint32_t color);

    // For tests.
    Canvas &Picture() { return *picPentagram_; }
    const PentagramSettings &Settings() const { return settings_; }
    QRadioButton &StyleOption(int i) { return i == 0 ? *optInterlocking_ : *optDetached_; }
    QRadioButton &LevelsOption(int i) { return *optLevels_[i]; }
    QRadioButton &ColorOption(int i) { return *optColor_[i]; }
    QRadioButton &DelayOption(int i) { return *optDelay_[i]; }
    QPushButton &RedrawButton() { return *btnRedraw_; }
    // Stars drawn by the current drawing, and whether it is still going.
    int StarsDrawn() const { return starsDrawn_; }
    bool Drawing() const { return tmrDraw_.isActive(); }
    // Draws up to `count` more stars of the drawing in progress (what a
    // timer tick does); returns how many it drew.
    int DrawStars(int count);
    int Generation() const { return generation_; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void Redraw();
    void OnDrawTick();
    int DelayInterval() const;

    Canvas *picPentagram_;
    QRadioButton *optInterlocking_, *optDetached_;
    std::array<QRadioButton *, 6> optLevels_{};
    std::array<QRadioButton *, 5> optColor_{};
    std::array<QRadioButton *, 5> optDelay_{};
    QPushButton *btnRedraw_;
    StepTimer tmrDraw_;
    PentagramSettings settings_;
    int generation_ = 0;
    int level_ = 2, index_ = 0;
    int starsDrawn_ = 0;
};

/*
 * Draws the pentagram fractal one star at a time on a canvas. The radio buttons edit settings_
 * and, except for the delay options, start a fresh drawing through Redraw. DrawFractal draws the
 * main star at once and starts tmrDraw_. Each tick then runs DrawStars, which walks level_ and
 * index_ through StarOnLevel until the chosen number of levels is done. generation_ grows with
 * every new start or close, which lets a Redraw paused in its wait see that a later start has
 * replaced it.
 */
#include "fractals/frmPentagram.h"

#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QHideEvent>
#include <cmath>

namespace {
// Indexed like the colour captions in the constructor. The last entry, RandomColorMarker, makes
// DrawPentagram pick a new colour for each star; DelayValues holds seconds, indexed like the delay
// captions.
constexpr std::uint32_t ColorValues[5] = {0x0000FF, 0x008000, 0xFF0000, 0x000000, RandomColorMarker};
constexpr float DelayValues[5] = {0, 0.1f, 0.2f, 0.5f, 1};

// Every group sits in the same column at 9180 twips, just right of the 9000-twip-wide picture;
// only the top and height differ.
QGroupBox *MakeGroup(QWidget *parent, const QString &title, double top, double height)
{
    auto *group = new QGroupBox(title, parent);
    group->setGeometry(PxRect(9180, top, 2025, height));
    return group;
}

QRadioButton *MakeOption(QGroupBox *group, const QString &caption, int row)
{
    auto *option = new QRadioButton(caption, group);
    // Rows are 270 twips apart, starting 300 twips below the group's top so the first one clears
    // the title.
    option->setGeometry(PxRect(120, 300 + row * 270, 1850, 270));
    return option;
}
} // namespace

frmPentagram::frmPentagram()
{
    setWindowTitle("Pentagram Fractal");
    // The whole picture shows: the client area holds the 9000 by 8400 picture.
    SetClientSizeTwips(11325, 8400, false);
    picPentagram_ = new Canvas(this);
    picPentagram_->setGeometry(PxRect(0, 0, 9000, 8400));
    picPentagram_->SetBackColor(vbWhite);

    QGroupBox *grpStyle = MakeGroup(this, "Style:", 60, 900);
    optInterlocking_ = MakeOption(grpStyle, "Interlocking", 0);
    optDetached_ = MakeOption(grpStyle, "Detached", 1);
    QGroupBox *grpLevels = MakeGroup(this, "Number of Levels:", 1020, 2040);
    for (int i = 0; i < 6; ++i)
        optLevels_[i] = MakeOption(grpLevels, QString::number(i + 1), i);
    QGroupBox *grpColor = MakeGroup(this, "Color:", 3120, 1740);
    const char *colors[5] = {"Red", "Green", "Blue", "Black", "Random"};
    for (int i = 0; i < 5; ++i)
        optColor_[i] = MakeOption(grpColor, colors[i], i);
    QGroupBox *grpDelay = MakeGroup(this, "Delay:", 4920, 1740);
    const char *delays[5] = {"None", "0.1 seconds", "0.2 seconds", "0.5 seconds", "1 second"};
    for (int i = 0; i < 5; ++i)
        optDelay_[i] = MakeOption(grpDelay, delays[i], i);
    btnRedraw_ = new QPushButton("Redraw", this);
    btnRedraw_->setGeometry(PxRect(9180, 6840, 2025, 450));

    // The style is stored before SetStyleRatios runs, so the ratios match the new style before the
    // redraw uses them.
    connect(optInterlocking_, &QRadioButton::clicked, this, [this] {
        settings_.style = 0;
        SetStyleRatios(settings_);
        Redraw();
    });
    connect(optDetached_, &QRadioButton::clicked, this, [this] {
        settings_.style = 1;
        SetStyleRatios(settings_);
        Redraw();
    });
    for (int i = 0; i < 6; ++i)
        connect(optLevels_[i], &QRadioButton::clicked, this, [this, i] {
            settings_.levels = static_cast<std::int16_t>(i + 1);
            Redraw();
        });
    for (int i = 0; i < 5; ++i)
        connect(optColor_[i], &QRadioButton::clicked, this, [this, i] {
            settings_.color = ColorValues[i];
            Redraw();
        });
    for (int i = 0; i < 5; ++i)
        connect(optDelay_[i], &QRadioButton::clicked, this, [this, i] {
            // A delay choice never restarts the drawing. A running timer takes the new interval at
            // once; otherwise the next DrawFractal reads it through DelayInterval.
            settings_.delay = DelayValues[i];
            if (tmrDraw_.isActive())
                tmrDraw_.setInterval(DelayInterval());
        });
    connect(btnRedraw_, &QPushButton::clicked, this, &frmPentagram::Redraw);
    connect(&tmrDraw_, &StepTimer::timeout, this, &frmPentagram::OnDrawTick);
}

void frmPentagram::SetOptions()
{
    settings_ = PentagramSettings{};
    SetStyleRatios(settings_);
    optInterlocking_->setChecked(true);
    optLevels_[0]->setChecked(true);
    optColor_[0]->setChecked(true);
    optDelay_[0]->setChecked(true);
    // Bumping the generation makes any Redraw still waiting in WaitSeconds give up instead of
    // clearing this fresh drawing.
    ++generation_;
    tmrDraw_.stop();
    if (!isVisible())
        CentreOnScreen(); // like every other window; an open one stays where the user put it
    ShowModeless();
    repaint();
    picPentagram_->Cls();
    DrawFractal();
}

int frmPentagram::DelayInterval() const
{
    // Converts the delay to whole milliseconds: with a WaitScale() of 1, a delay of 0.2 seconds
    // gives 200.
    return static_cast<int>(std::lround(settings_.delay * WaitScale() * 1000.0));
}

void frmPentagram::Redraw()
{
    // A new drawing replaces the one in progress: the old one's timer stops
    // here and never resumes. The short pause lets a click that follows at
    // once take over instead.
    const int mine = ++generation_;
    tmrDraw_.stop();
    WaitSeconds(settings_.delay + 0.1);
    // The check also stops a drawing from starting if the window was closed during the wait.
    if (mine != generation_ || !IsShown())
        return;
    picPentagram_->Cls();
    DrawFractal();
}

void frmPentagram::DrawFractal()
{
    // The main star is level 1 and counts as the first star drawn. The timer starts at level 2,
    // index 0, and a one-level drawing never starts it.
    starsDrawn_ = 0;
    DrawPentagram(MainStar.x, MainStar.y, MainStar.radius, settings_.color);
    level_ = 2;
    index_ = 0;
    if (settings_.levels >= 2) {
        tmrDraw_.setInterval(DelayInterval());
        tmrDraw_.start();
    }
}

void frmPentagram::OnDrawTick()
{
    // One star after each delay; with no delay, as many stars as a few
    // milliseconds allow before events run again.
    QElapsedTimer clock;
    clock.start();
    do {
        // Zero means nothing was left to draw and DrawStars has already stopped the timer, so the
        // tick ends.
        if (DrawStars(1) == 0)
            return;
    } while (settings_.delay == 0 && clock.elapsed() < 8);
}

int frmPentagram::DrawStars(int count)
{
    int drawn = 0;
    while (drawn < count) {
        // A hidden window or a finished last level stops the timer, so no further tick draws.
        if (!IsShown() || level_ > settings_.levels) {
            tmrDraw_.stop();
            break;
        }
        const Star star = StarOnLevel(level_, index_, settings_);
        DrawPentagram(star.x, star.y, star.radius, settings_.color);
        ++drawn;
        // After a level's last star, the walk moves on to the first star of the next level.
        if (++index_ >= StarsOnLevel(level_)) {
            ++level_;
            index_ = 0;
        }
    }
    // The timer stops as soon as the final star is drawn, not on a later tick, so Drawing() turns
    // false right away.
    if (level_ > settings_.levels)
        tmrDraw_.stop();
    return drawn;
}

void frmPentagram::DrawPentagram(float x, float y, float radius, std::uint32_t color)
{
    if (color == RandomColorMarker)
        color = ColorFromHSI(static_cast<float>(Rnd()), 1, 0.3f);
    const auto v = PentagramVertices(x, y, radius);
    const QColor c = VbColor(color);
    picPentagram_->Draw([&](QPainter &p) {
        QPen pen(c);
        // A cosmetic pen keeps its width in device pixels whatever transform the painter applies.
        pen.setCosmetic(true);
        p.setPen(pen);
        // PentagramLines pairs indices into the vertex list, one pair per stroke of the star.
        for (const auto &[from, to] : PentagramLines)
            p.drawLine(QPointF(v[from].first, v[from].second), QPointF(v[to].first, v[to].second));
    });
    ++starsDrawn_;
}

void frmPentagram::hideEvent(QHideEvent *e)
{
    // Closing ends the drawing; minimising (a hide by the window system)
    // lets it go on, so the restored window shows the whole fractal.
    if (!e->spontaneous()) {
        // A close also cancels a Redraw waiting in its pause, because the generation it holds no
        // longer matches.
        ++generation_;
        tmrDraw_.stop();
    }
    ActivityWindow::hideEvent(e);
}

/*
 * Implements what the kids' windows share. A run counter is compared by Pause after each wait.
 * Labels ignore the mouse, there are conversions between widget pixels and twips, and there is the
 * smiley glyph. Hiding the window starts a new run, so a loop waiting in Pause gets false and
 * stops.
 */
#include "kids/kidswindow_ui.h"

#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/units.h"

#include <QFontMetricsF>

KidsWindow::KidsWindow() : KioskWindow(0xFFFFFF) {}

bool KidsWindow::Pause(double seconds)
{
    // The run number is taken before waiting, so a NewRun during the wait makes Current fail.
    const int run = run_;
    WaitSeconds(seconds);
    return Current(run);
}

QLabel *KidsWindow::MakeLabel(const QFont &font, unsigned color)
{
    auto *label = new QLabel(this);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetLabelColor(label, color);
    // Labels start hidden; callers show them when needed.
    label->hide();
    return label;
}

void KidsWindow::SetLabelColor(QLabel *label, unsigned color)
{
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(VbColor(color).name()));
}

// Takes top before left, while move takes x then y; Px turns twips into pixels and Tw turns pixels
// back into twips.
void KidsWindow::PlaceTwips(QWidget *w, double top, double left) { w->move(Px(left), Px(top)); }
double KidsWindow::TopTwips(const QWidget *w) { return Tw(w->y()); }
double KidsWindow::LeftTwips(const QWidget *w) { return Tw(w->x()); }
double KidsWindow::WidthTwips(const QWidget *w) { return Tw(w->width()); }
double KidsWindow::HeightTwips(const QWidget *w) { return Tw(w->height()); }

QString KidsWindow::SmileyText() { return SymbolGlyph("Wingdings", 'J'); }
QFont KidsWindow::SmileyFont(double points) { return GlyphFont(points); }

std::pair<double, double> KidsWindow::TextSizeTwips(const QFont &font, const QString &text)
{
    const QFontMetricsF m(font);
    return {Tw(m.horizontalAdvance(text)), Tw(m.height())};
}

void KidsWindow::hideEvent(QHideEvent *e)
{
    NewRun();
    KioskWindow::hideEvent(e);
}

#pragma once
// What the children's full-screen windows share: a run number that every
// wait checks (closing or launching again starts a new run, so a loop of
// the old one stops at its next wait), placing controls in twips, labels
// that let clicks through, the smiley glyph and its size.
#include "platform/kioskwindow_ui.h"

#include <QLabel>

class KidsWindow : public KioskWindow
{
    Q_OBJECT
public:
    KidsWindow();
    int Run() const { return run_; }

protected:
    // Starts a new run: loops of the previous one end at their next wait.
    void NewRun() { ++run_; }
    // Waits with events running; false when the window has closed or a new
    // run has started meanwhile.
    bool Pause(double seconds);
    bool Current(int run) const { return isVisible() && run == run_; }

    QLabel *MakeLabel(const QFont &font, unsigned color);
    static void SetLabelColor(QLabel *label, unsigned color);
    // Moves a control so its top left corner is at (top, left) twips.
    static void PlaceTwips(QWidget *w, double top, double left);
    static double TopTwips(const QWidget *w);
    static double LeftTwips(const QWidget *w);
    static double WidthTwips(const QWidget *w);
    static double HeightTwips(const QWidget *w);
    // The smiley face (a symbol-font "J") and its label font.
    static QString SmileyText();
    static QFont SmileyFont(double points);
    // Width and height in twips of a text in a font.
    static std::pair<double, double> TextSizeTwips(const QFont &font, const QString &text);

    void hideEvent(QHideEvent *e) override;

private:
    int run_ = 0;
};

#pragma once
// The bifurcation diagram of the logistic map; drag a rectangle to zoom.
#include "fractals/logistic.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"

#include <QLabel>

class frmLogistic : public ActivityWindow
{
    Q_OBJECT
public:
    frmLogistic();

    // From the menu: the full ranges, the window, and the diagram.
    void SetUpForm();
    void DrawBifurcation();

    // For tests.
    Canvas &Picture() { return *picLogistic_; }
    const LogisticRanges &Ranges() const { return ranges_; }
    QLabel &XMinLabel() { return *lblXMin_; }
    QLabel &XMaxLabel() { return *lblXMax_; }
    QLabel &RMinLabel() { return *lblRMin_; }
    QLabel &RMaxLabel() { return *lblRMax_; }
    QLabel &SelectedLabel() { return *lblSelected_; }
    int Drawings() const { return drawings_; }
    QWidget &SelectionBox() { return *selection_; }

protected:
    // Esc drops a drag, or goes back to the whole diagram.
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The whole diagram again (Esc or a right click), unless it is showing.
    void ShowOriginalRanges();
    void OnMouseDown(int button, double x, double y);
    void OnMouseMove(int button, double x, double y);
    void OnMouseUp(int button, double x, double y);

    Canvas *picLogistic_;
    QLabel *lblXMax_, *lblXMin_, *lblRMin_, *lblRMax_, *lblSelected_;
    QWidget *selection_; // the rectangle that follows a drag
    LogisticRanges ranges_;
    float pressX_ = 0, pressY_ = 0;
    bool pressed_ = false;
    int drawings_ = 0;
};

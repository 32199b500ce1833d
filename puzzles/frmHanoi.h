#pragma once
// Towers of Hanoi: click a peg to lift its top disk, another to put it down;
// the clock runs from the first click, and solved towers of two disks or
// more reach the halls of fame.
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/steptimer.h"
#include "puzzles/hanoi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

// A transparent click area over a peg; it also reports the pointer passing.
class HanoiPegArea : public QWidget
{
    Q_OBJECT
public:
    explicit HanoiPegArea(QWidget *parent);
signals:
    void clicked();
    void entered();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
};

class frmHanoi : public ActivityWindow
{
    Q_OBJECT
public:
    frmHanoi();

    // From the menu: the list 1 to 8 with 1 selected, the towers built.
    void SetUpTowers();

    // For tests.
    const HanoiTowers &Towers() const { return towers_; }
    QComboBox &NumberList() { return *cmbNumber_; }
    QPushButton &ResetButton() { return *btnReset_; }
    QLabel &TimeLabel() { return *lblTime_; }
    QLabel &Header() { return *lblHeader_; }
    HanoiPegArea &PegArea(int peg) { return *lblPeg_[peg]; }
    Canvas &Picture() { return *picTowers_; }
    bool Gliding() const { return glide_.active; }
    bool Ended() const { return ended_; }
    bool ClockRunning() const { return clockRunning_; }
    // What a click on a peg does (the click areas call it).
    void PegClicked(int peg);

protected:
    void hideEvent(QHideEvent *e) override;

private:
    struct Point { double x = 0, y = 0; };
    struct Glide {
        bool active = false;
        int disk = -1;
        std::vector<Point> stops; // from the first stop to the last, leg by leg
        int leg = 0, ticks = 0;
        Point at;
    };

    void Rebuild();
    void OnMoveTick();
    void OnPegEntered(int peg);
    void StartGlide(int disk, std::vector<Point> stops);
    void GlideEnded();
    void Finish();
    void Draw();
    void DrawDisk(double cx, double cy, int disk);
    Point SlotCentre(int peg, int slot) const;
    Point LiftedCentre(int peg) const;

    QLabel *lblHeader_, *lblNumber_, *lblTime_;
    QComboBox *cmbNumber_;
    QPushButton *btnReset_;
    Canvas *picTowers_;
    std::array<HanoiPegArea *, 3> lblPeg_{};
    StepTimer tmrSetup_, tmrMove_;
    HanoiTowers towers_;
    Glide glide_;
    int heldOver_ = -1;   // the peg a lifted disk hangs above
    int pendingClick_ = -1; // the last peg clicked during a glide
    bool clockStarted_ = false, clockRunning_ = false, ended_ = false;
    float clockStart_ = 0;
    bool finishing_ = false;
};

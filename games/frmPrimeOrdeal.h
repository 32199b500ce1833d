#pragma once
// Rediz Oradud: numbers travel along the line; primes are caught with the
// prime box, the others built from collected primes in the working area.
// The whole scene (line, collection, working area, the dragged box) is
// painted by the window itself.
#include "games/primeordeal.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <QPushButton>

class frmPrimeOrdeal : public ActivityWindow
{
    Q_OBJECT
public:
    frmPrimeOrdeal();

    // From the menu: shows the window and starts a game, then returns; the
    // line's timer runs the game. A launch while a game runs only brings
    // the window forward.
    void StartGame();
    // The same with a given sequence (tests, pictures).
    void StartWithSequence(std::vector<int> sequence);

    // The prime box dropped with its top-left corner here (twips).
    void DropPrimeBox(int left, int top);
    // A collection place clicked: its prime goes to the working area.
    void CollectionClicked(int place);
    // One tick of the line's timer.
    void Tick();

    // For tests.
    PrimeOrdealGame &Game() { return game_; }
    bool Playing() const { return playing_; }
    QPushButton &ClearButton() { return *btnClear_; }
    QLabel &ScoreLabel() { return *lblScore_; }
    QLabel &ErrorsLabel() { return *lblErrors_; }
    QLabel &WorkLabel() { return *lblWork_; }
    StepTimer &MoveTimer() { return *tmrMove_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void Glide(int prime);
    void Flash(const PrimeOrdealGame::Multiplied &m, int productLeft);
    // Ends the game in play: timers, glides and any drag stop.
    void StopPlaying();
    void FinishGame(bool closeWindow);
    void StopMotion() { ++motion_; }
    bool MotionStopped(int motion) const { return motion != motion_ || !playing_ || !IsShown() || game_.Over(); }
    void Refresh();
    int ClientWidthTwips() const;
    int CollectionPlaceAt(QPointF twips) const;

    PrimeOrdealGame game_;
    StepTimer *tmrMove_;
    QLabel *lblCapture_, *lblCollection_, *lblWork_, *lblScore_, *lblErrors_;
    QPushButton *btnClear_;
    bool playing_ = false;
    bool ticking_ = false;
    int motion_ = 0; // Clear, the end and closing stop a glide or a flash

    // The glide of a factor into the working area.
    bool gliding_ = false;
    int glideValue_ = 0;
    double glideT_ = 0;
    QPointF glideFrom_;
    // The flash of a captured number and its product.
    bool flashing_ = false;
    LineNumber flashNumber_{};
    int flashProductLeft_ = 0;
    QColor flashNumberColour_, flashProductColour_;
    // The dragged copy of the prime box (twips).
    bool dragging_ = false;
    QPointF dragOffset_, boxAt_;
};

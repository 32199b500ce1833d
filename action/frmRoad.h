#pragma once
// The Long, Windy Road: the car follows the mouse down a road that winds and
// narrows while obstacles fall and rise through it.
#include "action/road.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QImage>
#include <QLabel>
#include <array>

class frmRoad : public ActivityWindow
{
    Q_OBJECT
public:
    frmRoad();
    // From the menu: stage 1, 10 collisions allowed, score 0; the game runs
    // on the window's timer until it ends or the window closes.
    void SetUpForm();

    // For tests.
    RoadGame &Game() { return game_; }
    bool Running() const { return tmrRoad_.isActive(); }
    bool Following() const { return following_; }
    QLabel &LevelLabel() { return *lblLevel_; }
    QLabel &CollisionsLabel() { return *lblCollisions_; }
    QLabel &ScoreLabel() { return *lblScore_; }
    // Mouse at a point of the inside, in twips.
    void MouseAt(float x, float y);
    void ClickAt(float x, float y);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void OnTick();
    void ShowCounters();
    void PlaceEdgeBlocks();
    // The cats, the mouse and the Treasure, drawn once at their size.
    const QImage &PictureFor(int kind);

    RoadGame game_;
    bool following_ = true;
    QLabel *lblLevel_, *lblCollisions_, *lblScore_;
    StepTimer tmrRoad_;
    // Where each row's edge blocks are drawn: they follow the road only when
    // more than 15 twips off.
    std::array<float, RoadRows> drawnLeft_{}, drawnRight_{};
    std::array<QImage, 21> pictures_;
    QImage car_;
};

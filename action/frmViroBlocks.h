#pragma once
// Vud's Blocks' game window: one level at a time, played with the arrow keys
// and the physics timer, and the level editor of a new custom level. The
// rules live in blockboard and the level files in blocklevels; the window
// draws the squares that changed, takes the keys and waits the
// end-of-level pauses.
#include "action/blockboard.h"
#include "action/blocklevels.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

class frmViroBlocks : public ActivityWindow
{
    Q_OBJECT
public:
    frmViroBlocks();

    // Plays level LevelNumber of LevelSet (NewLevelText for the Testing set)
    // modally; returns when the level has ended, with LevelOutcome set.
    void PlayLevel();
    // The editor on NewLevelText; returns when it closes. Choosing Vud's
    // square sets NewLevelText to the board drawn.
    void CreateCustomLevel();
    // The board and Vud as a level text.
    QString LevelToText() const { return game_.LevelToText(); }
    void LoadLevel(const QString &text);

    // For tests and the screenshots.
    vud::Game &Game() { return game_; }
    bool Editing() const { return editing_; }
    bool PhysicsRunning() const { return tmrPhysics.isActive(); }
    int SelectedBlock() const { return selected_; }
    QLabel &LevelLabel() { return *lblLevel_; }
    QLabel &LivesLabel() { return *lblLives_; }
    QLabel &MessageLabel() { return *lblMessage_; }
    QPushButton &DoneButton() { return *btnDone_; }
    void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A mouse press at a point of the window, in pixels.
    void PressMouse(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    static QPoint SquareCentre(int column, int row);
    static QPoint PictureCentre(int code);

    StepTimer tmrPhysics;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void OnPhysics();
    void Settle(const vud::Fate &fate);
    void RedrawChanged();
    void DrawSquare(int column, int row);
    void ShowStatus(bool visible);
    // Runs a question or the help with the physics stopped; true while the
    // level is still being played afterwards.
    bool Paused(const std::function<void()> &ask);

    vud::Game game_;
    QImage board_;
    QLabel *lblLevel_, *imgVud_, *lblLives_, *lblMessage_;
    QPushButton *btnDone_;
    bool editing_ = false;
    bool choosingVud_ = false;
    int selected_ = vud::Sand;
    bool inQuestion_ = false;
};

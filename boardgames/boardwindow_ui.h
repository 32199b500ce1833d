#pragma once
// The base of every two-sided board-game window: set-up with the kinds of
// both sides, the one-shot start timer, the question who starts (where the
// players choose), the game loop that alternates the sides, the computer's
// turn, the human's turn as a blocking wait that a legal click or closing the
// window ends, the move shown on the board for both (a blink unless the game
// animates it its own way), Restart, and the visibility test after every wait.
#include "platform/steptimer.h"
#include "boardgames/modSmart.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/color_ui.h"

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Thin outlines drawn with a one-pixel pen on a twips canvas.
void ThinLine(Canvas *c, double x1, double y1, double x2, double y2, std::uint32_t color);
void FillEllipseThin(Canvas *c, double cx, double cy, double rx, double ry, std::uint32_t fill, std::uint32_t border);
void FillPolygonThin(Canvas *c, const QPolygonF &points, std::uint32_t fill, std::uint32_t border);

class BoardGameWindow : public ActivityWindow
{
    Q_OBJECT
public:
    BoardGameWindow(int game, const QString &caption);

    // Stores the kinds, builds the board, labels the sides, starts tmrStart
    // and shows the window modally (returns when it has been closed).
    void SetUpForm(int firstKind, int secondKind);
    // The engine's considered-move output; paints at once.
    virtual void HighlightConsider(const QString &move) = 0;

    int Game() const { return game_; }
    int Kind(int sideIndex) const { return kinds_[sideIndex]; }
    int TurnSide() const { return turnSide_; }
    bool WaitingForHuman() const { return waiting_; }
    bool GameOver() const { return gameOver_; }
    Canvas *BoardPicture() const { return picBoard; }
    QPushButton *RestartButton() const { return btnRestart; }
    QLabel *SideLabel(int sideIndex) const { return lblKind[sideIndex]; }
    QLabel *CaptionLabel(int sideIndex) const { return lblCaption[sideIndex]; }
    // A human click given as a move text, as the board's click handler does.
    bool TryHumanMove(const QString &move);

    StepTimer tmrStart;

signals:
    void blinkShown();
    // Before each wait of a move's animation (a drop, a sowing, a hop).
    void animationStep();
    void humanTurnStarted();
    void gameEnded(const QString &message);

protected:
    // The game loop: one game until it ends or the window closes.
    void PlayGame();
    void ComputerTurn(int kind, int side);
    void HumanTurn(int sideIndex);

    // What each game adds.
    // The start position of a new game (a game of chosen size sets it up its own way).
    virtual void NewPosition();
    virtual void ResetBoardState() {}
    virtual void RedrawBoard() = 0;
    virtual void ClearConsidered() {}
    virtual void ShowBlink(const Move &move, bool on) = 0;
    virtual void HideBlink() {}
    // Shows the move on the board and plays it into CurrentPosition (the
    // side to move passes). The default blinks a computer's move three
    // times and plays a human's at once. False when the window closed meanwhile.
    virtual bool ShowAndPlayMove(const Move &move, bool byComputer, int run);
    // Three blinks of a move (0.12 s shown, 0.12 s hidden).
    bool BlinkMove(const Move &move, int run);
    // After a human's move: true when the same side clicks again (Mancala).
    virtual bool HumanTurnGoesOn() const { return false; }
    // The message boxes that end a game (one unless a game shows several).
    virtual QStringList EndMessageBoxes(const QString &message) const { return {message}; }
    // Before a human's wait; false passes the turn (after any message).
    virtual bool PrepareHumanTurn(int side) { return true; }
    virtual bool IsLegalHumanMove(const Move &move) const;
    virtual void ShowGameEnd() {}
    virtual QString KindName(int kind) const { return PlayerKindName(kind); }

    const GameRules &Rules() const { return *RulesFor(game_); }
    // Repaints the board picture now (the engine keeps events still while it thinks).
    void PaintNow();
    // Paints, waits, and tells whether the loop may go on (the window is open).
    bool Pause(double seconds, int run);
    // The game loop that is current has not been superseded and the window is open.
    bool StillRunning(int run) const { return IsShown() && run == activeRun_; }
    int ActiveRun() const { return activeRun_; }
    // Places the side labels and the turn marker: marker, caption label
    // (at least `captionWidth` wide), kind label. A second side on the first
    // side's line moves right as far as the first side's kind needs.
    void PlaceSideLabels(int sideIndex, double left, double top, double captionWidth);
    void PlaceRestart(double left, double top);

    Canvas *picBoard = nullptr;
    QLabel *lblCaption[2] = {nullptr, nullptr};
    QLabel *lblKind[2] = {nullptr, nullptr};
    QLabel *shpTurn = nullptr;
    QPushButton *btnRestart = nullptr;
    double turnLeft_[2] = {0, 0}, turnTop_[2] = {0, 0};
    double placedLeft_[2] = {0, 0}, captionWidth_[2] = {0, 0};
    int designedWidth_ = 0; // pixels, before any widening for the side labels

    int game_;
    int kinds_[2] = {0, 0};
    int sides_[2] = {0, 0};
    int turnSide_ = 0;
    bool waiting_ = false;
    bool gameOver_ = false;
    // The game so far, as the end test sees it.
    GameHistory history_;

private:
    void MoveTurnMarker(int sideIndex);
    void LayOutSideLabels();
    int FirstSideIndex();
    QEventLoop *humanLoop_ = nullptr;
    Move pendingHuman_;
    bool hasPendingHuman_ = false;
    int runCounter_ = 0;
    int activeRun_ = 0;
};

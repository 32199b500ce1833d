#pragma once
// The Chinese Checkers window: the star of holes for 2 to 6 sides, rounds in
// which every playing side moves once, human moves built hop by hop, every
// move shown hop by hop, Restart, Help and Close. The rounds, the winners and
// the tie are the plain ChineseCheckersSession's.
#include "boardgames/chinesecheckers.h"
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"
#include "platform/steptimer.h"

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

class frmChineseCheckers : public ActivityWindow
{
    Q_OBJECT
public:
    frmChineseCheckers();

    // players: six "y"/"n" for sides 50..55; kinds: six words, a side's kind
    // or -1 (each followed by a space). The board is CurrentGame's (107 or
    // 118). Shows the window modally; returns when it has been closed.
    void SetUpForm(const QString &players, const QString &kinds);
    // The engine's considered move: a ring on every hole it names.
    void HighlightConsider(const QString &move);

    // Where a hole's 225-twip disc has its top-left corner, and its centre.
    static QPointF HoleTopLeft(int game, int column, int row);
    static QPointF HoleCentre(int game, int column, int row);
    // The hole whose click area holds the point (window twips).
    static bool HoleAtPoint(int game, double x, double y, int &column, int &row);

    int Game() const { return game_; }
    int Kind(int side) const { return session_ ? session_->Kind(side) : -1; }
    int TurnSide() const { return turnSide_; }
    bool WaitingForHuman() const { return waiting_; }
    bool GameOver() const { return gameOver_; }
    // The holes of the move being built (column, row pairs).
    const std::vector<int> &Path() const { return path_; }
    // Holes of the pieces that may move this human turn, as cells.
    const std::vector<int> &MovableHoles() const { return movable_; }
    // Holes ringed now, as cells (hover ring included).
    std::vector<int> RingedHoles() const;
    QLabel *KindLabel(int side) const { return lblKind_[side - FirstChineseCheckersSide]; }
    // A click, a double click and the pointer at a point of the window (tests drive these).
    void ClickAt(double x, double y);
    void DoubleClickAt(double x, double y);
    void HoverAt(double x, double y);

    Canvas *picBoard = nullptr;
    QLabel *shpHighlightTurn = nullptr;
    QPushButton *btnFinishMove = nullptr, *btnCancelMove = nullptr;
    QPushButton *btnRestart = nullptr, *btnHelp = nullptr, *btnClose = nullptr;
    StepTimer tmrStart;

signals:
    // Each ring blink of a move's animation (before its wait).
    void blinkShown();
    void humanTurnStarted();
    void gameEnded(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PlayGame();
    void ComputerTurn(int kind, int side, int run);
    void HumanTurn(int side, int run);
    // Blinks the ring of each hole of the move and hops the piece along it.
    bool ShowAndPlayMove(const Move &move, int run);
    bool Pause(double seconds, int run);
    bool StillRunning(int run) const { return IsShown() && run == activeRun_; }
    void MarkTurn(int side);
    void Redraw();
    void DrawStar();
    void FinishMove();
    void CancelMove();
    bool IsMovable(int column, int row) const;
    void ClearRings();

    int game_ = ChineseCheckersStandard;
    std::unique_ptr<ChineseCheckersSession> session_;
    QLabel *lblKind_[ChineseCheckersSides] = {};
    int turnSide_ = 0;
    bool waiting_ = false;
    bool gameOver_ = false;
    std::vector<int> path_;
    std::vector<int> movable_;
    std::vector<bool> rings_ = std::vector<bool>(BoardCells, false);
    int hoverCell_ = -1;
    QEventLoop *humanLoop_ = nullptr;
    bool hasPendingHuman_ = false;
    Move pendingHuman_;
    int runCounter_ = 0;
    int activeRun_ = 0;
};

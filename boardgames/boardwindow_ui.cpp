/*
 * Draws one-pixel outlines on a Canvas and runs a two-side board game in a window. SetUpForm fills
 * in the sides and shows the window, and a short timer then starts PlayGame, which alternates
 * turns: a computer side takes Rules' answer and blinks the move, while a human side waits in a
 * nested event loop until TryHumanMove accepts a legal click or the window is hidden. Each
 * PlayGame run takes a new number and every blocking step is followed by StillRunning with it, so
 * a restarted or closed game abandons the older loop.
 */
#include "boardgames/boardwindow_ui.h"

#include "boardgames/gamecatalogue.h"
#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/lifecycle.h"

#include <memory>

namespace {
QPen OnePixelPen(std::uint32_t color)
{
    QPen pen(VbColor(color));
    // A cosmetic pen keeps its one-pixel width whatever transform the painter uses.
    pen.setCosmetic(true);
    pen.setWidth(1);
    return pen;
}
} // namespace

void ThinLine(Canvas *c, double x1, double y1, double x2, double y2, std::uint32_t color)
{
    c->Draw([&](QPainter &p) {
        p.setPen(OnePixelPen(color));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

void FillEllipseThin(Canvas *c, double cx, double cy, double rx, double ry, std::uint32_t fill, std::uint32_t border)
{
    c->Draw([&](QPainter &p) {
        p.setPen(OnePixelPen(border));
        p.setBrush(VbColor(fill));
        p.drawEllipse(QPointF(cx, cy), rx, ry);
    });
}

void FillPolygonThin(Canvas *c, const QPolygonF &points, std::uint32_t fill, std::uint32_t border)
{
    c->Draw([&](QPainter &p) {
        p.setPen(OnePixelPen(border));
        p.setBrush(VbColor(fill));
        p.drawPolygon(points);
    });
}

BoardGameWindow::BoardGameWindow(int game, const QString &caption) : game_(game)
{
    setWindowTitle(caption);
    SetBackColor(0xC0C0C0);
    picBoard = new Canvas(this);
    for (int i = 0; i < 2; ++i) {
        lblCaption[i] = new QLabel(this);
        lblKind[i] = new QLabel(this);
        lblCaption[i]->setFont(VbFont("Verdana", 12, true));
        lblKind[i]->setFont(VbFont("Verdana", 12));
    }
    shpTurn = new QLabel(QString(QChar(0x25BA)), this); // a pointer beside the side to move
    shpTurn->setFont(VbFont("Arial", 14, true));
    shpTurn->setAlignment(Qt::AlignCenter);
    shpTurn->hide();
    // Single shot after 100 ms, armed by SetUpForm just before ShowModal so the first game starts
    // once the window is up.
    tmrStart.setSingleShot(true);
    tmrStart.setInterval(100);
    connect(&tmrStart, &StepTimer::timeout, this, [this] {
        tmrStart.stop();
        PlayGame();
    });
    // Closing the window ends a human's wait at once.
    connect(this, &ActivityWindow::hidden, this, [this] {
        // Stopping the timer keeps a pending start from running PlayGame on a hidden window.
        tmrStart.stop();
        if (humanLoop_)
            humanLoop_->quit();
    });
}

void BoardGameWindow::PlaceSideLabels(int sideIndex, double left, double top, double captionWidth)
{
    const BoardGameInfo *info = FindBoardGame(game_);
    // Without a catalogue entry the caption keeps its text and colour.
    if (info) {
        lblCaption[sideIndex]->setText((sideIndex == 0 ? info->firstSide : info->secondSide) + ":");
        QPalette pal = lblCaption[sideIndex]->palette();
        pal.setColor(QPalette::WindowText, VbColor(sideIndex == 0 ? info->firstColor : info->secondColor));
        lblCaption[sideIndex]->setPalette(pal);
    }
    const double textWidth = Tw(lblCaption[sideIndex]->sizeHint().width()) + 90;
    // The caption box is at least as wide as its text plus a margin, whatever width the caller
    // asks for; the current width becomes the least width LayOutSideLabels will set.
    captionWidth_[sideIndex] = std::max(captionWidth, textWidth);
    placedLeft_[sideIndex] = left;
    turnTop_[sideIndex] = top;
    designedWidth_ = width();
    LayOutSideLabels();
}

void BoardGameWindow::LayOutSideLabels()
{
    // Marker, caption and kind of each side in a row. When both sides share
    // a line, the second starts a gap after the first side's kind, however
    // long the kind's name, and the window widens if it must.
    constexpr double kMarker = 300, kGap = 240, kMargin = 120, kKindLabel = 2400;
    double kindWidth[2]; // the name's own width, whatever the label's
    for (int i = 0; i < 2; ++i)
        kindWidth[i] = Tw(lblKind[i]->sizeHint().width()) + 60;
    double left[2] = {placedLeft_[0], placedLeft_[1]};
    // On one line with left[0] = 0, a caption of 1000 and a kind of 1500, the second side starts
    // no earlier than 0 + 300 + 1000 + 1500 + 240 = 3040.
    if (turnTop_[0] == turnTop_[1] && left[1] > left[0])
        left[1] = std::max(left[1], left[0] + kMarker + captionWidth_[0] + kindWidth[0] + kGap);
    double right = 0;
    for (int i = 0; i < 2; ++i) {
        lblCaption[i]->setGeometry(PxRect(left[i] + kMarker, turnTop_[i], captionWidth_[i], 360));
        // The kind's box is at least kKindLabel wide, but placement and the window's right edge
        // use the text's own width.
        lblKind[i]->setGeometry(
            PxRect(left[i] + kMarker + captionWidth_[i], turnTop_[i], std::max(kindWidth[i], kKindLabel), 360));
        turnLeft_[i] = left[i];
        right = std::max(right, left[i] + kMarker + captionWidth_[i] + kindWidth[i] + kMargin);
    }
    const int needed = std::max(designedWidth_, Px(right));
    // The width changes only once PlaceSideLabels has recorded a positive designed width, and
    // never drops below it.
    if (designedWidth_ > 0 && needed != width())
        setFixedWidth(needed);
}

void BoardGameWindow::PlaceRestart(double left, double top)
{
    // Created hidden; PlayGame shows it after a game ends and hides it when the next starts, and a
    // click begins a new run that supersedes any loop still waiting.
    btnRestart = new QPushButton("Restart", this);
    btnRestart->setGeometry(PxRect(left, top, 1215, 420));
    btnRestart->hide();
    connect(btnRestart, &QPushButton::clicked, this, [this] { PlayGame(); });
}

void BoardGameWindow::SetUpForm(int firstKind, int secondKind)
{
    kinds_[0] = firstKind;
    kinds_[1] = secondKind;
    sides_[0] = Rules().FirstSide();
    sides_[1] = Rules().SecondSide();
    CurrentGame = game_;
    NewPosition();
    ResetBoardState();
    gameOver_ = false;
    waiting_ = false;
    for (int i = 0; i < 2; ++i)
        lblKind[i]->setText(KindName(kinds_[i]));
    LayOutSideLabels();
    if (btnRestart)
        btnRestart->hide();
    shpTurn->hide();
    RedrawBoard();
    tmrStart.start();
    CentreOnScreen();
    ShowModal();
    // Stopping after ShowModal returns keeps a start that never fired from running later.
    tmrStart.stop();
}

void BoardGameWindow::NewPosition()
{
    Rules().NewGame(CurrentPosition);
}

void BoardGameWindow::MoveTurnMarker(int sideIndex)
{
    shpTurn->setGeometry(PxRect(turnLeft_[sideIndex], turnTop_[sideIndex], 285, 360));
    shpTurn->show();
}

void BoardGameWindow::PaintNow()
{
    picBoard->repaint();
}

void BoardGameWindow::PlayGame()
{
    if (!IsShown())
        return;
    // A new loop supersedes any older one still on the stack beneath it.
    const int run = ++runCounter_;
    activeRun_ = run;
    CurrentGame = game_;
    NewPosition();
    ResetBoardState();
    gameOver_ = false;
    waiting_ = false;
    if (btnRestart)
        btnRestart->hide();
    RedrawBoard();
    // FirstSideIndex may ask a question in a message box, so the run is checked again before the
    // first turn.
    int s = FirstSideIndex();
    if (!StillRunning(run) || ProgramEnding())
        return;
    CurrentPosition.SideToMove = sides_[s];
    // The history starts with the opening position and gains the position after every turn, next
    // side to move set, so the end-of-game check sees the whole game.
    history_.assign(1, CurrentPosition);
    while (!gameOver_) {
        turnSide_ = sides_[s];
        MoveTurnMarker(s);
        CurrentGame = game_;
        if (kinds_[s] == 0)
            HumanTurn(s);
        else
            ComputerTurn(kinds_[s], sides_[s]);
        if (!StillRunning(run) || ProgramEnding())
            return; // closed: leave without a word
        // Sides alternate after each turn whatever the turn did, even when the computer gave no
        // move.
        s = 1 - s;
        CurrentPosition.SideToMove = sides_[s];
        history_.push_back(CurrentPosition);
        const QString message = Rules().GameEndMessageWithHistory(CurrentPosition, history_);
        // An empty end message means play goes on; a non-empty move note is shown after painting,
        // so the player sees the position it refers to.
        if (message.isEmpty()) {
            const QString note = Rules().MoveMessage(CurrentPosition);
            if (!note.isEmpty()) {
                PaintNow();
                ShowMessage(note, mbOK);
                if (!StillRunning(run) || ProgramEnding())
                    return;
            }
        } else {
            gameOver_ = true;
            shpTurn->hide(); // nobody's turn any more
            ShowGameEnd();
            // A superseded loop sends no gameEnded signal and shows no boxes.
            if (!StillRunning(run))
                return;
            PaintNow();
            emit gameEnded(message);
            for (const QString &box : EndMessageBoxes(message))
                ShowMessage(box, mbOK);
        }
    }
    // Only the loop that is still current shows Restart; a superseded one leaves the button to the
    // newer game.
    if (StillRunning(run) && btnRestart)
        btnRestart->show();
}

// Where the players choose, the question before every game; any answer but
// the second side lets the first side start.
int BoardGameWindow::FirstSideIndex()
{
    if (!Rules().PlayersChooseFirstSide())
        return 0;
    return ShowMessage(QStringLiteral("Who will go first this game?"), mbCatsMouse) == idMouse ? 1 : 0;
}

bool BoardGameWindow::Pause(double seconds, int run)
{
    // False means the run was superseded before or after the wait.
    PaintNow();
    emit animationStep();
    if (!StillRunning(run))
        return false;
    WaitSeconds(seconds);
    return StillRunning(run);
}

bool BoardGameWindow::BlinkMove(const Move &move, int run)
{
    // Three on-off cycles of 0.12 s a half, about 0.72 s in all; an interrupted blink returns
    // false without HideBlink.
    for (int i = 0; i < 3; ++i) {
        ShowBlink(move, true);
        PaintNow();
        emit blinkShown();
        WaitSeconds(0.12);
        if (!StillRunning(run))
            return false;
        ShowBlink(move, false);
        PaintNow();
        WaitSeconds(0.12);
        if (!StillRunning(run))
            return false;
    }
    HideBlink();
    return true;
}

bool BoardGameWindow::ShowAndPlayMove(const Move &move, bool byComputer, int run)
{
    // Only computer moves blink; when the blink is cut short the move is not applied and false is
    // returned.
    if (byComputer && !BlinkMove(move, run))
        return false;
    ApplyMove(CurrentPosition, move);
    RedrawBoard();
    return true;
}

void BoardGameWindow::ComputerTurn(int kind, int side)
{
    const int run = activeRun_;
    CurrentPosition.SideToMove = side;
    // The handler is in place only during the search, so moves reported while thinking are
    // highlighted, then cleared before the result is shown.
    SetConsideredMoveHandler([this](const QString &move) { HighlightConsider(move); });
    const QString answer = Rules().ComputerAnswer(Rules().EffectiveKind(CurrentPosition, kind));
    SetConsideredMoveHandler(nullptr);
    ClearConsidered();
    PaintNow();
    // An answer starting with '@' is a message, not a move: "@text" shows "text" and the turn
    // passes; an empty answer also passes without a move.
    if (answer.startsWith('@')) {
        ShowMessage(answer.mid(1), mbOK);
        return;
    }
    if (answer.isEmpty())
        return;
    ShowAndPlayMove(ParseGameMove(answer), true, run);
}

void BoardGameWindow::HumanTurn(int sideIndex)
{
    const int run = activeRun_;
    CurrentPosition.SideToMove = sides_[sideIndex];
    if (!PrepareHumanTurn(sides_[sideIndex]))
        return;
    for (;;) {
        hasPendingHuman_ = false;
        waiting_ = true;
        emit humanTurnStarted();
        // A slot on humanTurnStarted may already have called TryHumanMove, clearing waiting_ and
        // leaving a pending move, so the wait is skipped then; it is also skipped when the run is
        // over.
        if (waiting_ && StillRunning(run) && !ProgramEnding()) {
            // Block in an event loop until a legal click or the window closing ends it.
            QEventLoop loop;
            humanLoop_ = &loop;
            loop.exec();
            humanLoop_ = nullptr;
        }
        waiting_ = false;
        // No pending move, as when the window was hidden, or a superseded run ends the turn.
        if (!hasPendingHuman_ || !StillRunning(run))
            return;
        // The move is shown and played outside the click handler; clicks
        // meanwhile find no wait and are ignored.
        hasPendingHuman_ = false;
        CurrentGame = game_;
        // HumanTurnGoesOn lets one turn take several moves, each further pass waiting for another
        // click.
        if (!ShowAndPlayMove(pendingHuman_, false, run) || !HumanTurnGoesOn())
            return;
    }
}

// The click's move is one of the turn side's generated moves.
bool BoardGameWindow::IsLegalHumanMove(const Move &move) const
{
    const auto list = std::make_unique<MoveList>();
    GenerateMoves(CurrentPosition, turnSide_, *list);
    // Moves are compared by their text form, so two moves that print alike count as the same.
    const QString text = GameMoveText(move);
    for (int i = 0; i < list->MoveCount; ++i)
        if (GameMoveText(list->Moves[i]) == text)
            return true;
    return false;
}

bool BoardGameWindow::TryHumanMove(const QString &text)
{
    // Outside a waiting human turn nothing happens; on success the move is stored and the wait
    // quits so HumanTurn plays it.
    if (!waiting_)
        return false;
    CurrentGame = game_;
    const Move move = ParseGameMove(text);
    CurrentPosition.SideToMove = turnSide_;
    if (!IsLegalHumanMove(move))
        return false;
    pendingHuman_ = move;
    hasPendingHuman_ = true;
    waiting_ = false;
    if (humanLoop_)
        humanLoop_->quit();
    return true;
}

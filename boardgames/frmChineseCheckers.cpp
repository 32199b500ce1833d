/*
 * Runs a whole Chinese Checkers game in its own modal window, each seat played by a human or a
 * computer kind. SetUpForm builds a ChineseCheckersSession from the seat choices and opens the
 * window, and the single-shot tmrStart then calls PlayGame. Its loop asks the session for the side
 * to move, runs HumanTurn or ComputerTurn, and lets the session finish the turn. A human turn
 * blocks in a nested event loop while clicks grow path_, a flat list of column and row words,
 * until FinishMove stores it in pendingHuman_ and quits that loop. Each game loop and animation
 * carries a run number, checked through StillRunning.
 */
#include "boardgames/frmChineseCheckers.h"

#include "common/dialogs.h"
#include "common/frmHelp.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/lifecycle.h"
#include "platform/units.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kHole = 225, kChineseCheckersPiece = 375, kChineseCheckersRing = 495, kClickRadius = 220;
constexpr std::uint32_t kRingColor = 0xC0C000, kLineColor = 0x808080, kHoleColor = 0x000000, kChineseCheckersBack = 0xC0C0C0;
constexpr double kCentreX = 3600, kCentreY = 4080;
constexpr double kSideLeft = 7440, kNameLeft = 7800, kSideDisc = 300;

// Rows of the side list are 600 apart, starting at 360: index 0 is at 360 and index 2 at 1560.
// Labels, discs and the turn frame all use it.
double SideTop(int index) { return index * 600 + 360; }

// Cells are numbered row by row, BoardStride per row. Redraw turns them back with % and /.
int CellOf(int column, int row) { return row * BoardStride + column; }
// A side's name in a darker shade of its colour, dark enough to read on the
// grey window (yellow and green as drawn on the board are too light for text).
QColor NameColor(std::uint32_t sideColor)
{
    // Relative luminance: each sRGB channel is linearised, then weighted 0.2126, 0.7152 and
    // 0.0722.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    QColor c = VbColor(sideColor);
    // Each step of QColor::darker(110) divides the brightness by 1.1, repeated until the luminance
    // is at most 0.1. A colour already that dark is used as it is.
    while (luminance(c) > 0.1)
        c = c.darker(110);
    return c;
}
} // namespace

frmChineseCheckers::frmChineseCheckers()
{
    setWindowTitle("Chinese Checkers");
    SetClientSizeTwips(10560, 8280);
    SetBackColor(kChineseCheckersBack);
    SetHelpTopic("ChineseC");
    picBoard = new Canvas(this);
    picBoard->setGeometry(PxRect(0, 0, 10560, 8280));
    picBoard->SetBackColor(kChineseCheckersBack);
    // The kind labels stay hidden until SetUpForm names and places the playing seats.
    for (int i = 0; i < ChineseCheckersSides; ++i) {
        lblKind_[i] = new QLabel(this);
        lblKind_[i]->setFont(VbFont("Verdana", 10, true));
        lblKind_[i]->hide();
    }
    shpHighlightTurn = new QLabel(this);
    shpHighlightTurn->setStyleSheet("border: 2px solid #FF00FF; background: transparent;");
    shpHighlightTurn->hide();
    btnFinishMove = new QPushButton("Finish Move", this);
    btnFinishMove->setGeometry(PxRect(kSideLeft, 4200, 2520, 420));
    btnCancelMove = new QPushButton("Cancel Move", this);
    btnCancelMove->setGeometry(PxRect(kSideLeft, 4740, 2520, 420));
    btnRestart = new QPushButton("Restart", this);
    btnRestart->setGeometry(PxRect(kSideLeft, 7620, 960, 420));
    btnRestart->hide();
    btnHelp = new QPushButton("Help", this);
    btnHelp->setGeometry(PxRect(kSideLeft + 1020, 7620, 960, 420));
    btnClose = new QPushButton("Close", this);
    btnClose->setGeometry(PxRect(kSideLeft + 2040, 7620, 960, 420));
    connect(btnFinishMove, &QPushButton::clicked, this, [this] { FinishMove(); });
    connect(btnCancelMove, &QPushButton::clicked, this, [this] { CancelMove(); });
    connect(btnRestart, &QPushButton::clicked, this, [this] { PlayGame(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp("ChineseC"); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });

    picBoard->onMouseDown = [this](int button, double x, double y) {
        if (button == Qt::LeftButton)
            ClickAt(x, y);
    };
    picBoard->onMouseMove = [this](int, double x, double y) { HoverAt(x, y); };
    picBoard->installEventFilter(this);
    picBoard->setMouseTracking(true);

    // The timer lets ShowModal open the window first. PlayGame then starts from the window's own
    // event loop 100 ms later.
    tmrStart.setSingleShot(true);
    tmrStart.setInterval(100);
    connect(&tmrStart, &StepTimer::timeout, this, [this] {
        tmrStart.stop();
        PlayGame();
    });
    // Closing the window ends a human's wait at once.
    connect(this, &ActivityWindow::hidden, this, [this] {
        // Stopping the timer keeps a game from starting after the window has closed. Quitting the
        // nested loop lets a waiting HumanTurn return.
        tmrStart.stop();
        if (humanLoop_)
            humanLoop_->quit();
    });
}

QPointF frmChineseCheckers::HoleTopLeft(int game, int column, int row)
{
    // Holes are 240 apart across and 420 down, and the mini board is shifted by 720 across and 840
    // down. For example, standard column 4, row 2 has its top left at (1575, 1455).
    if (game == ChineseCheckersMini)
        return QPointF(column * 240 + 1335, row * 420 + 1455);
    return QPointF(column * 240 + 615, row * 420 + 615);
}

QPointF frmChineseCheckers::HoleCentre(int game, int column, int row)
{
    return HoleTopLeft(game, column, row) + QPointF(kHole / 2, kHole / 2);
}

bool frmChineseCheckers::HoleAtPoint(int game, double x, double y, int &column, int &row)
{
    // This is a linear search over every hole. East neighbours are 480 apart and diagonal ones
    // about 484 apart (240 across, 420 down), so circles of radius 220 never overlap and at most
    // one hole can match.
    for (int c = 0; c <= ChineseCheckersMaxColumn(game); ++c)
        for (int r = 0; r <= ChineseCheckersMaxRow(game); ++r) {
            if (!OnChineseCheckersBoard(game, c, r))
                continue;
            const QPointF p = HoleCentre(game, c, r);
            if (std::hypot(p.x() - x, p.y() - y) <= kClickRadius) {
                column = c;
                row = r;
                return true;
            }
        }
    return false;
}

void frmChineseCheckers::SetUpForm(const QString &players, const QString &kinds)
{
    game_ = IsChineseCheckersGame(CurrentGame) ? CurrentGame : ChineseCheckersStandard;
    CurrentGame = game_;
    // players holds one character per seat, 'y' for a seat that plays, and kinds holds one number
    // per seat. For example, players "yny" with kinds "0 3 5" gives seats 0, -1 and 5, and -1 for
    // any further seat.
    const QStringList words = kinds.split(' ', Qt::SkipEmptyParts);
    std::array<int, ChineseCheckersSides> seats;
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        const bool plays = s < players.size() && players[s] == QLatin1Char('y');
        const int kind = s < words.size() ? words[s].toInt() : -1;
        // A seat plays only when it is marked 'y' and given a kind of zero or more. A seat of -1
        // is left out of the session.
        seats[s] = plays && kind >= 0 ? kind : -1;
    }
    activeRun_ = ++runCounter_; // a game loop still on the stack from before ends at its next test
    session_ = std::make_unique<ChineseCheckersSession>(game_, seats);
    session_->NewGame(CurrentPosition);
    // index counts only the playing seats, so their labels stack without gaps.
    int index = 0;
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        QLabel *label = lblKind_[s];
        if (seats[s] < 0) {
            label->hide();
            continue;
        }
        label->setText(PlayerKindName(seats[s]));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, NameColor(SideColor(FirstChineseCheckersSide + s)));
        label->setPalette(pal);
        label->setGeometry(PxRect(kNameLeft, SideTop(index), 2580, 375));
        label->show();
        ++index;
    }
    gameOver_ = false;
    waiting_ = false;
    turnSide_ = 0;
    path_.clear();
    movable_.clear();
    ClearRings();
    btnRestart->hide();
    shpHighlightTurn->hide();
    btnFinishMove->setEnabled(false);
    btnCancelMove->setEnabled(false);
    Redraw();
    // ShowModal blocks until the window closes, and the timer started just before it begins the
    // first game from inside it. Stopping the timer afterwards keeps a pending start from firing
    // later.
    tmrStart.start();
    CentreOnScreen();
    ShowModal();
    tmrStart.stop();
}

void frmChineseCheckers::ClearRings()
{
    // Also clears the hover mark, so every caller that clears the rings drops the hover ring too.
    std::fill(rings_.begin(), rings_.end(), false);
    hoverCell_ = -1;
}

std::vector<int> frmChineseCheckers::RingedHoles() const
{
    std::vector<int> out;
    for (int cell = 0; cell < BoardCells; ++cell)
        if (rings_[cell] || cell == hoverCell_)
            out.push_back(cell);
    return out;
}

void frmChineseCheckers::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    ClearRings();
    // Words are read in one-based pairs (1, 2), (3, 4), and so on, each a column and a row. Pairs
    // that are not on this board are skipped.
    for (int k = 1; k + 1 <= m.Count; k += 2)
        if (OnChineseCheckersBoard(game_, m.Word(k), m.Word(k + 1)))
            rings_[CellOf(m.Word(k), m.Word(k + 1))] = true;
    Redraw();
    // repaint paints at once rather than scheduling a paint. This matters while ComputerAnswer
    // runs without returning to the event loop.
    picBoard->repaint();
}

void frmChineseCheckers::DrawStar()
{
    const bool mini = game_ == ChineseCheckersMini;
    const double outer = mini ? 3150 : 3990, inner = mini ? 1800 : 2280;
    const double pi = std::acos(-1.0);
    // Twelve edges at 30-degree steps alternate between the outer and inner radius to trace a
    // six-pointed star. For even m, edges m and m + 1 meet at the outer point at 90 - 30m degrees,
    // and both take the colour of side FirstChineseCheckersSide + m / 2, or black when that side
    // does not play.
    for (int m = 0; m < 12; ++m) {
        const double a1 = (90.0 - 30.0 * m) * pi / 180, a2 = a1 + 30.0 * pi / 180;
        const double r1 = m % 2 ? inner : outer, r2 = m % 2 ? outer : inner;
        const int side = FirstChineseCheckersSide + m / 2;
        const std::uint32_t color = session_ && session_->Plays(side) ? SideColor(side) : 0x000000;
        // y is subtracted because canvas y grows downward, so 90 degrees is the top point.
        picBoard->Line(kCentreX + r1 * std::cos(a1), kCentreY - r1 * std::sin(a1), kCentreX + r2 * std::cos(a2),
                       kCentreY - r2 * std::sin(a2), color, 2);
    }
}

void frmChineseCheckers::Redraw()
{
    picBoard->Cls();
    DrawStar();
    const int maxC = ChineseCheckersMaxColumn(game_), maxR = ChineseCheckersMaxRow(game_);
    // The grey lines to the neighbours east, south-west and south-east.
    for (int c = 0; c <= maxC; ++c)
        for (int r = 0; r <= maxR; ++r) {
            if (!OnChineseCheckersBoard(game_, c, r))
                continue;
            const QPointF p = HoleCentre(game_, c, r);
            // Only the east neighbour (two columns over), the south-west and the south-east are
            // linked from each hole, so each link between neighbours is drawn once.
            for (auto [dc, dr] : {std::pair{2, 0}, std::pair{-1, 1}, std::pair{1, 1}})
                if (OnChineseCheckersBoard(game_, c + dc, r + dr)) {
                    const QPointF q = HoleCentre(game_, c + dc, r + dr);
                    picBoard->Line(p.x(), p.y(), q.x(), q.y(), kLineColor);
                }
        }
    // White dots mark the movable pieces only while a human waits and has not picked a piece yet.
    const bool marking = waiting_ && path_.empty();
    for (int c = 0; c <= maxC; ++c)
        for (int r = 0; r <= maxR; ++r) {
            if (!OnChineseCheckersBoard(game_, c, r))
                continue;
            const QPointF p = HoleCentre(game_, c, r);
            picBoard->FillCircle(p.x(), p.y(), kHole / 2, kHoleColor, kHoleColor);
            const int piece = CurrentPosition.At(c, r);
            // Cell values within the sides' range are pieces. Any other value, such as the 0 left
            // by a move, draws only the hole.
            if (piece >= FirstChineseCheckersSide && piece < FirstChineseCheckersSide + ChineseCheckersSides) {
                picBoard->FillCircle(p.x(), p.y(), kChineseCheckersPiece / 2, SideColor(piece), 0x000000);
                if (marking && IsMovable(c, r))
                    picBoard->FillCircle(p.x(), p.y(), 60, 0xFFFFFF, 0xFFFFFF);
            }
        }
    // Rings are drawn after the pieces, so they circle round them.
    for (int cell : RingedHoles()) {
        const QPointF p = HoleCentre(game_, cell % BoardStride, cell / BoardStride);
        picBoard->Circle(p.x(), p.y(), kChineseCheckersRing / 2, kRingColor, 3);
    }
    // Each playing side's disc beside its kind name.
    int index = 0;
    if (session_)
        for (int side : session_->Sides()) {
            // The discs follow the order of session_->Sides(), one SideTop row each, in the rows
            // the labels use.
            picBoard->FillCircle(kSideLeft + kSideDisc / 2, SideTop(index) + 375 / 2.0, kSideDisc / 2, SideColor(side), 0);
            ++index;
        }
}

void frmChineseCheckers::MarkTurn(int side)
{
    turnSide_ = side;
    const std::vector<int> &sides = session_->Sides();
    // The frame goes round the side's row in the list, found by the side's place in Sides().
    const int index = static_cast<int>(std::find(sides.begin(), sides.end(), side) - sides.begin());
    shpHighlightTurn->setGeometry(PxRect(kSideLeft - 90, SideTop(index) - 90, 3120, 555));
    shpHighlightTurn->show();
}

bool frmChineseCheckers::Pause(double seconds, int run)
{
    // Repainting first keeps the current frame on screen during the wait. The run is tested both
    // before and after the wait.
    picBoard->repaint();
    if (!StillRunning(run))
        return false;
    WaitSeconds(seconds);
    return StillRunning(run);
}

void frmChineseCheckers::PlayGame()
{
    // Does nothing when the window is not shown or no session exists, so a late timer firing
    // starts no game.
    if (!IsShown() || !session_)
        return;
    // A fresh run number makes an older game loop still on the stack stop at its next StillRunning
    // test.
    const int run = ++runCounter_;
    activeRun_ = run;
    CurrentGame = game_;
    session_->NewGame(CurrentPosition);
    gameOver_ = false;
    waiting_ = false;
    path_.clear();
    movable_.clear();
    ClearRings();
    btnRestart->hide();
    Redraw();
    while (!session_->Over()) {
        const int side = session_->SideToMove();
        MarkTurn(side);
        CurrentGame = game_;
        CurrentPosition.SideToMove = side;
        // Kind 0 is a human seat; any other kind is played by the computer rules.
        if (session_->Kind(side) == 0)
            HumanTurn(side, run);
        else
            ComputerTurn(session_->Kind(side), side, run);
        if (!StillRunning(run) || ProgramEnding())
            return; // closed: leave without a word
        // The session reports the turn's result. A non-empty message is announced with gameEnded
        // and shown, and the loop goes on until the session reports the game is over.
        const QString message = session_->FinishTurn(CurrentPosition);
        CurrentPosition.SideToMove = session_->SideToMove();
        if (!message.isEmpty()) {
            gameOver_ = true;
            shpHighlightTurn->hide();
            Redraw();
            picBoard->repaint();
            emit gameEnded(message);
            ShowMessage(message, mbOK);
        }
    }
    // Restart appears only if this run is still the current one.
    if (StillRunning(run))
        btnRestart->show();
}

void frmChineseCheckers::ComputerTurn(int kind, int side, int run)
{
    const GameRules &rules = *RulesFor(game_);
    CurrentPosition.SideToMove = side;
    // While the rules search, each considered move is ringed through HighlightConsider. The
    // handler is removed as soon as the answer comes back.
    SetConsideredMoveHandler([this](const QString &move) { HighlightConsider(move); });
    const QString answer = rules.ComputerAnswer(rules.EffectiveKind(CurrentPosition, kind));
    SetConsideredMoveHandler(nullptr);
    ClearRings();
    Redraw();
    picBoard->repaint();
    if (!StillRunning(run))
        return;
    // An answer starting with '@' is a message to show in place of a move. An empty answer plays
    // nothing.
    if (answer.startsWith('@')) {
        ShowMessage(answer.mid(1), mbOK);
        return;
    }
    if (!answer.isEmpty())
        ShowAndPlayMove(rules.TextToMove(answer), run);
}

void frmChineseCheckers::HumanTurn(int side, int run)
{
    const GameRules &rules = *RulesFor(game_);
    auto list = std::make_unique<MoveList>();
    rules.GenerateMoves(CurrentPosition, side, *list);
    movable_.clear();
    // Words 1 and 2 of each move are its starting hole, and each such hole enters movable_ once.
    for (int i = 0; i < list->MoveCount; ++i) {
        const int cell = CellOf(list->Moves[i].Word(1), list->Moves[i].Word(2));
        if (std::find(movable_.begin(), movable_.end(), cell) == movable_.end())
            movable_.push_back(cell);
    }
    if (movable_.empty()) {
        ShowMessage("No legal moves for you!", mbOK);
        return; // the turn passes
    }
    path_.clear();
    ClearRings();
    // Cleared so that a move left over from an earlier turn cannot be played in this one.
    hasPendingHuman_ = false;
    waiting_ = true;
    btnFinishMove->setEnabled(true);
    btnCancelMove->setEnabled(true);
    Redraw();
    picBoard->update();
    emit humanTurnStarted();
    // This is tested again after humanTurnStarted. If a slot finished the move or closed the
    // window during that signal, the wait has already ended and the loop is skipped.
    if (waiting_ && StillRunning(run) && !ProgramEnding()) {
        // Block until a finished move or the window closing ends the wait.
        QEventLoop loop;
        humanLoop_ = &loop;
        loop.exec();
        humanLoop_ = nullptr;
    }
    waiting_ = false;
    btnFinishMove->setEnabled(false);
    btnCancelMove->setEnabled(false);
    movable_.clear();
    // Nothing is played when the wait ended without a finished move, or when the run is no longer
    // current.
    if (!hasPendingHuman_ || !StillRunning(run))
        return;
    hasPendingHuman_ = false;
    // Shown and played outside the click handler; clicks meanwhile find no wait.
    ShowAndPlayMove(pendingHuman_, run);
}

bool frmChineseCheckers::IsMovable(int column, int row) const
{
    return std::find(movable_.begin(), movable_.end(), CellOf(column, row)) != movable_.end();
}

void frmChineseCheckers::HoverAt(double x, double y)
{
    int c = -1, r = -1;
    int cell = -1;
    if (waiting_ && HoleAtPoint(game_, x, y, c, r)) {
        // A movable piece while none is picked, then the holes it may hop to next.
        if (path_.empty() ? IsMovable(c, r) : IsValidNextHop(game_, CurrentPosition, path_, c, r))
            cell = CellOf(c, r);
    }
    // Redraws only when the marked hole changes.
    if (cell == hoverCell_)
        return;
    hoverCell_ = cell;
    Redraw();
    picBoard->update();
}

void frmChineseCheckers::ClickAt(double x, double y)
{
    int c, r;
    if (!waiting_ || !HoleAtPoint(game_, x, y, c, r))
        return;
    // path_ holds flat column and row words, so extending it pushes two. A hop that continues the
    // path wins over starting a new path from a movable piece on that hole.
    if (!path_.empty() && IsValidNextHop(game_, CurrentPosition, path_, c, r)) {
        path_.push_back(c);
        path_.push_back(r);
        rings_[CellOf(c, r)] = true;
    } else if (IsMovable(c, r)) {
        // A new move from this piece; the old one's rings go.
        ClearRings();
        path_ = {c, r};
        rings_[CellOf(c, r)] = true;
    } else {
        return;
    }
    hoverCell_ = -1;
    Redraw();
    picBoard->update();
}

void frmChineseCheckers::DoubleClickAt(double x, double y)
{
    int c, r;
    // Fewer than four words means fewer than two holes, which is not yet a move. Only a
    // double-click on the last hole of the path finishes it.
    if (!waiting_ || path_.size() < 4 || !HoleAtPoint(game_, x, y, c, r))
        return;
    if (c == path_[path_.size() - 2] && r == path_.back())
        FinishMove();
}

void frmChineseCheckers::FinishMove()
{
    if (!waiting_ || path_.size() < 4)
        return;
    // The move's words are the path's columns and rows in order. For example, path {6, 4, 8, 6}
    // becomes a four-word move from (6, 4) to (8, 6).
    pendingHuman_ = Move{};
    for (int w : path_)
        PushWord(pendingHuman_, w);
    hasPendingHuman_ = true;
    // waiting_ drops at once, so further clicks are ignored. The move itself is played by
    // HumanTurn after its loop quits.
    waiting_ = false;
    if (humanLoop_)
        humanLoop_->quit();
}

void frmChineseCheckers::CancelMove()
{
    if (!waiting_)
        return;
    // The wait goes on, so the player can start the move afresh.
    path_.clear();
    ClearRings();
    Redraw();
    picBoard->update();
}

bool frmChineseCheckers::ShowAndPlayMove(const Move &move, int run)
{
    path_.clear();
    ClearRings();
    // Each pair of words is a hole, and each hole blinks twice at 0.12 s on and 0.12 s off, which
    // is 0.48 s per hole. The animation stops at the first pair that is off the board.
    const int pairs = move.Count / 2;
    for (int k = 0; k < pairs; ++k) {
        const int c = move.Word(2 * k + 1), r = move.Word(2 * k + 2);
        if (!OnChineseCheckersBoard(game_, c, r))
            break;
        for (int i = 0; i < 2; ++i) {
            rings_[CellOf(c, r)] = true;
            Redraw();
            emit blinkShown();
            if (!Pause(0.12, run))
                return false;
            rings_[CellOf(c, r)] = false;
            Redraw();
            if (!Pause(0.12, run))
                return false;
        }
        // From the second hole on, the piece moves from the previous hole directly in
        // CurrentPosition. No hole in between is cleared.
        if (k > 0) {
            const int pc = move.Word(2 * k - 1), pr = move.Word(2 * k);
            CurrentPosition.At(c, r) = CurrentPosition.At(pc, pr);
            CurrentPosition.At(pc, pr) = 0;
            Redraw();
        }
    }
    Redraw();
    picBoard->repaint();
    return true;
}

bool frmChineseCheckers::eventFilter(QObject *watched, QEvent *event)
{
    // A left double-click may finish the move. Every double-click on the board is consumed here
    // and never reaches the base filter.
    if (watched == picBoard && event->type() == QEvent::MouseButtonDblClick) {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            DoubleClickAt(Tw(e->position().x()), Tw(e->position().y()));
        return true;
    }
    // Leaving the board drops the hover ring, so it does not linger on the last hole that was
    // under the pointer.
    if (watched == picBoard && event->type() == QEvent::Leave && waiting_ && hoverCell_ >= 0) {
        hoverCell_ = -1;
        Redraw();
        picBoard->update();
    }
    return ActivityWindow::eventFilter(watched, event);
}

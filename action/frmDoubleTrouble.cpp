/*
 * The window of Varadu Vorudud draws a VaraduGame's grid, turns mouse presses into square
 * coordinates and drives the game with two timers. The repeating tick timer passes the clock and
 * the random source to the game's OnTick, and the result decides whether the counters are
 * refreshed, the grid repainted or the match ended with a message and the Start button. A click
 * that connects a pair starts the single-shot removal timer unless it is already running. Each
 * time that timer fires, the oldest pair is finished and the wait restarts for any pair still
 * being removed. SetUpForm resets to an empty level-0 game; Start begins a new game in the same
 * window.
 */
#include "action/frmDoubleTrouble.h"

#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Twips: the grid begins 480 from the left and top, and squares are 495 wide at a 525 pitch,
// leaving a 30-twip gap. Centre gives the end points of the connection lines, e.g. 720 for column
// 0 and 1245 for column 1.
constexpr double DoubleTroubleGridLeft = 480, Pitch = 525, SquareSize = 495;
double Centre(int i) { return 720 + Pitch * i; }
} // namespace

frmDoubleTrouble::frmDoubleTrouble()
{
    setWindowTitle("Varadu Vorudud");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(8520, 6210);
    SetBackColor(vbBlack);
    // Both counters are white, bold and centred in the same column to the right of the grid and
    // differ only in top and font size.
    auto label = [this](double top, double size) {
        auto *l = new QLabel(this);
        l->setFont(VbFont("Verdana", size, true));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(PxRect(6000, top, 2280, 600));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, VbColor(vbWhite));
        l->setPalette(pal);
        return l;
    };
    lblLevel_ = label(480, 14);
    lblTime_ = label(1200, 20);
    btnStart_ = new QPushButton("Start Game", this);
    btnStart_->setGeometry(PxRect(6240, 5130, 1800, 480));
    btnStart_->hide();
    // The pending removal timer is stopped before the new game starts, so a removal from the old
    // game cannot fire into it; the tick keeps the interval SetUpForm gave it.
    connect(btnStart_, &QPushButton::clicked, this, [this] {
        btnStart_->hide();
        tmrRemove_.stop();
        game_.Start(ProgramRandom());
        ShowCounters();
        update();
        tmrTick_.start();
    });
    // The base 500 ms; SetUpForm scales it by WaitScale before every start from the menu.
    tmrTick_.setInterval(500);
    connect(&tmrTick_, &StepTimer::timeout, this, &frmDoubleTrouble::OnTick);
    tmrRemove_.setSingleShot(true);
    connect(&tmrRemove_, &StepTimer::timeout, this, &frmDoubleTrouble::OnRemove);
}

void frmDoubleTrouble::SetUpForm()
{
    tmrTick_.stop();
    tmrRemove_.stop();
    // A default-constructed game is level 0 with an empty grid, which is why the counters are
    // cleared rather than shown.
    game_ = VaraduGame{};
    btnStart_->hide();
    lblLevel_->clear();
    lblTime_->clear();
    CentreOnScreen();
    ShowModeless();
    update();
    // For example, a WaitScale of 0.5 gives a 250 ms tick.
    tmrTick_.setInterval(static_cast<int>(std::lround(500 * WaitScale())));
    tmrTick_.start();
}

void frmDoubleTrouble::ShowCounters()
{
    // At level 0 the level label is left as it is, blank after SetUpForm.
    if (game_.Level() > 0)
        lblLevel_->setText(QString("Level %1").arg(game_.Level()));
    lblTime_->setText(game_.TimeLabel());
}

void frmDoubleTrouble::OnTick()
{
    const VaraduGame::Tick t = game_.OnTick(ClockReading(), ProgramRandom());
    // Both timers stop and the grid is repainted before the message, and the Start button offers a
    // new game; praise is passed only when the ended level is above 1.
    if (t == VaraduGame::Tick::GameOver) {
        tmrTick_.stop();
        tmrRemove_.stop();
        update();
        btnStart_->show();
        ShowMessage(VaraduGame::EndMessage(game_.EndedLevel(), game_.EndedLevel() > 1 ? RandomPraise() : QString()));
        return;
    }
    // Any tick other than Nothing may have changed the counters; only a newly dealt level also
    // changes the squares, so only it repaints.
    if (t != VaraduGame::Tick::Nothing)
        ShowCounters();
    if (t == VaraduGame::Tick::LevelDealt)
        update();
}

void frmDoubleTrouble::ClickSquare(int x, int y)
{
    const VaraduGame::Click c = game_.ClickSquare(x, y, ClockReading());
    // Only one removal wait runs at a time; a pair connected during it is handled by OnRemove when
    // the current wait ends.
    if (c == VaraduGame::Click::Connected && !tmrRemove_.isActive())
        StartRemovalWait();
    if (c != VaraduGame::Click::Ignored)
        update();
}

void frmDoubleTrouble::StartRemovalWait()
{
    // Seconds until the oldest pending removal is due, turned into scaled milliseconds, e.g. 0.3 s
    // at scale 1 gives 300 ms.
    const double seconds = game_.SecondsToNextRemoval(ClockReading());
    tmrRemove_.start(static_cast<int>(std::lround(1000 * seconds * WaitScale())));
}

void frmDoubleTrouble::OnRemove()
{
    // The oldest pair has waited its half second; a pair connected during
    // that wait goes when its own half second is over.
    game_.FinishRemoval();
    if (game_.Removing())
        StartRemovalWait();
    update();
}

void frmDoubleTrouble::mousePressEvent(QMouseEvent *e)
{
    // Pixels become twips measured from the grid's corner; presses left of or above the grid are
    // ignored.
    const double x = Tw(e->position().x()) - DoubleTroubleGridLeft, y = Tw(e->position().y()) - DoubleTroubleGridLeft;
    if (x < 0 || y < 0)
        return;
    // Division picks the cell under the pointer and the remainder test rejects the gaps: x = 510
    // gives column 0, but 510 is not below 495, so the press is ignored.
    const int cx = static_cast<int>(x / Pitch), cy = static_cast<int>(y / Pitch);
    if (cx < VaraduSide && cy < VaraduSide && x - cx * Pitch < SquareSize && y - cy * Pitch < SquareSize)
        ClickSquare(cx, cy);
}

void frmDoubleTrouble::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const VaraduGrid &g = game_.Grid();
    for (int y = 0; y < VaraduSide; ++y)
        for (int x = 0; x < VaraduSide; ++x)
            if (g.Present(x, y))
                p.fillRect(PxRect(DoubleTroubleGridLeft + Pitch * x, DoubleTroubleGridLeft + Pitch * y, SquareSize, SquareSize),
                           VbColor(VaraduColors[g.At(x, y)]));
    if (game_.PairPending()) {
        const VaraduPoint f = game_.PendingSquare();
        p.setPen(QPen(VbColor(vbWhite), 1));
        // The white frame is one pitch wide and starts 15 twips before the square, so it sits
        // centred in the gaps around the pending square; the adjustment keeps the 1-pixel outline
        // inside that rectangle.
        QRect r = PxRect(DoubleTroubleGridLeft - 15 + Pitch * f.x, DoubleTroubleGridLeft - 15 + Pitch * f.y, Pitch, Pitch);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // Each removal's path is drawn as segments between square centres in the colour of its first
    // square, so the path must hold at least one point.
    for (const VaraduRemoval &r : game_.Removals()) {
        const std::vector<VaraduPoint> &path = r.path;
        const VaraduPoint s = path.front();
        p.setPen(QPen(VbColor(VaraduColors[g.At(s.x, s.y)]), 3, Qt::SolidLine, Qt::SquareCap));
        for (size_t i = 0; i + 1 < path.size(); ++i)
            p.drawLine(Px(Centre(path[i].x)), Px(Centre(path[i].y)), Px(Centre(path[i + 1].x)), Px(Centre(path[i + 1].y)));
    }
}

void frmDoubleTrouble::hideEvent(QHideEvent *e)
{
    // Only a non-spontaneous hide, such as closing, stops the timers; a hide from the window
    // system, such as minimising, leaves the game running.
    if (!e->spontaneous()) {
        tmrTick_.stop();
        tmrRemove_.stop();
    }
    ActivityWindow::hideEvent(e);
}

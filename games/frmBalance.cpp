/*
 * Runs the balance puzzle. A weight to match slides in on the left, the player drags power weights
 * between the tray and the dishes, and the beam leans step by step toward a tilt computed from
 * what sits on the dishes. Two timers drive it: the 250 ms tilt timer moves the beam, runs the
 * clock and judges a balance, and the 30 ms slide timer animates each new weight. handling_ blocks
 * dragging and judging during the slide and the pause after a balance. round_ is bumped by each
 * level set-up, game end and hide, so code resuming after a modal message can tell that its state
 * went stale.
 */
#include "games/frmBalance.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
// The scale, in twips of the client area.
constexpr double BalanceCentreX = 4400, PivotY = 1500, ArmSpacing = 1600, DishRest = 3300, DishWidth = 1400,
                 DishDepth = 150, HangingDrop = 1300, PostFoot = 4500;
// Twips moved per unit of tilt: by the beam ends, which depend on beam length, and by the outer
// (arm ±2) and inner (arm ±1) dishes.
constexpr double LongBeamPerUnit = 134, ShortBeamPerUnit = 74, OuterDishPerUnit = 120, InnerDishPerUnit = 60;
// A drop reaches a dish only if the weight's centre lies within the square root of DropReach2,
// about 707 twips, of a point DropRaise above that dish.
constexpr double DropRaise = 240, DropReach2 = 500000;
constexpr int TrayLeft = 4800, TrayTop1 = 4800, TrayTop2 = 5400, TrayGap = 120;
constexpr int WaitTicks = 4; // one second of 250 ms ticks
// One colour per power weight index, matching the seven slots of place_.
const std::uint32_t WeightColours[7] = {0xFF00FF, 0xFF00D7, 0xFF009B, 0xFF0000, 0xAA2A00, 0x555500, 0x008000};

QRectF BalancePx(const QRectF &twips)
{
    return QRectF(twips.left() / TwipsPerPixel, twips.top() / TwipsPerPixel, twips.width() / TwipsPerPixel,
                  twips.height() / TwipsPerPixel);
}
QPointF BalancePx(double x, double y) { return QPointF(x / TwipsPerPixel, y / TwipsPerPixel); }

// The largest point size (at most 36) at which the value fits its square.
QFont FittingFont(int value, double sidePixels)
{
    static std::map<std::pair<int, int>, double> sizes;
    // Sizes are cached per value and per quarter pixel of side, so after the first paint a size is
    // only looked up; a 30.6 px side keys as 122.
    const auto key = std::make_pair(value, static_cast<int>(sidePixels * 4));
    auto found = sizes.find(key);
    if (found == sizes.end()) {
        double points = 36;
        const QString text = QString::number(value);
        // Steps down by 0.75 pt; if nothing from 36 down to 2.25 fits, the loop leaves with 1.5
        // pt, which is cached and used all the same.
        for (; points > 2; points -= 0.75) {
            const QFontMetricsF m(VbFont("Arial", points, true));
            if (m.horizontalAdvance(text) <= sidePixels - 2 && m.height() <= sidePixels)
                break;
        }
        found = sizes.emplace(key, points).first;
    }
    return VbFont("Arial", found->second, true);
}
} // namespace

frmBalance::frmBalance()
{
    setWindowTitle("Weights and Balances");
    SetClientSizeTwips(9000, 6600);
    SetBackColor(vbWhite);

    lblLevel_ = new QLabel("Level:", this);
    lblLevel_->setGeometry(PxRect(240, 180, 660, 300));
    cboLevel_ = new QComboBox(this);
    cboLevel_->setGeometry(PxRect(900, 120, 2280, 375));
    for (const BalanceLevel &l : BalanceLevels())
        cboLevel_->addItem(l.name);
    cboLevel_->setFocusPolicy(Qt::NoFocus);
    // Index -1 comes when the list is emptied; any real choice restarts that level, and EndGame
    // and AfterWait move on to the next level through this same signal.
    connect(cboLevel_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SetUpLevel(index);
    });
    lblPractice_ = new QLabel("(Practice)", this);
    lblPractice_->setGeometry(PxRect(3360, 180, 1200, 300));
    lblTime_ = new QLabel("Time Left: 30", this);
    lblTime_->setGeometry(PxRect(6240, 180, 2400, 300));
    lblScore_ = new QLabel("Score: 0", this);
    lblScore_->setGeometry(PxRect(6240, 540, 2400, 300));
    for (QLabel *l : {lblLevel_, lblPractice_, lblTime_, lblScore_})
        l->setFont(VbFont("Arial", 9.75, true));

    btnStart_ = new QPushButton("Start Game", this);
    btnStart_->setGeometry(PxRect(240, 5940, 1560, 435));
    btnExit_ = new QPushButton("Exit", this);
    btnExit_->setGeometry(PxRect(1980, 5940, 1200, 435));
    btnHelp_ = new QPushButton("Help", this);
    btnHelp_->setGeometry(PxRect(3360, 5940, 1200, 435));
    btnHelp_->hide(); // there, but not shown
    connect(btnStart_, &QPushButton::clicked, this, &frmBalance::StartOrQuit);
    connect(btnExit_, &QPushButton::clicked, this, &QWidget::close);

    tmrTilt_ = new StepTimer(this);
    // The tilt timer moves the beam, runs the clock and judges balances; the slide timer only
    // animates a new weight, 10 steps of 30 ms.
    tmrTilt_->setInterval(250);
    connect(tmrTilt_, &StepTimer::timeout, this, &frmBalance::TiltTick);
    tmrSlide_ = new StepTimer(this);
    tmrSlide_->setInterval(30);
    connect(tmrSlide_, &StepTimer::timeout, this, &frmBalance::SlideStep);
}

void frmBalance::SetUpForm()
{
    playing_ = false;
    ShowMode();
    ShowModeless();
    {
        // Signals are blocked so that setting index 0 does not run SetUpLevel; it is called once
        // below, which also covers the case where 0 was already current and no signal would fire.
        const QSignalBlocker block(cboLevel_);
        cboLevel_->setCurrentIndex(0);
    }
    SetUpLevel(0);
    // The tilt timer is started only here and hideEvent stops it, so after a hide it runs again
    // only once SetUpForm is called.
    tmrTilt_->start();
}

void frmBalance::ShowMode()
{
    btnStart_->setText(playing_ ? "Quit Game" : "Start Game");
    lblLevel_->setVisible(!playing_);
    cboLevel_->setVisible(!playing_);
    lblPractice_->setVisible(!playing_);
    lblTime_->setVisible(playing_);
    lblScore_->setVisible(playing_);
    // Reset to the full 30 in either mode; ShowClock overwrites it once a weight has finished
    // sliding in.
    lblTime_->setText("Time Left: 30");
    lblScore_->setText("Score: " + QString::number(score_));
}

void frmBalance::SetUpLevel(int index)
{
    // The new round makes any handler still waiting on a message from the old level drop out.
    ++round_;
    level_ = index;
    // All weights go back to the tray and used_ is emptied, so the level's draws start over from
    // largest_ = 5.
    place_.fill(0);
    dragging_ = -1;
    used_.clear();
    largest_ = 5;
    count_ = 0;
    // Reset before ShowMode so that a new game's label reads 0.
    score_ = 0;
    handling_ = false;
    waitTicks_ = 0;
    tmrSlide_->stop();
    ShowMode();
    NewWeight();
}

void frmBalance::StartOrQuit()
{
    if (playing_) {
        EndGame();
        return;
    }
    playing_ = true;
    // A game restarts the current level, so placements, weights and score begin fresh with the
    // clock running.
    SetUpLevel(level_);
}

void frmBalance::EndGame()
{
    if (!playing_)
        return;
    playing_ = false;
    ++round_;
    handling_ = true; // nothing judged while the final score is up
    waitTicks_ = 0;
    tmrSlide_->stop();
    // The score is taken before the message, so the value shown and the value recorded are the
    // same.
    const int score = score_;
    ShowMessage(BalanceFinalText(score, RandomPraise()), mbOK);
    if (score > 0)
        AddScore("Weights and Balances: " + Level().name, QString::number(score), "Score", true);
    // If the form closed during the message, stop; otherwise the list moves to the next level,
    // wrapping from last to first, and its change signal sets that level up in practice mode.
    if (!IsShown())
        return;
    // Back to practice on the next level.
    cboLevel_->setCurrentIndex((level_ + 1) % static_cast<int>(BalanceLevels().size()));
}

void frmBalance::NewWeight()
{
    // Kept so that paintEvent can slide the old weight away while the new one slides in.
    previousW_ = w_;
    w_ = ::DrawWeight(largest_, used_, ProgramRandom());
    used_.insert(w_);
    // Stays true until SlideStep ends the slide, so no drag or judgement happens while the weight
    // moves.
    handling_ = true;
    slideStep_ = 0;
    tmrSlide_->start();
    update();
}

void frmBalance::SlideStep()
{
    // Ten 30 ms ticks take slideStep_ from 0 to SlideSteps, about 300 ms; only the last one ends
    // the slide.
    if (++slideStep_ < SlideSteps) {
        update();
        return;
    }
    tmrSlide_->stop();
    handling_ = false;
    shownAt_ = ClockReading(); // the new weight's clock starts
    // The target follows the new weight and the current placements; TiltTick then walks tilt_
    // toward it.
    RecomputeTarget();
    ShowClock();
    update();
}

// Sets the weight without the slide; handling_ and the clock are left as they were.
void frmBalance::SetWeightForTests(int w)
{
    w_ = w;
    used_.insert(w);
    RecomputeTarget();
}

void frmBalance::RecomputeTarget()
{
    // Only weights on a dish count, each as its value paired with its arm, negative on the left
    // and positive on the right.
    std::vector<std::pair<int, int>> on;
    for (int i = 0; i < PowerWeightCount(Level().base); ++i)
        if (place_[i] != 0)
            on.push_back({PowerValue(Level().base, i), place_[i]});
    target_ = ::TargetTilt(Level().base, w_, on);
}

void frmBalance::ShowClock()
{
    if (!playing_)
        return;
    lblTime_->setText("Time Left: " + QString::number(BalanceTimeLeft(SecondsSince(shownAt_))));
    lblScore_->setText("Score: " + QString::number(score_));
}

void frmBalance::TiltTick()
{
    if (!IsShown())
        return;
    // One unit per tick, so a change of 5 units takes 5 ticks, 1.25 s, to show.
    if (tilt_ != target_) {
        tilt_ += tilt_ < target_ ? 1 : -1;
        update();
    }
    // waitTicks_ is set only by Balanced; it counts down here and AfterWait runs on the tick it
    // reaches 0, while a count of 0, as during a slide, leaves it alone.
    if (handling_) {
        // While a balance is handled nothing is judged and the clock stands.
        if (waitTicks_ > 0 && --waitTicks_ == 0)
            AfterWait();
        return;
    }
    if (playing_) {
        ShowClock();
        // Running out of time ends the game before any balance on this tick is judged.
        if (BalanceTimeLeft(SecondsSince(shownAt_)) <= 0) {
            EndGame();
            return;
        }
    }
    // A balance counts only once the beam has settled level, so it is scored with the time at that
    // later tick.
    if (tilt_ == 0 && target_ == 0)
        Balanced();
}

void frmBalance::Balanced()
{
    // Raised first, so the timer ticks that can come during a modal message neither judge this
    // balance again nor run the clock.
    handling_ = true;
    const int round = round_;
    ++count_;
    if (playing_) {
        score_ += BalanceScore(w_, SecondsSince(shownAt_));
        lblScore_->setText("Score: " + QString::number(score_));
    } else {
        ShowMessage(RandomPraise(), mbOK);
        // The practice note follows the tenth balance only if the praise did not outlast the
        // round.
        if (round == round_ && count_ == 10)
            ShowMessage(BalancePracticeText(), mbOK);
    }
    // Closed, a new level or a game started or ended while the praise was up.
    if (round != round_ || !IsShown())
        return;
    // The one-second pause starts only if the round survived; TiltTick counts it down and then
    // calls AfterWait.
    waitTicks_ = WaitTicks;
}

void frmBalance::AfterWait()
{
    // The limit on drawn weights grows after each balance according to the base, and mastery is
    // judged on the count with the new limit.
    largest_ = NextLargestWeight(largest_, Level().base);
    if (LevelMastered(Level().base, count_, largest_)) {
        const int round = round_;
        ShowMessage(BalanceMasteredText(), mbOK);
        if (round != round_ || !IsShown())
            return;
        // A game ends with its score; practice moves on to the next level, wrapping, through the
        // list's change signal.
        if (playing_)
            EndGame();
        else
            cboLevel_->setCurrentIndex((level_ + 1) % static_cast<int>(BalanceLevels().size()));
        return;
    }
    NewWeight();
}

void frmBalance::hideEvent(QHideEvent *e)
{
    ActivityWindow::hideEvent(e);
    // Balanced, AfterWait and EndGame then return after their message instead of acting on a
    // hidden form.
    ++round_;
    tmrTilt_->stop();
    tmrSlide_->stop();
    handling_ = false;
    waitTicks_ = 0;
    playing_ = false;
    dragging_ = -1;
}

void frmBalance::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

// ---- Where things are ----

bool frmBalance::DishShown(int arm) const
{
    if (arm == -1)
        return true; // holds the weight for powers of 2, the hanging dish otherwise
    // Other arms are shown only if the level lists them.
    const std::vector<int> &arms = Level().arms;
    return std::find(arms.begin(), arms.end(), arm) != arms.end();
}

double frmBalance::DishTop(int arm) const
{
    // Outer dishes move twice as far per unit as inner ones, and positive tilt lowers the right
    // side, since y grows downward: with tilt 3, arm 2 sits at 3300 + 360 = 3660 and arm -2 at
    // 2940.
    const double perUnit = std::abs(arm) == 2 ? OuterDishPerUnit : InnerDishPerUnit;
    return DishRest + (arm > 0 ? perUnit : -perUnit) * tilt_;
}

// The dish's centre x is 4400 + 1600 × arm, for example 1200 for arm -2, and the point sits 240
// twips above the dish's present top.
QPointF frmBalance::DishDropPoint(int arm) const { return QPointF(BalanceCentreX + ArmSpacing * arm, DishTop(arm) - DropRaise); }

QRectF frmBalance::TrayRect(int index) const
{
    double left = TrayLeft;
    const int first = index < 5 ? 0 : 5;
    // Indices 0–4 fill the upper row and 5–6 the lower; each left edge adds the sides of the
    // earlier weights in its row plus 120 twips each, so index 6 starts at 4800 + PowerSide(5) +
    // 120.
    for (int j = first; j < index; ++j)
        left += PowerSide(j) + TrayGap;
    return QRectF(left, index < 5 ? TrayTop1 : TrayTop2, PowerSide(index), PowerSide(index));
}

QRectF frmBalance::WeightRect(int index) const
{
    const int arm = place_[index];
    if (arm == 0)
        return TrayRect(index);
    // The weights of a dish stand in rows, the largest at the bottom.
    std::vector<int> on;
    for (int i = PowerWeightCount(Level().base) - 1; i >= 0; --i)
        if (place_[i] == arm)
            on.push_back(i);
    double bottom = DishTop(arm);
    std::size_t i = 0;
    while (i < on.size()) {
        std::size_t end = i;
        double rowWidth = 0, rowHeight = 0;
        // Rows are filled greedily: a row's first weight always fits, even if wider than the dish,
        // and each further one needs room for itself plus a 60-twip half gap within 1400 twips.
        while (end < on.size() && (end == i || rowWidth + TrayGap / 2.0 + PowerSide(on[end]) <= DishWidth)) {
            rowWidth += (end == i ? 0 : TrayGap / 2.0) + PowerSide(on[end]);
            rowHeight = std::max<double>(rowHeight, PowerSide(on[end]));
            ++end;
        }
        // Each row is centred on its dish, and the next one sits above it, raised by the tallest
        // square in this row.
        double left = BalanceCentreX + ArmSpacing * arm - rowWidth / 2;
        for (std::size_t k = i; k < end; ++k) {
            const double side = PowerSide(on[k]);
            if (on[k] == index)
                return QRectF(left, bottom - side, side, side);
            left += side + TrayGap / 2.0;
        }
        bottom -= rowHeight;
        i = end;
    }
    return TrayRect(index);
}

QRectF frmBalance::BigWeightRect(int w, double slide) const
{
    const double side = WeightSide(w, Level().base);
    // On the inner left dish for powers of 2, on the dish hanging under it otherwise.
    const double top = Level().base == 2 ? DishTop(-1) : DishTop(-1) + HangingDrop;
    const double home = BalanceCentreX - ArmSpacing - side / 2;
    return QRectF(-side + (home + side) * slide, top - side, side, side);
}

void frmBalance::DropWeight(int index, QPointF centre)
{
    dragging_ = -1;
    // dragging_ was cleared above, so whichever way this returns, the weight is no longer drawn at
    // the pointer.
    if (handling_ || index < 0 || index >= PowerWeightCount(Level().base)) {
        update(); // a balance is being handled: the weight stays where it was
        return;
    }
    // best 0 means the tray, and the nearest drop point within reach wins. The weight's own dish
    // is skipped, so a drop near only that dish sends the weight back to the tray.
    int best = 0;
    double bestD2 = DropReach2;
    for (int arm : Level().arms) {
        if (arm == place_[index])
            continue;
        const QPointF d = centre - DishDropPoint(arm);
        const double d2 = d.x() * d.x() + d.y() * d.y();
        if (d2 < bestD2) {
            bestD2 = d2;
            best = arm;
        }
    }
    place_[index] = best;
    RecomputeTarget();
    update();
}

void frmBalance::mousePressEvent(QMouseEvent *e)
{
    // No drag starts while a balance is handled; pixels become twips to match WeightRect.
    if (e->button() != Qt::LeftButton || handling_)
        return;
    const QPointF at = e->position() * TwipsPerPixel;
    // Scanning from the highest index finds the weight drawn last, which is on top where squares
    // overlap.
    for (int i = PowerWeightCount(Level().base) - 1; i >= 0; --i) {
        const QRectF r = WeightRect(i);
        if (r.contains(at)) {
            dragging_ = i;
            // The grab offset keeps the square from jumping under the pointer; the same offset is
            // taken off on release, so the drop is judged at the square's centre.
            dragOffset_ = at - r.center();
            dragAt_ = r.center();
            update();
            return;
        }
    }
}

void frmBalance::mouseMoveEvent(QMouseEvent *e)
{
    if (dragging_ < 0)
        return;
    dragAt_ = e->position() * TwipsPerPixel - dragOffset_;
    update();
}

void frmBalance::mouseReleaseEvent(QMouseEvent *e)
{
    if (dragging_ < 0 || e->button() != Qt::LeftButton)
        return;
    DropWeight(dragging_, e->position() * TwipsPerPixel - dragOffset_);
}

// ---- Drawing ----

void frmBalance::DrawWeight(QPainter &p, const QRectF &r, int value, std::uint32_t colour) const
{
    const QRectF px = BalancePx(r);
    p.setPen(Qt::black);
    p.setBrush(VbColor(colour));
    p.drawRect(px);
    p.setPen(Qt::white);
    // The number is fitted to the square's pixel width.
    p.setFont(FittingFont(value, px.width()));
    p.drawText(px, Qt::AlignCenter, QString::number(value));
}

void frmBalance::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int base = Level().base;
    // Bases from 4 up use the long beam that reaches the outer arms at ±2; smaller bases end it at
    // ±1.
    const bool longBeam = base >= 4;
    const double endArm = longBeam ? 2 : 1;
    // Positive tilt lifts the left end and lowers the right one, by 134 (long beam) or 74 (short
    // beam) twips per unit.
    const double endMove = (longBeam ? LongBeamPerUnit : ShortBeamPerUnit) * tilt_;

    // Post and beam.
    p.setPen(QPen(QColor(90, 60, 30), 4));
    p.drawLine(BalancePx(BalanceCentreX, PivotY), BalancePx(BalanceCentreX, PostFoot));
    p.setPen(QPen(QColor(90, 60, 30), 6));
    p.drawLine(BalancePx(BalanceCentreX - 500, PostFoot), BalancePx(BalanceCentreX + 500, PostFoot));
    const QPointF leftEnd(BalanceCentreX - ArmSpacing * endArm, PivotY - endMove);
    const QPointF rightEnd(BalanceCentreX + ArmSpacing * endArm, PivotY + endMove);
    p.drawLine(BalancePx(leftEnd.x(), leftEnd.y()), BalancePx(rightEnd.x(), rightEnd.y()));
    p.setBrush(Qt::black);
    p.drawEllipse(BalancePx(BalanceCentreX, PivotY), 4, 4);

    // Dishes on chains.
    auto beamPoint = [&](int arm) {
        // A hook's place along the tilted beam: on the long beam arm 1 gives t = (1 + 2) / 4 =
        // 0.75.
        const double t = (arm + endArm) / (2 * endArm);
        return leftEnd + (rightEnd - leftEnd) * t;
    };
    auto drawDish = [&](double x, double top, QPointF hook) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawLine(BalancePx(hook.x(), hook.y()), BalancePx(x - DishWidth / 2, top));
        p.drawLine(BalancePx(hook.x(), hook.y()), BalancePx(x + DishWidth / 2, top));
        QPolygonF bowl;
        bowl << BalancePx(x - DishWidth / 2, top) << BalancePx(x + DishWidth / 2, top) << BalancePx(x + DishWidth / 3, top + DishDepth)
             << BalancePx(x - DishWidth / 3, top + DishDepth);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 170, 60));
        p.drawPolygon(bowl);
    };
    for (int arm : {-2, -1, 1, 2}) {
        if (!DishShown(arm))
            continue;
        const QPointF hook = beamPoint(arm);
        drawDish(BalanceCentreX + ArmSpacing * arm, DishTop(arm), QPointF(hook.x(), hook.y()));
    }
    // Other bases get a dish hung HangingDrop under the inner left dish, where BigWeightRect puts
    // the weight to match.
    if (base != 2) {
        const double x = BalanceCentreX - ArmSpacing;
        drawDish(x, DishTop(-1) + HangingDrop, QPointF(x, DishTop(-1) + DishDepth));
    }

    // The weight to balance, sliding in, the previous one sliding out.
    const double slide = std::min(1.0, static_cast<double>(slideStep_) / SlideSteps);
    // As slide runs from 0 to 1, the old weight drops 3000 twips and vanishes at 1, while the new
    // one moves in from the left.
    if (previousW_ > 0 && slide < 1) {
        QRectF r = BigWeightRect(previousW_, 1);
        r.translate(0, 3000 * slide);
        DrawWeight(p, r, previousW_, 0x0000FF);
    }
    if (w_ > 0)
        DrawWeight(p, BigWeightRect(w_, slide), w_, 0x0000FF);

    // The power weights, the dragged one on top.
    for (int i = 0; i < PowerWeightCount(base); ++i)
        if (i != dragging_)
            DrawWeight(p, WeightRect(i), PowerValue(base, i), WeightColours[i]);
    // Drawn last, so it lies above all the others, centred on dragAt_ rather than at its place.
    if (dragging_ >= 0) {
        const double side = PowerSide(dragging_);
        DrawWeight(p, QRectF(dragAt_.x() - side / 2, dragAt_.y() - side / 2, side, side), PowerValue(base, dragging_),
                   WeightColours[dragging_]);
    }
}

/*
 * Runs Towers of Hanoi with three pegs drawn on a Canvas. A transparent HanoiPegArea over each peg
 * reports clicks and pointer movement. A click lifts the top disk or drops the held one through
 * HanoiTowers, and each step is animated as a glide along a list of stops, advanced by tmrMove_,
 * which also updates the clock label. A click during a glide is stored in pendingClick_ and
 * replayed when the glide ends. A solved tower at the end of a glide leads to Finish, which stops
 * the clock, records the time and may offer one more disk. Changing the disk count or resetting
 * goes through the 20 ms tmrSetup_ into Rebuild.
 */
#include "puzzles/frmHanoi.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QMouseEvent>

namespace {
// The picture's layout in twips.
constexpr double PictureTop = 1080, PictureWidth = 9600, PictureHeight = 4320;
// The peg centres are 3120 twips apart, so the 2880-wide bases leave 240 twips between them.
constexpr double PegCentres[3] = {1680, 4800, 7920};
constexpr double BaseWidth = 2880, BaseY = 4020, DiskHeight = 300;
// The pegs have room for 9 disks plus 240 twips: 4020 − 2700 − 240 = 1080. A lifted disk hangs at
// 840.
constexpr double PegTop = BaseY - 9 * DiskHeight - 240;
constexpr double LiftedY = PegTop - 240;
} // namespace

HanoiPegArea::HanoiPegArea(QWidget *parent) : QWidget(parent)
{
    // Mouse tracking delivers moves with no button held, so entered fires while the pointer
    // crosses the area.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void HanoiPegArea::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

// entered fires on every move, and OnPegEntered returns at once when the peg has not changed.
void HanoiPegArea::mouseMoveEvent(QMouseEvent *) { emit entered(); }
void HanoiPegArea::enterEvent(QEnterEvent *) { emit entered(); }

frmHanoi::frmHanoi()
{
    setWindowTitle("Towers of Hanoi");
    SetClientSizeTwips(PictureWidth, 6180);
    SetBackColor(vbWhite);

    lblHeader_ = new QLabel("Your job is to move all of the colored disks to the peg on the right.  "
                            "The rule is that you can't put a larger disk on top of a smaller one.  "
                            "Click on a peg to lift a disk, then click on another peg to put the disk "
                            "down.  Good luck!",
                            this);
    lblHeader_->setWordWrap(true);
    lblHeader_->setGeometry(PxRect(240, 120, 9120, 900));

    picTowers_ = new Canvas(this);
    picTowers_->setGeometry(PxRect(0, PictureTop, PictureWidth, PictureHeight));
    picTowers_->SetBackColor(vbWhite);
    for (int p = 0; p < 3; ++p) {
        lblPeg_[p] = new HanoiPegArea(this);
        // Each click area is one base wide, centred on its peg and as tall as the picture, so the
        // three areas never overlap.
        lblPeg_[p]->setGeometry(PxRect(PegCentres[p] - BaseWidth / 2, PictureTop, BaseWidth, PictureHeight));
        connect(lblPeg_[p], &HanoiPegArea::clicked, this, [this, p] { PegClicked(p); });
        connect(lblPeg_[p], &HanoiPegArea::entered, this, [this, p] { OnPegEntered(p); });
    }

    lblNumber_ = new QLabel("Number of disks:", this);
    lblNumber_->setGeometry(PxRect(240, 5580, 1800, 360));
    cmbNumber_ = new QComboBox(this);
    cmbNumber_->setGeometry(PxRect(2040, 5520, 900, 420));
    btnReset_ = new QPushButton("Reset Current Puzzle", this);
    btnReset_->setGeometry(PxRect(3300, 5520, 2760, 450));
    lblTime_ = new QLabel("Time: 0:00", this);
    lblTime_->setGeometry(PxRect(6960, 5580, 2160, 360));
    lblTime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Both the list and the reset button go through this single-shot timer, so Rebuild runs after
    // the event that triggered it.
    tmrSetup_.setSingleShot(true);
    tmrSetup_.setInterval(20);
    tmrMove_.setInterval(HanoiTickMs);
    connect(&tmrSetup_, &StepTimer::timeout, this, &frmHanoi::Rebuild);
    connect(&tmrMove_, &StepTimer::timeout, this, &frmHanoi::OnMoveTick);
    connect(cmbNumber_, &QComboBox::currentIndexChanged, this, [this] { tmrSetup_.start(); });
    connect(btnReset_, &QPushButton::clicked, this, [this] { tmrSetup_.start(); });
}

void frmHanoi::SetUpTowers()
{
    {
        // The blocker stops the refill from queuing rebuilds. Rebuild runs after ShowModeless so
        // that it finds the window visible and starts the move timer.
        const QSignalBlocker block(cmbNumber_);
        cmbNumber_->clear();
        for (int n = 1; n <= HanoiMaxDisks; ++n)
            cmbNumber_->addItem(QString::number(n));
        cmbNumber_->setCurrentIndex(0);
    }
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    Rebuild();
}

void frmHanoi::hideEvent(QHideEvent *e)
{
    // Hiding drops the animation, any stored click and the clock. The disks themselves keep their
    // positions in towers_.
    tmrMove_.stop();
    tmrSetup_.stop();
    glide_.active = false;
    pendingClick_ = -1;
    clockRunning_ = false;
    ActivityWindow::hideEvent(e);
}

void frmHanoi::Rebuild()
{
    // The disk count is the list index plus 1.
    towers_.Reset(cmbNumber_->currentIndex() + 1);
    glide_ = Glide{};
    heldOver_ = pendingClick_ = -1;
    clockStarted_ = clockRunning_ = ended_ = false;
    lblTime_->setText(HanoiClockText(0));
    // The move timer runs only while the window shows, since it drives both the glides and the
    // clock.
    if (isVisible())
        tmrMove_.start();
    Draw();
}

frmHanoi::Point frmHanoi::SlotCentre(int peg, int slot) const
{
    // Slot 0 is the bottom disk: its centre is at 4020 − 150 = 3870, and slot 2 is at 3270.
    return {PegCentres[peg], BaseY - DiskHeight / 2 - DiskHeight * slot};
}

frmHanoi::Point frmHanoi::LiftedCentre(int peg) const { return {PegCentres[peg], LiftedY}; }

void frmHanoi::PegClicked(int peg)
{
    // Clicks are ignored once the puzzle has ended, during Finish, while a rebuild is pending and
    // while the window is hidden.
    if (ended_ || finishing_ || tmrSetup_.isActive() || !isVisible())
        return;
    if (glide_.active) {
        pendingClick_ = peg; // acted on when the glide ends
        return;
    }
    // The first click starts the clock, even a click on an empty peg that lifts nothing.
    if (!clockStarted_) {
        clockStarted_ = clockRunning_ = true;
        clockStart_ = ClockReading();
    }
    if (towers_.Held() < 0) {
        // The top disk's slot is read before Lift changes the towers.
        const int slot = static_cast<int>(towers_.Peg(peg).size()) - 1;
        if (!towers_.Lift(peg))
            return;
        heldOver_ = peg;
        StartGlide(towers_.Held(), {SlotCentre(peg, slot), LiftedCentre(peg)});
        return;
    }
    // A refused drop shows a message and the disk stays held.
    if (!towers_.CanDrop(peg)) {
        ShowMessage(HanoiRefusal);
        return;
    }
    const int disk = towers_.Held();
    // The size before the drop is the slot where the disk lands.
    const int slot = static_cast<int>(towers_.Peg(peg).size());
    // The disk hangs above the last hovered peg, or above its source peg if the pointer has not
    // moved over another.
    const int over = heldOver_ < 0 ? towers_.HeldFrom() : heldOver_;
    towers_.Drop(peg);
    heldOver_ = -1;
    // The glide goes across at lifted height and then down. When the disk already hangs over the
    // target peg, the first leg has no length and is skipped.
    StartGlide(disk, {LiftedCentre(over), LiftedCentre(peg), SlotCentre(peg, slot)});
}

void frmHanoi::OnPegEntered(int peg)
{
    // Hovering moves a hanging disk to the hovered peg. Nothing happens when no disk is held,
    // while a glide runs, or over the same peg.
    if (towers_.Held() < 0 || glide_.active || heldOver_ == peg)
        return;
    heldOver_ = peg;
    Draw();
}

void frmHanoi::StartGlide(int disk, std::vector<Point> stops)
{
    // Starting a new glide resets the leg and the tick count, so the disk starts from the first
    // stop.
    glide_ = Glide{};
    glide_.active = true;
    glide_.disk = disk;
    glide_.stops = std::move(stops);
    glide_.at = glide_.stops.front();
    Draw();
}

void frmHanoi::OnMoveTick()
{
    // The clock label is refreshed on every tick, whether or not a glide is running.
    if (clockRunning_)
        lblTime_->setText(HanoiClockText(SecondsSince(clockStart_)));
    if (!glide_.active)
        return;
    // Legs of no length are skipped at once.
    while (glide_.leg + 1 < static_cast<int>(glide_.stops.size())) {
        const Point a = glide_.stops[glide_.leg], b = glide_.stops[glide_.leg + 1];
        if (a.x == b.x && a.y == b.y) {
            ++glide_.leg;
            continue;
        }
        // The progress t comes from the tick count within the leg. At t ≥ 1 the leg is finished
        // and the count restarts for the next leg.
        const double t = HanoiGlideProgress(++glide_.ticks);
        glide_.at = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        if (t >= 1) {
            ++glide_.leg;
            glide_.ticks = 0;
        }
        break;
    }
    // The glide ends once its last stop is reached. This also covers a glide whose legs all had no
    // length.
    if (glide_.leg + 1 >= static_cast<int>(glide_.stops.size()))
        GlideEnded();
    Draw();
}

void frmHanoi::GlideEnded()
{
    glide_.active = false;
    Draw();
    // Solving is checked after every glide. A click stored during the last glide is thrown away.
    if (towers_.Solved()) {
        pendingClick_ = -1;
        Finish();
        return;
    }
    const int peg = pendingClick_;
    pendingClick_ = -1;
    // A stored click is replayed as a normal click, now that no glide is running.
    if (peg >= 0)
        PegClicked(peg);
}

void frmHanoi::Finish()
{
    // The guard keeps a second finish from running while this one waits on its dialogs.
    ReentryGuard guard(finishing_);
    if (!guard)
        return;
    clockRunning_ = false;
    ended_ = true;
    const QString time = HanoiClockText(SecondsSince(clockStart_));
    lblTime_->setText(time);
    // The score is the clock text without its first six characters, the length of "Time: ": "Time:
    // 1:05" gives "1:05".
    const QString score = time.mid(QString("Time: ").size());
    const int n = towers_.Disks();
    // A full tower of HanoiMaxDisks records its score and offers no next size.
    if (n == HanoiMaxDisks) {
        ShowMessage(HanoiMaster);
        if (!IsShown())
            return;
        AddScore(HanoiHall(n), score, "Time", false);
        return;
    }
    ShowMessage(RandomPraise());
    if (!IsShown())
        return;
    // One-disk solutions get praise but are not recorded.
    if (n >= 2) {
        AddScore(HanoiHall(n), score, "Time", false);
        if (!IsShown())
            return;
    }
    // Selecting index n means n + 1 disks. IsShown is checked again because the window may close
    // while the question is open.
    if (ShowMessage(HanoiNextQuestion(n), mbYesNo) == idYes && IsShown())
        cmbNumber_->setCurrentIndex(n); // rebuilds with n + 1 disks on the setup tick
}

void frmHanoi::DrawDisk(double cx, double cy, int disk)
{
    // Each disk is drawn as a bar with round ends: a box between two circle centres plus a circle
    // of radius 150 at each end.
    const double w = HanoiDiskWidth(BaseWidth, towers_.Disks(), disk);
    const double r = DiskHeight / 2;
    const std::uint32_t c = HanoiDiskColor(disk);
    picTowers_->FillBox(cx - w / 2 + r, cy - r, cx + w / 2 - r, cy + r, c);
    picTowers_->FillCircle(cx - w / 2 + r, cy, r, c, c);
    picTowers_->FillCircle(cx + w / 2 - r, cy, r, c, c);
}

void frmHanoi::Draw()
{
    // The whole picture is redrawn each time. A gliding disk is left out of its peg's stack and
    // drawn at its glide position instead.
    picTowers_->Cls();
    for (int p = 0; p < 3; ++p) {
        const double cx = PegCentres[p];
        picTowers_->Line(cx - BaseWidth / 2, BaseY, cx + BaseWidth / 2, BaseY, vbBlack, 3);
        picTowers_->Line(cx, PegTop, cx, BaseY, vbBlack, 3);
        const auto &peg = towers_.Peg(p);
        for (int s = 0; s < static_cast<int>(peg.size()); ++s) {
            if (glide_.active && peg[s] == glide_.disk)
                continue;
            const Point at = SlotCentre(p, s);
            DrawDisk(at.x, at.y, peg[s]);
        }
    }
    // A disk that is held but not gliding hangs at lifted height over the hovered peg, or over its
    // source peg.
    if (glide_.active)
        DrawDisk(glide_.at.x, glide_.at.y, glide_.disk);
    else if (towers_.Held() >= 0)
        DrawDisk(PegCentres[heldOver_ < 0 ? towers_.HeldFrom() : heldOver_], LiftedY, towers_.Held());
}

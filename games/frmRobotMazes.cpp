/*
 * Runs the Robot Mazes window: a maze editor plus an animated run in which learner_ moves a robot
 * from cell to cell. The maze view, tool pictures, speed slider and compass each hold a pointer to
 * the window, read its private state when painting and pass clicks back to its methods. Go starts
 * a run and NewEpisode places the robot and starts tmrStep_; each tick runs StepOnce, which takes
 * one step from learner_, animates it and, on reaching a goal, waits a second before the next
 * episode. Go and Stop both bump runNumber_, so a step still waiting after a Stop or a new Go does
 * not go on. Open and Save rewrite one shared maze file, which is seeded from the samples on first
 * use.
 */
#include "games/frmRobotMazes.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "common/frmHelp.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// Layout in twips: each cell is 600 twips square and the maze view's top-left corner sits at
// MazeLeft, MazeTop; RobotMazesP turns these into pixels.
constexpr double CellSize = 600, MazeLeft = 2460, MazeTop = 120;
// The slider knob's centre is kept between these two positions by SetSliderPosition.
constexpr double SliderLow = 120, SliderHigh = 2100;
const QString Untitled = "[UNTITLED]";
// Indexed by a cell code minus one, the same way tools_ is, so the six codes from CellStart to
// CellTransporter each get one tip.
const char *const ToolTips[6] = {"Start square", "Goal square", "Wall", "Puddle", "Key", "Transporter"};

double RobotMazesP(double twips) { return twips / TwipsPerPixel; }

// Every size is a fraction of the rectangle's width, so the rectangle is taken to be square.
void DrawRobot(QPainter &p, const QRectF &r)
{
    const double s = r.width();
    const QPointF o = r.topLeft();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(VbColor(0xC0C0C0));
    p.drawRoundedRect(QRectF(o + QPointF(s * 0.2, s * 0.3), QSizeF(s * 0.6, s * 0.55)), 3, 3);
    p.setBrush(VbColor(0x808080));
    p.drawRect(QRectF(o + QPointF(s * 0.3, s * 0.08), QSizeF(s * 0.4, s * 0.24)));
    p.setBrush(VbColor(0x00FFFF));
    p.drawEllipse(o + QPointF(s * 0.4, s * 0.2), s * 0.05, s * 0.05);
    p.drawEllipse(o + QPointF(s * 0.6, s * 0.2), s * 0.05, s * 0.05);
    p.drawLine(o + QPointF(s * 0.5, s * 0.08), o + QPointF(s * 0.5, 0));
    p.setBrush(Qt::black);
    p.drawEllipse(o + QPointF(s * 0.3, s * 0.9), s * 0.08, s * 0.08);
    p.drawEllipse(o + QPointF(s * 0.7, s * 0.9), s * 0.08, s * 0.08);
}
} // namespace

// The cell is cleared to white first, so an empty cell or a code the switch does not handle shows
// as a plain white square; save and restore keep the pen, brush and font set here from reaching
// the caller.
void DrawRobotCell(QPainter &p, const QRectF &r, int code)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    const double s = r.width();
    const QPointF c = r.center();
    switch (code) {
    case CellStart:
        p.setPen(QPen(VbColor(0x008000), 2));
        p.setBrush(VbColor(0xC0FFC0));
        p.drawRect(r.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15));
        p.setPen(VbColor(0x008000));
        {
            QFont f("Arial");
            f.setBold(true);
            f.setPixelSize(static_cast<int>(s * 0.45));
            p.setFont(f);
        }
        p.drawText(r, Qt::AlignCenter, "S");
        break;
    case CellGoal:
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(VbColor(0x00FFFF));
        p.drawEllipse(c, s * 0.38, s * 0.38);
        p.setBrush(Qt::black);
        p.drawEllipse(c + QPointF(-s * 0.13, -s * 0.1), s * 0.05, s * 0.06);
        p.drawEllipse(c + QPointF(s * 0.13, -s * 0.1), s * 0.05, s * 0.06);
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: starting at 200° and spanning 140° draws the
        // lower part of the ellipse, the smile.
        p.drawArc(QRectF(c.x() - s * 0.22, c.y() - s * 0.18, s * 0.44, s * 0.38), 200 * 16, 140 * 16);
        break;
    case CellWall:
        p.fillRect(r, VbColor(0x3050A0));
        p.setPen(QPen(VbColor(0xC0C0C0), 1));
        // Three mortar lines at quarter heights; the vertical joints alternate between half and
        // quarter width per row (k = 0 at 0.5, k = 1 at 0.25) so the bricks are staggered.
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(r.left(), r.top() + s * k / 4), QPointF(r.right(), r.top() + s * k / 4));
        for (int k = 0; k < 4; ++k) {
            const double x = r.left() + s * (k % 2 == 0 ? 0.5 : 0.25);
            p.drawLine(QPointF(x, r.top() + s * k / 4), QPointF(x, r.top() + s * (k + 1) / 4));
        }
        break;
    case CellPuddle: {
        p.setPen(Qt::NoPen);
        p.setBrush(VbColor(0xFFA040));
        QPainterPath blob;
        blob.addEllipse(c + QPointF(-s * 0.12, 0), s * 0.3, s * 0.22);
        blob.addEllipse(c + QPointF(s * 0.15, s * 0.05), s * 0.22, s * 0.18);
        // simplified merges the two overlapping ellipses into one outline, so their overlap is
        // filled instead of being left as a hole by the path's default odd-even fill.
        p.drawPath(blob.simplified());
        break;
    }
    case CellKey:
        p.setPen(QPen(VbColor(0x00A0C0), s * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(-s * 0.18, 0), s * 0.13, s * 0.13);
        p.drawLine(c + QPointF(-s * 0.05, 0), c + QPointF(s * 0.35, 0));
        p.drawLine(c + QPointF(s * 0.25, 0), c + QPointF(s * 0.25, s * 0.12));
        p.drawLine(c + QPointF(s * 0.34, 0), c + QPointF(s * 0.34, s * 0.12));
        break;
    case CellTransporter:
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            p.setPen(QPen(VbColor(k % 2 ? 0xFF00FF : 0x800080), 2));
            // Three rings with radii 0.38, 0.26 and 0.14 of the cell width, alternating their two
            // colours.
            p.drawEllipse(c, s * (0.38 - 0.12 * k), s * (0.38 - 0.12 * k));
        }
        break;
    default: break;
    }
    p.restore();
}

RobotMazeView::RobotMazeView(frmRobotMazes *window) : QWidget(window), window_(window) {}

void RobotMazeView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const RobotMaze &m = window_->maze_;
    const bool running = window_->running_;
    const bool carried = window_->learner_.Key() != 0;
    const bool hasKey = m.Has(CellKey);
    for (int c = 0; c < m.width; ++c)
        for (int r = 0; r < m.height; ++r) {
            // Column c starts at 600 × c twips; e.g. column 2 starts at 1200 twips.
            const QRectF cell(RobotMazesP(CellSize * c), RobotMazesP(CellSize * r), RobotMazesP(CellSize), RobotMazesP(CellSize));
            int code = m.At(c, r);
            // While running, the goal is hidden until the key is carried, and
            // a carried key is gone from its cell.
            if (running && hasKey && ((code == CellGoal && !carried) || (code == CellKey && carried)))
                code = CellEmpty;
            // The picture is inset 2 pixels and a 3-pixel frame is drawn 1 pixel in, giving each
            // cell a thick border against its neighbours.
            DrawRobotCell(p, cell.adjusted(2, 2, -2, -2), code);
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    if (window_->robotShown_)
        DrawRobot(p, QRectF(RobotMazesP(window_->robotX_), RobotMazesP(window_->robotY_), RobotMazesP(480), RobotMazesP(480)));
}

void RobotMazeView::mousePressEvent(QMouseEvent *e)
{
    // Truncating the twip position by the cell size gives the cell index; a click past the maze
    // edge is rejected by EditCell's OnMaze check.
    const int c = static_cast<int>(Tw(e->position().x()) / CellSize);
    const int r = static_cast<int>(Tw(e->position().y()) / CellSize);
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        window_->EditCell(c, r, e->button() == Qt::LeftButton);
}

RobotTool::RobotTool(frmRobotMazes *window, int code) : QWidget(window), window_(window), code_(code)
{
    // code must lie between CellStart and CellTransporter or the index leaves the table.
    setToolTip(ToolTips[code - 1]);
}

void RobotTool::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DrawRobotCell(p, QRectF(rect()).adjusted(4, 4, -4, -4), code_);
    // The selected tool gets a red frame; SelectTool repaints all six so only one frame shows.
    if (window_->tool_ == code_) {
        p.setPen(QPen(VbColor(0xFF0000), 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void RobotTool::mousePressEvent(QMouseEvent *) { window_->SelectTool(code_); }

SpeedSlider::SpeedSlider(frmRobotMazes *window) : QWidget(window), window_(window) {}

void SpeedSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(RobotMazesP(SliderLow), RobotMazesP(300)), QPointF(RobotMazesP(SliderHigh), RobotMazesP(300)));
    p.setPen(Qt::black);
    p.setBrush(VbColor(0xFF00FF));
    // The knob is 120 twips wide centred on slider_ and spans 150 to 450 twips vertically,
    // straddling the base line at 300.
    p.drawRect(QRectF(RobotMazesP(window_->slider_ - 60), RobotMazesP(150), RobotMazesP(120), RobotMazesP(300)));
}

// A press jumps the knob to the mouse; moves follow it only while the left button is held.
void SpeedSlider::mousePressEvent(QMouseEvent *e) { window_->SetSliderPosition(Tw(e->position().x())); }
void SpeedSlider::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() & Qt::LeftButton)
        window_->SetSliderPosition(Tw(e->position().x()));
}

QCompass::QCompass(frmRobotMazes *window) : QWidget(window), window_(window) {}

void QCompass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::black);
    const QPointF centre(RobotMazesP(1140), RobotMazesP(960));
    // Letters in action order 0 to 3 (east, north, west, south), the same order StepOnce uses to
    // offset a blocked bump and valueAt uses to place the value labels.
    const char *letters = "ENWS";
    const QPointF at[4] = {{RobotMazesP(300), 0}, {0, -RobotMazesP(300)}, {-RobotMazesP(300), 0}, {0, RobotMazesP(300)}};
    for (int a = 0; a < 4; ++a)
        p.drawText(QRectF(centre + at[a] - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter, QString(letters[a]));
    // The bars under the value labels.
    for (int a = 0; a < 4; ++a) {
        const QLabel *l = window_->lblQ_[a];
        // The number is read from the property ShowQValues stores, not parsed from the label text.
        const double v = l->property("value").toDouble();
        if (v == 0)
            continue;
        // Bars are 180 twips per unit of the value's size, e.g. 0.5 gives 90 twips; the colour
        // shows the sign, and a zero value draws no bar.
        const double w = RobotMazesP(std::fabs(v) * 180);
        const QRect g = l->geometry();
        const QPointF mid(g.center().x() - x(), g.bottom() + 3 - y());
        p.fillRect(QRectF(mid.x() - w / 2, mid.y(), w, RobotMazesP(60)), VbColor(v > 0 ? 0x008000 : 0x0000FF));
    }
}

frmRobotMazes::frmRobotMazes()
{
    SetBackColor(0xFFFFFF);
    view_ = new RobotMazeView(this);
    for (int code = CellStart; code <= CellTransporter; ++code) {
        tools_[code - 1] = new RobotTool(this, code);
        const int i = code - 1;
        // Three tools per row in 720-twip steps: codes 1 to 3 on the first row, 4 to 6 on the
        // second.
        tools_[i]->setGeometry(PxRect(120 + 720 * (i % 3), 120 + 720 * (i / 3), 600, 600));
    }
    // Arrow order left, right, up, down matches the four Resize connections below.
    const char *arrows[4] = {"\u2190", "\u2192", "\u2191", "\u2193"};
    const char *tips[4] = {"Shrink the maze horizontally", "Expand the maze horizontally",
                           "Shrink the maze vertically", "Expand the maze vertically"};
    for (int i = 0; i < 4; ++i) {
        btnArrow_[i] = new QPushButton(QString::fromUtf8(arrows[i]), this);
        btnArrow_[i]->setToolTip(tips[i]);
        btnArrow_[i]->setGeometry(PxRect(120 + 540 * i, 1620, 480, 420));
    }
    connect(btnArrow_[0], &QPushButton::clicked, this, [this] { Resize(-1, 0); });
    connect(btnArrow_[1], &QPushButton::clicked, this, [this] { Resize(1, 0); });
    connect(btnArrow_[2], &QPushButton::clicked, this, [this] { Resize(0, -1); });
    connect(btnArrow_[3], &QPushButton::clicked, this, [this] { Resize(0, 1); });
    btnClear_ = new QPushButton("Clear", this);
    btnClear_->setToolTip("Clear the maze");
    btnClear_->setGeometry(PxRect(120, 2160, 1020, 420));
    btnGo_ = new QPushButton("Go!", this);
    btnGo_->setGeometry(PxRect(120, 2700, 1020, 420));
    btnStop_ = new QPushButton("Stop", this);
    btnStop_->setGeometry(PxRect(1260, 2700, 1020, 420));

    sldSpeed_ = new SpeedSlider(this);
    sldSpeed_->setGeometry(PxRect(0, 3180, 2280, 480));
    lblSlow_ = new QLabel("Slow", this);
    lblFast_ = new QLabel("Fast", this);
    lblSlow_->setGeometry(PxRect(120, 3660, 900, 270));
    lblFast_->setGeometry(PxRect(1500, 3660, 780, 270));
    lblFast_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    compass_ = new QCompass(this);
    compass_->setGeometry(PxRect(0, 3960, 2280, 1920));
    // Centres of the four value labels in compass order east, north, west, south, each 840 × 270
    // twips.
    const QPointF valueAt[4] = {{1800, 960}, {1140, 300}, {480, 960}, {1140, 1620}};
    for (int a = 0; a < 4; ++a) {
        lblQ_[a] = new QLabel(compass_);
        lblQ_[a]->setAlignment(Qt::AlignCenter);
        lblQ_[a]->setGeometry(PxRect(valueAt[a].x() - 420, valueAt[a].y() - 150, 840, 270));
    }
    lblEpisode_ = new QLabel(this);
    lblExplore_ = new QLabel(this);
    lblEpisode_->setGeometry(PxRect(120, 5940, 2160, 270));
    lblExplore_->setGeometry(PxRect(120, 6240, 2160, 270));

    btnNew_ = new QPushButton("New", this);
    btnOpen_ = new QPushButton("Open", this);
    btnSave_ = new QPushButton("Save", this);
    btnSaveAs_ = new QPushButton("Save As", this);
    btnHelp_ = new QPushButton("Help", this);
    btnNew_->setGeometry(PxRect(120, 6600, 1020, 420));
    btnOpen_->setGeometry(PxRect(1260, 6600, 1020, 420));
    btnSave_->setGeometry(PxRect(120, 7080, 1020, 420));
    btnSaveAs_->setGeometry(PxRect(1260, 7080, 1020, 420));
    btnHelp_->setGeometry(PxRect(120, 7560, 1020, 420));
    SetHelpTopic("RobotM");

    connect(btnClear_, &QPushButton::clicked, this, &frmRobotMazes::ClearMaze);
    connect(btnGo_, &QPushButton::clicked, this, &frmRobotMazes::Go);
    connect(btnStop_, &QPushButton::clicked, this, &frmRobotMazes::Stop);
    connect(btnNew_, &QPushButton::clicked, this, &frmRobotMazes::NewMaze);
    connect(btnOpen_, &QPushButton::clicked, this, &frmRobotMazes::OpenMaze);
    connect(btnSave_, &QPushButton::clicked, this, &frmRobotMazes::SaveMaze);
    connect(btnSaveAs_, &QPushButton::clicked, this, &frmRobotMazes::SaveMazeAs);
    connect(btnHelp_, &QPushButton::clicked, this, [] { ShowHelp("RobotM"); });
    connect(&tmrStep_, &StepTimer::timeout, this, &frmRobotMazes::StepOnce);

    // The width leaves room for the widest maze, RobotMaxWidth cells, plus a 120-twip margin.
    SetClientSizeTwips(MazeLeft + CellSize * RobotMaxWidth + 120, 8100);
}

void frmRobotMazes::SetUpForm()
{
    // Stop comes first so no tick steps on the maze about to be replaced.
    Stop();
    learner_.ZeroQValues();
    NewMaze();
    // Also resets the step timer's interval, since SetSliderPosition feeds it through
    // StepInterval.
    SetSliderPosition(1175);
    CentreOnScreen();
    ShowModeless();
}

void frmRobotMazes::SetName(const QString &name)
{
    name_ = name;
    setWindowTitle("Robot Mazes: " + name);
}

void frmRobotMazes::SetMaze(const RobotMaze &m)
{
    maze_ = m;
    // The view is sized to the maze, e.g. 5 × 5 cells give 3000 × 3000 twips.
    view_->setGeometry(PxRect(MazeLeft, MazeTop, CellSize * maze_.width, CellSize * maze_.height));
    view_->update();
}

void frmRobotMazes::NewMaze()
{
    SetMaze(RobotMaze{});
    SelectTool(CellStart);
    SetName(Untitled);
    Edited();
}

void frmRobotMazes::SelectTool(int code)
{
    tool_ = code;
    for (RobotTool *t : tools_)
        t->update();
}

void frmRobotMazes::Edited()
{
    // Outside a run an edit only repaints; during one learner_ is told and the episode and
    // exploration labels are refreshed.
    if (running_) {
        learner_.EditedWhileRunning();
        UpdateLabels();
    }
    view_->update();
}

void frmRobotMazes::EditCell(int c, int r, bool left)
{
    if (!maze_.OnMaze(c, r))
        return;
    maze_.Set(c, r, left ? tool_ : CellEmpty);
    Edited();
}

void frmRobotMazes::Resize(int dw, int dh)
{
    // Resized on a copy then installed through SetMaze, so the view's geometry follows the new
    // size.
    RobotMaze m = maze_;
    m.Resize(m.width + dw, m.height + dh);
    SetMaze(m);
    Edited();
    // When the robot's cell went away it starts again on the smaller maze.
    if (running_ && !maze_.OnMaze(learner_.Column(), learner_.Row()))
        NewEpisode();
}

void frmRobotMazes::ClearMaze()
{
    maze_.Clear();
    Edited();
}

void frmRobotMazes::Go()
{
    // A run needs a goal; without one nothing changes.
    if (!maze_.Has(CellGoal)) {
        ShowMessage("There must be at least one goal square (the smiley face).");
        return;
    }
    // A new run number makes any StepOnce still waiting from an earlier run give up.
    ++runNumber_;
    learner_.StartRun();
    robotShown_ = true;
    running_ = true;
    NewEpisode();
}

void frmRobotMazes::Stop()
{
    // Bumped here too, so a StepOnce inside its one-second wait does not start a new episode after
    // a Stop.
    ++runNumber_;
    running_ = false;
    robotShown_ = false;
    tmrStep_.stop();
    view_->update();
}

void frmRobotMazes::NewEpisode()
{
    // Edits during a run can remove the last goal, so each episode checks again and ends the run
    // instead.
    if (!maze_.Has(CellGoal)) {
        Stop();
        return;
    }
    learner_.NewEpisode(maze_, ProgramRandom());
    // The 60-twip offset centres the 480-twip robot in its 600-twip cell.
    PlaceRobot(60 + CellSize * learner_.Column(), 60 + CellSize * learner_.Row());
    UpdateLabels();
    ShowQValues();
    tmrStep_.start();
}

void frmRobotMazes::PlaceRobot(double x, double y)
{
    robotX_ = x;
    robotY_ = y;
    view_->update();
}

void frmRobotMazes::Pause()
{
    // repaint draws the frame at once rather than queueing it, so each position shows before the
    // five short delays.
    view_->repaint();
    for (int i = 0; i < 5; ++i)
        ShortDelay();
}

void frmRobotMazes::StepOnce()
{
    if (!running_ || !IsShown())
        return;
    // stepping_ stays set until this step ends, so a tick arriving while it is still animating
    // returns at once.
    ReentryGuard guard(stepping_);
    if (!guard)
        return;
    const int run = runNumber_;
    const RobotLearner::Step s = learner_.StepRobot(maze_, ProgramRandom());
    const double fromX = 60 + CellSize * s.fromColumn, fromY = 60 + CellSize * s.fromRow;
    if (s.blocked) {
        // Blocked: the robot bumps 30 twips per frame toward the wall for five frames (150 twips),
        // then comes back in five frames to where it started.
        const double dx = (s.action == 0 ? 1 : s.action == 2 ? -1 : 0) * 30;
        const double dy = (s.action == 3 ? 1 : s.action == 1 ? -1 : 0) * 30;
        for (int k = 1; k <= 5; ++k) {
            PlaceRobot(fromX + dx * k, fromY + dy * k);
            Pause();
        }
        for (int k = 4; k >= 0; --k) {
            PlaceRobot(fromX + dx * k, fromY + dy * k);
            Pause();
        }
    } else {
        const double toX = 60 + CellSize * s.toColumn, toY = 60 + CellSize * s.toRow;
        // Eleven evenly spaced frames; the last, k = 11, lands exactly on the new cell.
        for (int k = 1; k <= 11; ++k) {
            PlaceRobot(fromX + (toX - fromX) * k / 11, fromY + (toY - fromY) * k / 11);
            Pause();
        }
    }
    if (s.transported)
        PlaceRobot(60 + CellSize * learner_.Column(), 60 + CellSize * learner_.Row());
    ShowQValues();
    if (s.goal) {
        // The timer is stopped so no tick arrives during the wait; NewEpisode starts it again.
        tmrStep_.stop();
        WaitSeconds(1);
        // Only the same run, still going, in a window still open goes on.
        if (run == runNumber_ && running_ && IsShown())
            NewEpisode();
    }
}

void frmRobotMazes::ShowQValues()
{
    for (int a = 0; a < 4; ++a) {
        // Truncates toward zero to two places, e.g. 0.4567 gives 0.45 and -0.4567 gives -0.45.
        const double v = std::trunc(learner_.Q(learner_.Column(), learner_.Row(), learner_.Key(), a) * 100) / 100;
        QLabel *l = lblQ_[a];
        // A tiny negative value truncates to negative zero; comparing with 0 shows it as "0"
        // instead of "-0".
        l->setText(QString::number(v == 0 ? 0.0 : v));
        l->setProperty("value", v);
        // Colour by sign: one for positive, one for negative and a third for zero.
        const std::uint32_t colour = v > 0 ? 0x008000 : v < 0 ? 0x0000FF : 0xFF0000;
        l->setStyleSheet("color: " + VbColor(colour).name() + ";");
    }
    compass_->update();
}

void frmRobotMazes::UpdateLabels()
{
    lblEpisode_->setText("Episode: " + QString::number(learner_.Episode()));
    lblExplore_->setText("Exploration: " + learner_.ExplorationText());
}

void frmRobotMazes::SetSliderPosition(double twips)
{
    // Positions outside the track are pinned to its ends, e.g. 50 gives 120 and 3000 gives 2100.
    slider_ = std::clamp(twips, SliderLow, SliderHigh);
    tmrStep_.setInterval(StepInterval(slider_));
    sldSpeed_->update();
}

QString frmRobotMazes::MazeFilePath() const { return DataPath(RobotMazeFileName); }

bool frmRobotMazes::ReadMazeFile(QByteArray &bytes)
{
    const QString path = MazeFilePath();
    // With no user file yet the samples are used, or empty bytes if they cannot be read; this case
    // always succeeds.
    if (!FileExistsAt(path)) {
        // The first use starts the user's file from the samples.
        const auto samples = ReadWholeFile(ContentPath("RobotSamples.txt"));
        bytes = samples.value_or(QByteArray());
        return true;
    }
    const auto read = ReadWholeFile(path);
    if (!read) {
        ShowMessage("The file " + path + " could not be read.");
        return false;
    }
    bytes = *read;
    return true;
}

bool frmRobotMazes::WriteMazeFile(const QByteArray &bytes)
{
    QString error;
    if (SaveRobotMazeFile(bytes, &error))
        return true;
    ShowMessage("The maze could not be saved: " + error);
    return false;
}

void frmRobotMazes::OpenMaze()
{
    QByteArray bytes;
    if (!ReadMazeFile(bytes))
        return;
    // On first use the seeded samples are written out as the user's file, so later saves add to
    // them.
    if (!FileExistsAt(MazeFilePath()) && !bytes.isEmpty())
        WriteMazeFile(bytes);
    const RobotMazeFile file = ParseRobotMazeFile(bytes);
    if (file.badPairs > 0)
        ShowMessage(QString("%1 damaged maze%2 in RobotMazes.txt %3 skipped.")
                        .arg(file.badPairs)
                        .arg(file.badPairs == 1 ? "" : "s")
                        .arg(file.badPairs == 1 ? "was" : "were"));
    const QStringList names = RobotMazeNames(file);
    // Names are joined with CRLF, with a trailing CRLF when there is at least one.
    const QString chosen = SelectFromList(names.join("\r\n") + (names.isEmpty() ? "" : "\r\n"), "Choose a maze:");
    // The window may have been closed while the list was open; then nothing is loaded.
    if (chosen.isEmpty() || !IsShown())
        return;
    RobotMaze m;
    if (!FindRobotMaze(file, chosen, m))
        return;
    // Any run is stopped before the new maze replaces the one it was stepping on.
    Stop();
    SetMaze(m);
    SetName(chosen);
}

void frmRobotMazes::SaveMaze()
{
    // A maze without a name goes to Save As to get one.
    if (name_ == Untitled) {
        SaveMazeAs();
        return;
    }
    QByteArray bytes;
    // The whole file is read again and rebuilt with this maze under its name; if the read fails
    // nothing is written.
    if (ReadMazeFile(bytes))
        WriteMazeFile(SaveRobotMaze(bytes, name_, MazeToText(maze_)));
}

void frmRobotMazes::SaveMazeAs()
{
    // An empty name after cleaning cancels the save.
    const QString name = CleanMazeName(GetInputText("Enter a name for this maze:"));
    if (name.isEmpty())
        return;
    QByteArray bytes;
    if (!ReadMazeFile(bytes))
        return;
    // The window takes the new name only when the write succeeded.
    if (WriteMazeFile(AppendRobotMaze(bytes, name, MazeToText(maze_))))
        SetName(name);
}

void frmRobotMazes::hideEvent(QHideEvent *e)
{
    // Hiding ends the run and stops the timer, so no steps run on a hidden window.
    Stop();
    ActivityWindow::hideEvent(e);
}

/*
 * The window of The Long, Windy Road drives a RoadGame from a precise timer of 17 ms times
 * WaitScale and paints the road edges, the obstacles and the car. Moving the mouse steers the car
 * while following is on; clicking on the car switches following on or off. Edges are drawn from
 * drawnLeft_ and drawnRight_, which take the game's edges only when they differ by more than 15
 * twips. At the end of the road or at game over the timer stops, a message is shown, the score
 * goes to the hall of fame and the window closes.
 */
#include "action/frmRoad.h"

#include "action/blockboard.h"
#include "action/vudpictures_ui.h"
#include "boardgames/chess.h"
#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "platform/artwork_ui.h"
#include "platform/chesspieces_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

frmRoad::frmRoad()
{
    setWindowTitle("The Long, Windy Road");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(RoadWindowWidth, RoadWindowHeight);
    SetBackColor(vbWhite);
    setMouseTracking(true);
    auto label = [this](double top) {
        auto *l = new QLabel(this);
        l->setGeometry(PxRect(360, top, 3600, 285));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, VbColor(0x808080));
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    lblLevel_ = label(60);
    lblCollisions_ = label(345);
    lblScore_ = label(630);
    tmrRoad_.setTimerType(Qt::PreciseTimer);
    connect(&tmrRoad_, &StepTimer::timeout, this, &frmRoad::OnTick);
    // The car picture is made once, at the car's size in pixels.
    car_ = CarPicture(Px(CarWidth), Px(CarHeight));
}

// Pictures are made on first use and cached per kind: kinds up to 2 are cats, 3 the mouse and
// RoadTreasure the treasure block; for any other kind the empty image is returned.
const QImage &frmRoad::PictureFor(int kind)
{
    QImage &img = pictures_[kind];
    if (img.isNull()) {
        if (kind <= 2)
            img = CatPicture(kind);
        else if (kind == 3)
            img = MousePicture();
        else if (kind == RoadTreasure)
            img = VudBlockPicture(vud::Treasure, Px(RoadTreasureSize));
    }
    return img;
}

void frmRoad::SetUpForm()
{
    tmrRoad_.stop(); // a drive still running is replaced
    game_.Start(ClockReading());
    // Resetting the drawn edges makes the first tick copy every game edge that lies more than 15
    // twips away.
    following_ = true;
    drawnLeft_.fill(0);
    drawnRight_.fill(RoadFullRight);
    ShowCounters();
    CentreOnScreen();
    ShowModeless();
    update();
    // For example, a WaitScale of 2 gives a 34 ms tick.
    tmrRoad_.setInterval(static_cast<int>(std::lround(17 * WaitScale())));
    tmrRoad_.start();
}

void frmRoad::ShowCounters()
{
    lblLevel_->setText(QString("Level: %1").arg(game_.Level()));
    lblCollisions_->setText(QString("Collisions Allowed: %1").arg(game_.Collisions()));
    lblScore_->setText(QString("Score: %1").arg(game_.Score()));
}

void frmRoad::PlaceEdgeBlocks()
{
    const RoadEdges &e = game_.Edges();
    for (int r = 0; r < RoadRows; ++r) {
        // Smaller changes are not shown: drawn 300 against a game edge of 310 stays 300, while 320
        // replaces it.
        if (std::abs(drawnLeft_[r] - e.left[r]) > 15)
            drawnLeft_[r] = e.left[r];
        if (std::abs(drawnRight_[r] - e.right[r]) > 15)
            drawnRight_[r] = e.right[r];
    }
}

void frmRoad::OnTick()
{
    const RoadGame::Step step = game_.Tick(ClockReading(), ProgramRandom());
    PlaceEdgeBlocks();
    // Both endings stop the timer and show the final counters before the message, the hall of fame
    // entry and the close.
    if (step == RoadGame::Step::EndOfRoad || step == RoadGame::Step::GameOver) {
        tmrRoad_.stop();
        ShowCounters();
        update();
        const QString message =
            step == RoadGame::Step::EndOfRoad ? game_.EndOfRoadMessage(RandomPraise()) : game_.GameOverMessage();
        ShowMessage(message);
        AddScore("Long, Windy Road", QString::number(game_.Score()), "Score", true);
        close();
        return;
    }
    // The score moves with every obstacle that leaves; the other counters
    // change with a stage or a collision.
    ShowCounters();
    update();
}

void frmRoad::MouseAt(float x, float y)
{
    // While following is off, mouse movement leaves the car where it is.
    if (following_)
        game_.MoveCarTo(x, y);
}

void frmRoad::ClickAt(float x, float y)
{
    // Only a press inside the car's rectangle in twips toggles following.
    if (x >= game_.CarLeft() && x < game_.CarLeft() + CarWidth && y >= game_.CarTop() && y < game_.CarTop() + CarHeight)
        following_ = !following_;
}

void frmRoad::mouseMoveEvent(QMouseEvent *e)
{
    MouseAt(Tw(e->position().x()), Tw(e->position().y()));
}

void frmRoad::mousePressEvent(QMouseEvent *e)
{
    ClickAt(Tw(e->position().x()), Tw(e->position().y()));
}

void frmRoad::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Each row's two edges are black blocks at the drawn positions, one row height tall.
    for (int r = 0; r < RoadRows; ++r) {
        const double top = r * RoadRowHeight;
        p.fillRect(PxRect(drawnLeft_[r], top, RoadEdgeWidth, RoadRowHeight), Qt::black);
        p.fillRect(PxRect(drawnRight_[r], top, RoadEdgeWidth, RoadRowHeight), Qt::black);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const RoadObstacle &o : game_.Obstacles()) {
        if (!o.active)
            continue;
        const QRect r = PxRect(o.left, o.top, o.width, o.height);
        if (o.picture) {
            // The chess pieces are the chess window's, black knight to black king.
            if (o.kind >= 4 && o.kind <= 8)
                DrawChessPiece(p, QRectF(r), BlackKnight + (o.kind - 4));
            else
                p.drawImage(r, PictureFor(o.kind));
            continue;
        }
        // An obstacle without a picture uses its rainbow colour: kind 0 is a rectangle, any other
        // kind an ellipse.
        const QColor c = VbColor(RainbowPalette[o.colorIndex]);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        if (o.kind == 0)
            p.drawRect(r);
        else
            p.drawEllipse(r);
    }
    // The game decides from the clock whether the car is drawn in this frame.
    if (!game_.CarHidden(ClockReading()))
        p.drawImage(PxRect(game_.CarLeft(), game_.CarTop(), CarWidth, CarHeight), car_);
}

void frmRoad::hideEvent(QHideEvent *e)
{
    // Only a non-spontaneous hide, such as closing, stops the drive; minimising lets it run on.
    if (!e->spontaneous())
        tmrRoad_.stop();
    ActivityWindow::hideEvent(e);
}

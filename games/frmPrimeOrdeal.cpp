/*
 * Runs a game in which numbers travel along a line and the player captures them. On each tmrMove_
 * timeout, Tick moves the line, sorts it and glides any queued collection prime into the working
 * area; a capture there makes the number flash. Dragging the prime box onto line numbers claims
 * them through DropPrimeBox, and clicking a collected prime queues it. Glide and Flash animate
 * with repaint and WaitSeconds, which lets events run: a motion_ snapshot with MotionStopped
 * aborts them after StopMotion, and ticking_ blocks nested ticks. Positions are kept in twips.
 */
#include "games/frmPrimeOrdeal.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "common/textutil.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/lifecycle.h"
#include "platform/tables.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// A glide lasts 10 × 0.05 = 0.5 s, and a flash at least 18 × 0.04 = 0.72 s of pauses.
constexpr int GlideSteps = 10;
constexpr double GlidePause = 0.05;
constexpr int Flashes = 18;
constexpr double FlashPause = 0.04; // one change of the clock reading
const char *const BoxText = " IT'S A PRIME!";
constexpr int BoxLeft = 9150, BoxTop = 1560, BoxWidth = 2100, BoxHeight = 600;

// Divides each twip value by TwipsPerPixel and keeps the fractions for antialiased drawing.
QRectF TwRect(double left, double top, double width, double height)
{
    return QRectF(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

// A disc is OrdealDisc twips square, outlined in black, filled with the given colour, with its
// value centred.
void PrimeOrdealDrawDisc(QPainter &p, double left, double top, int value, const QColor &colour)
{
    const QRectF r = TwRect(left, top, OrdealDisc, OrdealDisc);
    p.setPen(Qt::black);
    p.setBrush(colour);
    p.drawEllipse(r);
    p.drawText(r, Qt::AlignCenter, QString::number(value));
}

// A 255-twip-wide cell as tall as a disc, so a "×" or "=" lines up with the discs beside it.
void DrawSign(QPainter &p, double left, double top, const QString &sign)
{
    p.drawText(TwRect(left, top, 255, OrdealDisc), Qt::AlignCenter, sign);
}

void DrawBox(QPainter &p, const QRectF &r, const QString &text)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(VbColor(0x80FFFF));
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, text);
}

// Skipped while the program is ending, and a score of zero is never recorded.
void AnnounceEnd(int score)
{
    if (ProgramEnding())
        return;
    ShowMessage(PrimeOrdealOverText(score, RandomPraise()), mbOK);
    if (score > 0)
        AddScore("Rediz Oradud", QString::number(score), "Score", true);
}
} // namespace

frmPrimeOrdeal::frmPrimeOrdeal()
{
    setWindowTitle("Rediz Oradud");
    SetOuterSizeTwips(11610, 6225);
    SetBackColor(vbWhite);
    setFont(VbFont("Arial", 9.75, true));

    auto label = [this](const QString &text, double l, double t, double w, double h) {
        auto *lbl = new QLabel(text, this);
        lbl->setGeometry(PxRect(l, t, w, h));
        // Labels let mouse events through, so presses over them still reach the window's box and
        // collection handling.
        lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
        return lbl;
    };
    lblCapture_ = label("Capture these numbers before they get away!", 180, 150, 7200, 330);
    lblScore_ = label("Score: 0", 7560, 150, 1800, 330);
    lblErrors_ = label("Errors allowed: 10", 9420, 150, 2010, 330);
    lblCollection_ = label("Collection of primes: click on these to send them to the working area.  "
                           "Use the box to the right to capture a new prime.",
                           180, 1440, 8760, 900);
    lblCollection_->setWordWrap(true);
    lblWork_ = label("Working area:  Multiply your primes to make the numbers on the line!", 180, 4260, 9000, 330);
    btnClear_ = new QPushButton("Clear", this);
    btnClear_->setGeometry(PxRect(180, 4620, 1095, 375));
    btnClear_->setFocusPolicy(Qt::NoFocus);
    connect(btnClear_, &QPushButton::clicked, this, [this] {
        // Stops any glide or flash before the working area is emptied.
        StopMotion();
        game_.ClearWorkArea();
        update();
    });

    tmrMove_ = new StepTimer(this);
    tmrMove_->setInterval(200);
    connect(tmrMove_, &StepTimer::timeout, this, &frmPrimeOrdeal::Tick);
}

void frmPrimeOrdeal::StartGame()
{
    // A game in progress with its window shown is only brought forward; otherwise a new random
    // sequence starts.
    if (playing_ && IsShown()) {
        ShowModeless();
        return;
    }
    StartWithSequence(CreateSequence(ProgramRandom()));
}

void frmPrimeOrdeal::StartWithSequence(std::vector<int> sequence)
{
    // Animation and timer stop before game_ is replaced, so no glide finishes on the old game.
    StopMotion();
    tmrMove_->stop();
    game_ = PrimeOrdealGame(std::move(sequence));
    gliding_ = flashing_ = dragging_ = false;
    playing_ = true;
    Refresh();
    ShowModeless();
    tmrMove_->start();
}

// The width in pixels converted to twips, used as the line's limit in MoveLine.
int frmPrimeOrdeal::ClientWidthTwips() const { return width() * TwipsPerPixel; }

void frmPrimeOrdeal::Refresh()
{
    lblScore_->setText("Score: " + QString::number(game_.Score()));
    // ErrorsAllowed can fall below zero; the label then shows 0.
    lblErrors_->setText("Errors allowed: " + QString::number(std::max(0, game_.ErrorsAllowed())));
    // Past three rows of primes, the working area and the window move down.
    const int shift = CollectionShift(static_cast<int>(game_.Collection().size()));
    // The same shift moves the label and the button and grows the window, matching the workTop
    // that paintEvent computes.
    lblWork_->move(Px(180), Px(4260 + shift));
    btnClear_->move(Px(180), Px(4620 + shift));
    SetOuterSizeTwips(11610, 6225 + shift);
    update();
}

void frmPrimeOrdeal::Tick()
{
    ReentryGuard guard(ticking_); // a glide lets events run: no tick inside a tick
    // Ticks that arrive after StopPlaying do nothing.
    if (!guard || !playing_)
        return;
    game_.MoveLine(ClientWidthTwips());
    // Game over is checked right after the move, before any sorting or glide.
    if (game_.Over()) {
        FinishGame(true);
        return;
    }
    game_.SortPass();
    update();
    // At most one queued prime glides per tick.
    if (const std::optional<int> prime = game_.TakeQueued())
        Glide(*prime);
}

void frmPrimeOrdeal::Glide(int prime)
{
    // Snapshot of motion_, so MotionStopped can tell whether StopMotion ran during one of the
    // pauses.
    const int motion = motion_;
    const std::vector<int> &collection = game_.Collection();
    // The prime's index in the collection picks the disc the glide starts from.
    const int place = static_cast<int>(std::find(collection.begin(), collection.end(), prime) - collection.begin());
    glideFrom_ = QPointF(CollectionLeft(place), CollectionTop(place));
    glideValue_ = prime;
    gliding_ = true;
    // glideT_ runs 0.1, 0.2, up to 1.0; repaint draws at once, so each step is seen before the
    // pause.
    for (int step = 1; step <= GlideSteps; ++step) {
        glideT_ = static_cast<double>(step) / GlideSteps;
        repaint();
        WaitSeconds(GlidePause);
        // An aborted glide returns before MultiplyIntoWorkArea, so the prime never enters the
        // product.
        if (MotionStopped(motion)) {
            gliding_ = false;
            update();
            return;
        }
    }
    gliding_ = false;
    // n counts the factors including the new prime; FactorLeft(n - 1, n) + 750 matches
    // paintEvent's product position "last + 750".
    const int n = static_cast<int>(game_.Factors().size()) + 1;
    const PrimeOrdealGame::Multiplied m = game_.MultiplyIntoWorkArea(prime);
    // Labels refresh before the flash, so the new score shows while the number flashes.
    Refresh();
    if (m.captured)
        Flash(m, FactorLeft(n - 1, n) + 750);
}

void frmPrimeOrdeal::Flash(const PrimeOrdealGame::Multiplied &m, int productLeft)
{
    const int motion = motion_;
    flashNumber_ = m.number;
    flashProductLeft_ = productLeft;
    flashing_ = true;
    for (int i = 0; i < Flashes; ++i) {
        // Each step picks new random colours for the flashing line disc and for the product disc.
        flashNumberColour_ = VbColor(RainbowPalette[RandomInt(256)]);
        flashProductColour_ = VbColor(RainbowPalette[RandomInt(256)]);
        repaint();
        WaitSeconds(FlashPause);
        if (MotionStopped(motion))
            break;
    }
    flashing_ = false;
    update();
}

void frmPrimeOrdeal::DropPrimeBox(int left, int top)
{
    if (!playing_)
        return;
    // Each number near the dropped box is judged in turn, and the loop stops as soon as the game
    // ends. A non-empty refusal is shown to the player.
    for (int value : game_.NumbersNearBox(left, top)) {
        if (!playing_ || game_.Over())
            break; // nothing more is judged once the game is over
        const QString refusal = game_.ClaimPrime(value);
        Refresh();
        if (!refusal.isEmpty())
            ShowMessage(refusal, mbOK);
    }
    // A game ended by claims is finished here and the window closed.
    if (playing_ && game_.Over())
        FinishGame(true);
}

void frmPrimeOrdeal::CollectionClicked(int place)
{
    if (playing_)
        game_.QueueFromCollection(place);
}

void frmPrimeOrdeal::StopPlaying()
{
    // playing_ is cleared first, so a Tick or drop still running inside a nested event loop sees
    // the game as ended.
    playing_ = false;
    tmrMove_->stop();
    StopMotion();
    game_.EndGame();
    dragging_ = false;
}

void frmPrimeOrdeal::FinishGame(bool closeWindow)
{
    // Returns at once when no game is running. close() triggers hideEvent, which then returns
    // early because playing_ is already false, so the end is announced only once.
    if (!playing_)
        return;
    StopPlaying();
    AnnounceEnd(game_.Score());
    if (closeWindow)
        close();
}

void frmPrimeOrdeal::hideEvent(QHideEvent *e)
{
    ActivityWindow::hideEvent(e);
    if (!playing_)
        return;
    // Closed during a game: the game ends as if lost, once the close is done.
    StopPlaying();
    const int score = game_.Score();
    QMetaObject::invokeMethod(this, [score] { AnnounceEnd(score); }, Qt::QueuedConnection);
}

// A point hits a place when it lies within the disc's radius of its centre; the first match in
// collection order wins, and -1 means no hit.
int frmPrimeOrdeal::CollectionPlaceAt(QPointF at) const
{
    const int count = static_cast<int>(game_.Collection().size());
    for (int place = 0; place < count; ++place) {
        const QPointF centre(CollectionLeft(place) + OrdealDisc / 2.0, CollectionTop(place) + OrdealDisc / 2.0);
        const QPointF d = at - centre;
        if (d.x() * d.x() + d.y() * d.y() <= (OrdealDisc / 2.0) * (OrdealDisc / 2.0))
            return place;
    }
    return -1;
}

void frmPrimeOrdeal::mousePressEvent(QMouseEvent *e)
{
    // Converted to twips so it can be compared with the twip constants.
    const QPointF at = e->position() * TwipsPerPixel;
    if (e->button() != Qt::LeftButton || !playing_)
        return;
    // A press on the box starts a drag and never also hits the collection. The offset keeps the
    // grab point fixed under the pointer.
    if (QRectF(BoxLeft, BoxTop, BoxWidth, BoxHeight).contains(at)) {
        dragging_ = true;
        dragOffset_ = at - QPointF(BoxLeft, BoxTop);
        boxAt_ = QPointF(BoxLeft, BoxTop);
        return;
    }
    const int place = CollectionPlaceAt(at);
    if (place >= 0)
        CollectionClicked(place);
}

// Qt delivers the second click of a double-click here rather than to mousePressEvent, so queuing
// here lets a quick second click count too. CollectionClicked checks playing_.
void frmPrimeOrdeal::mouseDoubleClickEvent(QMouseEvent *e)
{
    const int place = CollectionPlaceAt(e->position() * TwipsPerPixel);
    if (e->button() == Qt::LeftButton && place >= 0)
        CollectionClicked(place);
}

void frmPrimeOrdeal::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_)
        return;
    // The dragged copy's top-left follows the pointer, less the grab offset.
    boxAt_ = e->position() * TwipsPerPixel - dragOffset_;
    update();
}

void frmPrimeOrdeal::mouseReleaseEvent(QMouseEvent *e)
{
    if (!dragging_ || e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    update();
    // The drop point is the copy's top-left corner in twips, as it was last drawn.
    const QPointF at = e->position() * TwipsPerPixel - dragOffset_;
    DropPrimeBox(static_cast<int>(at.x()), static_cast<int>(at.y()));
}

void frmPrimeOrdeal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(VbFont("Arial", 8, true));
    // Same shift as Refresh, so the drawn working area matches the moved label and button.
    const int shift = CollectionShift(static_cast<int>(game_.Collection().size()));
    const int workTop = OrdealWorkTop + shift;

    // The line.
    p.setPen(QPen(Qt::darkGray, 1));
    // The line runs through the vertical centre of the line discs.
    p.drawLine(QPointF(0, (OrdealLineTop + OrdealDisc / 2.0) / TwipsPerPixel),
               QPointF(width(), (OrdealLineTop + OrdealDisc / 2.0) / TwipsPerPixel));
    for (const LineNumber &n : game_.Line())
        PrimeOrdealDrawDisc(p, n.left, OrdealLineTop, n.value, VbColor(OrdealColor(n.value)));
    // The captured number is drawn again on top, in its changing flash colour.
    if (flashing_)
        PrimeOrdealDrawDisc(p, flashNumber_.left, OrdealLineTop, flashNumber_.value, flashNumberColour_);

    // The collection.
    const std::vector<int> &collection = game_.Collection();
    for (int place = 0; place < static_cast<int>(collection.size()); ++place)
        PrimeOrdealDrawDisc(p, CollectionLeft(place), CollectionTop(place), collection[place],
                 VbColor(OrdealColor(collection[place])));

    // The working area: while a factor glides in, the others slide left and
    // the "=" and the product slide right.
    const std::vector<int> &factors = game_.Factors();
    const int before = static_cast<int>(factors.size());
    // While a factor glides in, positions are laid out for one extra factor and t interpolates
    // toward them. With before = 2 and t = 0.5, each factor sits halfway between FactorLeft(k, 2)
    // and FactorLeft(k, 3).
    const int after = gliding_ ? before + 1 : before;
    const double t = gliding_ ? glideT_ : 1.0;
    auto slide = [t](double from, double to) { return from + (to - from) * t; };
    for (int k = 0; k < before; ++k) {
        const double left = slide(FactorLeft(k, before), FactorLeft(k, after));
        PrimeOrdealDrawDisc(p, left, workTop, factors[k], VbColor(OrdealColor(factors[k])));
        // A "×" follows factor k only if another factor comes after it in the final layout, so the
        // gliding factor already gets one in front of it.
        if (k + 1 < after)
            DrawSign(p, left + OrdealDisc, workTop, QString(QChar(0x00D7)));
    }
    // The "=" and the product appear only when there are at least two factors.
    if (before >= 2) {
        const double last = slide(FactorLeft(before - 1, before), FactorLeft(after - 1, after));
        DrawSign(p, last + OrdealDisc, workTop, "=");
        PrimeOrdealDrawDisc(p, last + 750, workTop, game_.Product(),
                 VbColor(OrdealColor(std::min(game_.Product(), OrdealMaxProduct))));
    }
    if (gliding_) {
        const QPointF to(FactorLeft(after - 1, after), workTop);
        // The gliding disc moves in a straight line from its collection place to the last factor
        // slot.
        const QPointF at = glideFrom_ + (to - glideFrom_) * glideT_;
        PrimeOrdealDrawDisc(p, at.x(), at.y(), glideValue_, VbColor(OrdealColor(glideValue_)));
    }
    if (flashing_) {
        // The "=" sits one sign width, 255 twips, left of the flashing product.
        DrawSign(p, flashProductLeft_ - 255, workTop, "=");
        PrimeOrdealDrawDisc(p, flashProductLeft_, workTop, flashNumber_.value, flashProductColour_);
    }

    // The prime box, and its copy while dragged.
    p.setFont(VbFont("Arial", 9.75, true));
    DrawBox(p, TwRect(BoxLeft, BoxTop, BoxWidth, BoxHeight), BoxText);
    // The box stays in place, and the copy follows the pointer while it is dragged.
    if (dragging_)
        DrawBox(p, TwRect(boxAt_.x(), boxAt_.y(), BoxWidth, BoxHeight), BoxText);
}

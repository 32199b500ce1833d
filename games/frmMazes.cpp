/*
 * Runs the maze activity in one window through three stages: a group of three painted type
 * choices, a size frame with six preset options and a custom row, then the maze with four buttons.
 * A click on a choice calls ChooseType, OK calls BuildMaze, which stores tall_ and wide_ and calls
 * NewMaze; that generates the maze, sizes the window and cells, places start and goal, then
 * ResetPlayer puts the disc on the start. Positions are kept in twips (left_, top_, w_, h_) and
 * turned into pixels only when painting. Keys and pointer movement both end in MovePlayerTo, which
 * animates the disc and builds a fresh maze at the goal; moving_ and mazeNumber_ keep one move
 * from overlapping another or running on after the maze changes.
 */
#include "games/frmMazes.h"

#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/tables.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {
// Colours passed through VbColor: walls, the thin lines of open triangle sides, the player's disc
// and the goal disc.
constexpr std::uint32_t WallBlue = 0xFF0000, GridGrey = 0xC0C0C0, DiscGreen = 0x00C000, DiscRed = 0x0000FF;

// Radio texts per maze type, rows in TypeIndex order (square, triangle, hexagon); the seventh
// entry is the custom option that reads the boxes.
const char *const SizeTexts[3][7] = {
    {"Tiny (4 x 4)", "Small (7 x 7)", "Medium (10 x 10)", "Large (15 x 15)", "Extra Large (20 x 20)",
     "Huge (30 x 30)", "Custom"},
    {"Tiny (5 on a side)", "Small (8 on a side)", "Medium (12 on a side)", "Large (20 on a side)",
     "Extra Large (30 on a side)", "Huge (40 on a side)", "Custom"},
    {"Tiny (3 on a side)", "Small (4 on a side)", "Medium (5 on a side)", "Large (7 on a side)",
     "Extra Large (10 on a side)", "Huge (15 on a side)", "Custom"},
};
// Side lengths for the six preset options, same rows as SizeTexts and matching its texts; for
// example the triangle row, option 2, gives 12.
const int SizeValues[3][6] = {{4, 7, 10, 15, 20, 30}, {5, 8, 12, 20, 30, 40}, {3, 4, 5, 7, 10, 15}};

// Turns a type into a row index for the tables and the choice names; the chooser builds types from
// i + 1 for i 0..2, so this returns that i again.
int TypeIndex(MazeType t) { return static_cast<int>(t) - 1; }

// DrawMaze and the discs compute in twips, as CellCentre does; this divides both coordinates by
// TwipsPerPixel only at the point of drawing.
QPointF Tw2Px(double x, double y) { return QPointF(x / TwipsPerPixel, y / TwipsPerPixel); }
} // namespace

MazeTypeChoice::MazeTypeChoice(frmMazes *window, MazeType type) : QWidget(window), window_(window), type_(type)
{
    setMouseTracking(true);
}

// Hovering frames the choice; update repaints so the frame drawn at the end of paintEvent appears
// or goes.
void MazeTypeChoice::enterEvent(QEnterEvent *)
{
    framed_ = true;
    update();
}

void MazeTypeChoice::leaveEvent(QEvent *)
{
    framed_ = false;
    update();
}

// Only the left button picks a type; ChooseType then hides the chooser and shows the size frame.
void MazeTypeChoice::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        window_->ChooseType(type_);
}

void MazeTypeChoice::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // s is the side of the drawing square in pixels, leaving 24 pixels at the bottom for the name
    // drawn at height - 22; o centres the square and sits 6 pixels down.
    const double s = std::min(width(), height() - 24);
    const QPointF o((width() - s) / 2, 6);
    p.setPen(QPen(VbColor(WallBlue), 2));
    if (type_ == MazeType::Square) {
        // A small fixed square maze.
        const double c = (s - 12) / 4;
        const QPointF a = o + QPointF(6, 6);
        p.drawRect(QRectF(a, QSizeF(4 * c, 4 * c)));
        const int lines[][4] = {{1, 0, 1, 3}, {2, 1, 2, 4}, {3, 0, 3, 2}, {0, 2, 1, 2}, {2, 3, 3, 3}, {3, 2, 4, 2}};
        for (const auto &l : lines)
            p.drawLine(a + QPointF(l[0] * c, l[1] * c), a + QPointF(l[2] * c, l[3] * c));
    } else if (type_ == MazeType::Triangle) {
        // The outline is 4c tall with a base 4c wide and its apex at top centre; the four lines
        // after it are fixed sample walls.
        const double c = (s - 12) / 4;
        const QPointF top = o + QPointF(s / 2, 6);
        QPolygonF outline;
        outline << top << top + QPointF(-2 * c, 4 * c) << top + QPointF(2 * c, 4 * c) << top;
        p.drawPolyline(outline);
        p.drawLine(top + QPointF(-c, 2 * c), top + QPointF(0.5 * c, 2 * c));
        p.drawLine(top + QPointF(0, 2 * c), top + QPointF(-c, 4 * c));
        p.drawLine(top + QPointF(c, 2 * c), top + QPointF(1.5 * c, 3 * c));
        p.drawLine(top + QPointF(-1.5 * c, 3 * c), top + QPointF(-0.5 * c, 3 * c));
    } else {
        // Seven hexagons: one at the centre and six around it at distance r; each corner lies 0.58
        // r from its centre, the first straight below it, and k running to 6 repeats that corner
        // to close the outline.
        const double r = (s - 12) / 4;
        const QPointF centre = o + QPointF(s / 2, s / 2);
        auto hex = [&](QPointF c) {
            QPolygonF h;
            for (int k = 0; k <= 6; ++k) {
                const double a = 3.14159265 / 2 + k * 3.14159265 / 3;
                h << c + QPointF(r * 0.58 * std::cos(a), r * 0.58 * std::sin(a));
            }
            return h;
        };
        p.drawPolyline(hex(centre));
        for (int k = 0; k < 6; ++k) {
            const double a = k * 3.14159265 / 3;
            p.drawPolyline(hex(centre + QPointF(r * std::cos(a), r * std::sin(a))));
        }
    }
    p.setPen(Qt::black);
    const char *names[3] = {"Square", "Triangle", "Hexagon"};
    // names must stay in TypeIndex order so each drawing gets its own label.
    p.drawText(QRectF(0, height() - 22, width(), 20), Qt::AlignCenter, names[TypeIndex(type_)]);
    if (framed_) {
        p.setPen(QPen(VbColor(0xFF00FF), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// All three stages are built once here and only shown or hidden later; geometry is given in twips
// through PxRect. Each choice gets the window as its callback target, then is reparented into the
// chooser group.
frmMazes::frmMazes()
{
    setWindowTitle("Mazes");
    SetBackColor(vbWhite);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    chooser_ = new QGroupBox("Please select a type of maze:", this);
    chooser_->setMouseTracking(true);
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new MazeTypeChoice(this, static_cast<MazeType>(i + 1));
        choices_[i]->setParent(chooser_);
        choices_[i]->setGeometry(PxRect(120 + 2580 * i, 360, 2400, 2700));
    }
    chooser_->setGeometry(PxRect(120, 120, 7815, 3240));

    fraSize_ = new QGroupBox("Please select a size:", this);
    for (int i = 0; i < 7; ++i) {
        optSize_[i] = new QRadioButton(fraSize_);
        optSize_[i]->setGeometry(PxRect(240, 360 + 390 * i, 3300, 330));
    }
    txtTall_ = new QLineEdit(fraSize_);
    lblBy_ = new QLabel("x", fraSize_);
    txtWide_ = new QLineEdit(fraSize_);
    lblSide_ = new QLabel("on a side", fraSize_);
    // The custom option is narrowed so the boxes fit on its row; lblSide_ sits where lblBy_ does,
    // and ShowSizeChoices shows only one of the two.
    optSize_[6]->setGeometry(PxRect(240, 360 + 390 * 6, 1080, 330));
    txtTall_->setGeometry(PxRect(1380, 360 + 390 * 6, 540, 330));
    lblBy_->setGeometry(PxRect(2040, 360 + 390 * 6, 180, 330));
    txtWide_->setGeometry(PxRect(2340, 360 + 390 * 6, 540, 330));
    lblSide_->setGeometry(PxRect(2040, 360 + 390 * 6, 1200, 330));
    lblSide_->hide();
    // Typing in either box selects the custom option so BuildMaze reads the boxes; textEdited
    // fires only for user edits, so the setText calls in ShowSizeChoices leave the preset choice
    // alone.
    for (QLineEdit *box : {txtTall_, txtWide_})
        connect(box, &QLineEdit::textEdited, this, [this] { optSize_[6]->setChecked(true); });
    btnOK_ = new QPushButton("OK", fraSize_);
    btnCancel_ = new QPushButton("Cancel", fraSize_);
    btnOK_->setGeometry(PxRect(3720, 420, 1200, 420));
    btnCancel_->setGeometry(PxRect(3720, 1020, 1200, 420));
    fraSize_->setGeometry(PxRect(120, 120, 5160, 3240));
    connect(btnOK_, &QPushButton::clicked, this, &frmMazes::BuildMaze);
    // Cancel closes the whole window, not only the size frame.
    connect(btnCancel_, &QPushButton::clicked, this, &QWidget::close);

    btnRestart_ = new QPushButton("Restart", this);
    btnNewMaze_ = new QPushButton("New Maze", this);
    btnNewType_ = new QPushButton("New Type", this);
    btnClose_ = new QPushButton("Close", this);
    connect(btnRestart_, &QPushButton::clicked, this, &frmMazes::ResetPlayer);
    connect(btnNewMaze_, &QPushButton::clicked, this, &frmMazes::NewMaze);
    connect(btnNewType_, &QPushButton::clicked, this, &frmMazes::SelectMazeType);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

// Back to stage one: with built_ false paintEvent draws a blank window and ResetPlayer does
// nothing, and the maze buttons are hidden until Layout shows them again.
void frmMazes::SelectMazeType()
{
    movesAllowed_ = false;
    built_ = false;
    for (QPushButton *b : {btnRestart_, btnNewMaze_, btnNewType_, btnClose_})
        b->hide();
    fraSize_->hide();
    chooser_->show();
    SetOuterSizeTwips(8175, 4080);
    CentreOnScreen();
    ShowModeless();
    update();
}

void frmMazes::ChooseType(MazeType type)
{
    type_ = type;
    ShowSizeChoices();
}

// The first preset is always selected on entry; for non-square types the box shows 5 rather than
// the last side used.
void frmMazes::ShowSizeChoices()
{
    chooser_->hide();
    const int t = TypeIndex(type_);
    for (int i = 0; i < 7; ++i)
        optSize_[i]->setText(SizeTexts[t][i]);
    optSize_[0]->setChecked(true);
    const bool square = type_ == MazeType::Square;
    txtWide_->setVisible(square);
    lblBy_->setVisible(square);
    lblSide_->setVisible(!square);
    txtTall_->setText(QString::number(square ? tall_ : 5));
    txtWide_->setText(QString::number(wide_));
    fraSize_->show();
    SetClientSizeTwips(5400, 3480);
    CentreOnScreen();
    btnOK_->setDefault(true);
    btnOK_->setFocus();
    update();
}

// Finds the checked option, falling back to 0. Custom values are clamped to MazeMinSide..high,
// text that is not a number becomes MazeMinSide, and hexagons use the lower-or-other HexMaxSide
// limit. Non-square mazes copy tall_ into wide_.
void frmMazes::BuildMaze()
{
    const int option = [this] {
        for (int i = 0; i < 7; ++i)
            if (optSize_[i]->isChecked())
                return i;
        return 0;
    }();
    const int high = type_ == MazeType::Hexagon ? HexMaxSide : MazeMaxSide;
    auto box = [high](QLineEdit *e) {
        bool ok = false;
        const int v = e->text().trimmed().toInt(&ok);
        return std::clamp(ok ? v : MazeMinSide, MazeMinSide, high);
    };
    if (option < 6) {
        tall_ = wide_ = SizeValues[TypeIndex(type_)][option];
    } else {
        tall_ = box(txtTall_);
        wide_ = type_ == MazeType::Square ? box(txtWide_) : tall_;
        // Writes the clamped values back so the boxes show the size actually built.
        txtTall_->setText(QString::number(tall_));
        txtWide_->setText(QString::number(wide_));
    }
    fraSize_->hide();
    NewMaze();
}

// Raising mazeNumber_ ends any pointer walk still steering on the old maze; Layout reads the new
// maze's sizes, so it must follow GenerateMaze.
void frmMazes::NewMaze()
{
    ++mazeNumber_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    maze_.GenerateMaze(type_, tall_, wide_, ProgramRandom());
    Layout();
    maze_.PlaceStartAndGoal(ProgramRandom());
    QApplication::restoreOverrideCursor();
    built_ = true;
    ResetPlayer();
    // The keys move the disc: the window, not a button, takes them.
    setFocus();
}

// Window height is the available screen height in twips less 900, width that plus 1200; for
// example 11000 gives 10100 by 11300, and a 10 by 10 square maze gets w_ = 8900 / 10 = 890 and h_
// = 9200 / 10 = 920.
void frmMazes::Layout()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double height = Tw(screen.height()) - 900;
    const double width = height + 1200;
    SetOuterSizeTwips(width, height);
    move(screen.x() + (screen.width() - this->width()) / 2, screen.y() + Px(450));
    const double cw = width - Tw(8), ch = height - Tw(31);
    left_ = 300;
    switch (type_) {
    case MazeType::Square:
        top_ = 300;
        w_ = (width - 2400) / maze_.Wide();
        h_ = (height - 900) / maze_.Tall();
        break;
    case MazeType::Triangle:
        top_ = 375;
        // Triangle and hexagon columns advance by half a cell, so the width is split into twice as
        // many steps as cells on a row.
        w_ = (width - 2400) / (2.0 * maze_.Side());
        h_ = (height - 975) / maze_.Side();
        break;
    case MazeType::Hexagon:
        top_ = 450;
        w_ = (width - 2400) / (2.0 * maze_.HexRows());
        h_ = (height - 1260) / maze_.HexRows();
        break;
    }
    (void)ch;
    // The four buttons stack down the right edge, 600 twips apart; NoFocus keeps the arrow keys
    // going to the window, not a button.
    const double x = cw - 1740;
    const double tops[4] = {600, 1200, 1800, 2400};
    QPushButton *buttons[4] = {btnRestart_, btnNewMaze_, btnNewType_, btnClose_};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setGeometry(PxRect(x, tops[i], 1440, 450));
        buttons[i]->setFocusPolicy(Qt::NoFocus);
        buttons[i]->show();
    }
}

// Puts the disc straight on the start without animating and enables moves; before any maze is
// built it returns at once.
void frmMazes::ResetPlayer()
{
    if (!built_)
        return;
    player_ = maze_.Start();
    disc_ = CellCentre(player_);
    movesAllowed_ = true;
    update();
}

// Square cells centre at column + 0.5 and row + 0.5, so with left_ 300 and w_ 890 column 2 centres
// at x 2525. Triangle and hexagon columns are half-width steps, so the middle is column + 1; an up
// triangle's centre sits 0.667 down its row, a down triangle's 0.333.
QPointF frmMazes::CellCentre(const MazeCell &c) const
{
    switch (type_) {
    case MazeType::Square: return {left_ + w_ * (c.column + 0.5), top_ + h_ * (c.row + 0.5)};
    case MazeType::Triangle:
        return {left_ + w_ * (c.column + 1), top_ + h_ * (c.row + (maze_.IsUpTriangle(c) ? 0.667 : 0.333))};
    default: return {left_ + w_ * (c.column + 1), top_ + h_ * (c.row + 0.5)};
    }
}

// Diameter in twips: 0.7 of the smaller square side, or 0.9 of the half-width step otherwise,
// never below 60; for example w_ 50 gives 45, raised to 60.
double frmMazes::DiscDiameter() const
{
    const double d = type_ == MazeType::Square ? 0.7 * std::min(w_, h_) : 0.9 * w_;
    return std::max(d, 60.0);
}

// Ignored between games and while the disc is animating; the key's direction depends on whether
// the player's triangle points up, and a negative direction means the key has no move for this
// type.
bool frmMazes::KeyMove(char key)
{
    if (!movesAllowed_ || moving_)
        return false;
    const int dir = MazeKeyDirection(type_, key, maze_.IsUpTriangle(player_));
    MazeCell to;
    if (dir < 0 || !maze_.CanMove(player_, dir, &to))
        return false;
    MovePlayerTo(to);
    return true;
}

void frmMazes::MovePlayerTo(const MazeCell &to)
{
    // The guard on moving_ refuses a second move while one is still animating.
    ReentryGuard guard(moving_);
    if (!guard)
        return;
    const QPointF from = CellCentre(player_), dest = CellCentre(to);
    // player_ changes before the animation, so the logical position is already the destination
    // while the disc is drawn in between.
    player_ = to;
    const int count = maze_.CellCount();
    // Bigger mazes take fewer frames: step 1 draws 21 frames, while a maze of 50 cells uses step
    // 5, frames at 0, 5, 10, 15 and 20, about a quarter of a second.
    const int step = count < 20 ? 1 : count < 40 ? 2 : count >= 100 ? 10 : 5;
    for (int e = 0; e <= 20; e += step) {
        disc_ = from + (dest - from) * (e / 20.0);
        // repaint paints at once, since the loop does not return to the event loop between frames.
        repaint();
        BusyWaitSeconds(0.05);
    }
    disc_ = dest;
    update();
    // At the goal moves stop during the praise; a new maze follows only if the window is still
    // shown and still holds a built maze.
    if (player_ == maze_.Goal()) {
        movesAllowed_ = false;
        ShowMessage(RandomPraise());
        if (IsShown() && built_)
            NewMaze();
    }
}

// Coordinates are twips. PointerCell finds the cell under the pointer; Steer walks a copy of the
// player toward it, moving through MovePlayerTo, and the stop test ends the walk once the maze is
// replaced, moves are off or the window is hidden.
void frmMazes::PointerAt(double x, double y)
{
    if (!movesAllowed_ || moving_)
        return;
    MazeCell pointer;
    if (!PointerCell(maze_, x, y, left_, top_, w_, h_, pointer))
        return;
    const int maze = mazeNumber_;
    MazeCell player = player_;
    Steer(
        maze_, player, pointer, [this](const MazeCell &, const MazeCell &to) { MovePlayerTo(to); },
        [this, maze] { return maze != mazeNumber_ || !movesAllowed_ || !IsShown(); });
}

void frmMazes::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Nothing but white while a choice stage is visible or no maze exists.
    if (!built_ || chooser_->isVisible() || fraSize_->isVisible())
        return;
    DrawMaze(p);
    const double d = DiscDiameter();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(VbColor(DiscRed));
    // The goal disc is drawn before the player's, so the player covers it when they share a cell.
    const QPointF goal = CellCentre(maze_.Goal());
    p.drawEllipse(Tw2Px(goal.x(), goal.y()), d / 2 / TwipsPerPixel, d / 2 / TwipsPerPixel);
    p.setBrush(VbColor(DiscGreen));
    p.drawEllipse(Tw2Px(disc_.x(), disc_.y()), d / 2 / TwipsPerPixel, d / 2 / TwipsPerPixel);
}

void frmMazes::DrawMaze(QPainter &p) const
{
    const QPen thick(VbColor(WallBlue), 3, Qt::SolidLine, Qt::SquareCap);
    const QPen thin(VbColor(GridGrey), 1);
    const double L = left_, T = top_, w = w_, h = h_;
    auto line = [&](double x1, double y1, double x2, double y2, bool closed) {
        p.setPen(closed ? thick : thin);
        p.drawLine(Tw2Px(x1, y1), Tw2Px(x2, y2));
    };
    // A side is closed when the wall grid holds a non-zero entry at the cell's grid position plus
    // the direction's offset.
    auto closed = [&](const MazeCell &c, int dir) {
        const int x = maze_.GridX(c) + DirX[dir], y = maze_.GridY(c) + DirY[dir];
        return maze_.Wall(x, y) != 0;
    };
    // Only up triangles draw, each its west, east and south sides.
    if (type_ == MazeType::Triangle) {
        // Every up triangle's three sides, open ones thin and grey, then the
        // closed ones over them.
        for (int pass = 0; pass < 2; ++pass)
            for (const MazeCell &c : maze_.Cells()) {
                if (!maze_.IsUpTriangle(c))
                    continue;
                const int j = c.column, r = c.row;
                const double ax = L + w * (j + 1), ay = T + h * r;
                const double lx = L + w * j, rx = L + w * (j + 2), by = T + h * (r + 1);
                const bool walls[3] = {closed(c, DirWest), closed(c, DirEast), closed(c, DirSouth)};
                // Pass 0 draws the open sides thin, pass 1 the closed ones thick, so walls always
                // lie over the grid lines.
                if (walls[0] == (pass == 1))
                    line(ax, ay, lx, by, walls[0]);
                if (walls[1] == (pass == 1))
                    line(ax, ay, rx, by, walls[1]);
                if (walls[2] == (pass == 1))
                    line(lx, by, rx, by, walls[2]);
            }
        return;
    }
    for (const MazeCell &c : maze_.Cells()) {
        const int j = c.column, r = c.row;
        // Each square cell draws all its closed sides, so a wall shared by two cells is drawn by
        // both.
        if (type_ == MazeType::Square) {
            const double x0 = L + w * j, x1 = L + w * (j + 1), y0 = T + h * r, y1 = T + h * (r + 1);
            if (closed(c, DirEast))
                line(x1, y0, x1, y1, true);
            if (closed(c, DirSouth))
                line(x0, y1, x1, y1, true);
            if (closed(c, DirWest))
                line(x0, y0, x0, y1, true);
            if (closed(c, DirNorth))
                line(x0, y0, x1, y0, true);
            continue;
        }
        // Corners of the hexagon, from the upper left and clockwise, in twips.
        const QPointF v[6] = {{L + w * j, T + h * (r + 0.167)},       {L + w * (j + 1), T + h * (r - 0.167)},
                              {L + w * (j + 2), T + h * (r + 0.167)}, {L + w * (j + 2), T + h * (r + 0.833)},
                              {L + w * (j + 1), T + h * (r + 1.167)}, {L + w * j, T + h * (r + 0.833)}};
        // Sides in the order of the directions 10 to 15.
        const int sides[6][2] = {{2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 1}, {1, 2}};
        // Entry k joins the corners for direction HexEast + k; k = 0 joins v[2] and v[3], the east
        // side.
        for (int k = 0; k < 6; ++k)
            if (closed(c, HexEast + k))
                line(v[sides[k][0]].x(), v[sides[k][0]].y(), v[sides[k][1]].x(), v[sides[k][1]].y(), true);
    }
}

// Arrows, the four navigation keys and keypad digits become the letter codes KeyMove takes;
// top-row digits lack the keypad modifier and stay 0.
void frmMazes::keyPressEvent(QKeyEvent *e)
{
    const bool pad = e->modifiers() & Qt::KeypadModifier;
    char key = 0;
    switch (e->key()) {
    // Escape closes only in the maze stage, where Close is visible; otherwise it is consumed and
    // does nothing.
    case Qt::Key_Escape:
        if (btnClose_->isVisible())
            close();
        return;
    case Qt::Key_Left: key = 'L'; break;
    case Qt::Key_Right: key = 'R'; break;
    case Qt::Key_Up: key = 'U'; break;
    case Qt::Key_Down: key = 'D'; break;
    case Qt::Key_Home: key = 'H'; break;
    case Qt::Key_PageUp: key = 'P'; break;
    case Qt::Key_End: key = 'E'; break;
    case Qt::Key_PageDown: key = 'N'; break;
    case Qt::Key_4: key = pad ? 'L' : 0; break;
    case Qt::Key_6: key = pad ? 'R' : 0; break;
    case Qt::Key_8: key = pad ? 'U' : 0; break;
    case Qt::Key_2: key = pad ? 'D' : 0; break;
    case Qt::Key_7: key = pad ? 'H' : 0; break;
    case Qt::Key_9: key = pad ? 'P' : 0; break;
    case Qt::Key_1: key = pad ? 'E' : 0; break;
    case Qt::Key_3: key = pad ? 'N' : 0; break;
    default: break;
    }
    // Keys that do not move, or any key while moves are off, go to the base class.
    if (key && movesAllowed_) {
        KeyMove(key);
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

void frmMazes::mouseMoveEvent(QMouseEvent *e)
{
    // Mouse tracking on the window delivers moves with no button held; the position is turned into
    // twips for PointerAt.
    PointerAt(Tw(e->position().x()), Tw(e->position().y()));
}

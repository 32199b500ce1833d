/*
 * Plays minesweeper: MineFieldView paints the Minefield held by frmMinesweeper and turns mouse
 * buttons into cell coordinates for LeftRelease, RightPress and RightRelease. Each calls into the
 * field, then AfterMove refreshes labels and, on a win, HandleWin reports points and starts a new
 * game. Hired elves are small labels that a 200 ms timer moves by ServiceElves toward targets the
 * field picks; one standing on its target acts on the field. Because FloodHook processes events
 * during a fill, callers compare GameNumber afterwards and skip follow-up work if another game has
 * begun.
 */
#include "games/frmMinesweeper.h"

#include "common/dialogs.h"
#include "games/frmChooseHelper.h"
#include "games/frmMinesweeperSize.h"
#include "platform/color_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Cell side and field offset in twips.
constexpr double MinesweeperCell = 300;
constexpr double FieldLeft = 15, FieldTop = 15;
// Indexed by a cell's count 0..8; entry 0 equals the opened cell fill, so a zero is drawn but not
// seen.
constexpr std::uint32_t NumberColors[9] = {0xE0E0E0, 0xFF0000, 0x008000, 0x0000FF, 0x800000,
                                           0x000080, 0xC0C000, 0xFF00FF, 0x000000};

// Even elves up to 8 share one pair of colours, elf 10 has its own, the rest a third; for example
// 4, 10 and 5 take the three pairs.
std::uint32_t ElfBack(int elf) { return elf % 2 == 0 && elf <= 8 ? 0x80FF80 : elf == 10 ? 0xFFC0FF : 0xC0C0FF; }
std::uint32_t ElfInk(int elf) { return elf % 2 == 0 && elf <= 8 ? 0x008000 : elf == 10 ? 0xC000C0 : 0x0000FF; }

void DrawMine(QPainter &p, const QRectF &r, bool red)
{
    p.fillRect(r, VbColor(red ? 0x0000FF : 0xC0C0C0));
    const QPointF c = r.center();
    const double s = r.width();
    p.setPen(QPen(Qt::black, std::max(1.0, s / 12)));
    for (int k = 0; k < 4; ++k) {
        const double a = k * 3.14159265 / 4;
        const QPointF d(std::cos(a) * s * 0.36, std::sin(a) * s * 0.36);
        p.drawLine(c - d, c + d);
    }
    p.setBrush(Qt::black);
    p.drawEllipse(c, s * 0.24, s * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c - QPointF(s * 0.08, s * 0.08), s * 0.06, s * 0.06);
}

// A pole, a base and a triangular pennant, all scaled to the cell width.
void DrawFlag(QPainter &p, const QRectF &r)
{
    const double s = r.width();
    const QPointF o = r.topLeft();
    p.setPen(QPen(Qt::black, std::max(1.0, s / 14)));
    p.drawLine(o + QPointF(s * 0.55, s * 0.2), o + QPointF(s * 0.55, s * 0.78));
    p.drawLine(o + QPointF(s * 0.3, s * 0.8), o + QPointF(s * 0.8, s * 0.8));
    QPolygonF flag;
    flag << o + QPointF(s * 0.55, s * 0.18) << o + QPointF(s * 0.2, s * 0.34) << o + QPointF(s * 0.55, s * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(VbColor(0x0000FF));
    p.drawPolygon(flag);
}

// A raised bevel: light top and left edges, dark bottom and right.
void DrawCover(QPainter &p, const QRectF &r)
{
    p.fillRect(r, VbColor(0xC0C0C0));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.setPen(VbColor(0x808080));
    p.drawLine(r.bottomLeft() + QPointF(1, -1), r.bottomRight() - QPointF(1, 1));
    p.drawLine(r.topRight() + QPointF(-1, 1), r.bottomRight() - QPointF(1, 1));
}
} // namespace

MineFieldView::MineFieldView(frmMinesweeper *window) : QWidget(window), window_(window) {}

void MineFieldView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Minefield &f = window_->field_;
    // Cell size in pixels; the font is 0.7 of it.
    const double s = Px(MinesweeperCell);
    QFont font("MS Sans Serif");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.7));
    p.setFont(font);
    for (int r = 0; r < f.Height(); ++r)
        for (int c = 0; c < f.Width(); ++c) {
            const QRectF cell(c * s, r * s, s, s);
            const int index = f.Index(c, r);
            // Cells in pressed_ are shown as opened while a right-button chord is held.
            const bool pressed = std::find(window_->pressed_.begin(), window_->pressed_.end(), index)
                                 != window_->pressed_.end();
            // Order of cases: covered and not pressed shows the cover and its mark; pressed, or
            // any cell before the first click, shows flat; then a mine; then the count.
            if (f.Covered(c, r) && !pressed) {
                DrawCover(p, cell.adjusted(1, 1, 0, 0));
                if (f.Mark(c, r) == CoverMark::Flag) {
                    DrawFlag(p, cell);
                    if (f.Lost() && !f.IsMine(c, r)) {
                        // A wrong flag once the game is lost.
                        p.setPen(QPen(VbColor(0x0000FF), 2));
                        p.drawLine(cell.topLeft() + QPointF(3, 3), cell.bottomRight() - QPointF(3, 3));
                        p.drawLine(cell.topRight() + QPointF(-3, 3), cell.bottomLeft() + QPointF(3, -3));
                    }
                } else if (f.Mark(c, r) == CoverMark::Question) {
                    p.setPen(Qt::black);
                    p.drawText(cell, Qt::AlignCenter, "?");
                }
                continue;
            }
            if (f.Covered(c, r) || !f.FirstClickDone()) {
                p.fillRect(cell, VbColor(0xE0E0E0));
                continue;
            }
            if (f.IsMine(c, r)) {
                DrawMine(p, cell.adjusted(1, 1, 0, 0), f.OpenedMine() == index);
                continue;
            }
            p.fillRect(cell, VbColor(0xE0E0E0));
            const int n = f.Number(c, r);
            p.setPen(VbColor(NumberColors[n]));
            p.drawText(cell, Qt::AlignCenter, QString::number(n));
        }
    // Thin grid lines every cell.
    p.setPen(VbColor(0x808080));
    for (int c = 0; c <= f.Width(); ++c)
        p.drawLine(QPointF(c * s, 0), QPointF(c * s, f.Height() * s));
    for (int r = 0; r <= f.Height(); ++r)
        p.drawLine(QPointF(0, r * s), QPointF(f.Width() * s, r * s));
}

// Only the right button acts on press; left clicks act on release.
void MineFieldView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::RightButton)
        return;
    const double s = Px(MinesweeperCell);
    const QPointF pos = e->position();
    // Needed because truncation would turn a point just left of or above the field into row or
    // column 0; points past the far edge are left to OnField.
    if (pos.x() < 0 || pos.y() < 0)
        return;
    window_->RightPress(static_cast<int>(pos.x() / s), static_cast<int>(pos.y() / s));
}

void MineFieldView::mouseReleaseEvent(QMouseEvent *e)
{
    const double s = Px(MinesweeperCell);
    const QPointF pos = e->position();
    if (e->button() == Qt::RightButton) {
        // A right release ends a chord wherever the pointer is.
        window_->RightRelease();
    } else if (e->button() == Qt::LeftButton && pos.x() >= 0 && pos.y() >= 0) {
        window_->LeftRelease(static_cast<int>(pos.x() / s), static_cast<int>(pos.y() / s));
    }
}

// Each elf's checkbox and picture are built once and hidden until hired; the picture belongs to
// the window, not the frame, so it can move over the field.
frmMinesweeper::frmMinesweeper()
{
    setWindowTitle("Minesweeper");
    view_ = new MineFieldView(this);
    lblMarked_ = new QLabel(this);
    lblLeft_ = new QLabel(this);
    lblPoints_ = new QLabel(this);
    btnRestart_ = new QPushButton("Restart", this);
    btnAddHelper_ = new QPushButton("Add Helper", this);
    btnChangeSize_ = new QPushButton("Change Size", this);
    btnClose_ = new QPushButton("Close", this);
    fraHelpers_ = new QGroupBox("Helpers:", this);
    for (int elf = 0; elf < ElfCount; ++elf) {
        chkElf_[elf] = new QCheckBox(ElfName(elf), fraHelpers_);
        chkElf_[elf]->hide();
        // Unticking a helper stops it seeking targets without firing it.
        connect(chkElf_[elf], &QCheckBox::toggled, this, [this, elf](bool on) { active_[elf] = on; });
        auto *pic = new QLabel(QString(ElfLetter(elf)), this);
        pic->setAlignment(Qt::AlignCenter);
        QFont f("Arial");
        f.setBold(true);
        f.setPixelSize(12);
        pic->setFont(f);
        pic->setStyleSheet(QString("background-color: %1; color: %2; border: 1px solid black;")
                               .arg(VbColor(ElfBack(elf)).name(), VbColor(ElfInk(elf)).name()));
        pic->hide();
        elfPic_[elf] = pic;
    }
    tmrService_.setInterval(200);
    connect(&tmrService_, &StepTimer::timeout, this, &frmMinesweeper::ServiceElves);
    connect(btnRestart_, &QPushButton::clicked, this, &frmMinesweeper::NewGame);
    connect(btnAddHelper_, &QPushButton::clicked, this, &frmMinesweeper::AddHelper);
    connect(btnChangeSize_, &QPushButton::clicked, this, &frmMinesweeper::ChangeSize);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
    // Both dialogs are reached only through these members, so the calls in AddHelper and
    // ChangeSize go through them.
    chooser_ = [](const QString &hired) { return TheWindow<frmChooseHelper>().ChooseHelperElf(hired); };
    sizeChooser_ = [](MineSettings &s) { return TheWindow<frmMinesweeperSize>().SetFieldSize(s); };
}

// Resets settings, points and hires; the blocker keeps the toggled handler quiet while active_ is
// set here directly. The timer starts only after the window is shown.
void frmMinesweeper::SetUpForm()
{
    settings_ = MineSettings{};
    gamePoints_ = 0;
    hintShown_ = false;
    for (int elf = 0; elf < ElfCount; ++elf) {
        hired_[elf] = active_[elf] = false;
        const QSignalBlocker block(chkElf_[elf]);
        chkElf_[elf]->setChecked(false);
    }
    NewGame();
    ShowModeless();
    tmrService_.start();
}

void frmMinesweeper::NewGame()
{
    // No chord survives into the new game; chordC_ -1 means none is held.
    pressed_.clear();
    chordC_ = chordR_ = -1;
    field_.NewGame(settings_.height, settings_.width, settings_.mines, ProgramRandom());
    LayOut();
    UpdateLabels();
    for (int elf = 0; elf < ElfCount; ++elf)
        if (hired_[elf]) {
            elfX_[elf] = ElfHomeX(elf);
            elfY_[elf] = ElfHomeY(elf);
            PlaceElf(elf);
        }
    view_->update();
}

// Taking the parsed field's size and mine count into settings_ makes a later Restart deal a random
// field of the same shape.
void frmMinesweeper::SetFieldForTests(const QStringList &rows)
{
    ParseMineBoard(rows, field_, nullptr);
    settings_.height = field_.Height();
    settings_.width = field_.Width();
    settings_.mines = field_.Mines();
    LayOut();
    UpdateLabels();
    for (int elf = 0; elf < ElfCount; ++elf)
        if (hired_[elf]) {
            elfX_[elf] = ElfHomeX(elf);
            elfY_[elf] = ElfHomeY(elf);
            PlaceElf(elf);
        }
    view_->update();
}

// Width is the field plus 105 twips, plus 2295 for the helper panel, but at least 6675; a 9 wide
// field without helpers gives 2805, raised to 6675, while 30 wide with helpers gives 11400. Height
// is 300 per row plus 1710.
void frmMinesweeper::LayOut()
{
    const int w = field_.Width(), h = field_.Height();
    int hiredCount = 0;
    for (bool b : hired_)
        hiredCount += b ? 1 : 0;
    double width = MinesweeperCell * w + 105 + (hiredCount ? 2295 : 0);
    width = std::max(width, 6675.0);
    SetOuterSizeTwips(width, MinesweeperCell * h + 1710);
    // The view is 15 twips larger than the cells so the last grid lines show.
    view_->setGeometry(PxRect(FieldLeft, FieldTop, MinesweeperCell * w + 15, MinesweeperCell * h + 15));
    const double below = FieldTop + MinesweeperCell * h;
    lblMarked_->setGeometry(PxRect(240, below + 240, 2600, 270));
    lblLeft_->setGeometry(PxRect(240, below + 540, 2600, 270));
    lblPoints_->setGeometry(PxRect(240, below + 840, 2600, 270));
    btnRestart_->setGeometry(PxRect(3000, below + 180, 1440, 405));
    btnAddHelper_->setGeometry(PxRect(4560, below + 180, 1440, 405));
    btnChangeSize_->setGeometry(PxRect(3000, below + 660, 1440, 405));
    btnClose_->setGeometry(PxRect(4560, below + 660, 1440, 405));

    fraHelpers_->setVisible(hiredCount > 0);
    const double panelLeft = FieldLeft + MinesweeperCell * w + 120;
    // The panel grows 360 twips per hired elf, the same spacing as ElfHomeY uses.
    fraHelpers_->setGeometry(PxRect(panelLeft, FieldTop, 2055, 720 + 360 * hiredCount));
    int line = 0;
    for (int elf = 0; elf < ElfCount; ++elf) {
        chkElf_[elf]->setVisible(hired_[elf]);
        elfPic_[elf]->setVisible(hired_[elf]);
        if (!hired_[elf])
            continue;
        chkElf_[elf]->setGeometry(PxRect(600, 600 + 360 * line - 30, 1400, 315));
        ++line;
        // Keeps the picture above the field view it moves over.
        elfPic_[elf]->raise();
    }
    CentreOnScreen();
}

// All elves share one home column inside the helper panel.
double frmMinesweeper::ElfHomeX(int) const { return FieldLeft + MinesweeperCell * field_.Width() + 120 + 240; }

// An elf's home row counts hired elves before it, matching its checkbox row; with elves 1 and 4
// hired, elf 4 is on row 1, y 975.
double frmMinesweeper::ElfHomeY(int elf) const
{
    int line = 0;
    for (int e = 0; e < elf; ++e)
        line += hired_[e] ? 1 : 0;
    return FieldTop + 600 + 360 * line;
}

void frmMinesweeper::PlaceElf(int elf)
{
    elfPic_[elf]->setGeometry(PxRect(elfX_[elf], elfY_[elf], 255, 255));
}

void frmMinesweeper::UpdateLabels()
{
    lblMarked_->setText("Mines marked: " + QString::number(field_.MinesMarked()));
    lblLeft_->setText("Mines left to mark: " + QString::number(field_.Mines() - field_.MinesMarked()));
    lblPoints_->setText("Game points earned: " + QString::number(gamePoints_));
    btnAddHelper_->setEnabled(CanHireElf(gamePoints_));
}

// Called by the field during a fill: repaints, processes pending events and reports whether the
// window is still shown.
Minefield::PassHook frmMinesweeper::FloodHook()
{
    return [this] {
        view_->update();
        QApplication::processEvents();
        return IsShown();
    };
}

// Ignored once the game is over or off the field; AfterMove is skipped if a new game began during
// the fill.
void frmMinesweeper::LeftRelease(int c, int r)
{
    if (field_.Over() || !field_.OnField(c, r))
        return;
    const int game = field_.GameNumber();
    const bool won = field_.LeftRelease(c, r, FloodHook());
    if (game == field_.GameNumber())
        AfterMove(won);
}

void frmMinesweeper::RightPress(int c, int r)
{
    if (field_.Over() || !field_.OnField(c, r))
        return;
    // A covered cell cycles its mark at once; an opened one starts a chord whose neighbours show
    // pressed until release.
    if (field_.Covered(c, r)) {
        field_.CycleMark(c, r);
        UpdateLabels();
        view_->update();
        return;
    }
    pressed_ = field_.ChordPressed(c, r);
    chordC_ = c;
    chordR_ = r;
    view_->update();
}

void frmMinesweeper::RightRelease()
{
    if (chordC_ < 0)
        return;
    const int c = chordC_, r = chordR_;
    // Chord state is cleared before Chord runs, so repaints during its fill show no pressed cells.
    pressed_.clear();
    chordC_ = chordR_ = -1;
    const int game = field_.GameNumber();
    const bool won = field_.Chord(c, r, FloodHook());
    if (game == field_.GameNumber())
        AfterMove(won);
}

void frmMinesweeper::AfterMove(bool won)
{
    UpdateLabels();
    view_->update();
    if (won)
        HandleWin();
}

void frmMinesweeper::HandleWin()
{
    // The guard stops a second win being handled while the messages are showing.
    ReentryGuard guard(winning_);
    if (!guard)
        return;
    // Paints the final board before the messages appear.
    view_->repaint();
    const WinReport report = ReportWin(RandomPraise(), settings_.points, gamePoints_, hintShown_);
    gamePoints_ = report.total;
    hintShown_ = report.hintShown;
    UpdateLabels();
    // Each message checks that the window is still shown; the new game starts only if it is.
    for (const QString &text : report.messages) {
        if (!IsShown())
            return;
        ShowMessage(text);
    }
    if (IsShown())
        NewGame();
}

void frmMinesweeper::ServiceElves()
{
    if (field_.Over() || !IsShown())
        return;
    const int game = field_.GameNumber();
    bool uncovered = false;
    for (int elf = 0; elf < ElfCount; ++elf) {
        if (!hired_[elf])
            continue;
        // An inactive elf walks home; an active one heads to the field's target, 30 twips inside
        // its cell.
        const ElfTarget t = active_[elf] ? field_.FindElfTarget(elf) : ElfTarget{};
        const double destX = t.Found() ? FieldLeft + MinesweeperCell * t.column + 30 : ElfHomeX(elf);
        const double destY = t.Found() ? FieldTop + MinesweeperCell * t.row + 30 : ElfHomeY(elf);
        // standing is judged before this tick's move, so an elf acts on the tick after it arrives.
        const bool standing = t.Found() && elfX_[elf] == destX && elfY_[elf] == destY;
        MoveElfToward(elfX_[elf], elfY_[elf], destX, destY);
        PlaceElf(elf);
        if (standing) {
            uncovered = field_.ElfAct(t, FloodHook()) || uncovered;
            // Stops at once if the action's fill let another game start or the window close.
            if (game != field_.GameNumber() || !IsShown())
                return;
            UpdateLabels();
            view_->update();
        }
        if (field_.Over())
            break;
    }
    // The win check runs only if some elf uncovered cells this tick.
    if (uncovered)
        AfterMove(field_.CheckWin());
}

void frmMinesweeper::AddHelper()
{
    if (!CanHireElf(gamePoints_))
        return;
    QString initials;
    for (int elf = 0; elf < ElfCount; ++elf)
        if (hired_[elf])
            initials += ElfLetter(elf);
    // The chooser gets the letters of those already hired; a bad index, a repeat or a window
    // closed during the dialog leaves everything unchanged.
    const int elf = chooser_(initials);
    if (elf < 0 || elf >= ElfCount || hired_[elf] || !IsShown())
        return;
    hired_[elf] = active_[elf] = true;
    {
        const QSignalBlocker block(chkElf_[elf]);
        chkElf_[elf]->setChecked(true);
    }
    // After paying, a new game starts so LayOut makes room for the grown panel.
    gamePoints_ -= ElfCost;
    NewGame();
}

void frmMinesweeper::ChangeSize()
{
    // The dialog edits a copy, kept only when it returns true; a new game starts either way if the
    // window is still shown.
    MineSettings s = settings_;
    if (sizeChooser_(s))
        settings_ = s;
    if (IsShown())
        NewGame();
}

void frmMinesweeper::keyPressEvent(QKeyEvent *e) { ActivityWindow::keyPressEvent(e); }

void frmMinesweeper::hideEvent(QHideEvent *e)
{
    // Stopping the timer keeps elves from acting while hidden; SetUpForm starts it again.
    tmrService_.stop();
    ActivityWindow::hideEvent(e);
}

/*
 * Draws the Set board and runs both modes of one window. In the game, SET! starts a claim: three
 * clicked cards are checked with IsSet and removed when they form a set, and Deal refills slots
 * from the deck. In Set Finder, cards are added, edited through four radio groups and removed, and
 * the list names each set FindSets returns. SetBoardView holds the board and the blue frames and
 * turns pointer positions into slot numbers; frmSet writes both and asks the view to repaint. A
 * card is a number whose base-3 digits, weighted 27, 9, 3 and 1, give number, colour, shading and
 * shape.
 */
#include "games/frmSet.h"

#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

namespace {
// Sizes are in twips: a 240 margin, six columns 1650 apart and three rows 2250 apart, giving a
// table of 10185 by 6915.
constexpr double CardWidth = 1455, CardHeight = 2055, CardTableWidth = 240 + 1650 * 5 + 1455 + 240,
                 CardTableHeight = 240 + 2250 * 2 + 2055 + 120;
constexpr double SymbolWidth = 1215, SymbolHeight = 600;
// Indexed by a card's colour digit, in the same order as the Color radio buttons.
const QColor Colours[3] = {QColor(220, 0, 0), QColor(0, 150, 0), QColor(120, 0, 160)};
const char *const GroupNames[4] = {"Number", "Color", "Shading", "Shape"};
const char *const OptionNames[4][3] = {
    {"One", "Two", "Three"}, {"Red", "Green", "Purple"}, {"Open", "Shaded", "Solid"}, {"Oval", "Diamond", "Squiggle"}};
// Place values of the four attributes in a card number. Card 50 is 1*27 + 2*9 + 1*3 + 2, which is
// two purple shaded squiggles.
const int Weights[4] = {27, 9, 3, 1};

// Converts twip coordinates to pixels by dividing by TwipsPerPixel.
QPointF TwipsPoint(double x, double y) { return QPointF(x / TwipsPerPixel, y / TwipsPerPixel); }
// Slot s sits in column s % 6 and row s / 6. Slot 7, for example, starts 1890 twips across and
// 2490 down.
QRectF CardRect(int slot) { return QRectF(TwipsPoint(240 + 1650 * (slot % 6), 240 + 2250 * (slot / 6)), QSizeF(CardWidth / 15, CardHeight / 15)); }

// One of the 27 symbol pictures (colour, shading, shape) in the rectangle.
void DrawSymbol(QPainter &p, const QRectF &r, int picture)
{
    // The picture is card % 27, so its base-3 digits are colour, shading and shape, from high to
    // low.
    const int colour = picture / 9 % 3, shading = picture / 3 % 3, shape = picture % 3;
    QPainterPath path;
    const QRectF s = r.adjusted(r.width() * 0.08, r.height() * 0.1, -r.width() * 0.08, -r.height() * 0.1);
    if (shape == 0) {
        path.addRoundedRect(s, s.height() / 2, s.height() / 2);
    } else if (shape == 1) {
        path.moveTo(s.left(), s.center().y());
        path.lineTo(s.center().x(), s.top());
        path.lineTo(s.right(), s.center().y());
        path.lineTo(s.center().x(), s.bottom());
        path.closeSubpath();
    } else {
        // The squiggle is four cubic curves through fixed fractions of the inset box, ending where
        // it began.
        const double w = s.width(), h = s.height(), x = s.left(), y = s.top();
        path.moveTo(x + 0.05 * w, y + 0.8 * h);
        path.cubicTo(x, y + 0.1 * h, x + 0.3 * w, y - 0.1 * h, x + 0.5 * w, y + 0.25 * h);
        path.cubicTo(x + 0.65 * w, y + 0.45 * h, x + 0.8 * w, y + 0.1 * h, x + 0.95 * w, y + 0.2 * h);
        path.cubicTo(x + w, y + 0.9 * h, x + 0.7 * w, y + 1.1 * h, x + 0.5 * w, y + 0.75 * h);
        path.cubicTo(x + 0.35 * w, y + 0.55 * h, x + 0.2 * w, y + 0.9 * h, x + 0.05 * w, y + 0.8 * h);
        path.closeSubpath();
    }
    const QColor c = Colours[colour];
    if (shading == 2) {
        p.fillPath(path, c);
    } else if (shading == 1) {
        p.save();
        p.setClipPath(path);
        p.setPen(QPen(c, 1));
        for (double x = s.left(); x < s.right(); x += 4)
            p.drawLine(QPointF(x, s.top()), QPointF(x, s.bottom()));
        p.restore();
    }
    p.setPen(QPen(c, 2));
    p.drawPath(path);
}
} // namespace

SetBoardView::SetBoardView(QWidget *parent) : QWidget(parent)
{
    board.fill(NoCard);
    // Tracking lets mouseMoveEvent fire with no button held, which the hover frame while adding a
    // card needs.
    setMouseTracking(true);
}

// Tests each slot rectangle in turn and returns -1 for points between or outside the cards.
int SetBoardView::SlotAt(QPoint p)
{
    for (int s = 0; s < SetSlotCount; ++s)
        if (CardRect(s).contains(p))
            return s;
    return -1;
}

void SetBoardView::mousePressEvent(QMouseEvent *e)
{
    const int s = SlotAt(e->position().toPoint());
    // Clicks outside every card are dropped here, so slotClicked always carries a slot number of 0
    // or more.
    if (e->button() == Qt::LeftButton && s >= 0)
        emit slotClicked(s);
}

// Also reports -1, so a listener can clear the hover frame once the pointer leaves the cards.
void SetBoardView::mouseMoveEvent(QMouseEvent *e) { emit slotHovered(SlotAt(e->position().toPoint())); }

void SetBoardView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < SetSlotCount; ++s) {
        const int card = board[s];
        if (card == NoCard)
            continue;
        const QRectF r = CardRect(s);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 8, 8);
        p.setBrush(Qt::NoBrush);
        // card / 27 is the number digit, which gives one to three copies of the symbol.
        const int copies = card / 27 + 1;
        // Twip offsets of the symbol tops, one row per copy count. Consecutive tops are 600 apart,
        // the symbol height, so the copies stack without gaps.
        static const double tops[3][3] = {{720}, {420, 1020}, {120, 720, 1320}};
        for (int i = 0; i < copies; ++i)
            DrawSymbol(p, QRectF(r.topLeft() + TwipsPoint(120, tops[copies - 1][i]), QSizeF(SymbolWidth / 15, SymbolHeight / 15)),
                       card % 27);
    }
    // The frames are drawn after all the cards so they lie on top, 3 pixels outside each card; a
    // -1 entry draws nothing.
    p.setPen(QPen(QColor(0, 0, 255), 4));
    for (int f : frames)
        if (f >= 0)
            p.drawRoundedRect(CardRect(f).adjusted(-3, -3, 3, 3), 10, 10);
}

frmSet::frmSet()
{
    // The extra 3000 twips on the right hold the column of controls.
    SetClientSizeTwips(CardTableWidth + 3000, CardTableHeight);
    SetBackColor(0x008000);
    view_ = new SetBoardView(this);
    view_->setGeometry(PxRect(0, 0, CardTableWidth, CardTableHeight));
    connect(view_, &SetBoardView::slotClicked, this, &frmSet::SlotClicked);
    // While a card is being added, the hovered slot is framed only if it is empty, which shows
    // where a click would place the card.
    connect(view_, &SetBoardView::slotHovered, this, [this](int s) {
        if (!adding_)
            return;
        view_->frames = {s >= 0 && view_->board[s] == NoCard ? s : -1, -1, -1};
        view_->update();
    });

    // Both modes share this column, so their controls overlap; SetUpForm shows only one mode's
    // controls.
    const double x = CardTableWidth + 120, w = 2760;
    auto button = [&](const QString &text, double top) {
        auto *b = new QPushButton(text, this);
        b->setGeometry(PxRect(x, top, w, 435));
        return b;
    };
    btnSet_ = button("SET!", 240);
    btnCancel_ = button("Cancel", 780);
    btnDeal_ = button("Deal 3 More", 1560);
    btnOrganize_ = button("Organize", 2100);
    btnHowMany_ = button("How Many Sets?", 2640);
    lblLeft_ = new QLabel(this);
    lblLeft_->setGeometry(PxRect(x, 3300, w, 315));
    QPalette white = lblLeft_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblLeft_->setPalette(white);

    btnAdd_ = button("Add Card", 240);
    btnRemove_ = button("Remove Card", 780);
    for (int g = 0; g < 4; ++g) {
        boxes_[g] = new QGroupBox(GroupNames[g], this);
        boxes_[g]->setPalette(white);
        boxes_[g]->setGeometry(PxRect(x + (g % 2) * 1440, 1320 + (g / 2) * 1500, 1380, 1440));
        groups_[g] = new QButtonGroup(this);
        for (int o = 0; o < 3; ++o) {
            auto *r = new QRadioButton(OptionNames[g][o], boxes_[g]);
            r->setPalette(white);
            r->setGeometry(PxRect(120, 300 + 360 * o, 1200, 315));
            // Each button id is its option index 0..2, the digit that SelectSlot and
            // AttributeChanged use.
            groups_[g]->addButton(r, o);
        }
        connect(groups_[g], &QButtonGroup::idClicked, this, [this] { AttributeChanged(); });
    }
    lblSetsFound_ = new QLabel("Sets Found", this);
    lblSetsFound_->setPalette(white);
    lblSetsFound_->setGeometry(PxRect(x, 4440, w, 315));
    lstSets_ = new QListWidget(this);
    lstSets_->setGeometry(PxRect(x, 4800, w, 1920));

    connect(btnSet_, &QPushButton::clicked, this, [this] {
        // A press during a claim or while organizing is ignored; otherwise chosen_ restarts at 0.
        if (organizing_ || choosing_)
            return;
        choosing_ = true;
        chosen_ = 0;
        btnCancel_->show();
    });
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        if (organizing_)
            return;
        choosing_ = false;
        ClearFrames();
        btnCancel_->hide();
    });
    connect(btnDeal_, &QPushButton::clicked, this, &frmSet::Deal);
    connect(btnOrganize_, &QPushButton::clicked, this, &frmSet::Organize);
    connect(btnHowMany_, &QPushButton::clicked, this, [this] {
        if (!organizing_)
            ShowMessage(HowManySetsText(static_cast<int>(FindSets(view_->board).size())), mbOK);
    });
    connect(btnAdd_, &QPushButton::clicked, this, [this] {
        // The next click on an empty slot places a card; clearing the selection keeps the radio
        // groups from editing an old card.
        adding_ = true;
        selected_ = -1;
        ClearFrames();
    });
    connect(btnRemove_, &QPushButton::clicked, this, [this] {
        // The slot empties only when a card is selected and the user confirms; the set list is
        // then rebuilt.
        if (selected_ < 0)
            return;
        if (ShowMessage("Are you sure you want to remove the selected card?", mbYesNo) != idYes)
            return;
        view_->board[selected_] = NoCard;
        selected_ = -1;
        ClearFrames();
        RefreshSets();
    });
    connect(lstSets_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = lstSets_->row(item);
        // The [None] row lies beyond sets_, so clicking it does nothing.
        if (row < 0 || row >= static_cast<int>(sets_.size()))
            return;
        selected_ = -1;
        // Dropping the selection keeps the radio groups from editing a card while a set is framed.
        view_->frames = sets_[row];
        view_->update();
    });
}

void frmSet::SetUpForm(int code)
{
    // Any code other than 110 is treated as 109, the game.
    code_ = code == 110 ? 110 : 109;
    const bool game = code_ == 109;
    setWindowTitle(game ? "Set" : "Set Finder");
    view_->board.fill(NoCard);
    dealt_.fill(false);
    cardsLeft_ = SetCardCount;
    choosing_ = adding_ = organizing_ = false;
    selected_ = -1;
    ClearFrames();
    for (QWidget *w : std::initializer_list<QWidget *>{btnSet_, btnDeal_, btnOrganize_, btnHowMany_, lblLeft_})
        w->setVisible(game);
    btnCancel_->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{btnAdd_, btnRemove_, lstSets_, lblSetsFound_})
        w->setVisible(!game);
    for (QGroupBox *b : boxes_)
        b->setVisible(!game);
    if (game)
        for (int i = 0; i < 4; ++i)
            Deal();
    else
        RefreshSets();
    ShowModeless();
}

void frmSet::ClearFrames()
{
    view_->frames = {-1, -1, -1};
    view_->update();
}

void frmSet::Deal()
{
    // Deals are refused while Organize is moving cards.
    if (organizing_)
        return;
    if (cardsLeft_ == 0) {
        ShowMessage(SetDeckEmptyText(), mbOK);
        return;
    }
    // NextDealSlots gives either the slots to fill or a refusal text to show instead.
    const SetDealPlace place = NextDealSlots(view_->board);
    if (!place.refusal.isEmpty()) {
        ShowMessage(place.refusal, mbOK);
        return;
    }
    for (int s : place.places) {
        // Each draw receives dealt_ as updated by the previous card of this loop, and cardsLeft_
        // drops once per card.
        const int card = DrawSetCard(dealt_, ProgramRandom());
        dealt_[card] = true;
        --cardsLeft_;
        view_->board[s] = card;
    }
    lblLeft_->setText("Cards Left to Deal: " + QString::number(cardsLeft_));
    view_->update();
    CheckEnd();
}

void frmSet::CheckEnd()
{
    // The game ends only when the board holds no set and the deck is empty; SET! is then hidden.
    if (FindSets(view_->board).empty() && cardsLeft_ == 0) {
        ShowMessage(SetGameOverText(), mbOK);
        btnSet_->hide();
    }
}

void frmSet::SlotClicked(int slot)
{
    if (organizing_ || slot < 0)
        return;
    SetBoard &b = view_->board;
    // In Set Finder, a click on an empty slot takes a new card while adding; otherwise a click on
    // a card selects it for editing.
    if (code_ == 110) {
        if (adding_) {
            if (b[slot] != NoCard)
                return;
            // Card 0 has every digit 0, which is one red open oval.
            b[slot] = 0;
            adding_ = false;
            SelectSlot(slot);
            RefreshSets();
        } else if (b[slot] != NoCard) {
            SelectSlot(slot);
        }
        return;
    }
    if (!choosing_ || b[slot] == NoCard)
        return;
    // A slot that is already chosen is ignored, so the three chosen slots always differ.
    for (int i = 0; i < chosen_; ++i)
        if (view_->frames[i] == slot)
            return;
    view_->frames[chosen_++] = slot;
    view_->update();
    if (chosen_ < 3)
        return;
    choosing_ = false;
    const auto f = view_->frames;
    if (IsSet(b[f[0]], b[f[1]], b[f[2]])) {
        ShowMessage("That's a set!", mbOK);
        for (int s : f)
            b[s] = NoCard;
        CheckEnd();
    } else {
        ShowMessage("Sorry, that's not a set.", mbOK);
    }
    ClearFrames();
    btnCancel_->hide();
}

void frmSet::SelectSlot(int slot)
{
    selected_ = slot;
    view_->frames = {slot, -1, -1};
    view_->update();
    const int card = view_->board[slot];
    // While showingCard_ is set, AttributeChanged ignores any call caused by setting the radio
    // buttons from the card.
    showingCard_ = true;
    for (int g = 0; g < 4; ++g)
        groups_[g]->button(card / Weights[g] % 3)->setChecked(true);
    showingCard_ = false;
}

void frmSet::AttributeChanged()
{
    if (showingCard_ || selected_ < 0)
        return;
    int card = 0;
    for (int g = 0; g < 4; ++g)
        card += Weights[g] * std::max(0, groups_[g]->checkedId());
    view_->board[selected_] = card;
    view_->update();
    RefreshSets();
}

void frmSet::RefreshSets()
{
    sets_ = FindSets(view_->board);
    lstSets_->clear();
    if (sets_.empty())
        lstSets_->addItem("[None]");
    for (std::size_t i = 0; i < sets_.size(); ++i)
        lstSets_->addItem("Set " + QString::number(i + 1));
}

void frmSet::Organize()
{
    // The guard is built on organizing_, which Deal, SlotClicked and the game buttons check; a
    // false guard ends the call at once.
    ReentryGuard guard(organizing_);
    if (!guard)
        return;
    // A claim in progress is cancelled first.
    choosing_ = false;
    ClearFrames();
    btnCancel_->hide();
    // Each move is shown in two steps, the card lifted and then put down, with a repaint and a
    // half-second pause after each.
    for (const auto &[from, to] : OrganizeMoves(view_->board)) {
        const int card = view_->board[from];
        view_->board[from] = NoCard;
        view_->repaint();
        WaitSeconds(0.5);
        // If the window was closed during a wait, the remaining moves are dropped.
        if (!IsShown())
            return;
        view_->board[to] = card;
        view_->repaint();
        WaitSeconds(0.5);
        if (!IsShown())
            return;
    }
}

void frmSet::keyPressEvent(QKeyEvent *e)
{
    // Escape during a claim acts like the Cancel button, and other keys go to the base class.
    if (e->key() == Qt::Key_Escape && choosing_) {
        btnCancel_->click();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

/*
 * Shows the halls of fame one category at a time, after entering a new score or just for browsing.
 * Both entry points run Load and FillCategoryList and then show the window modally; a change in
 * the combo box runs ShowHall, which fills the row labels and the scroll bar. The rows sit on an
 * inner panel that ScrollTo slides behind a fixed outer panel, while a 50 ms timer repaints the
 * newly added row in rainbow colours.
 */
#include "common/frmHallOfFame.h"

#include "common/halloffame_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/tables.h"

#include <QKeyEvent>

namespace {
// Rows the outer panel shows at once; at 300 twips a row the panel is 300 * 17 + 60 = 5160 twips
// high.
constexpr int kVisibleRows = 17;
// Column positions and widths in twips inside the inner panel: rank, score, date and name.
const int kColumnLeft[4] = {120, 720, 1920, 3120};
const int kColumnWidth[4] = {600, 1200, 1200, 5000};


QLabel *HallOfFameMakeLabel(QWidget *parent, const QString &text, double left, double top, double width, std::uint32_t color)
{
    auto *l = new QLabel(text, parent);
    l->setFont(VbFont("Verdana", 9.75, true));
    l->setGeometry(PxRect(left, top, width, 300));
    SetTextColors(l, color);
    return l;
}
} // namespace

frmHallOfFame::frmHallOfFame()
{
    setWindowTitle("Halls of Fame");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetOuterSizeTwips(8910, 7020);
    SetBackColor(vbWhite);

    lblCategory_ = new QLabel("Category:", this);
    lblCategory_->setFont(VbFont("Verdana", 12, true));
    lblCategory_->setGeometry(PxRect(120, 150, 1380, 360));
    SetTextColors(lblCategory_, vbRed);
    cmbCategory_ = new QComboBox(this);
    cmbCategory_->setFont(VbFont("Verdana", 12, true));
    cmbCategory_->setGeometry(PxRect(1560, 120, 6840, 420));
    SetTextColors(cmbCategory_, vbRed);

    // The headers add 120, the outer panel's left edge, to each column position so they line up
    // with the row labels, which are placed inside that panel.
    const std::uint32_t darkBlue = 0x800000;
    // "Rank" stands a little left of its numbers, clear of the score header.
    lblRankHeader_ = HallOfFameMakeLabel(this, "Rank", 120 + kColumnLeft[0] - 90, 720, kColumnWidth[0] + 90, darkBlue);
    lblMetric_ = HallOfFameMakeLabel(this, "Score", 120 + kColumnLeft[1], 720, kColumnWidth[1], darkBlue);
    lblDateHeader_ = HallOfFameMakeLabel(this, "Date", 120 + kColumnLeft[2], 720, kColumnWidth[2], darkBlue);
    lblNameHeader_ = HallOfFameMakeLabel(this, "Name", 120 + kColumnLeft[3], 720, kColumnWidth[3], darkBlue);

    picOutside_ = new QWidget(this);
    picOutside_->setGeometry(PxRect(120, 1020, 8280, 300 * kVisibleRows + 60));
    picInside_ = new QWidget(picOutside_);
    // The inner panel is tall enough for every possible row and starts 30 twips above the outer
    // panel's top; ScrollTo keeps that offset.
    picInside_->setGeometry(0, Px(-30), Px(8280), Px(75 + 300 * FameMaxEntries + 60));
    QPalette white = picInside_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picInside_->setPalette(white);
    picInside_->setAutoFillBackground(true);
    for (int r = 0; r < FameMaxEntries; ++r)
        for (int c = 0; c < 4; ++c) {
            rows_[r][c] = HallOfFameMakeLabel(picInside_, QString(), kColumnLeft[c], 75 + 300 * r, kColumnWidth[c], vbBlue);
            rows_[r][c]->hide();
        }

    vbarFame_ = new QScrollBar(Qt::Vertical, this);
    vbarFame_->setGeometry(PxRect(8400, 1020, 255, 300 * kVisibleRows + 60));
    vbarFame_->setPageStep(kVisibleRows);
    vbarFame_->setFocusPolicy(Qt::NoFocus); // the focus stays on Close
    vbarFame_->hide();
    connect(vbarFame_, &QScrollBar::valueChanged, this, [this](int v) { ScrollTo(v); });

    btnClose_ = new QPushButton("Close", this);
    btnClose_->setFont(VbFont("Verdana", 9.75, true));
    btnClose_->setGeometry(PxRect((8910 - 120 - 1455) / 2, 6195, 1455, 300)); // clear of the bottom edge
    connect(btnClose_, &QPushButton::clicked, this, [this] { close(); });

    connect(cmbCategory_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowHall(i); });
    tmrColor_.setInterval(50);
    connect(&tmrColor_, &StepTimer::timeout, this, [this] { ColorTick(); });
}

bool frmHallOfFame::Load()
{
    for (auto &row : rows_)
        for (QLabel *l : row)
            l->hide();
    // Clearing the new-entry marks means a plain browse after an added score no longer colours
    // that row.
    newRow_ = -1;
    colorIndex_ = 0;
    addedCategory_.clear();
    const FameLoad load = LoadHallsOfFame();
    if (load.created)
        WaitSeconds(1);
    halls_ = load.halls;
    // canSave is false when the file could not be read or a damaged copy could not be kept;
    // AddToHallOfFame then does not save.
    return load.canSave;
}

void frmHallOfFame::FillCategoryList(const QString &select)
{
    // Blocking signals stops clear and addItems from calling ShowHall with passing indices; the
    // single ShowHall below shows the final choice.
    const QSignalBlocker block(cmbCategory_);
    cmbCategory_->clear();
    const QStringList names = SortedFameCategories(halls_);
    cmbCategory_->addItems(names);
    int index = names.isEmpty() ? -1 : 0;
    if (!select.isEmpty())
        index = static_cast<int>(names.lastIndexOf(select));
    cmbCategory_->setCurrentIndex(index);
    ShowHall(index);
}

void frmHallOfFame::ShowHall(int comboIndex)
{
    for (auto &row : rows_)
        for (QLabel *l : row)
            l->hide();
    // The hall is found by its combo text, so of two halls with the same category the later one is
    // shown.
    shownHall_ = comboIndex < 0 ? -1 : FindFameHall(halls_, cmbCategory_->itemText(comboIndex));
    const FameHall *hall = shownHall_ >= 0 ? &halls_[shownHall_] : nullptr;
    lblMetric_->setText(hall ? hall->metric : QString("Score"));
    const int count = hall ? static_cast<int>(std::min<size_t>(hall->entries.size(), FameMaxEntries)) : 0;
    for (int r = 0; r < count; ++r) {
        const FameEntry &e = hall->entries[r];
        const QString texts[4] = {QString::number(r + 1), e.score, e.date, e.name};
        for (int c = 0; c < 4; ++c) {
            rows_[r][c]->setText(texts[c]);
            // Colours go back to blue because ColorTick may have painted this row in the rainbow.
            SetTextColors(rows_[r][c], vbBlue);
            rows_[r][c]->show();
        }
        // A name too long for its column ends in "…"; the whole name shows as a tip.
        QLabel *name = rows_[r][3];
        const QString shown = name->fontMetrics().elidedText(e.name, Qt::ElideRight, name->width());
        name->setText(shown);
        name->setToolTip(shown == e.name ? QString() : e.name);
    }
    {
        const QSignalBlocker block(vbarFame_);
        // The range counts the rows hidden below: 30 entries give 0 to 13, so at 13 the last 17
        // rows show.
        if (count > kVisibleRows) {
            vbarFame_->setRange(0, count - kVisibleRows);
            vbarFame_->setValue(0);
            vbarFame_->show();
        } else {
            vbarFame_->setRange(0, 0);
            vbarFame_->setValue(0);
            vbarFame_->hide();
        }
    }
    // A short hall must not keep the position of a long one scrolled down.
    ScrollTo(vbarFame_->value());
    // Puts the new row about mid-window: row 30 gives value 22, making it the ninth of the 17 rows
    // shown; this setValue is not blocked, so valueChanged moves the panel.
    if (hall && newRow_ >= 0 && hall->category == addedCategory_)
        vbarFame_->setValue(std::clamp(newRow_ - 8, 0, vbarFame_->maximum()));
    btnClose_->setFocus();
}

// Each step moves the panel up 300 twips, one row, keeping its 30-twip offset: value 3 puts it at
// -930 twips.
void frmHallOfFame::ScrollTo(int value) { picInside_->move(0, Px(-300.0 * value - 30)); }

void frmHallOfFame::ColorTick()
{
    // Only the added row of the hall that received it is coloured; other categories keep their
    // rows blue.
    if (shownHall_ < 0 || newRow_ < 0 || newRow_ >= FameMaxEntries || halls_[shownHall_].category != addedCategory_)
        return;
    // Four palette steps per 50 ms tick, wrapping at 256, so a full cycle takes 64 ticks, 3.2
    // seconds.
    colorIndex_ = (colorIndex_ + 4) % 256;
    for (QLabel *l : rows_[newRow_])
        SetTextColors(l, RainbowPalette[colorIndex_]);
}

void frmHallOfFame::AddToHallOfFame(const QString &category, const QString &metric, bool descending,
                                    const QString &score)
{
    // Load re-reads the file first, so the score goes into the halls as saved rather than as last
    // shown.
    const bool canSave = Load();
    const FameAddResult added = AddScoreToHalls(halls_, category, metric, descending, score, QDate::currentDate(),
                                                [] { return AskFameName(); });
    addedCategory_ = halls_[added.hall].category;
    newRow_ = added.row;
    // A hall that received nothing (a new category whose score could not be
    // entered) is not kept.
    if (halls_[added.hall].entries.empty())
        halls_.erase(halls_.begin() + added.hall);
    FillCategoryList(addedCategory_);
    // Nothing is written when the score did not qualify or when Load said the file must not be
    // changed.
    if (canSave && added.row >= 0)
        SaveHallsOfFame(halls_);
    tmrColor_.start();
    CentreOnScreen();
    ShowModal();
}

void frmHallOfFame::ShowHallsOfFame()
{
    Load();
    FillCategoryList(QString());
    tmrColor_.start();
    CentreOnScreen();
    ShowModal();
}

void frmHallOfFame::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

void frmHallOfFame::hideEvent(QHideEvent *e)
{
    // The colour timer runs only while the window shows; both show methods start it again.
    tmrColor_.stop();
    ActivityWindow::hideEvent(e);
}

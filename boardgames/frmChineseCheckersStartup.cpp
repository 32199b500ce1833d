/*
 * Builds the Chinese Checkers start dialog and keeps its controls, the playing-side flags and a 25
 * by 17 preview grid in step. Choosing a size only redraws the preview. Choosing a side count
 * resets the playing sides to that count's default, refills the player rows and redraws, while
 * Change Colors rotates the playing sides instead. Player rows are filled in side order, so the
 * n-th shown list belongs to the n-th playing side, and KindsText reads the lists in that same
 * order. Start sets CurrentGame before handing the two texts to the game window.
 */
#include "boardgames/frmChineseCheckersStartup.h"

#include "boardgames/frmChineseCheckers.h"
#include "common/frmHelp.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

// The preview grid's top-left corner in window twips and its disc diameter; DrawPreview steps 120
// twips per column and 240 per row from this corner.
constexpr double kPreviewLeft = 3600, kPreviewTop = 240, kChineseCheckersStartupDisc = 150;
} // namespace

frmChineseCheckersStartup::frmChineseCheckersStartup()
{
    setWindowTitle("Chinese Checkers");
    SetClientSizeTwips(6840, 5460);
    SetBackColor(0xC0C0C0);
    SetHelpTopic("ChineseC");

    picPreview = new Canvas(this);
    // The canvas starts 60 twips up and left of the grid corner, and its size reaches the last
    // disc: column 24 sits at 2880 twips and its disc ends at 3030, which is 3090 minus the
    // 60-twip margin.
    picPreview->setGeometry(PxRect(kPreviewLeft - 60, kPreviewTop - 60, 25 * 120 + 150, 17 * 240 + 120));
    picPreview->SetBackColor(0xC0C0C0);

    fraSize = new QGroupBox("Select Size:", this);
    fraSize->setGeometry(PxRect(120, 120, 1260, 1020));
    fraSize->setFont(VbFont("Verdana", 8.25));
    optStandard = new QRadioButton("Standard", fraSize);
    optStandard->setGeometry(PxRect(90, 330, 1140, 285));
    optMini = new QRadioButton("Mini", fraSize);
    optMini->setGeometry(PxRect(90, 660, 1140, 285));

    fraPlayers = new QGroupBox("Number of Players:", this);
    // Between the size frame and the preview; a font that keeps its title whole.
    fraPlayers->setGeometry(PxRect(1440, 120, 2040, 1020));
    fraPlayers->setFont(VbFont("Verdana", 8.25));
    opt2 = new QRadioButton("2", fraPlayers);
    opt3 = new QRadioButton("3", fraPlayers);
    opt4 = new QRadioButton("4", fraPlayers);
    opt6 = new QRadioButton("6", fraPlayers);
    int i = 0;
    for (QRadioButton *o : {opt2, opt3, opt4, opt6}) {
        // Two options per line: i = 0..3 gives (180, 330), (1020, 330), (180, 660) and (1020,
        // 660).
        o->setGeometry(PxRect(180 + (i % 2) * 840, 330 + (i / 2) * 330, 660, 285));
        ++i;
    }

    btnChangeColors = new QPushButton("Change Colors", this);
    btnChangeColors->setGeometry(PxRect(120, 1260, 3360, 420));

    // Every row starts hidden; FillPlayerRows places and shows one row for each playing side.
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        lblPlayer[s] = new QLabel(this);
        lblPlayer[s]->setFont(VbFont("Verdana", 10, true));
        cmbPlayer[s] = new QComboBox(this);
        cmbPlayer[s]->setFont(VbFont("Verdana", 10));
        lblPlayer[s]->hide();
        cmbPlayer[s]->hide();
    }

    btnHelp = new QPushButton("Help", this);
    btnHelp->setGeometry(PxRect(120, 4860, 1335, 480));
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(PxRect(2760, 4860, 1335, 480));
    btnStart = new QPushButton("Start Game!", this);
    btnStart->setGeometry(PxRect(5385, 4860, 1335, 480));
    btnStart->setDefault(true);

    connect(optStandard, &QRadioButton::clicked, this, [this] { DrawPreview(); });
    connect(optMini, &QRadioButton::clicked, this, [this] { DrawPreview(); });
    connect(opt2, &QRadioButton::clicked, this, [this] { SetSideCount(2); });
    connect(opt3, &QRadioButton::clicked, this, [this] { SetSideCount(3); });
    connect(opt4, &QRadioButton::clicked, this, [this] { SetSideCount(4); });
    connect(opt6, &QRadioButton::clicked, this, [this] { SetSideCount(6); });
    connect(btnChangeColors, &QPushButton::clicked, this, [this] { ChangeColors(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp("ChineseC"); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClicked(); });
}

void frmChineseCheckersStartup::SelectOptions()
{
    // This runs before the dialog is shown, so it happens before Start can be clicked.
    BuildGoalDistances();
    optStandard->setChecked(true);
    opt2->setChecked(true);
    // setChecked does not emit clicked, so the first player rows and preview come from this
    // explicit call.
    SetSideCount(2);
    CentreOnScreen();
    ShowModal();
}

void frmChineseCheckersStartup::SetSideCount(int count)
{
    sideCount_ = count;
    // Any count other than 3, 4 or 6 checks the "2" option, but sideCount_ keeps the count that
    // was passed.
    QRadioButton *option = count == 3 ? opt3 : count == 4 ? opt4 : count == 6 ? opt6 : opt2;
    option->setChecked(true);
    playing_ = DefaultPlayingSides(count);
    // With six sides the button is off, and ChangeColors also ignores that count.
    btnChangeColors->setEnabled(count != 6);
    FillPlayerRows();
    DrawPreview();
}

void frmChineseCheckersStartup::ChangeColors()
{
    if (sideCount_ == 6)
        return;
    // FillPlayerRows clears every list and sets its default selection again, so player kinds
    // chosen before a rotation are lost.
    playing_ = RotateSideColors(playing_);
    FillPlayerRows();
    DrawPreview();
}

void frmChineseCheckersStartup::FillPlayerRows()
{
    int row = 0;
    // Hide every row first, so rows left over from a larger side count disappear.
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        lblPlayer[s]->hide();
        cmbPlayer[s]->hide();
    }
    // Row `row` shows the row-th playing side.
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        if (!playing_[s])
            continue;
        const int side = FirstChineseCheckersSide + s;
        QLabel *label = lblPlayer[row];
        QComboBox *list = cmbPlayer[row];
        label->setText(SideColorName(side) + ":");
        SetTextColors(label, SideColor(side));
        SetTextColors(list, SideColor(side));
        // The popup view is coloured too, so the opened list matches the closed box.
        SetTextColors(list->view(), SideColor(side));
        list->clear();
        for (int kind : ChineseCheckersKindsOffered(sideCount_))
            list->addItem(PlayerKindName(kind), kind);
        // The first row selects item 0 and every later row item 1; with three sides the rows get
        // 0, 1, 1.
        list->setCurrentIndex(row == 0 ? 0 : 1);
        // Row k sits at 1860 + 480·k twips, so the sixth row (k = 5) is at 4260, above the buttons
        // at 4860.
        label->setGeometry(PxRect(120, 1860 + row * 480, 1200, 375));
        list->setGeometry(PxRect(1320, 1830 + row * 480, 2100, 375));
        label->show();
        list->show();
        ++row;
    }
}

std::int64_t frmChineseCheckersStartup::PreviewColor(int column, int row) const
{
    // A point outside the grid reports -1, the same value as a grid cell that shows no disc.
    if (column < 0 || column > 24 || row < 0 || row > 16)
        return -1;
    return preview_[column][row];
}

void frmChineseCheckersStartup::DrawPreview()
{
    const int game = Game();
    // The Mini board sits 3 columns and 2 rows into the grid.
    const int dc = game == ChineseCheckersMini ? 3 : 0, dr = game == ChineseCheckersMini ? 2 : 0;
    picPreview->Cls();
    for (int c = 0; c <= 24; ++c)
        for (int r = 0; r <= 16; ++r) {
            const int bc = c - dc, br = r - dr;
            std::int64_t color = -1;
            if (OnChineseCheckersBoard(game, bc, br)) {
                // An empty hole is black. If it lies in a playing side's home point it takes that
                // side's colour, and when several sides match, the last one in the loop wins.
                color = 0x000000;
                for (int s = 0; s < ChineseCheckersSides; ++s)
                    if (playing_[s] && InHomePoint(game, FirstChineseCheckersSide + s, bc, br))
                        color = SideColor(FirstChineseCheckersSide + s);
            }
            preview_[c][r] = color;
            if (color < 0)
                continue;
            // Converts grid twips to canvas twips by scaling the canvas position by 15 per pixel.
            // Because the canvas was placed 60 twips up and left of the grid corner, cell (0, 0)
            // lands about 60 twips in.
            const double x = kPreviewLeft + c * 120 - picPreview->x() * 15.0, y = kPreviewTop + r * 240 - picPreview->y() * 15.0;
            // The disc is centred half its 150-twip diameter past the cell's corner.
            picPreview->FillCircle(x + kChineseCheckersStartupDisc / 2, y + kChineseCheckersStartupDisc / 2, kChineseCheckersStartupDisc / 2, static_cast<std::uint32_t>(color),
                                   static_cast<std::uint32_t>(color));
        }
    picPreview->update();
}

QString frmChineseCheckersStartup::PlayersText() const
{
    QString text;
    // One letter per flag, in the order of playing_.
    for (bool p : playing_)
        text += p ? 'y' : 'n';
    return text;
}

QString frmChineseCheckersStartup::KindsText() const
{
    QString text;
    int row = 0;
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        // A side that is not playing writes -1; each playing side takes the next list. Flags n y n
        // n y n give "-1 a -1 -1 b -1 " with a trailing space, where a and b are the kinds in the
        // two lists.
        int kind = -1;
        if (playing_[s]) {
            kind = cmbPlayer[row]->currentData().toInt();
            ++row;
        }
        text += QString::number(kind) + ' ';
    }
    return text;
}

void frmChineseCheckersStartup::StartClicked()
{
    // CurrentGame must be set first, because SetUpForm takes the board from it.
    CurrentGame = Game();
    const QString players = PlayersText(), kinds = KindsText();
    // SetUpForm shows the game window modally, so this handler returns only after that window
    // closes.
    TheWindow<frmChineseCheckers>().SetUpForm(players, kinds);
}

void frmChineseCheckersStartup::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Every key except Escape goes on to the base window.
    ActivityWindow::keyPressEvent(e);
}

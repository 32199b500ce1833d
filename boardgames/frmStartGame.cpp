/*
 * Keeps a registry of game windows' set-up calls, keyed by game number, and runs the start dialog
 * that uses it. StartGame refuses unregistered games. Otherwise DescribeGame sets the titles and
 * side colours, and FillPlayerList fills both combo boxes with the same player kinds. Start then
 * hands the two chosen kinds to the registered set-up call.
 */
#include "boardgames/frmStartGame.h"

#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"
#include "common/dialogs.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "shell/catalogue.h"
#include "shell/launcher.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <map>

namespace {
std::map<int, BoardGameSetUp> &Windows()
{
    // A function-local static is built on first use, so registrations made from other files'
    // start-up code find it ready.
    static std::map<int, BoardGameSetUp> windows;
    return windows;
}

} // namespace

void RegisterBoardGameWindow(int game, BoardGameSetUp setUp)
{
    // An empty set-up call removes the game instead of storing a call that cannot run.
    if (setUp)
        Windows()[game] = std::move(setUp);
    else
        Windows().erase(game);
}

bool HasBoardGameWindow(int game) { return Windows().count(game) > 0; }

QString BoardGameCaption(int game)
{
    // The caption is the first menu item that starts this game; failing that, the catalogue name,
    // and failing that, the number as text.
    for (const CatalogueCategory &category : MenuCatalogue())
        for (const CatalogueItem &item : category.items)
            if (item.target == "frmStartGame.StartGame" && item.number == game)
                return item.caption;
    const BoardGameInfo *info = FindBoardGame(game);
    return info ? info->name : QString::number(game);
}

frmStartGame::frmStartGame()
{
    SetClientSizeTwips(4680, 3240);
    SetBackColor(0xC0C0C0);
    lblHeader = new QLabel(this);
    lblHeader->setFont(VbFont("Verdana", 14, true));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setGeometry(PxRect(120, 180, 4440, 480));
    lblPlayer1 = new QLabel(this);
    lblPlayer2 = new QLabel(this);
    cmbPlayer1 = new QComboBox(this);
    cmbPlayer2 = new QComboBox(this);
    int row = 0;
    for (QLabel *l : {lblPlayer1, lblPlayer2}) {
        l->setFont(VbFont("Verdana", 10, true));
        l->setGeometry(PxRect(240, 900 + row * 600, 1560, 375));
        ++row;
    }
    row = 0;
    for (QComboBox *c : {cmbPlayer1, cmbPlayer2}) {
        c->setFont(VbFont("Verdana", 10));
        c->setGeometry(PxRect(1920, 880 + row * 600, 2520, 375));
        ++row;
    }
    btnStart = new QPushButton("Start", this);
    btnCancel = new QPushButton("Cancel", this);
    btnStart->setGeometry(PxRect(720, 2400, 1335, 480));
    btnCancel->setGeometry(PxRect(2625, 2400, 1335, 480));
    btnStart->setDefault(true);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmStartGame::DescribeGame(int game)
{
    const BoardGameInfo *info = FindBoardGame(game);
    if (!info)
        return; // an unknown number leaves the texts as they are
    setWindowTitle(info->name + " Options");
    lblHeader->setText(info->name + "!");
    lblPlayer1->setText(info->firstSide + ":");
    lblPlayer2->setText(info->secondSide + ":");
    SetTextColors(lblPlayer1, info->firstColor);
    SetTextColors(lblPlayer2, info->secondColor);
    // The combo boxes show their entries in the side's colour, in the box
    // and in the drop-down list alike.
    SetTextColors(cmbPlayer1, info->firstColor);
    SetTextColors(cmbPlayer2, info->secondColor);
    SetTextColors(cmbPlayer1->view(), info->firstColor);
    SetTextColors(cmbPlayer2->view(), info->secondColor);
}

void frmStartGame::FillPlayerList(int game)
{
    const std::vector<PlayerEntry> entries = PlayerEntries(game);
    int side = 0;
    for (QComboBox *c : {cmbPlayer1, cmbPlayer2}) {
        c->clear();
        for (const PlayerEntry &e : entries)
            c->addItem(e.name, e.kind);
        if (c->count() > 0)
            c->setCurrentIndex(InitialPlayerIndex(game, side));
        ++side;
    }
}

void frmStartGame::StartGame(int game)
{
    // An unregistered game returns before CurrentGame or any of the dialog's texts change.
    if (!HasBoardGameWindow(game)) {
        ShowMessage(NotLinkedMessage(BoardGameCaption(game)), mbOK);
        return;
    }
    CurrentGame = game;
    DescribeGame(game);
    FillPlayerList(game);
    CentreOnScreen();
    ShowModal();
}

void frmStartGame::StartClicked()
{
    if (cmbPlayer1->currentIndex() < 0 || cmbPlayer2->currentIndex() < 0)
        return;
    const int game = CurrentGame;
    auto it = Windows().find(game);
    if (it == Windows().end())
        return;
    // The call is copied out of the map before it runs, so it stays alive even if the map changes
    // while the game it starts is running.
    const BoardGameSetUp setUp = it->second;
    setUp(cmbPlayer1->currentData().toInt(), cmbPlayer2->currentData().toInt());
    // CurrentGame is set back afterwards, whatever the game left in it.
    CurrentGame = game; // back in the dialog for this game
}

void frmStartGame::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the dialog just as Cancel does; other keys go to the base window.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

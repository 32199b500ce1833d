// Launch calls of this folder's activities, registered with the menu.
#include "boardgames/frm3DTicTacToe.h"
#include "boardgames/frm5inARow.h"
#include "boardgames/frmOthello.h"
#include "boardgames/frmStartGame.h"
#include "boardgames/frmTicTacToe.h"
#include "shell/launcher.h"

void RegisterActivities_boardgames()
{
    // The game windows that the start dialog opens, by game number. Later
    // board games add their windows here.
    RegisterBoardGameWindow(103, [](int a, int b) { TheWindow<frmOthello>().SetUpForm(a, b); });
    RegisterBoardGameWindow(105, [](int a, int b) { TheWindow<frm5inARow>().SetUpForm(a, b); });
    RegisterBoardGameWindow(116, [](int a, int b) { TheWindow<frm3DTicTacToe>().SetUpForm(a, b); });
    RegisterBoardGameWindow(117, [](int a, int b) { TheWindow<frmTicTacToe>().SetUpForm(a, b); });

    RegisterActivity("frmStartGame.StartGame", [](int game) { TheWindow<frmStartGame>().StartGame(game); });
}

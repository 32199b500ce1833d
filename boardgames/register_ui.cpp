// Launch calls of this folder's activities, registered with the menu.
#include "boardgames/frm3DTicTacToe.h"
#include "boardgames/frm5inARow.h"
#include "boardgames/frmCheckers.h"
#include "boardgames/frmChess.h"
#include "boardgames/frmChineseCheckersStartup.h"
#include "boardgames/frmConnect4.h"
#include "boardgames/frmDots.h"
#include "boardgames/frmMancala.h"
#include "boardgames/frmOthello.h"
#include "boardgames/frmQuatro.h"
#include "boardgames/frmRodentRoundup.h"
#include "boardgames/frmStartGame.h"
#include "boardgames/frmTicTacToe.h"
#include "shell/launcher.h"

// Maps each game number to a callback that opens that game's window with the two values the start
// dialog passes.
void RegisterActivities_boardgames()
{
    // The game windows that the start dialog opens, by game number. Later
    // board games add their windows here.
    RegisterBoardGameWindow(102, [](int a, int b) { TheWindow<frmCheckers>().SetUpForm(a, b); });
    RegisterBoardGameWindow(103, [](int a, int b) { TheWindow<frmOthello>().SetUpForm(a, b); });
    RegisterBoardGameWindow(104, [](int a, int b) { TheWindow<frmConnect4>().SetUpForm(a, b); });
    RegisterBoardGameWindow(108, [](int a, int b) { TheWindow<frmMancala>().SetUpForm(a, b); });
    RegisterBoardGameWindow(113, [](int a, int b) { TheWindow<frmRodentRoundup>().SetUpForm(a, b); });
    RegisterBoardGameWindow(114, [](int a, int b) { TheWindow<frmQuatro>().SetUpForm(a, b); });
    RegisterBoardGameWindow(105, [](int a, int b) { TheWindow<frm5inARow>().SetUpForm(a, b); });
    RegisterBoardGameWindow(116, [](int a, int b) { TheWindow<frm3DTicTacToe>().SetUpForm(a, b); });
    // Dots receives its two values through SelectBoardSize instead of SetUpForm.
    RegisterBoardGameWindow(115, [](int a, int b) { TheWindow<frmDots>().SelectBoardSize(a, b); });
    // Chess and Suicide Chess share one window type, so the game number is passed along to tell
    // them apart.
    RegisterBoardGameWindow(101, [](int a, int b) { TheWindow<frmChess>().SetUpForm(101, a, b); });
    RegisterBoardGameWindow(106, [](int a, int b) { TheWindow<frmChess>().SetUpForm(106, a, b); });
    RegisterBoardGameWindow(117, [](int a, int b) { TheWindow<frmTicTacToe>().SetUpForm(a, b); });

    // These are registered by name rather than by game number; the Chinese Checkers callback
    // ignores its integer.
    RegisterActivity("frmChineseCheckersStartup.SelectOptions",
                     [](int) { TheWindow<frmChineseCheckersStartup>().SelectOptions(); });
    // The start dialog receives the game number chosen from the menu.
    RegisterActivity("frmStartGame.StartGame", [](int game) { TheWindow<frmStartGame>().StartGame(game); });
}

// Launch calls of this folder's activities, registered with the menu.
#include "games/frmMazes.h"
#include "games/frmMinesweeper.h"
#include "games/frmRobotMazes.h"
#include "games/frmBagels.h"
#include "games/frmBalance.h"
#include "games/frmHangman.h"
#include "games/frmPalindromes.h"
#include "games/frmPhoneSpell.h"
#include "games/frmPrimeOrdeal.h"
#include "games/frmSet.h"
#include "shell/launcher.h"

// Each entry maps a menu name of the form "window.method" to a lambda taking an int. TheWindow is
// reached only when the lambda runs, not at registration.
void RegisterActivities_games()
{
    // Every lambda here ignores its int argument except the frmSet entry.
    RegisterActivity("frmMinesweeper.SetUpForm", [](int) { TheWindow<frmMinesweeper>().SetUpForm(); });
    RegisterActivity("frmMazes.SelectMazeType", [](int) { TheWindow<frmMazes>().SelectMazeType(); });
    RegisterActivity("frmRobotMazes.SetUpForm", [](int) { TheWindow<frmRobotMazes>().SetUpForm(); });
    RegisterActivity("frmBagels.SetUpForm", [](int) { TheWindow<frmBagels>().SetUpForm(); });
    RegisterActivity("frmHangman.SetUpHangman", [](int) { TheWindow<frmHangman>().SetUpHangman(); });
    RegisterActivity("frmPalindromes.StartGame", [](int) { TheWindow<frmPalindromes>().StartGame(); });
    RegisterActivity("frmPhoneSpell.SetUpForm", [](int) { TheWindow<frmPhoneSpell>().SetUpForm(); });
    RegisterActivity("frmBalance.SetUpForm", [](int) { TheWindow<frmBalance>().SetUpForm(); });
    RegisterActivity("frmPrimeOrdeal.StartGame", [](int) { TheWindow<frmPrimeOrdeal>().StartGame(); });
    // Only this entry passes the menu's number on, as the argument of frmSet's SetUpForm.
    RegisterActivity("frmSet.SetUpForm", [](int number) { TheWindow<frmSet>().SetUpForm(number); });
}

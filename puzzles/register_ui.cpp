// Launch calls of this folder's activities, registered with the menu.
#include "puzzles/frmBinary.h"
#include "puzzles/frmGibberish.h"
#include "puzzles/frmGridlock.h"
#include "puzzles/frmHanoi.h"
#include "puzzles/frmNPuzzle.h"
#include "puzzles/frmNQueens.h"
#include "puzzles/frmNoMoreSquares.h"
#include "puzzles/frmNumberTrees.h"
#include "shell/launcher.h"

// Registers each puzzle window's start call with the launcher under a "window.method" name. Each
// lambda ignores its int argument and calls the named method on the window object TheWindow gives
// for that type: Start for frmGibberish, SetUpTowers for frmHanoi, SetUp for frmGridlock and
// frmNumberTrees, and SetUpForm for the rest.
void RegisterActivities_puzzles()
{
    RegisterActivity("frmGibberish.Start", [](int) { TheWindow<frmGibberish>().Start(); });
    RegisterActivity("frmNPuzzle.SetUpForm", [](int) { TheWindow<frmNPuzzle>().SetUpForm(); });
    RegisterActivity("frmNQueens.SetUpForm", [](int) { TheWindow<frmNQueens>().SetUpForm(); });
    RegisterActivity("frmHanoi.SetUpTowers", [](int) { TheWindow<frmHanoi>().SetUpTowers(); });
    RegisterActivity("frmBinary.SetUpForm", [](int) { TheWindow<frmBinary>().SetUpForm(); });
    RegisterActivity("frmGridlock.SetUp", [](int) { TheWindow<frmGridlock>().SetUp(); });
    RegisterActivity("frmNoMoreSquares.SetUpForm", [](int) { TheWindow<frmNoMoreSquares>().SetUpForm(); });
    RegisterActivity("frmNumberTrees.SetUp", [](int) { TheWindow<frmNumberTrees>().SetUp(); });
}

/*
 * Calls each subsystem's registration in a fixed order, and a static flag makes every later call
 * return at once.
 */
#include "shell/activities_ui.h"

void RegisterAllActivities()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterActivities_shell();
    RegisterActivities_common();
    RegisterActivities_action();
    RegisterActivities_boardgames();
    RegisterActivities_games();
    RegisterActivities_fractals();
    RegisterActivities_puzzles();
    RegisterActivities_savers();
    RegisterActivities_occasions();
    RegisterActivities_kids();
    RegisterActivities_tools();
}

#pragma once
// Every subsystem registers its activities with the launcher.
void RegisterActivities_shell();
void RegisterActivities_common();
void RegisterActivities_action();
void RegisterActivities_boardgames();
void RegisterActivities_games();
void RegisterActivities_fractals();
void RegisterActivities_puzzles();
void RegisterActivities_savers();
void RegisterActivities_occasions();
void RegisterActivities_kids();
void RegisterActivities_tools();

// All of the above, once.
void RegisterAllActivities();

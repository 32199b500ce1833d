// Launch calls of this folder's activities, registered with the menu.
#include "shell/launcher.h"

void RegisterActivities_puzzles()
{
}

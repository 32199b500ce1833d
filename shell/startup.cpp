/*
 * Runs one-time setup behind a static flag: random seed, folders when an application exists, then
 * shared tables.
 */
#include "shell/startup.h"

#include "platform/clock.h"
#include "platform/random.h"

#include <QCoreApplication>

void InitializeProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SeedRandomFromClock();
    if (QCoreApplication::instance())
        InitializeFolders();
    BuildRainbowPalette();
    SetUpDirectionTables();
    BuildPieceCatalogue();
}

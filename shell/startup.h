#pragma once
// Startup: the program's folders and shared tables, set once.
#include "platform/folders.h"
#include "platform/tables.h"

// Startup steps 1 to 6: seed the random numbers, decide the content and data
// folders (from the running executable) and build the tables. Runs once. The
// delay is measured only when something asks for it (DelayCount).
void InitializeProgram();

#pragma once
// The start trace: how long the menu keeps a user waiting, step by step.
//
// With the environment variable QUILLORY_START_TRACE set, every step on the
// way to the menu writes one line to standard error, "start STEP MS", MS
// being the wall-clock time in milliseconds since 1970 at which the step
// ended. A script that notes the time it started the program subtracts it
// (scripts/start-time.sh). With the value "quit" the program ends once the
// menu has been painted for the first time.
#include <string>

bool StartTraceOn();
bool StartTraceEndsAtMenu();
void StartTraceMark(const std::string &step);

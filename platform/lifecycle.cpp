/*
 * Holds one shared flag saying whether the program is shutting down.
 */
#include "platform/lifecycle.h"

namespace {
bool g_ending = false;
}

bool ProgramEnding() { return g_ending; }
void SetProgramEnding(bool ending) { g_ending = ending; }

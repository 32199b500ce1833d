#pragma once
// Whether the program is on its way out. Loops that run inside handlers stop
// at their next step once it is set; waits return at once.
bool ProgramEnding();
void SetProgramEnding(bool ending);

#pragma once
// Work spread over the processor's cores: a few helper threads that live as
// long as the program, and one call that runs the parts of a job on them
// and on the calling thread, and returns when every part is done. Each part
// must write only what is its own; the parts' order of running is not fixed,
// so a result that must not depend on it combines the parts in part order.
#include <functional>

// How many parts run at once: the cores the program may use (at least 1).
int WorkerCount();

// Runs part(0) .. part(parts - 1) and returns when all have run. Part 0 runs
// on the calling thread; with one core, or when called from a part, all run
// there in turn.
void RunInParallel(int parts, const std::function<void(int)> &part);

/*
 * Reads the trace switch from the environment on every call and writes each step mark to standard
 * error, flushed at once so every line is out before the next step runs.
 */
#include "platform/starttrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const char *TraceSetting() { return std::getenv("QUILLORY_START_TRACE"); }
} // namespace

bool StartTraceOn()
{
    const char *value = TraceSetting();
    // A variable that is set but empty counts as off.
    return value && *value;
}

bool StartTraceEndsAtMenu()
{
    const char *value = TraceSetting();
    return value && std::strcmp(value, "quit") == 0;
}

void StartTraceMark(const std::string &step)
{
    if (!StartTraceOn())
        return;
    using namespace std::chrono;
    const double ms = duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "start %s %.3f\n", step.c_str(), ms);
    std::fflush(stderr);
}

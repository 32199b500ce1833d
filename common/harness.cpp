#include "common/harness.h"

#include <cstdio>

namespace harness {

int UsageError(const char *usage, const QString &problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    std::fprintf(stderr, "%s", usage);
    return 2;
}

void Print(const QString &line) { std::printf("%s\n", line.toUtf8().constData()); }

bool ReadInt(const QString &text, int low, int high, int &out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out >= low && out <= high;
}

} // namespace harness

#pragma once
// What the command-line harnesses share: the usage text on a usage error,
// one line of output, and a whole-number argument within bounds.
#include <QString>

namespace harness {

// Prints the problem (when there is one) and the usage to standard error
// and returns 2, the exit status of a usage error.
int UsageError(const char *usage, const QString &problem = QString());
// One line of output in UTF-8.
void Print(const QString &line);
// The argument as a whole number from low to high.
bool ReadInt(const QString &text, int low, int high, int &out);

} // namespace harness

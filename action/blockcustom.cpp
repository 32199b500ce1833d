/*
 * Finds which custom level numbers the lines of the custom level file use, then gets the lowest
 * free number and the highest used one from those marks. The folder overloads read the file with
 * ReadSetLines and run the same search on its lines.
 */
#include "action/blockcustom.h"

#include "action/blocklevels.h"

#include <algorithm>

namespace vud {

std::array<bool, MaxCustomLevels + 1> MarkCustomNumbers(const QStringList &lines)
{
    std::array<bool, MaxCustomLevels + 1> marks{};
    for (const QString &line : lines) {
        // Lines shorter than four characters, or whose characters 2 to 4 are not all digits, are
        // skipped; a repeated number just marks the same slot again.
        if (line.size() < 4)
            continue;
        const QString digits = line.mid(1, 3);
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
            continue;
        const int number = digits.toInt();
        if (number >= 1 && number <= MaxCustomLevels)
            marks[number] = true;
    }
    return marks;
}

int FirstFreeCustomNumber(const QStringList &lines)
{
    const auto marks = MarkCustomNumbers(lines);
    for (int n = 1; n <= MaxCustomLevels; ++n)
        if (!marks[n])
            return n;
    // 0 is never a level number, so it means no number is free.
    return 0;
}

int HighestCustomNumber(const QStringList &lines)
{
    const auto marks = MarkCustomNumbers(lines);
    for (int n = MaxCustomLevels; n >= 1; --n)
        if (marks[n])
            return n;
    return 0;
}

namespace {
QStringList CustomLines(const QString &folder)
{
    // A file that cannot be read leaves the list empty, so the first free number is 1 and the
    // highest is 0.
    QStringList lines;
    ReadSetLines(folder, CustomSet, lines);
    return lines;
}
} // namespace

int FirstFreeCustomNumber(const QString &folder) { return FirstFreeCustomNumber(CustomLines(folder)); }
int HighestCustomNumber(const QString &folder) { return HighestCustomNumber(CustomLines(folder)); }

} // namespace vud

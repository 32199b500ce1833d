#pragma once
// Vud's Blocks' custom levels: the numbers the custom level file uses, and
// the making of a new level (draw it, prove it by playing it, save it).
#include "action/blockboard.h"
#include "common/dialogs.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vud {

constexpr int MaxCustomLevels = 999;

// The custom numbers used by the lines: a line counts only when its
// characters 2 to 4 are three digits from 001 to 999, whatever its first.
std::array<bool, MaxCustomLevels + 1> MarkCustomNumbers(const QStringList &lines);
// The lowest free number, or 0 when all 999 are taken.
int FirstFreeCustomNumber(const QStringList &lines);
// The highest used number, or 0 when there is none.
int HighestCustomNumber(const QStringList &lines);
// The same for the custom level file in a folder.
int FirstFreeCustomNumber(const QString &folder);
int HighestCustomNumber(const QString &folder);

// The making of a custom level: draw it (Edit), prove it by playing it
// (Test), then save it, or ask what to do after a test not passed.
struct CustomLevelCreation {
    enum class Step { Edit, Test, Save, Ask, Done };
    Step step = Step::Edit;
    // After the editor has closed.
    void Edited() { step = Step::Test; }
    // After the test play, with how it ended.
    void Tested(int outcome) { step = outcome == Passed ? Step::Save : Step::Ask; }
    // After the question "try again, modify or quit".
    void Answered(int answer)
    {
        step = answer == idTryAgain ? Step::Test : answer == idModify ? Step::Edit : Step::Done;
    }
};

} // namespace vud

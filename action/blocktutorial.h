#pragma once
// Vud's Blocks' tutorial: what the tutorial window shows before each
// tutorial level and after the last.
#include "action/blockboard.h"

#include <QString>

namespace vud {

// What the tutorial window shows before a tutorial level.
struct TutorialExplanation {
    int block = Treasure;
    QString header;
    QString text;
};
TutorialExplanation ExplainTutorialLevel(int level);
TutorialExplanation TutorialFinishedExplanation();

} // namespace vud

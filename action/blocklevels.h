#pragma once
// Vud's Blocks' levels: the level sets, the two level files and their lines,
// a series of levels with its lives, and the state the start window, the
// game window and the tutorial window share.
#include "action/blockboard.h"

#include <QString>
#include <QStringList>

namespace vud {

// Level sets.
enum LevelSetNumber { TutorialSet = 1, RegularSet = 2, CustomSet = 3, TestingSet = 4 };

inline const QString EmptyLevelText = QStringLiteral("/+");
inline const QString LevelFileName = QStringLiteral("BOBLEVEL.TXT");
inline const QString CustomFileName = QStringLiteral("BOBCUSTM.TXT");
inline const QString TemporaryFileName = QStringLiteral("TEMP.TXT");
constexpr int TutorialLevels = 20, RegularLevels = 100;

// --- Level lines (a file's lines in memory) ---

// "T001", "R042", "C999": the set's letter and the number in three digits.
QString LevelKey(int set, int number);
// The text after the last line whose first four characters are the key, or
// the default level when no line has it.
QString LevelTextInLines(const QStringList &lines, const QString &key);
// Every line without the key unchanged (empty lines too), then the key and
// the text as the last line.
QStringList LinesWithLevel(const QStringList &lines, const QString &key, const QString &text);

// --- The level files in a folder (names matched without regard to case) ---

// The path of the file in the folder whatever the case of its name; the
// name itself in the folder when there is no such file.
QString FindFileNoCase(const QString &folder, const QString &name);
QString SetFileName(int set);
// The set's file as lines; nothing when it cannot be read.
bool ReadSetLines(const QString &folder, int set, QStringList &lines);
QString ReadLevelText(const QString &folder, int set, int number);
// Saves a level into its set's file in the data folder (where custom levels
// live) through TEMP.TXT, which replaces the file only when complete; on a
// failure the file is left as it was and `error` says why.
bool SaveLevelText(int set, int number, const QString &text, QString *error = nullptr);
// 20 for the tutorial, 100 regular, the highest custom number for Custom.
int LevelCount(const QString &folder, int set);

// A series of levels from the start window: the lives, the level played
// next, and what each outcome does to them.
struct LevelSeries {
    int set = TutorialSet;
    int number = 1;
    int count = 0;   // LevelCount of the set
    int lives = 1;   // 1 (uncounted) in the tutorial, 5 otherwise
    int lastOutcome = Playing;

    static LevelSeries Start(int set, int number, int count);
    // Another level is due.
    bool GoesOn() const { return number <= count && lives > 0; }
    // Acts on how the level just played ended.
    void After(int outcome);
    // The series ended because the last Vud was lost: "Game over.  Sorry, Vud!".
    bool LostLastVud() const;
    // The tutorial was played past its last level.
    bool TutorialFinished() const { return set == TutorialSet && number > TutorialLevels; }
};

// The state the start window, the game window and the tutorial window share.
inline int LevelSet = TutorialSet;
inline int LevelNumber = 1;
inline int LivesLeft = 1;
inline int LevelOutcome = Playing;
inline QString NewLevelText = EmptyLevelText;

// The level label: "Tutorial Level 3", "Regular Level 12", "Custom Level 1", "Testing Level".
QString LevelLabelText(int set, int number);

// The messages of the level files.
inline const QString MissingLevelFileMessage =
    QStringLiteral("The level file BOBLEVEL.TXT is missing from the program folder.");
inline const QString NoCustomLevelsMessage = QStringLiteral("There are no custom levels yet.");
inline const QString CustomNumbersFullMessage =
    QStringLiteral("All 999 custom level numbers are in use, so your level cannot be saved.");

} // namespace vud

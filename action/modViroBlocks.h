#pragma once
// Vud's Blocks without a display: the level texts and the two level files,
// the board with its block lists, Vud, the three physics phases, the keys
// and the fate check. The game window draws what changed and waits the end
// pauses; the harness and the level generator play the same code.
#include "common/dialogs.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vud {

constexpr int Columns = 30, Rows = 22;
constexpr int Squares = Columns * Rows;
constexpr int BlockTypes = 20;

enum Block {
    Sand = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8,
    Treasure = 9, Sponge = 10, Enzyme = 11, Splitter = 12, Factory = 13, Tractor = 14,
    ConfusedTractor = 15, Transformer = 16, ConfusedTransformer = 17, Enemy = 18, EnemyHouse = 19,
};
// What a square off the board reads as: never empty, never a block.
constexpr int Empty = -1;
constexpr int Outside = -2;

// The block's name as the game shows it ("Confused Tractor").
QString BlockName(int code);

// Level sets.
enum LevelSetNumber { TutorialSet = 1, RegularSet = 2, CustomSet = 3, TestingSet = 4 };
// How a level ended.
enum Outcome { Playing = 1, Passed = 2, Died = 3, Restarted = 4, Quit = 5 };

inline const QString DefaultLevelText = QStringLiteral("/+-+21+)");
inline const QString EmptyLevelText = QStringLiteral("/+");
inline const QString LevelFileName = QStringLiteral("BOBLEVEL.TXT");
inline const QString CustomFileName = QStringLiteral("BOBCUSTM.TXT");
inline const QString TemporaryFileName = QStringLiteral("TEMP.TXT");
constexpr int TutorialLevels = 20, RegularLevels = 100, MaxCustomLevels = 999;

// --- Level lines (a file's lines in memory) ---

// "T001", "R042", "C999": the set's letter and the number in three digits.
QString LevelKey(int set, int number);
// The text after the last line whose first four characters are the key, or
// the default level when no line has it.
QString LevelTextInLines(const QStringList &lines, const QString &key);
// Every line without the key unchanged (empty lines too), then the key and
// the text as the last line.
QStringList LinesWithLevel(const QStringList &lines, const QString &key, const QString &text);
// The custom numbers used by the lines: a line counts only when its
// characters 2 to 4 are three digits from 001 to 999, whatever its first.
std::array<bool, MaxCustomLevels + 1> MarkCustomNumbers(const QStringList &lines);
// The lowest free number, or 0 when all 999 are taken.
int FirstFreeCustomNumber(const QStringList &lines);
// The highest used number, or 0 when there is none.
int HighestCustomNumber(const QStringList &lines);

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
int FirstFreeCustomNumber(const QString &folder);
int HighestCustomNumber(const QString &folder);
// 20 for the tutorial, 100 regular, the highest custom number for Custom.
int LevelCount(const QString &folder, int set);

// --- The board ---

struct Square {
    int column = 0, row = 0;
    bool operator==(const Square &o) const { return column == o.column && row == o.row; }
};

// One entry of a block list.
struct BlockEntry {
    Square square;
    int id = 0; // the block's identity while it lasts (a replaced block gets a new one)
};

// What the fate check decided: the outcome (Playing when nothing
// happened), the message for the message line and the pause before the window closes.
struct Fate {
    int outcome = Playing;
    QString message;
    double pauseSeconds = 0;
};

enum class Key { Left, Right, Up, Down, PickUpOrDrop };

inline const QString StartMessage = QStringLiteral("Press B to see Block Reference, R to restart the level, Q to quit");

class Game
{
public:
    explicit Game(RandomFn random = ProgramRandom());

    // Fills the board from a level text. Triplets naming a column, row or
    // code out of range are skipped; without Vud, or with Vud off the board,
    // the default level is played instead. The cycle starts afresh.
    void LoadLevel(const QString &text);
    // The board and Vud's square as a level text (columns, then rows).
    QString LevelToText() const;

    int At(int column, int row) const;
    int At(Square s) const { return At(s.column, s.row); }
    static bool OnBoard(int column, int row) { return column >= 0 && column < Columns && row >= 0 && row < Rows; }

    // The four changes of the board; each keeps the lists in step.
    void Place(int column, int row, int code);
    void Remove(int column, int row);
    void MoveBlock(int fromColumn, int fromRow, int toColumn, int toRow);
    void Replace(int column, int row, int code);

    const std::vector<BlockEntry> &BlockLists(int code) const { return lists_[code]; }
    // One heading per Tractor list entry: -1 stopped, 0 right, 2 down, 4 left, 6 up.
    const std::vector<int> &TractorHeading() const { return tractorHeading_; }
    int TractorHeadingAt(int column, int row) const;
    // Sets a Tractor's heading (a board drawn for a test or a demonstration).
    void SetTractorHeading(int column, int row, int heading);
    // Puts Vud on a square (the editor's choice of his starting square).
    void PlaceVud(int column, int row);

    // Vud.
    int VudColumn() const { return vudColumn_; }
    int VudRow() const { return vudRow_; }
    bool Carrying() const { return carrying_; }
    int CarriedBlock() const { return carried_; }

    // The level's state: Playing until Vud passes or dies; the message line.
    int LevelOutcome() const { return outcome_; }
    void SetLevelOutcome(int outcome) { outcome_ = outcome; }
    const QString &Message() const { return message_; }

    // An arrow key or pick-up/drop; ignored unless the level is being played.
    Fate Press(Key key);
    // One beat of the physics timer. The first after a level is loaded only
    // starts the cycle; then phase 1, 2, 3 (with the fate check), 1, ...
    Fate Tick();
    // The phase the next tick runs (1..3).
    int Phase() const { return phase_; }

    // The phases and the fate check, for tests and the window.
    void RunCombinePhase();
    void RunActionPhase();
    void RunSpongePhase();
    Fate CheckVud();

    // The squares changed since the last call (each once), for redrawing.
    std::vector<Square> TakeChangedSquares();

private:
    int Index(int column, int row) const { return row * Columns + column; }
    void Changed(int column, int row);
    int EntryIndex(int code, int column, int row) const;
    // The ids of a kind's blocks at the start of its turn, in list order.
    std::vector<int> Snapshot(int code) const;
    // The square of a live block of the kind with that id, or false.
    bool Find(int code, int id, Square &where) const;

    void CombinePairs(int code);
    void RunEnzymes();
    void RunRemovers(int code, int victim);
    void RunSplitters();
    int CountTransformable(int column, int row, Square &only) const;
    void RunTransformers();
    void RunConfusedTransformers();
    void RunFactories();
    bool Pushable(int code) const;
    bool InFrontOfMovingTractor(int column, int row) const;
    int CountPushable(int column, int row, Square &only) const;
    void RunTractors();
    void RunConfusedTractors();
    Fate Dies(const QString &message);

    RandomFn random_;
    std::array<int, Squares> board_{};
    std::array<std::vector<BlockEntry>, BlockTypes> lists_;
    std::vector<int> tractorHeading_;
    std::vector<Square> movedThisStep_;
    int nextId_ = 1;
    int vudColumn_ = 0, vudRow_ = 0;
    bool carrying_ = false;
    int carried_ = 0;
    int outcome_ = Playing;
    QString message_ = StartMessage;
    int phase_ = 1;
    bool started_ = false;
    std::array<bool, Squares> changed_{};
    std::vector<Square> changedList_;
};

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

// The state the start window, the game window and the tutorial window share.
inline int LevelSet = TutorialSet;
inline int LevelNumber = 1;
inline int LivesLeft = 1;
inline int LevelOutcome = Playing;
inline QString NewLevelText = EmptyLevelText;

// What the tutorial window shows before a tutorial level.
struct TutorialExplanation {
    int block = Treasure;
    QString header;
    QString text;
};
TutorialExplanation ExplainTutorialLevel(int level);
TutorialExplanation TutorialFinishedExplanation();

// The level label: "Tutorial Level 3", "Regular Level 12", "Custom Level 1", "Testing Level".
QString LevelLabelText(int set, int number);

// The messages of the level files.
inline const QString MissingLevelFileMessage =
    QStringLiteral("The level file BOBLEVEL.TXT is missing from the program folder.");
inline const QString NoCustomLevelsMessage = QStringLiteral("There are no custom levels yet.");
inline const QString CustomNumbersFullMessage =
    QStringLiteral("All 999 custom level numbers are in use, so your level cannot be saved.");

// The harness's picture of a block: '.' empty, 's' Sand, '1'..'8', '$', 'o',
// 'z', 'x', 'f', 't' or '>' 'v' '<' '^' (a Tractor by heading), 'T', 'm',
// 'M', 'e', 'H'.
QChar BlockChar(int code, int heading = -1);
// 22 lines of 30 characters.
QStringList BoardPicture(const Game &game);

// A replay's moves: L R U D arrows, P pick up/drop, '.' a tick; a decimal
// count repeats the next move; spaces are ignored. False (with the fault)
// for any other character or a count with nothing after it.
bool ParseReplayMoves(const QString &text, QString &moves, QString &error);

struct ReplayResult {
    int outcome = Playing;
    int keys = 0, ticks = 0;
};
// Plays the moves until the level ends (the end pauses are not waited).
ReplayResult PlayReplay(Game &game, const QString &moves);

} // namespace vud

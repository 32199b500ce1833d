#pragma once
// Vud's Blocks' board without a display: the blocks, the board with its
// block lists, Vud, the three physics phases, the keys and the fate check.
// The game window draws what changed and waits the end pauses; the harness
// and the level generator play the same code.
#include "platform/random.h"

#include <QString>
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

// How a level ended.
enum Outcome { Playing = 1, Passed = 2, Died = 3, Restarted = 4, Quit = 5 };

// The level played when a level text has no Vud on the board.
inline const QString DefaultLevelText = QStringLiteral("/+-+21+)");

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

} // namespace vud

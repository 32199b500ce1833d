#pragma once
// The rules of Vezirir: the fixed maze, the problem entries of Vezirir.txt,
// the board with its balls and ten numbers, Vezirir's moves, the decisions
// beside a number, Mr. Ziruro's walk and glides, and the catch. All in
// twips and cells; no display. The random source is passed in.
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int VezirirColumns = 15, VezirirRows = 13;
constexpr float VezirirCell = 480;
constexpr int VezirirStartLives = 5;
constexpr int VezirirNumbers = 10;
constexpr int VezirirMoveSteps = 4;     // 120 twips a tick
constexpr int VezirirGlideSteps = 20;   // Mr. Ziruro's step from cell to cell
constexpr int VezirirCatchSteps = 300;  // his glide to a caught Vezirir

// A wall of the fixed maze; cells outside the board count as not open.
bool VezirirWall(int column, int row);
bool VezirirOpen(int column, int row);

// Directions in the order Mr. Ziruro weighs them.
enum VezirirDirection { DirRight = 0, DirDown = 1, DirLeft = 2, DirUp = 3 };
constexpr int VezirirDx[4] = {1, 0, -1, 0};
constexpr int VezirirDy[4] = {0, 1, 0, -1};

// One problem: key ("03B"), mission ("odd numbers"), right and wrong answers.
struct VezirirEntry {
    QString key;
    QString mission;
    QStringList right, wrong;
};

// Reads Vezirir.txt: groups of three lines (key and mission, right answers,
// wrong answers). A fault names its line: "Line 4: ...". Checked so that
// every entry can be played: at least four right answers and six wrong
// ones, none repeated, and each level's versions lettered from A on.
struct VezirirFile {
    std::vector<VezirirEntry> entries;
    QString error; // empty when the file is sound
};
VezirirFile ReadVezirirFile(const QByteArray &bytes);
constexpr const char *VezirirMissingMessage = "Vezirir.txt is missing from the program folder.";

// The font size of a number's label: 15, 12 or 10 points.
int VezirirNumberFontSize(const QString &text);

struct VezirirSquare {
    bool ball = false;
    bool number = false;
    bool right = false;
    QString text;
    bool free = false;
};

struct VezirirPlacement {
    int column, row;
    QString text;
    bool right;
};

class VezirirGame
{
public:
    enum class Event { None, LevelWon, Eaten };
    enum class LevelStart { Started, AllLevelsDone, NoEntry };

    explicit VezirirGame(std::vector<VezirirEntry> entries = {}) : entries_(std::move(entries)) {}
    void SetEntries(std::vector<VezirirEntry> entries) { entries_ = std::move(entries); }

    // Lives 5, level 1, score 0.
    void NewGame();
    // Finds the level's versions and draws one; sets up the board.
    LevelStart StartVezirirLevel(int level, const RandomFn &rnd);
    // The board for the current entry (also after a lost life).
    void SetUpVezirirBoard(const RandomFn &rnd);
    // Draws a free straight-corridor cell and puts the answer there.
    void PlaceNumber(const QString &answer, bool right, const RandomFn &rnd);

    // An arrow key: true when a move starts.
    bool StartMove(int direction);
    // One tick of the 30 ms motion timer.
    Event Tick(const RandomFn &rnd);
    // Vezirir has arrived at his cell.
    Event ArriveAtCell();
    // After being eaten: one life less; true while lives are left.
    bool LoseLife() { return --lives_ > 0; }
    void NextLevel() { ++level_; }

    // State.
    int Lives() const { return lives_; }
    int Level() const { return level_; }
    int Score() const { return score_; }
    int RightPlaced() const { return rightPlaced_; }
    int RightEaten() const { return rightEaten_; }
    bool Caught() const { return caught_; }
    bool DecisionPending() const { return pending_; }
    int PendingColumn() const { return pendingColumn_; }
    int PendingRow() const { return pendingRow_; }
    int FlashIndex() const { return flash_; }
    const VezirirEntry &Entry() const { return entries_[entry_]; }
    const QString &LevelKey() const { return levelKey_; }
    const VezirirSquare &Square(int column, int row) const { return squares_[row][column]; }
    const std::vector<VezirirPlacement> &Placements() const { return placements_; }
    int VezirirColumn() const { return vColumn_; }
    int VezirirRow() const { return vRow_; }
    bool Moving() const { return moveSteps_ > 0; }
    int MoveDirection() const { return moveDir_; }
    bool FacingRight() const { return facingRight_; }
    // Vezirir's drawn position in twips.
    float VezirirX() const;
    float VezirirY() const;
    float ZiruroX() const { return zX_; }
    float ZiruroY() const { return zY_; }
    int ZiruroColumn() const;
    int ZiruroRow() const;
    int ZiruroLastDirection() const { return zLastDir_; }
    bool ZiruroGliding() const { return zSteps_ > 0; }
    bool ZiruroToNumber() const { return zToNumber_; }
    bool ZiruroMad() const { return zMad_; }

    // For tests: put the figures and numbers where a case needs them.
    void PutVezirir(int column, int row) { vColumn_ = column; vRow_ = row; moveSteps_ = 0; }
    void PutZiruro(int column, int row);
    void PutNumber(int column, int row, const QString &text, bool right);
    // No numbers, and a ball on every open cell.
    void ClearNumbers();
    void SetRightPlaced(int n) { rightPlaced_ = n; }

private:
    void StartGlide(float x, float y, int steps);
    void ZiruroWalk(const RandomFn &rnd);
    void LookBeside();

    std::vector<VezirirEntry> entries_;
    std::array<std::array<VezirirSquare, VezirirColumns>, VezirirRows> squares_{};
    std::vector<VezirirPlacement> placements_;
    int entry_ = 0;
    QString levelKey_;
    int lives_ = VezirirStartLives, level_ = 1, score_ = 0;
    int rightPlaced_ = 0, rightEaten_ = 0;
    bool caught_ = false;
    bool pending_ = false;
    int pendingColumn_ = 0, pendingRow_ = 0;
    int flash_ = 0;
    int vColumn_ = 4, vRow_ = 8;
    int moveSteps_ = 0, moveDir_ = 0;
    bool facingRight_ = false;
    float zX_ = 0, zY_ = 0;
    int zLastDir_ = DirLeft;
    int zSteps_ = 0;
    float zTargetX_ = 0, zTargetY_ = 0;
    bool zToNumber_ = false;
    bool zMad_ = false;
    int catchTicks_ = 0;
};

// "Vezirir, your mission is to eat all of the " ... texts of the mission window.
QString VezirirMissionText(const QString &mission);
extern const char *const VezirirCountText;
extern const char *const VezirirWarningText;
// One adjective for Mr. Ziruro at random.
QString GlitchAdjective();
extern const char *const GlitchAdjectives;

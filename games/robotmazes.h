#pragma once
// Robot Mazes: a small maze of start and goal squares, walls, puddles, a key
// and transporters, and a robot that learns to reach a goal by Q-learning
// (discount 0.9, learning rate 1, replay of its recent steps). No display.
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

enum RobotCellCode : int {
    CellEmpty = 0, CellStart = 1, CellGoal = 2, CellWall = 3, CellPuddle = 4, CellKey = 5, CellTransporter = 6,
};
constexpr int RobotMinSide = 2, RobotMaxWidth = 15, RobotMaxHeight = 12;
// Actions: 0 east, 1 north, 2 west, 3 south.
constexpr int RobotActions = 4;
QString ActionLetter(int action);

struct RobotMaze {
    int width = 5, height = 5;
    std::vector<int> cells = std::vector<int>(RobotMaxWidth * RobotMaxHeight, CellEmpty);

    int At(int c, int r) const { return cells[r * RobotMaxWidth + c]; }
    void Set(int c, int r, int code) { cells[r * RobotMaxWidth + c] = code; }
    bool OnMaze(int c, int r) const { return c >= 0 && c < width && r >= 0 && r < height; }
    bool Has(int code) const;
    // New size within the limits; cells that remain inside are kept, the
    // others emptied.
    void Resize(int newWidth, int newHeight);
    void Clear();
};

// Width and height as the characters of codes 64 + width and 64 + height,
// then a character of code 64 + cell code per cell, columns first.
QString MazeToText(const RobotMaze &maze);
// False (maze unchanged) unless the width is 2-15, the height 2-12, the
// length 2 + width × height and every code 0-6.
bool TextToMaze(const QString &text, RobotMaze &maze);

// The maze file: pairs of lines, a name and a maze text.
struct NamedMaze {
    QString name, text;
};
struct RobotMazeFile {
    std::vector<NamedMaze> pairs; // the readable pairs, in file order
    int badPairs = 0;             // pairs whose maze text is unreadable (or a lone last line)
};
RobotMazeFile ParseRobotMazeFile(const QByteArray &bytes);
// The names for the chooser, each once, in file order.
QStringList RobotMazeNames(const RobotMazeFile &file);
// The last readable pair with that name.
bool FindRobotMaze(const RobotMazeFile &file, const QString &name, RobotMaze &maze);
// The file's bytes with every pair of that name given the maze text, or
// the pair appended when none has that name. Unreadable pairs are kept as
// they were.
QByteArray SaveRobotMaze(const QByteArray &bytes, const QString &name, const QString &text);
QByteArray AppendRobotMaze(const QByteArray &bytes, const QString &name, const QString &text);
// The user's mazes in the data folder, and saving that file whole.
inline constexpr const char *RobotMazeFileName = "RobotMazes.txt";
bool SaveRobotMazeFile(const QByteArray &bytes, QString *error = nullptr);
// A name typed for Save As: line breaks dropped, outer spaces trimmed;
// empty for "cancel" or nothing.
QString CleanMazeName(const QString &typed);

// The step timer's interval for a slider position (120 to 2100 twips).
int StepInterval(double sliderPosition);

class RobotLearner
{
public:
    struct Transition {
        int column, row, key, action;
        float reward;
        int nextColumn, nextRow, nextKey;
    };
    struct Step {
        int action = 0;
        int fromColumn = 0, fromRow = 0;
        // Where the step took the robot before any transport.
        int toColumn = 0, toRow = 0;
        bool blocked = false;
        bool pickedKey = false;
        bool transported = false;
        float reward = 0;
        bool goal = false; // a reward of 1
    };

    RobotLearner();
    // All values 0 (a new window).
    void ZeroQValues();
    // Go!: tried marks cleared, episode count 0, exploration rate 1.
    void StartRun();
    // Editing while running: tried marks cleared, episode count 1.
    void EditedWhileRunning();

    // Episode count + 1, the falling exploration rate, the key dropped and
    // the robot on a random start square (or any cell but a wall).
    void NewEpisode(const RobotMaze &maze, const RandomFn &rnd);
    Step StepRobot(const RobotMaze &maze, const RandomFn &rnd);

    float Q(int column, int row, int key, int action) const { return q_[Slot(column, row, key, action)]; }
    void SetQ(int column, int row, int key, int action, float v) { q_[Slot(column, row, key, action)] = v; }
    float BestNextValue(const RobotMaze &maze, int column, int row, int key, const RandomFn &rnd) const;
    // The action with the highest value, ties to the first of E N W S.
    int GreedyAction(int column, int row, int key) const;

    int Column() const { return column_; }
    int Row() const { return row_; }
    int Key() const { return key_; }
    void PlaceRobot(int column, int row, int key)
    {
        column_ = column;
        row_ = row;
        key_ = key;
    }
    int Episode() const { return episode_; }
    double ExplorationRate() const { return rate_; }
    // "83.3%": the rate × 100 truncated to one decimal.
    QString ExplorationText() const;
    const std::deque<Transition> &Replay() const { return replay_; }

    // The next cell and reward of an action, without learning (the greedy
    // walk); transport and the key are applied.
    Step Apply(const RobotMaze &maze, int action, const RandomFn &rnd);

private:
    static int Slot(int column, int row, int key, int action)
    {
        return ((action * 2 + key) * 13 + row) * 16 + column;
    }
    void Update(const RobotMaze &maze, const Transition &t, const RandomFn &rnd);
    // One step of the robot without transport: blocked by a wall or the edge,
    // else onto the next cell with its reward (and the key picked up).
    Step Move(const RobotMaze &maze, int action);
    // Arriving on a transporter moves the robot on to another one.
    void Transport(const RobotMaze &maze, Step &s, const RandomFn &rnd);

    std::vector<float> q_;
    std::vector<bool> tried_;
    std::deque<Transition> replay_;
    int column_ = 0, row_ = 0, key_ = 0;
    int episode_ = 0;
    double rate_ = 1;
};

// A transporter other than (column, row), at random; false when there is none.
bool OtherTransporter(const RobotMaze &maze, int column, int row, const RandomFn &rnd, int &toColumn, int &toRow);

// Training without a window: episodes until each reaches the goal (at most
// 100,000 steps each). Returns the number of the first episode that did
// not reach it, or 0 when all did.
int TrainRobot(RobotLearner &learner, const RobotMaze &maze, int episodes, const RandomFn &rnd);
// The greedy walk from a start square: "C R K A V" a step, then "goal C R",
// or "stuck" after 2 × width × height steps.
QStringList GreedyWalk(RobotLearner &learner, const RobotMaze &maze, int column, int row, const RandomFn &rnd);

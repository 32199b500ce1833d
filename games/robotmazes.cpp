/*
 * Implements the Robot Mazes model with no display. A maze keeps its cells in a fixed 15×12 grid
 * with a live width and height, converts to and from a one-character-per-cell text, and is stored
 * in a file of name/text line pairs that can be parsed, searched, rewritten and appended.
 * RobotLearner holds a value table indexed by cell, key state and action, plus tried marks and a
 * short replay queue. StartRun or EditedWhileRunning resets a run, NewEpisode places the robot,
 * and each StepRobot chooses, moves, updates and replays. TrainRobot and GreedyWalk drive the
 * learner without a window; the walk uses Apply, which moves without learning.
 */
#include "games/robotmazes.h"

#include "common/files.h"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by action (0 east, 1 north, 2 west, 3 south); north lowers the row number and south
// raises it.
const int StepX[4] = {1, 0, -1, 0};
const int StepY[4] = {0, -1, 0, 1};
// Rounds toward negative infinity before the cast, so an index drawn as floor(n × rnd()) never
// rounds up.
int RobotMazeFloor(double v) { return static_cast<int>(std::floor(v)); }
} // namespace

QString ActionLetter(int action) { return QString("ENWS").mid(action, 1); }

// Scans only the live width × height, so codes in cells beyond them are not seen.
bool RobotMaze::Has(int code) const
{
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (At(c, r) == code)
                return true;
    return false;
}

void RobotMaze::Resize(int newWidth, int newHeight)
{
    // Clamped first, so a request of 20×1 becomes 15×2.
    newWidth = std::clamp(newWidth, RobotMinSide, RobotMaxWidth);
    newHeight = std::clamp(newHeight, RobotMinSide, RobotMaxHeight);
    // Walks the whole fixed grid, not just the old size, so every cell outside the new bounds ends
    // empty; shrinking and growing back therefore shows empty cells there.
    for (int c = 0; c < RobotMaxWidth; ++c)
        for (int r = 0; r < RobotMaxHeight; ++r)
            if (c >= newWidth || r >= newHeight)
                Set(c, r, CellEmpty);
    width = newWidth;
    height = newHeight;
}

// Empties every cell of the fixed grid but leaves width and height as they were.
void RobotMaze::Clear() { std::fill(cells.begin(), cells.end(), static_cast<int>(CellEmpty)); }

QString MazeToText(const RobotMaze &maze)
{
    QString text;
    // A 5×5 maze starts "EE"; a cell's code n becomes the character 64 + n, so an empty cell is
    // '@' and a wall 'C'.
    text += QChar(64 + maze.width);
    text += QChar(64 + maze.height);
    // Columns outer, rows inner: cell (c, r) lands at index 2 + c × height + r, the order
    // TextToMaze reads back.
    for (int c = 0; c < maze.width; ++c)
        for (int r = 0; r < maze.height; ++r)
            text += QChar(64 + maze.At(c, r));
    return text;
}

bool TextToMaze(const QString &text, RobotMaze &maze)
{
    // The two size characters must exist before they are read.
    if (text.size() < 2)
        return false;
    const int width = text[0].unicode() - 64, height = text[1].unicode() - 64;
    if (width < RobotMinSide || width > RobotMaxWidth || height < RobotMinSide || height > RobotMaxHeight)
        return false;
    // A 5×5 maze needs exactly 27 characters.
    if (text.size() != 2 + width * height)
        return false;
    // Building a fresh local maze means a bad code part way leaves the caller's maze untouched,
    // and cells outside the new size start empty.
    RobotMaze read;
    read.width = width;
    read.height = height;
    int i = 2;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            const int code = text[i++].unicode() - 64;
            if (code < CellEmpty || code > CellTransporter)
                return false;
            read.Set(c, r, code);
        }
    maze = read;
    return true;
}

RobotMazeFile ParseRobotMazeFile(const QByteArray &bytes)
{
    RobotMazeFile file;
    const QStringList lines = SplitTextLines(bytes);
    // Lines go in pairs, a name then its maze text; each pair whose text fails TextToMaze is
    // counted as bad rather than kept. With 5 lines, two pairs are checked and the lone fifth line
    // adds one more bad pair.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        RobotMaze maze;
        if (TextToMaze(lines[i + 1], maze))
            file.pairs.push_back({lines[i], lines[i + 1]});
        else
            ++file.badPairs;
    }
    if (lines.size() % 2 != 0)
        ++file.badPairs;
    return file;
}

// A name that appears in several pairs is listed once, at its first position.
QStringList RobotMazeNames(const RobotMazeFile &file)
{
    QStringList names;
    for (const NamedMaze &p : file.pairs)
        if (!names.contains(p.name))
            names << p.name;
    return names;
}

bool FindRobotMaze(const RobotMazeFile &file, const QString &name, RobotMaze &maze)
{
    // Searching from the end makes the last pair of that name win over earlier ones.
    for (auto it = file.pairs.rbegin(); it != file.pairs.rend(); ++it)
        if (it->name == name)
            return TextToMaze(it->text, maze);
    return false;
}

QByteArray SaveRobotMaze(const QByteArray &bytes, const QString &name, const QString &text)
{
    QStringList lines = SplitTextLines(bytes);
    bool found = false;
    // Works on the raw lines, so every pair of that name is rewritten, unreadable ones included; a
    // lone last line is never matched, as it has no text line after it.
    for (int i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == name) {
            lines[i + 1] = text;
            found = true;
        }
    if (!found)
        return AppendRobotMaze(bytes, name, text);
    return JoinTextLines(lines);
}

QByteArray AppendRobotMaze(const QByteArray &bytes, const QString &name, const QString &text)
{
    QStringList lines = SplitTextLines(bytes);
    // A lone last line becomes a pair of its own (unreadable, but kept).
    if (lines.size() % 2 != 0)
        lines << QString();
    lines << name << text;
    return JoinTextLines(lines);
}

QString CleanMazeName(const QString &typed)
{
    // Only the exact lower-case word cancels; "Cancel" comes back as a name.
    if (typed == "cancel")
        return QString();
    QString name = typed;
    // Line breaks go before trimming, so "  My maze\r\n" becomes "My maze".
    name.remove('\r');
    name.remove('\n');
    return name.trimmed();
}

int StepInterval(double sliderPosition)
{
    // Exponential in the slider position: 2100 gives e^2 ≈ 7.39, rounded to 7, while 120 gives
    // e^(2 + 1980 / 280) ≈ 8703. A higher position gives a shorter interval.
    return static_cast<int>(std::nearbyint(std::exp(2 + (2100 - sliderPosition) / 280)));
}

bool OtherTransporter(const RobotMaze &maze, int column, int row, const RandomFn &rnd, int &toColumn, int &toRow)
{
    // Collects every transporter but the given cell; with none the outputs are left unchanged and
    // false is returned.
    std::vector<std::pair<int, int>> others;
    for (int c = 0; c < maze.width; ++c)
        for (int r = 0; r < maze.height; ++r)
            if (maze.At(c, r) == CellTransporter && (c != column || r != row))
                others.emplace_back(c, r);
    if (others.empty())
        return false;
    // With a single candidate no random number is drawn, which keeps the rnd sequence unchanged in
    // that case.
    const auto &pick = others[others.size() == 1 ? 0 : RobotMazeFloor(others.size() * rnd())];
    toColumn = pick.first;
    toRow = pick.second;
    return true;
}

// 4 actions × 2 key states × 13 rows × 16 columns = 1664 slots, the strides Slot uses, wide enough
// for 12 rows and 15 columns.
RobotLearner::RobotLearner() : q_(RobotActions * 2 * 13 * 16, 0.0f), tried_(RobotActions * 2 * 13 * 16, false) {}

// StartRun and EditedWhileRunning keep the values, so learning carries over between runs unless
// this is called.
void RobotLearner::ZeroQValues() { std::fill(q_.begin(), q_.end(), 0.0f); }

void RobotLearner::StartRun()
{
    std::fill(tried_.begin(), tried_.end(), false);
    replay_.clear();
    episode_ = 0;
    // With episode 0, the first NewEpisode makes it 1 and the rate 1/1.2.
    rate_ = 1;
}

void RobotLearner::EditedWhileRunning()
{
    // Sets the state a run has one episode in; the values and the replay queue are kept.
    std::fill(tried_.begin(), tried_.end(), false);
    episode_ = 1;
    rate_ = 1 / 1.2;
}

QString RobotLearner::ExplorationText() const
{
    // The rate times 1000 is truncated, then divided by 10: 1/1.2 gives 833.33, then 833, then
    // "83.3%". The 1e-9 keeps a product lying just below a whole number from dropping by one.
    return QString::number(std::trunc(rate_ * 1000 + 1e-9) / 10.0) + "%";
}

void RobotLearner::NewEpisode(const RobotMaze &maze, const RandomFn &rnd)
{
    ++episode_;
    // Episode 1 gives about 0.833, episode 5 gives 0.5, episode 20 gives 0.2.
    rate_ = 1 / (1 + 0.2 * episode_);
    key_ = 0;
    // When start squares exist the robot is placed only on them; otherwise on any cell that is not
    // a wall.
    const bool starts = maze.Has(CellStart);
    bool any = false;
    for (int c = 0; c < maze.width && !any; ++c)
        for (int r = 0; r < maze.height && !any; ++r)
            any = maze.At(c, r) != CellWall;
    // An all-wall maze would make the loop below run forever, so the robot keeps its old cell; the
    // key is already dropped.
    if (!any)
        return;
    do {
        column_ = RobotMazeFloor(maze.width * rnd());
        row_ = RobotMazeFloor(maze.height * rnd());
    } while (starts ? maze.At(column_, row_) != CellStart : maze.At(column_, row_) == CellWall);
}

// The best value over the four actions at the state reached. A transporter there is replaced by
// another transporter drawn at random, since arriving on it moves the robot on.
float RobotLearner::BestNextValue(const RobotMaze &maze, int column, int row, int key, const RandomFn &rnd) const
{
    int c = column, r = row;
    if (maze.OnMaze(c, r) && maze.At(c, r) == CellTransporter) {
        int tc = 0, tr = 0;
        if (OtherTransporter(maze, column, row, rnd, tc, tr)) {
            c = tc;
            r = tr;
        }
    }
    float best = -1000;
    for (int a = 0; a < RobotActions; ++a)
        best = std::max(best, Q(c, r, key, a));
    return best;
}

int RobotLearner::GreedyAction(int column, int row, int key) const
{
    int best = 0;
    // Strict comparison keeps the earlier action on a tie, giving E, N, W, S priority.
    for (int a = 1; a < RobotActions; ++a)
        if (Q(column, row, key, a) > Q(column, row, key, best))
            best = a;
    return best;
}

RobotLearner::Step RobotLearner::Move(const RobotMaze &maze, int action)
{
    Step s;
    s.action = action;
    s.fromColumn = column_;
    s.fromRow = row_;
    const int c = column_ + StepX[action], r = row_ + StepY[action];
    // Off the edge or into a wall, the robot stays put and the step costs -1.
    if (!maze.OnMaze(c, r) || maze.At(c, r) == CellWall) {
        s.blocked = true;
        s.reward = -1;
    } else {
        column_ = c;
        row_ = r;
        switch (maze.At(c, r)) {
        // The goal pays 1 only when the maze has no key or the robot holds it; otherwise it pays
        // 0, goal stays false and the episode goes on.
        case CellGoal: s.reward = !maze.Has(CellKey) || key_ ? 1.0f : 0.0f; break;
        case CellPuddle: s.reward = -2; break;
        case CellKey:
            // The first visit to a key pays 0.5 and sets pickedKey; later visits pay 0.
            s.reward = key_ ? 0.0f : 0.5f;
            s.pickedKey = !key_;
            key_ = 1;
            break;
        default: s.reward = 0; break;
        }
    }
    s.toColumn = column_;
    s.toRow = row_;
    // Only the goal branch can give exactly 1.
    s.goal = s.reward == 1.0f;
    return s;
}

void RobotLearner::Transport(const RobotMaze &maze, Step &s, const RandomFn &rnd)
{
    // Only an unblocked step that ends on a transporter moves on; toColumn and toRow keep the cell
    // before transport.
    if (s.blocked || maze.At(column_, row_) != CellTransporter)
        return;
    int tc = 0, tr = 0;
    if (OtherTransporter(maze, column_, row_, rnd, tc, tr)) {
        column_ = tc;
        row_ = tr;
        s.transported = true;
    }
}

RobotLearner::Step RobotLearner::Apply(const RobotMaze &maze, int action, const RandomFn &rnd)
{
    // Neither marks actions tried nor changes any value.
    Step s = Move(maze, action);
    Transport(maze, s, rnd);
    return s;
}

void RobotLearner::Update(const RobotMaze &maze, const Transition &t, const RandomFn &rnd)
{
    // With learning rate 1 the old value is replaced outright. A step onto the goal, with the
    // goal's values still 0, gets 1 + 0.9 × 0 = 1; a step into that cell then gets 0 + 0.9 × 1 =
    // 0.9.
    SetQ(t.column, t.row, t.key, t.action,
         t.reward + 0.9f * BestNextValue(maze, t.nextColumn, t.nextRow, t.nextKey, rnd));
}

RobotLearner::Step RobotLearner::StepRobot(const RobotMaze &maze, const RandomFn &rnd)
{
    // 1. Choose: an untried action, else explore, else the best (random among equals).
    std::vector<int> untried;
    for (int a = 0; a < RobotActions; ++a)
        if (!tried_[Slot(column_, row_, key_, a)])
            untried.push_back(a);
    int action = 0;
    if (!untried.empty()) {
        action = untried[RobotMazeFloor(untried.size() * rnd())];
    } else if (rnd() < rate_) {
        action = RobotMazeFloor(RobotActions * rnd());
    } else {
        float best = -1e30f;
        for (int a = 0; a < RobotActions; ++a)
            best = std::max(best, Q(column_, row_, key_, a));
        std::vector<int> equals;
        for (int a = 0; a < RobotActions; ++a)
            if (Q(column_, row_, key_, a) == best)
                equals.push_back(a);
        action = equals.size() == 1 ? equals[0] : equals[RobotMazeFloor(equals.size() * rnd())];
    }
    // Marked before moving, so the robot's current cell is the one marked.
    tried_[Slot(column_, row_, key_, action)] = true;

    // 2. Apply it (transport waits until the values are updated).
    const int key = key_;
    Step s = Move(maze, action);

    // 3. Update, 4. replay the recent steps, then remember this one
    // (with the key state after it).
    const Transition t{s.fromColumn, s.fromRow, key, action, s.reward, column_, row_, key_};
    Update(maze, t, rnd);
    // Older transitions are recomputed with the current values, so a reward spreads back along the
    // recent path within one step; t is pushed after, so it is updated only once now.
    for (const Transition &old : replay_)
        Update(maze, old, rnd);
    replay_.push_front(t);
    // For a 5×5 maze the queue keeps 13 transitions.
    while (static_cast<int>(replay_.size()) > maze.width + maze.height + 3)
        replay_.pop_back();

    // 6. Arriving on a transporter moves the robot to another one.
    Transport(maze, s, rnd);
    return s;
}

int TrainRobot(RobotLearner &learner, const RobotMaze &maze, int episodes, const RandomFn &rnd)
{
    learner.StartRun();
    for (int e = 0; e < episodes; ++e) {
        learner.NewEpisode(maze, rnd);
        bool reached = false;
        for (int step = 0; step < 100000 && !reached; ++step)
            reached = learner.StepRobot(maze, rnd).goal;
        if (!reached)
            return learner.Episode();
    }
    return 0;
}

QStringList GreedyWalk(RobotLearner &learner, const RobotMaze &maze, int column, int row, const RandomFn &rnd)
{
    QStringList lines;
    // The walk always starts without the key.
    learner.PlaceRobot(column, row, 0);
    // Capped at 2 × width × height steps; a walk that cycles ends with "stuck".
    for (int step = 0; step < 2 * maze.width * maze.height; ++step) {
        const int c = learner.Column(), r = learner.Row(), k = learner.Key();
        const int a = learner.GreedyAction(c, r, k);
        // Each line is column, row, key, action letter and that action's value to four decimals,
        // recorded before the step.
        lines << QString("%1 %2 %3 %4 %5").arg(c).arg(r).arg(k).arg(ActionLetter(a)).arg(learner.Q(c, r, k, a), 0, 'f', 4);
        const RobotLearner::Step s = learner.Apply(maze, a, rnd);
        if (s.goal) {
            lines << QString("goal %1 %2").arg(s.toColumn).arg(s.toRow);
            return lines;
        }
    }
    lines << "stuck";
    return lines;
}

bool SaveRobotMazeFile(const QByteArray &bytes, QString *error)
{
    return SaveUserFile(UserFile::RobotMazes, RobotMazeFileName, bytes, error, "RMTemp.txt");
}

/*
 * Dots and Boxes: each line between neighbouring dots is a bit in its dot's cell, boxes are judged
 * by counting their four sides, and a turn is one Move holding the side code and then every line
 * drawn, since completing a box earns another line. DotsTurns lists whole turns for the search,
 * PlayMove and DrawDotsLine draw them while scoring boxes and moving on a running count of
 * three-sided boxes kept in a spare board cell, and SearchEvaluateAfter scores a turn without
 * playing it through. Text forms, random and searched computer answers, typed sizes, mouse picking
 * and the end message build on the same helpers.
 */
#include "boardgames/dots.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws before a chooser gives up on its random source and takes the first
// line that qualifies in candidate order (only a broken source gets there).
constexpr int kMaxRandomDraws = 100000;

// The search keeps the number of three-sided boxes in a cell beyond the
// largest board, brought up to date line by line (PreparePosition sets it).
constexpr int kThreeSidedCell = BoardCells - 1;

constexpr TwoSides kDotsSides{DotsRed, DotsBlue};

// Dot (column, row) keeps its line to the right and its line downward as bits of one cell.
int DotsCell(const GamePosition &pos, int column, int row) { return pos.Board[row * BoardStride + column]; }

// The sides of box (i, j) that are drawn (the box lies on the board).
inline __attribute__((always_inline)) int SidesDrawn(const GamePosition &pos, int column, int row)
{
    const int here = DotsCell(pos, column, row);
    // Box (column, row) has dot (column, row) at its top-left: its top is that dot's right line,
    // its left that dot's down line, its right the down line of the dot to the right, its bottom
    // the right line of the dot below.
    return ((here & DotsRight) ? 1 : 0) + ((here & DotsDown) ? 1 : 0) + ((DotsCell(pos, column + 1, row) & DotsDown) ? 1 : 0) +
           ((DotsCell(pos, column, row + 1) & DotsRight) ? 1 : 0);
}

inline bool BoxOnBoard(const GamePosition &pos, int column, int row)
{
    // A board of width by height dots has boxes in columns 0..width-2 and rows 0..height-2.
    return column >= 0 && row >= 0 && column <= DotsWidth(pos) - 2 && row <= DotsHeight(pos) - 2;
}

// The boxes beside a line, on the board only: at most two.
inline int BesideBoxes(const GamePosition &pos, const DotsLine &line, int columns[2], int rows[2])
{
    int n = 0;
    auto add = [&](int c, int r) {
        if (BoxOnBoard(pos, c, r)) {
            columns[n] = c;
            rows[n] = r;
            ++n;
        }
    };
    // Every line is the top or left side of the box at its own dot; a right line is also the
    // bottom of the box above, a down line the right side of the box to the left. Boxes off the
    // board are dropped, so an edge line has one.
    add(line.column, line.row);
    if (line.direction == DotsRight)
        add(line.column, line.row - 1);
    else
        add(line.column - 1, line.row);
    return n;
}

// Whether an undrawn line of a board of the size completes a box (the fast
// test of the turn generator, which knows the line lies on the board).
inline bool CompletesOnBoard(const GamePosition &pos, const DotsLine &line, int width, int height)
{
    // A right line on the board already has a column below width - 1, so only its row decides
    // whether boxes lie above and below; the down line mirrors this with the column.
    if (line.direction == DotsRight)
        return (line.row < height - 1 && SidesDrawn(pos, line.column, line.row) == 3) ||
               (line.row >= 1 && SidesDrawn(pos, line.column, line.row - 1) == 3);
    return (line.column < width - 1 && SidesDrawn(pos, line.column, line.row) == 3) ||
           (line.column >= 1 && SidesDrawn(pos, line.column - 1, line.row) == 3);
}

bool ShareABox(const GamePosition &pos, const DotsLine &a, const DotsLine &b)
{
    int ac[2], ar[2], bc[2], br[2];
    const int na = BesideBoxes(pos, a, ac, ar), nb = BesideBoxes(pos, b, bc, br);
    for (int i = 0; i < na; ++i)
        for (int k = 0; k < nb; ++k)
            if (ac[i] == bc[k] && ar[i] == br[k])
                return true;
    return false;
}

void SetLine(GamePosition &pos, const DotsLine &line) { pos.Board[line.row * BoardStride + line.column] |= line.direction; }

// The three-sided boxes left after drawing the line, counting from `threeSided` now.
int ThreeSidedAfter(const GamePosition &pos, const DotsLine &line, int threeSided)
{
    int columns[2], rows[2];
    const int n = BesideBoxes(pos, line, columns, rows);
    for (int i = 0; i < n; ++i) {
        const int sides = SidesDrawn(pos, columns[i], rows[i]);
        // A box with two sides becomes three-sided; one with three becomes complete and leaves the
        // count. Example: a count of 0 and a line beside boxes with two sides and one side gives
        // 1.
        threeSided += (sides + 1 == 3 ? 1 : 0) - (sides == 3 ? 1 : 0);
    }
    return threeSided;
}

bool BoardFull(const GamePosition &pos) { return DotsCandidateLines(pos).empty(); }

// Draws random lines until one passes the test; after too many draws the
// first candidate that passes. An invalid line when none does.
template <typename Test>
DotsLine DrawRandomLineWhere(const GamePosition &pos, const RandomFn &random, Test test)
{
    const std::vector<DotsLine> candidates = DotsCandidateLines(pos);
    // Direction 0 marks the missing line, which SingleLineAnswer turns into a turn with no lines.
    if (std::none_of(candidates.begin(), candidates.end(), test))
        return DotsLine{-1, -1, 0};
    const int width = DotsWidth(pos), height = DotsHeight(pos);
    for (int draws = 0; draws < kMaxRandomDraws; ++draws) {
        DotsLine line;
        // The min keeps a random value of 1.0 on the board; the direction comes out as 1 or 2.
        line.column = std::min(width - 1, static_cast<int>(random() * width));
        line.row = std::min(height - 1, static_cast<int>(random() * height));
        line.direction = 1 + std::min(1, static_cast<int>(random() * 2));
        if (DotsLineOnBoard(pos, line) && !DotsLineDrawn(pos, line) && test(line))
            return line;
    }
    // Reached only when every random draw failed; none_of has shown a qualifying candidate exists,
    // so find_if does not run off the end.
    return *std::find_if(candidates.begin(), candidates.end(), test);
}

// The side code and the line; only the side code when no line qualified.
QString SingleLineAnswer(int side, const DotsLine &line)
{
    std::vector<DotsLine> lines;
    if (line.direction != 0)
        lines.push_back(line);
    return DotsMoveText(MakeDotsMove(side, lines));
}

// The board after every line of a turn but its last, drawn by the turn's
// side. The search scores the turns of one board one after another, and
// the turns that take a chain share all their lines but the last: the board
// after those lines is kept (one a thread) and used again while the board
// and the shared lines are the same.
const GamePosition &BoardBeforeLastLine(const GamePosition &pos, const Move &move)
{
    // A turn of the side word and at most one line has no earlier lines to draw.
    if (move.Count <= 2)
        return pos;
    struct Kept {
        bool valid = false;
        GamePosition board, after;
        std::vector<std::int16_t> words; // the turn's words but its last
    };
    thread_local Kept kept;
    const int shared = move.Count - 1;
    // The kept board serves only when the side word and every line but the last match, and the
    // board (three-sided cell included), box counts and size are the ones it was built from.
    bool same = kept.valid && static_cast<int>(kept.words.size()) == shared;
    for (int n = 1; same && n <= shared; ++n)
        same = kept.words[n - 1] == move.Word(n);
    same = same && kept.board.Board == pos.Board && kept.board.RedBoxes == pos.RedBoxes &&
           kept.board.BlueBoxes == pos.BlueBoxes && kept.board.MaxColumn == pos.MaxColumn &&
           kept.board.MaxRow == pos.MaxRow;
    if (same)
        return kept.after;
    kept.board = pos;
    kept.after = pos;
    kept.words.clear();
    for (int n = 1; n <= shared; ++n)
        kept.words.push_back(static_cast<std::int16_t>(move.Word(n)));
    const int side = move.Word(1);
    // DrawDotsLine keeps the box counts and the three-sided cell of the kept board as PlayMove
    // would leave them.
    for (int n = 2; n <= shared; ++n)
        DrawDotsLine(kept.after, DotsLineOfWord(move.Word(n)), side);
    kept.valid = true;
    // The reference points into this thread's cache and changes at the next call that rebuilds it.
    return kept.after;
}

class Dots final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        Move turn;
        PushWord(turn, side);
        DotsTurns(pos, turn, list);
    }
    void PlayMove(GamePosition &pos, const Move &move) const override
    {
        const int side = move.Word(1);
        for (int n = 2; n <= move.Count; ++n)
            DrawDotsLine(pos, DotsLineOfWord(move.Word(n)), side);
    }
    // Ten a box ahead, and the three-sided boxes count for the side to move.
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        return Evaluate(pos, side, DotsThreeSidedBoxes(pos));
    }
    Score SearchEvaluate(const GamePosition &pos, int side) const override
    {
        // Reads the running three-sided count instead of recounting; it is right only after
        // PreparePosition, with lines drawn through DrawDotsLine since.
        return Evaluate(pos, side, pos.Board[kThreeSidedCell]);
    }
    void PreparePosition(GamePosition &pos) const override
    {
        pos.Board[kThreeSidedCell] = static_cast<std::int16_t>(DotsThreeSidedBoxes(pos));
    }
    // The score after a turn, as PlayMove and SearchEvaluate would give it:
    // the board before the turn's last line (see BoardBeforeLastLine), then
    // that line worked out as DrawDotsLine draws it (the boxes it completes
    // go to the turn's side, the three-sided count moves on).
    bool SearchEvaluateAfter(const GamePosition &pos, const Move &move, int side, Score &score) const override
    {
        if (move.Count < 2)
            return false;
        const GamePosition &before = BoardBeforeLastLine(pos, move);
        const DotsLine line = DotsLineOfWord(move.Word(move.Count));
        int completed = 0;
        int threeSided = before.Board[kThreeSidedCell];
        if (DotsLineOnBoard(before, line) && !DotsLineDrawn(before, line)) {
            int columns[2], rows[2];
            const int n = BesideBoxes(before, line, columns, rows);
            for (int i = 0; i < n; ++i) {
                // The same count DrawDotsLine makes, worked on the board before the last line
                // without copying it.
                const int sides = SidesDrawn(before, columns[i], rows[i]) + 1;
                completed += sides == 4;
                threeSided += (sides == 3 ? 1 : 0) - (sides == 4 ? 1 : 0);
            }
        }
        const int mover = move.Word(1);
        int red = before.RedBoxes, blue = before.BlueBoxes;
        if (mover == DotsRed)
            red += completed;
        else if (mover == DotsBlue)
            blue += completed;
        const int mine = side == DotsRed ? red : blue;
        const int theirs = side == DotsRed ? blue : red;
        // After the turn the other side is to move, so the three-sided boxes count for that side.
        const int toMove = kDotsSides.Other(pos.SideToMove);
        score = 10 * Score(mine - theirs) + (side == toMove ? threeSided : -threeSided);
        return true;
    }
    static Score Evaluate(const GamePosition &pos, int side, int threeSided)
    {
        const int mine = side == DotsRed ? pos.RedBoxes : pos.BlueBoxes;
        const int theirs = side == DotsRed ? pos.BlueBoxes : pos.RedBoxes;
        // Example: Red 3 boxes, Blue 1, Red to move, two three-sided boxes: for Red 10 * 2 + 2 =
        // 22, for Blue -20 - 2 = -22.
        return 10 * Score(mine - theirs) + (side == pos.SideToMove ? threeSided : -threeSided);
    }
    // The end and the winner come from GameEndMessage, which compares box counts.
    bool HasWon(const GamePosition &, int) const override { return false; }
    int OpponentOf(int side) const override { return kDotsSides.Other(side); }
    int FirstSide() const override { return DotsRed; }
    int SecondSide() const override { return DotsBlue; }
    void NewGame(GamePosition &pos) const override { NewDotsGame(pos, DotsDefaultSize, DotsDefaultSize); }
    QString GameEndMessage(const GamePosition &pos) const override { return DotsEndMessage(pos); }
    QString ComputerAnswer(int kind) const override { return DotsComputerMove(kind); }
    QString MoveToText(const Move &move) const override { return DotsMoveText(move); }
    Move TextToMove(const QString &text) const override { return DotsTextToMove(text); }
    bool TakesBoardSize() const override { return true; }
    void NewGameOfSize(GamePosition &pos, int width, int height) const override { NewDotsGame(pos, width, height); }
};

} // namespace

std::vector<DotsLine> DotsMoveLines(const Move &move)
{
    std::vector<DotsLine> lines;
    for (int n = 2; n <= move.Count; ++n)
        lines.push_back(DotsLineOfWord(move.Word(n)));
    return lines;
}

Move MakeDotsMove(int side, const std::vector<DotsLine> &lines)
{
    Move m;
    PushWord(m, side);
    for (const DotsLine &line : lines)
        PushWord(m, DotsLineWord(line));
    return m;
}

QString DotsLineText(const DotsLine &line)
{
    QString text;
    // Three characters a line: column and row as letters counted from A, then the direction as a
    // digit; column 2, row 0 gives C then A before the digit.
    text += QChar('A' + line.column);
    text += QChar('A' + line.row);
    text += QChar('0' + line.direction);
    return text;
}

QString DotsMoveText(const Move &move)
{
    // The side number and one space, then the line texts with nothing between them.
    QString text = QString::number(move.Word(1)) + QLatin1Char(' ');
    for (int n = 2; n <= move.Count; ++n)
        text += DotsLineText(DotsLineOfWord(move.Word(n)));
    return text;
}

Move DotsTextToMove(const QString &text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    // Without a space the whole text is the side and the turn has no lines.
    const QString sideText = space < 0 ? text : text.left(space);
    bool ok = false;
    const int side = sideText.toInt(&ok);
    Move m;
    // A side that is not a number or lies outside 0..99 becomes 0.
    PushWord(m, ok && side >= 0 && side <= 99 ? side : 0);
    QString rest = space < 0 ? QString() : text.mid(space + 1);
    // Spaces are dropped, so lines may be written apart or together; they are read three
    // characters at a time and a shorter group at the end is ignored.
    rest.remove(QLatin1Char(' '));
    for (int k = 0; k + 3 <= rest.size(); k += 3) {
        const int column = rest[k].unicode() - 'A', row = rest[k + 1].unicode() - 'A';
        const int direction = rest[k + 2].unicode() - '0';
        // A group with letters beyond the largest board or an unknown direction is skipped; the
        // board in play is not checked here.
        if (column < 0 || column >= DotsMaxWidth || row < 0 || row >= DotsMaxHeight ||
            (direction != DotsRight && direction != DotsDown))
            continue;
        PushWord(m, DotsLineWord({column, row, direction}));
    }
    return m;
}

void NewDotsGame(GamePosition &pos, int width, int height)
{
    pos = GamePosition();
    // A size outside the allowed range is clamped into it; Red moves first.
    pos.MaxColumn = std::clamp(width, DotsMinWidth, DotsMaxWidth);
    pos.MaxRow = std::clamp(height, DotsMinHeight, DotsMaxHeight);
    pos.SideToMove = DotsRed;
}

bool BoxComplete(const GamePosition &pos, int column, int row)
{
    return BoxOnBoard(pos, column, row) && SidesDrawn(pos, column, row) == 4;
}

bool ThreeSided(const GamePosition &pos, int column, int row)
{
    return BoxOnBoard(pos, column, row) && SidesDrawn(pos, column, row) == 3;
}

int DotsBoxCount(const GamePosition &pos) { return (DotsWidth(pos) - 1) * (DotsHeight(pos) - 1); }

int DotsCompleteBoxes(const GamePosition &pos)
{
    int n = 0;
    for (int c = 0; c <= DotsWidth(pos) - 2; ++c)
        for (int r = 0; r <= DotsHeight(pos) - 2; ++r)
            n += SidesDrawn(pos, c, r) == 4;
    return n;
}

int DotsThreeSidedBoxes(const GamePosition &pos)
{
    int n = 0;
    for (int c = 0; c <= DotsWidth(pos) - 2; ++c)
        for (int r = 0; r <= DotsHeight(pos) - 2; ++r)
            n += SidesDrawn(pos, c, r) == 3;
    return n;
}

std::vector<std::pair<int, int>> DotsBoxesBeside(const GamePosition &pos, const DotsLine &line)
{
    int columns[2], rows[2];
    const int n = BesideBoxes(pos, line, columns, rows);
    std::vector<std::pair<int, int>> boxes;
    for (int i = 0; i < n; ++i)
        boxes.emplace_back(columns[i], rows[i]);
    return boxes;
}

int DrawDotsLine(GamePosition &pos, const DotsLine &line, int side)
{
    // An off-board or already drawn line changes nothing and scores nothing.
    if (!DotsLineOnBoard(pos, line) || DotsLineDrawn(pos, line))
        return 0;
    int columns[2], rows[2];
    const int n = BesideBoxes(pos, line, columns, rows);
    int completed = 0;
    // The running count moves on from its old value, so it stays right only if it was right before
    // (see PreparePosition).
    int threeSided = pos.Board[kThreeSidedCell];
    for (int i = 0; i < n; ++i) {
        const int sides = SidesDrawn(pos, columns[i], rows[i]) + 1;
        completed += sides == 4;
        threeSided += (sides == 3 ? 1 : 0) - (sides == 4 ? 1 : 0);
    }
    SetLine(pos, line);
    pos.Board[kThreeSidedCell] = static_cast<std::int16_t>(threeSided);
    // Only the two side codes score; any other side draws the line without taking boxes.
    if (side == DotsRed)
        pos.RedBoxes += completed;
    else if (side == DotsBlue)
        pos.BlueBoxes += completed;
    // 0, 1 or 2: a line can complete at most the two boxes beside it.
    return completed;
}

bool DotsLineCompletes(const GamePosition &pos, const DotsLine &line)
{
    if (!DotsLineOnBoard(pos, line) || DotsLineDrawn(pos, line))
        return false;
    int columns[2], rows[2];
    const int n = BesideBoxes(pos, line, columns, rows);
    for (int i = 0; i < n; ++i)
        if (SidesDrawn(pos, columns[i], rows[i]) == 3)
            return true;
    return false;
}

std::vector<DotsLine> DotsCandidateLines(const GamePosition &pos)
{
    std::vector<DotsLine> lines;
    const int width = DotsWidth(pos), height = DotsHeight(pos);
    // Candidate order: columns outer, rows inner, and at each dot the right line before the down
    // line. An empty 4 by 4 board gives 12 right and 12 down lines.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            const int here = DotsCell(pos, c, r);
            if (c < width - 1 && !(here & DotsRight))
                lines.push_back({c, r, DotsRight});
            if (r < height - 1 && !(here & DotsDown))
                lines.push_back({c, r, DotsDown});
        }
    return lines;
}

// Adds to list every whole turn that continues `turn`, depth first: while some undrawn line
// completes a box the turn must draw one of them and go on, so a listed turn never leaves a
// completable box untaken; otherwise each undrawn line ends the turn. When a chain is in progress
// only lines sharing a box with the previous line are followed. Listing stops at MaxMoves.
void DotsTurns(const GamePosition &pos, Move &turn, MoveList &list)
{
    if (list.MoveCount >= MaxMoves)
        return;
    const int width = DotsWidth(pos), height = DotsHeight(pos);
    // A previous line exists only once the turn holds the side word and at least one line.
    const bool hasPrevious = turn.Count >= 2;
    const DotsLine previous = hasPrevious ? DotsLineOfWord(turn.Word(turn.Count)) : DotsLine{};
    // Calls visit(line) for every undrawn line in candidate order until it returns false.
    auto forEachUndrawn = [&](auto visit) {
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r) {
                const int here = DotsCell(pos, c, r);
                if (c < width - 1 && !(here & DotsRight) && !visit(DotsLine{c, r, DotsRight}))
                    return;
                if (r < height - 1 && !(here & DotsDown) && !visit(DotsLine{c, r, DotsDown}))
                    return;
            }
    };
    // First pass: is any line left, does any complete a box, does any
    // completing line go on with the chain of the previous line?
    bool anyLine = false, anyCompleting = false, anyFollowing = false;
    forEachUndrawn([&](const DotsLine &line) {
        anyLine = true;
        if (CompletesOnBoard(pos, line, width, height)) {
            anyCompleting = true;
            if (hasPrevious && ShareABox(pos, line, previous))
                anyFollowing = true;
        }
        // One line that follows the chain settles all three flags the branches below need, so the
        // scan stops there.
        return !anyFollowing;
    });
    // A full board ends the turn with the lines drawn so far; full from the start, that is the
    // side word alone.
    if (!anyLine) {
        AddMove(list, turn);
        return;
    }
    if (anyCompleting) {
        // A chain in progress is followed before any other box is taken.
        GamePosition next;
        forEachUndrawn([&](const DotsLine &line) {
            if (list.MoveCount >= MaxMoves)
                return false;
            if (!CompletesOnBoard(pos, line, width, height) || (anyFollowing && !ShareABox(pos, line, previous)))
                return true;
            // SetLine on a copy is enough, since the recursion looks only at which lines are
            // drawn, not at box counts.
            next = pos;
            SetLine(next, line);
            PushWord(turn, DotsLineWord(line));
            DotsTurns(next, turn, list);
            // Taking the line off again lets the next line start from the same prefix.
            TruncateMove(turn, turn.Count - 1);
            return true;
        });
        return;
    }
    forEachUndrawn([&](const DotsLine &line) {
        if (list.MoveCount >= MaxMoves)
            return false;
        PushWord(turn, DotsLineWord(line));
        AddMove(list, turn);
        TruncateMove(turn, turn.Count - 1);
        return true;
    });
}

DotsLine RandomLine(const GamePosition &pos, const RandomFn &random)
{
    return DrawRandomLineWhere(pos, random, [](const DotsLine &) { return true; });
}

QString RandomTurn(const GamePosition &pos, int side, const RandomFn &random)
{
    GamePosition board = pos;
    std::vector<DotsLine> lines;
    // Keeps drawing while each line completes a box and lines remain; the first line that
    // completes nothing ends the turn and stays in it.
    while (!BoardFull(board)) {
        const DotsLine line = RandomLine(board, random);
        lines.push_back(line);
        if (DrawDotsLine(board, line, side) == 0)
            break;
    }
    return DotsMoveText(MakeDotsMove(side, lines));
}

QString RandomSafeLine(const GamePosition &pos, int side, const RandomFn &random)
{
    const int threeSided = DotsThreeSidedBoxes(pos);
    const DotsLine line =
        DrawRandomLineWhere(pos, random, [&](const DotsLine &l) { return ThreeSidedAfter(pos, l, threeSided) == 0; });
    return SingleLineAnswer(side, line);
}

QString RandomNonScoringLine(const GamePosition &pos, int side, const RandomFn &random)
{
    const DotsLine line = DrawRandomLineWhere(pos, random, [&](const DotsLine &l) { return !DotsLineCompletes(pos, l); });
    return SingleLineAnswer(side, line);
}

bool DotsSafeLineExists(const GamePosition &pos)
{
    // Any three-sided box already on the board means no safe line, whatever a line would do.
    if (DotsThreeSidedBoxes(pos) != 0)
        return false;
    for (const DotsLine &line : DotsCandidateLines(pos))
        if (ThreeSidedAfter(pos, line, 0) == 0)
            return true;
    return false;
}

QString DotsComputerMove(int kind, const RandomFn &random)
{
    const GamePosition &pos = CurrentPosition;
    const int side = pos.SideToMove;
    // Kind 1 plays a random turn; kinds 2 and 4..6 first draw a safe line when one exists; any
    // other kind gets an empty answer.
    if (kind == 1)
        return RandomTurn(pos, side, random);
    if (kind != 2 && (kind < 4 || kind > 6))
        return QString();
    if (DotsSafeLineExists(pos))
        return RandomSafeLine(pos, side, random);
    if (kind == 2) {
        const std::vector<DotsLine> candidates = DotsCandidateLines(pos);
        const bool someLineScoresNothing = std::any_of(candidates.begin(), candidates.end(),
                                                       [&](const DotsLine &l) { return !DotsLineCompletes(pos, l); });
        // Kind 2 without a safe line plays a single line that completes nothing, and plays a
        // random turn only when every line completes a box.
        return someLineScoresNothing ? RandomNonScoringLine(pos, side, random) : RandomTurn(pos, side, random);
    }
    CurrentGame = DotsGame;
    // Kinds 4, 5 and 6 become levels 1, 2 and 3 of ChooseSearchedMove, with CurrentGame set to
    // Dots first.
    return ChooseSearchedMove(kind - 3);
}

const std::vector<DotsPreset> &DotsPresets()
{
    static const std::vector<DotsPreset> presets = {
        {"Tiny (4 x 4)", 4, 4},    {"Small (6 x 6)", 6, 6},           {"Medium (8 x 8)", 8, 8},
        {"Large (10 x 10)", 10, 10}, {"Extra Large (12 x 12)", 12, 12},
    };
    return presets;
}

namespace {
int TypedNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Text that is not a whole number counts as 0, which the clamps below then bring into range.
    return ok ? value : 0;
}
} // namespace

int DotsTypedWidth(const QString &text) { return std::clamp(TypedNumber(text), DotsMinWidth, DotsMaxWidth); }
int DotsTypedHeight(const QString &text) { return std::clamp(TypedNumber(text), DotsMinHeight, DotsMaxHeight); }

bool DotsLineNearPoint(const GamePosition &pos, double x, double y, double spacing, double reach, DotsLine &line)
{
    double best = reach * reach;
    bool found = false;
    for (const DotsLine &candidate : DotsCandidateLines(pos)) {
        // Each undrawn line is judged by its midpoint on screen, dots being spacing apart.
        // Example: spacing 40, the right line at dot (1, 2) has midpoint (60, 80); a click at (62,
        // 78) is 8 squared units away, inside a reach of 10 (100).
        const double mx = (candidate.column + (candidate.direction == DotsRight ? 0.5 : 0.0)) * spacing;
        const double my = (candidate.row + (candidate.direction == DotsDown ? 0.5 : 0.0)) * spacing;
        const double d = (mx - x) * (mx - x) + (my - y) * (my - y);
        // Only a strictly nearer line replaces the one found, so of equally near lines the first
        // in candidate order wins; nothing beyond reach is picked.
        if (d <= best && (!found || d < best)) {
            best = d;
            line = candidate;
            found = true;
        }
    }
    return found;
}

QString DotsEndMessage(const GamePosition &pos)
{
    // The game goes on until every box is complete.
    if (DotsCompleteBoxes(pos) < DotsBoxCount(pos))
        return QString();
    if (pos.RedBoxes > pos.BlueBoxes)
        return QStringLiteral("Red wins!");
    if (pos.BlueBoxes > pos.RedBoxes)
        return QStringLiteral("Blue wins!");
    return QStringLiteral("It's a tie!");
}

const GameRules *DotsRules()
{
    static const Dots rules;
    return &rules;
}

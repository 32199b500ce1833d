#pragma once
// The move-choosing engine shared by every board game: the player kinds, the
// weak choosers and a fixed-depth alpha-beta search with fail-hard bounds.
// The engine knows a game only through its GameRules (selected by
// CurrentGame); moves travel as texts of decimal words only at its boundary.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using Score = std::int64_t;

constexpr int BoardCells = 425; // 25 columns by 17 rows: cell (c, r) is r * 25 + c
constexpr int BoardStride = 25;
constexpr int MaxMoves = 500;   // moves beyond the 500th are dropped
constexpr int MaxMoveWords = 56; // words kept in the move itself (a Mancala turn: its side and up to ~50 pits)

// Score constants.
constexpr Score WinScore = 1000000;
constexpr Score SearchWinScore = 5000000;
constexpr Score WindowLimit = 10000000;
constexpr Score NodeLimit = 100000000;
constexpr Score RootStart = 20000000;
constexpr Score GentlemanThreshold = 500000;

// A game of two sides: their codes, and the other of the two.
struct TwoSides {
    int first, second;
    // The other side; 0 for a code that is neither.
    constexpr int Other(int side) const { return side == first ? second : side == second ? first : 0; }
};

// What a child copies: the board, the side to move, the flags and counters.
struct GamePosition {
    std::array<std::int16_t, BoardCells> Board{};
    int SideToMove = 0;
    int WhiteKingMoved = 0, WhiteRook7Moved = 0, WhiteRook0Moved = 0;
    int BlackKingMoved = 0, BlackRook7Moved = 0, BlackRook0Moved = 0;
    int EnPassantColumn = -2;
    int MinColumn = 17, MaxColumn = -1, MinRow = 17, MaxRow = -1;
    int CatMovesSinceAdvance = 0;
    int RedBoxes = 0, BlueBoxes = 0;
    // A running evaluation that some games keep up to date move by move so
    // the search need not rescan the board; only the engine reads it.
    Score RunningScore = 0;

    std::int16_t &At(int column, int row) { return Board[row * BoardStride + column]; }
    std::int16_t At(int column, int row) const { return Board[row * BoardStride + column]; }
};

// A move: the words of its text as numbers. A run of digits (Mancala's pits
// sown in one turn, "2 05") keeps one digit a word; bit n of Joined set means
// word n + 1 follows word n with no space, so the text comes back unchanged
// (for the first 64 words). The first MaxMoveWords words live in the move
// itself; a longer move (a long jump chain, a Dots turn taking a chain of
// boxes) keeps the rest in More, which stays empty, and costs nothing, for
// every ordinary move.
struct Move {
    int Count = 0;
    std::uint64_t Joined = 0;
    std::array<std::int16_t, MaxMoveWords> Words;
    std::vector<std::int16_t> More;
    // Word n, counting from 1 as NthWord does; 0 past the end.
    int Word(int n) const
    {
        if (n < 1 || n > Count)
            return 0;
        return n <= MaxMoveWords ? Words[n - 1] : More[n - 1 - MaxMoveWords];
    }
};
Move MakeMove(std::initializer_list<int> words);
// Appends one word; `joined` writes it straight after the previous one.
void PushWord(Move &move, int word, bool joined = false);
// Drops words from the end until `count` remain.
void TruncateMove(Move &move, int count);
QString MoveText(const Move &move);
// Reads a move text (words of decimal numbers separated by spaces). A word
// that is no plain number (a leading zero, or too long for one) is kept as
// its run of digits.
Move ParseMoveText(const QString &text);
// The digits of a move's text from word n on, as numbers 0..9 (a run such
// as Mancala's, whether written as digits or read back as one number).
std::vector<int> MoveDigits(const Move &move, int fromWord);

// A node's own move list with the scores and examination order of its moves.
struct MoveList {
    int MoveCount = 0;
    std::array<Move, MaxMoves> Moves;
    std::array<Score, MaxMoves> Scores;
    std::array<int, MaxMoves> Order;
};
// Appends a move while fewer than 500 are listed; drops it otherwise.
void AddMove(MoveList &list, const Move &move);
void AddMove(MoveList &list, std::initializer_list<int> words);

// The positions of a game so far: the start, then the one after each turn.
using GameHistory = std::vector<GamePosition>;

// One game's rules as the engine (and the windows and self-play) use them.
class GameRules
{
public:
    virtual ~GameRules() = default;
    // The five operations of the engine.
    virtual void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const = 0;
    // Plays a move on the board; the engine passes the turn afterwards.
    virtual void PlayMove(GamePosition &pos, const Move &move) const = 0;
    virtual Score EvaluatePosition(const GamePosition &pos, int side) const = 0;
    virtual bool HasWon(const GamePosition &pos, int side) const = 0;
    virtual int OpponentOf(int side) const = 0;

    // The same value as EvaluatePosition, possibly from the running score a
    // game keeps in the position (valid below a position made by PreparePosition).
    virtual Score SearchEvaluate(const GamePosition &pos, int side) const { return EvaluatePosition(pos, side); }
    // Brings the running figures of a position up to date.
    virtual void PreparePosition(GamePosition &pos) const {}
    // SearchEvaluate of the position after `move` (its side to move passed
    // on), worked out without building that position; false when the game
    // has no such shortcut for this move and the engine must play it.
    virtual bool SearchEvaluateAfter(const GamePosition &pos, const Move &move, int side, Score &score) const
    {
        (void)pos;
        (void)move;
        (void)side;
        (void)score;
        return false;
    }

    // The session around the engine: side codes, the start position, the
    // kind a computer side plays as, and the end of the game.
    virtual int FirstSide() const = 0;
    virtual int SecondSide() const = 0;
    virtual void NewGame(GamePosition &pos) const = 0;
    virtual int EffectiveKind(const GamePosition &pos, int kind) const { return kind; }
    // True when the players choose before each game which side starts.
    virtual bool PlayersChooseFirstSide() const { return false; }
    // The message that ends the game after a turn, or an empty text while it goes on.
    virtual QString GameEndMessage(const GamePosition &pos) const = 0;
    // The same test with the game so far in view: `history` holds the start
    // position and the position after every turn, the last being `pos` (its
    // side to move set). Games with draw rules over the whole game (a
    // position repeated) look back through it; others need only `pos`.
    virtual QString GameEndMessageWithHistory(const GamePosition &pos, const GameHistory &history) const
    {
        (void)history;
        return GameEndMessage(pos);
    }
    // A computer side's answer for CurrentPosition (its side to move set):
    // the engine's choice unless the game chooses some moves its own way.
    virtual QString ComputerAnswer(int kind) const;
    // A message shown after a turn when the game goes on ("Check."), or empty.
    virtual QString MoveMessage(const GamePosition &pos) const
    {
        (void)pos;
        return QString();
    }

    // The text of a move as the game writes it, and back. Most games write
    // their moves as decimal words; a game with letters in its texts says so here.
    virtual QString MoveToText(const Move &move) const { return MoveText(move); }
    virtual Move TextToMove(const QString &text) const { return ParseMoveText(text); }

    // A game played on a board of a chosen size starts with this one
    // (width and height counted as the game counts them; clamped by the game).
    virtual bool TakesBoardSize() const { return false; }
    virtual void NewGameOfSize(GamePosition &pos, int width, int height) const
    {
        (void)width;
        (void)height;
        NewGame(pos);
    }
};

// The rules of a game number (nullptr for a game without rules yet).
const GameRules *RulesFor(int game);
// Tests and later games may plug rules in under a number.
void RegisterGameRules(int game, const GameRules *rules);

// Globals of the engine.
extern int CurrentGame;
extern GamePosition CurrentPosition;
// The top-level move list of the last ChooseComputerMove (moves, scores, order).
extern MoveList CurrentMoves;

// "Human", "Random", ... "Master" for 0..9; empty otherwise.
QString PlayerKindName(int kind);

// The move text chosen for CurrentPosition.SideToMove, "@No legal moves for
// me!", or an empty text for an unknown kind or game.
QString ChooseComputerMove(int kind);
QString ChooseRandomMove();
QString ChooseGenerousMove();
QString ChooseGentlemanMove();
QString ChooseSearchedMove(int depth);

// The considered-move output: called with each top-level candidate.
using ConsiderFn = std::function<void(const QString &move)>;
void SetConsideredMoveHandler(ConsiderFn handler);
void ShowConsideredMove(const QString &move);

// The text of a move of CurrentGame, and a text read back as that game reads it.
QString GameMoveText(const Move &move);
Move ParseGameMove(const QString &text);

// The operations of CurrentGame.
void GenerateMoves(const GamePosition &pos, int side, MoveList &list);
void ApplyMove(GamePosition &pos, const Move &move);
void ApplyMove(GamePosition &pos, const QString &moveText);
Score EvaluatePosition(const GamePosition &pos, int side);
bool HasWon(const GamePosition &pos, int side);
int OpponentOf(int side);
inline Score DrawScore() { return 0; }
// A cell of an 8 x 8 board, or -1 off it.
inline int CellAt(const GamePosition &pos, int column, int row)
{
    if (column < 0 || column > 7 || row < 0 || row > 7)
        return -1;
    return pos.Board[row * BoardStride + column];
}

void SortMovesBestFirst(MoveList &list);
void SortMovesWorstFirst(MoveList &list);

// Positions evaluated by the engine since the program started (for measuring).
std::uint64_t EvaluationCount();

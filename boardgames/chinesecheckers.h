#pragma once
// Chinese Checkers for 2, 3, 4 or 6 sides on a six-pointed star of holes:
// Standard (game 107, 121 holes, ten pieces a side) and Mini (game 118, 73
// holes, six pieces a side). Holes sit on a grid with doubled columns (row
// neighbours are two columns apart); a hole's cell holds 0 or the side code
// of its piece. Sides 50..55 start in one point of the star and race for the
// opposite one. A move text is the column and row of the piece's hole, then
// of every hole it lands on ("c r c r ...").
//
// The session (who sits where, the turn order of a round, the winner texts
// and the no-progress tie) is plain too, so the window and self-play share it.
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

constexpr int ChineseCheckersStandard = 107;
constexpr int ChineseCheckersMini = 118;
constexpr int FirstChineseCheckersSide = 50; // Red; then Orange, Yellow, Green, Blue, Purple
constexpr int ChineseCheckersSides = 6;
// Rounds in a row without any side getting nearer its goal than ever before.
constexpr int ChineseCheckersQuietRoundLimit = 50;

bool IsChineseCheckersGame(int game);
// The holes of each board on the doubled-column grid.
bool OnStandardBoard(int column, int row);
bool OnMiniBoard(int column, int row);
bool OnChineseCheckersBoard(int game, int column, int row);
int ChineseCheckersMaxColumn(int game); // 24 or 18
int ChineseCheckersMaxRow(int game);    // 16 or 12

// Fills the goal-distance tables of both boards (done once on first use; the
// start dialog runs it again, which changes nothing).
void BuildGoalDistances();
// Single steps from the hole to the side's goal tip; -1 off the board.
int GoalDistance(int game, int side, int column, int row);
// The greatest goal distance (16 or 12) and the pieces a side has (10 or 6).
int ChineseCheckersMaxDistance(int game);
int ChineseCheckersPieceCount(int game);
// A side's home point (where it starts) and goal point.
bool InHomePoint(int game, int side, int column, int row);
bool InGoalPoint(int game, int side, int column, int row);

// The jump chains of the piece at (column, row), each destination once with
// the first path found; the piece's own hole stays occupied meanwhile.
void AddJumpMoves(int game, const GamePosition &pos, int column, int row, MoveList &list);

// The side's colour (&H00BBGGRR) and name ("Red" ... "Purple").
std::uint32_t SideColor(int side);
QString SideColorName(int side);

// The sides that play with that many players (2, 3, 4 or 6), by flag per side 50..55.
using ChineseCheckersFlags = std::array<bool, ChineseCheckersSides>;
ChineseCheckersFlags DefaultPlayingSides(int count);
// "Change Colors": every flag moves on to the next side, 55's to 50.
ChineseCheckersFlags RotateSideColors(const ChineseCheckersFlags &flags);

// The player kinds offered for that many sides, in list order: with two,
// Human through Deep Ponderer; with more, Human, Random, Gentleman and Quick.
std::vector<int> ChineseCheckersKindsOffered(int sideCount);

// The start position with the playing sides' pieces in their home points.
void SetUpChineseCheckers(int game, const ChineseCheckersFlags &playing, GamePosition &pos);
// The sum of the goal distances of the side's pieces.
int TotalGoalDistance(int game, const GamePosition &pos, int side);
// " wins!", " both win!" or " all win!" after the winners' names in side order; empty for none.
QString ChineseCheckersWinnerText(const std::vector<int> &winners);

// A human's next hop: `path` holds the holes so far as column, row pairs (the
// piece's own first). A step needs only the start in the path; a jump over
// an occupied hole onto an empty one is accepted after any hop.
bool IsValidNextHop(int game, const GamePosition &pos, const std::vector<int> &path, int column, int row);

// One game's rounds: the playing sides move once each in order 50..55; after
// the whole round the winners are named, or after 50 quiet rounds the game
// is tied. The position itself lives with the caller (CurrentPosition).
class ChineseCheckersSession
{
public:
    // kinds: the player kind of each side 50..55, -1 where the side does not play.
    ChineseCheckersSession(int game, const std::array<int, ChineseCheckersSides> &kinds);

    int Game() const { return game_; }
    const std::vector<int> &Sides() const { return sides_; }
    int Kind(int side) const;
    bool Plays(int side) const { return Kind(side) >= 0; }
    ChineseCheckersFlags Playing() const;

    // Sets up the start position and the first side to move.
    void NewGame(GamePosition &pos);
    int SideToMove() const { return sides_.empty() ? 0 : sides_[turn_]; }
    bool Over() const { return over_; }
    const QString &EndMessage() const { return endMessage_; }
    int QuietRounds() const { return quietRounds_; }

    // After the side to move has moved or passed: the next side's turn comes,
    // and when that finished a round the end test runs. Returns the message
    // that ends the game, or empty while it goes on.
    QString FinishTurn(const GamePosition &pos);

private:
    int game_;
    std::array<int, ChineseCheckersSides> kinds_;
    std::vector<int> sides_;
    std::size_t turn_ = 0;
    bool over_ = false;
    QString endMessage_;
    int quietRounds_ = 0;
    std::array<int, ChineseCheckersSides> lowest_{};
};

// A whole game between computer kinds (1..9; over two sides 1, 3 or 4),
// seated as the start dialog seats that many sides (2, 3, 4 or 6 kinds). The
// `movesFirst` texts are played first in turn order (not counted as answers);
// another count of kinds, or a kind not offered for it, plays nothing;
// one that is not a legal move stops the game there and is named in
// `illegalMove`. At most `maxMoves` engine answers.
SelfPlayResult PlayChineseCheckersSelfGame(int game, const std::vector<int> &kinds, int maxMoves,
                                           const QStringList &movesFirst = {}, QString *illegalMove = nullptr);

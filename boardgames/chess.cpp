#include "boardgames/chess.h"

#include "boardgames/linegames.h"

#include <QStringList>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// The quiet-ply count lives in a cell below the board, which no rule reads.
constexpr int kChessQuietCell = 9 * BoardStride;
constexpr int kSet = -1; // a set castling flag

constexpr int kKnightX[8] = {2, 1, -1, -2, -2, -1, 1, 2};
constexpr int kKnightY[8] = {1, 2, 2, 1, -1, -2, -2, -1};
constexpr int kBishopDirs[4] = {1, 3, 5, 7};
constexpr int kRookDirs[4] = {0, 2, 4, 6};
constexpr int kQueenDirs[8] = {4, 5, 6, 7, 0, 1, 2, 3};

constexpr TwoSides kChessSides{ChessWhite, ChessBlack};
// The piece of a kind (1 pawn .. 6 king) for a side.
int PieceOf(int side, int kind) { return (side == ChessWhite ? 10 : 20) + kind; }
int KindOf(int piece) { return piece % 10; }

// A pseudo-move in five small numbers; the generators below hand each one to
// a sink, which either lists it as a full Move or keeps it compactly.
struct PlainMove {
    std::int8_t fc, fr, tc, tr;
    std::int16_t promotion;
};

// Lists moves as full Move records, dropping any beyond the 500th.
struct ListSink {
    MoveList &list;
    void Add(int fc, int fr, int tc, int tr, int promotion = 0) { AddMove(list, {fc, fr, tc, tr, promotion}); }
};

// Keeps moves compactly, with the same cap as a MoveList.
struct PlainSink {
    std::array<PlainMove, MaxMoves> moves;
    int count = 0;
    void Add(int fc, int fr, int tc, int tr, int promotion = 0)
    {
        if (count < MaxMoves)
            moves[count++] = {static_cast<std::int8_t>(fc), static_cast<std::int8_t>(fr), static_cast<std::int8_t>(tc),
                              static_cast<std::int8_t>(tr), static_cast<std::int16_t>(promotion)};
    }
};

template <class Sink>
void AddPawnMove(Sink &sink, int side, bool suicide, int fc, int fr, int tc, int tr)
{
    const int lastRow = side == ChessWhite ? 0 : 7;
    if (suicide && tr == lastRow) {
        for (int kind : {5, 4, 3, 2})
            sink.Add(fc, fr, tc, tr, PieceOf(side, kind));
    } else {
        sink.Add(fc, fr, tc, tr);
    }
}

template <class Sink>
void PawnMoves(const GamePosition &pos, int side, bool suicide, int c, int r, Sink &sink)
{
    const int forward = side == ChessWhite ? -1 : 1;
    const int startRow = side == ChessWhite ? 6 : 1;
    const int passantRow = side == ChessWhite ? 3 : 4;
    const int other = kChessSides.Other(side);
    if (CellAt(pos, c, r + forward) == 0) {
        AddPawnMove(sink, side, suicide, c, r, c, r + forward);
        if (r == startRow && CellAt(pos, c, r + 2 * forward) == 0)
            sink.Add(c, r, c, r + 2 * forward);
    }
    for (int dc : {-1, 1})
        if (PieceSide(CellAt(pos, c + dc, r + forward)) == other)
            AddPawnMove(sink, side, suicide, c, r, c + dc, r + forward);
    if (r == passantRow && std::abs(c - pos.EnPassantColumn) == 1 && CellAt(pos, pos.EnPassantColumn, r + forward) == 0)
        sink.Add(c, r, pos.EnPassantColumn, r + forward);
}

template <class Sink>
void SlideMoves(const GamePosition &pos, int side, int c, int r, const int *dirs, int count, Sink &sink)
{
    const int other = kChessSides.Other(side);
    for (int i = 0; i < count; ++i) {
        const int d = dirs[i];
        for (int tc = c + kDirX[d], tr = r + kDirY[d];; tc += kDirX[d], tr += kDirY[d]) {
            const int cell = CellAt(pos, tc, tr);
            if (cell == 0) {
                sink.Add(c, r, tc, tr);
                continue;
            }
            if (PieceSide(cell) == other)
                sink.Add(c, r, tc, tr);
            break;
        }
    }
}

// Castling, for a king of the side standing at (c, r): short, then long.
template <class Sink>
void KingCastlingMoves(const GamePosition &pos, int side, int c, int r, Sink &sink)
{
    const int home = side == ChessWhite ? 7 : 0;
    const int rook = PieceOf(side, 4);
    const bool kingMoved = side == ChessWhite ? pos.WhiteKingMoved : pos.BlackKingMoved;
    const bool rook7Moved = side == ChessWhite ? pos.WhiteRook7Moved : pos.BlackRook7Moved;
    const bool rook0Moved = side == ChessWhite ? pos.WhiteRook0Moved : pos.BlackRook0Moved;
    if (c != 4 || r != home || kingMoved)
        return;
    // The board's own conditions first: they are cheap and mostly fail.
    const bool shortOpen = !rook7Moved && pos.At(5, home) == 0 && pos.At(6, home) == 0 && pos.At(7, home) == rook;
    const bool longOpen =
        !rook0Moved && pos.At(3, home) == 0 && pos.At(2, home) == 0 && pos.At(1, home) == 0 && pos.At(0, home) == rook;
    if (!shortOpen && !longOpen)
        return;
    if (SquareAttacked(pos, 4, home, side))
        return;
    if (shortOpen && !SquareAttacked(pos, 5, home, side))
        sink.Add(4, home, 6, home);
    if (longOpen && !SquareAttacked(pos, 3, home, side))
        sink.Add(4, home, 2, home);
}

template <class Sink>
void KingMoves(const GamePosition &pos, int side, int c, int r, Sink &sink)
{
    const int other = kChessSides.Other(side);
    for (int d = 0; d < 8; ++d) {
        const int tc = c + kDirX[d], tr = r + kDirY[d];
        const int cell = CellAt(pos, tc, tr);
        if (cell == 0 || PieceSide(cell) == other)
            sink.Add(c, r, tc, tr);
    }
    KingCastlingMoves(pos, side, c, r, sink);
}

// Every move of the side's pieces without regard to its own king, squares by
// column then row.
template <class Sink>
void GeneratePseudo(const GamePosition &pos, int side, bool suicide, Sink &sink)
{
    const int other = kChessSides.Other(side);
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r) {
            const int piece = pos.At(c, r);
            if (PieceSide(piece) != side)
                continue;
            switch (KindOf(piece)) {
            case 1: PawnMoves(pos, side, suicide, c, r, sink); break;
            case 2:
                for (int k = 0; k < 8; ++k) {
                    const int tc = c + kKnightX[k], tr = r + kKnightY[k];
                    const int cell = CellAt(pos, tc, tr);
                    if (cell == 0 || PieceSide(cell) == other)
                        sink.Add(c, r, tc, tr);
                }
                break;
            case 3: SlideMoves(pos, side, c, r, kBishopDirs, 4, sink); break;
            case 4: SlideMoves(pos, side, c, r, kRookDirs, 4, sink); break;
            case 5: SlideMoves(pos, side, c, r, kQueenDirs, 8, sink); break;
            case 6: KingMoves(pos, side, c, r, sink); break;
            default: break;
            }
        }
}

// The squares a move changes, as PlayChessMove changes them (castling moves
// the rook, en passant takes the pawn beside, a Chess pawn becomes a queen),
// so that the mover's king can be tested and the move taken back.
class TrialMove
{
public:
    TrialMove(GamePosition &pos, const PlainMove &m) : pos_(pos), m_(m)
    {
        piece_ = pos.At(m.fc, m.fr);
        taken_ = pos.At(m.tc, m.tr);
        const int kind = KindOf(piece_);
        const bool white = PieceSide(piece_) == ChessWhite;
        pos.At(m.tc, m.tr) = piece_;
        pos.At(m.fc, m.fr) = 0;
        if (kind == 6 && std::abs(m.tc - m.fc) == 2) {
            rookFrom_ = m.tc > m.fc ? 7 : 0;
            rookTo_ = m.tc > m.fc ? 5 : 3;
            rookToOld_ = pos.At(rookTo_, m.tr);
            rook_ = pos.At(rookFrom_, m.tr);
            pos.At(rookTo_, m.tr) = rook_;
            pos.At(rookFrom_, m.tr) = 0;
        }
        if (kind == 1 && m.fc != m.tc && taken_ == 0) {
            passant_ = true;
            passantPawn_ = pos.At(m.tc, m.fr);
            pos.At(m.tc, m.fr) = 0;
        }
        if (kind == 1 && m.tr == (white ? 0 : 7))
            pos.At(m.tc, m.tr) = static_cast<std::int16_t>(PieceOf(white ? ChessWhite : ChessBlack, 5));
    }
    ~TrialMove()
    {
        if (passant_)
            pos_.At(m_.tc, m_.fr) = passantPawn_;
        if (rookFrom_ >= 0) {
            pos_.At(rookFrom_, m_.tr) = rook_;
            pos_.At(rookTo_, m_.tr) = rookToOld_;
        }
        pos_.At(m_.fc, m_.fr) = piece_;
        pos_.At(m_.tc, m_.tr) = taken_;
    }
    TrialMove(const TrialMove &) = delete;
    TrialMove &operator=(const TrialMove &) = delete;

private:
    GamePosition &pos_;
    const PlainMove &m_;
    std::int16_t piece_ = 0, taken_ = 0, rook_ = 0, rookToOld_ = 0, passantPawn_ = 0;
    int rookFrom_ = -1, rookTo_ = -1;
    bool passant_ = false;
};

// Marks the side's pieces that shield its king at (kc, kr) from an
// opposing queen, rook or bishop on the same line: on each of the eight
// lines from the king, the first piece when it is the side's own and the
// next piece is an opposing one that slides that way.
void MarkPinnedPieces(const GamePosition &pos, int side, int kc, int kr, std::array<bool, 64> &pinned)
{
    const int other = kChessSides.Other(side);
    for (int d = 0; d < 8; ++d) {
        const bool diagonal = d % 2 == 1;
        int shieldC = -1, shieldR = -1;
        for (int c = kc + kDirX[d], r = kr + kDirY[d];; c += kDirX[d], r += kDirY[d]) {
            const int cell = CellAt(pos, c, r);
            if (cell == 0)
                continue;
            if (shieldC < 0 && PieceSide(cell) == side) {
                shieldC = c;
                shieldR = r;
                continue;
            }
            if (shieldC >= 0 && PieceSide(cell) == other) {
                const int kind = KindOf(cell);
                if (kind == 5 || kind == (diagonal ? 3 : 4))
                    pinned[shieldR * 8 + shieldC] = true;
            }
            break;
        }
    }
}

// The side's legal moves (Chess) or allowed moves (Suicide Chess, where a
// capture must be made when one can be), in the order the pseudo-moves come.
// `keep` is called with each in turn.
template <class Keep>
void FilterMoves(const GamePosition &pos, int side, bool suicide, const PlainSink &pseudo, Keep keep)
{
    if (suicide) {
        bool capture = false;
        for (int i = 0; i < pseudo.count && !capture; ++i)
            capture = pos.At(pseudo.moves[i].tc, pseudo.moves[i].tr) != 0;
        for (int i = 0; i < pseudo.count; ++i)
            if (!capture || pos.At(pseudo.moves[i].tc, pseudo.moves[i].tr) != 0)
                keep(pseudo.moves[i]);
        return;
    }
    // Where is the side's king? With none nothing is illegal; with more
    // than one the full board test decides.
    const int king = PieceOf(side, 6);
    int kings = 0, kc = -1, kr = -1;
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            if (pos.At(c, r) == king) {
                ++kings;
                kc = c;
                kr = r;
            }
    if (kings == 0) {
        for (int i = 0; i < pseudo.count; ++i)
            keep(pseudo.moves[i]);
        return;
    }
    // With one king out of check, a move of any other piece leaves it safe
    // unless that piece stands pinned (the first piece on a line from the
    // king, with an opposing piece behind it that slides along that line) or
    // the move takes en passant (two pawns leave one row). Those moves, the
    // king's own and every move while in check are tried on the board.
    std::array<bool, 64> tryOnBoard{};
    bool tryAll = kings > 1 || SquareAttacked(pos, kc, kr, side);
    if (!tryAll)
        MarkPinnedPieces(pos, side, kc, kr, tryOnBoard);
    std::optional<GamePosition> trial;
    for (int i = 0; i < pseudo.count; ++i) {
        const PlainMove &m = pseudo.moves[i];
        const bool kingMove = m.fc == kc && m.fr == kr;
        const bool enPassant = KindOf(pos.At(m.fc, m.fr)) == 1 && m.fc != m.tc && pos.At(m.tc, m.tr) == 0;
        if (!tryAll && !kingMove && !enPassant && !tryOnBoard[m.fr * 8 + m.fc]) {
            keep(m);
            continue;
        }
        if (!trial)
            trial.emplace(pos);
        bool attacked;
        {
            TrialMove played(*trial, m);
            if (kings > 1)
                attacked = KingAttacked(*trial, side);
            else if (kingMove)
                attacked = SquareAttacked(*trial, m.tc, m.tr, side);
            else
                attacked = SquareAttacked(*trial, kc, kr, side);
        }
        if (!attacked)
            keep(m);
    }
}

// Counts Suicide Chess pseudo-moves and the captures among them, as far as
// a move list would keep them.
struct SuicideCountSink {
    const GamePosition &pos;
    int all = 0, captures = 0;
    void Add(int, int, int tc, int tr, int = 0)
    {
        if (all >= MaxMoves)
            return;
        ++all;
        captures += pos.At(tc, tr) != 0;
    }
};

// Squares as bits: bit r * 8 + c for (c, r).
using ChessBits = std::uint64_t;

// The squares a knight or a king reaches from each square, and the squares
// along each of the eight directions of kDirX / kDirY up to the edge.
struct ChessSquareTables {
    std::array<ChessBits, 64> knight{}, king{};
    std::array<std::array<ChessBits, 64>, 8> ray{};
    ChessSquareTables()
    {
        for (int from = 0; from < 64; ++from) {
            const int c = from % 8, r = from / 8;
            auto on = [](int tc, int tr) { return tc >= 0 && tc <= 7 && tr >= 0 && tr <= 7; };
            for (int k = 0; k < 8; ++k)
                if (on(c + kKnightX[k], r + kKnightY[k]))
                    knight[from] |= ChessBits(1) << ((r + kKnightY[k]) * 8 + c + kKnightX[k]);
            for (int d = 0; d < 8; ++d) {
                if (on(c + kDirX[d], r + kDirY[d]))
                    king[from] |= ChessBits(1) << ((r + kDirY[d]) * 8 + c + kDirX[d]);
                for (int tc = c + kDirX[d], tr = r + kDirY[d]; on(tc, tr); tc += kDirX[d], tr += kDirY[d])
                    ray[d][from] |= ChessBits(1) << (tr * 8 + tc);
            }
        }
    }
};

const ChessSquareTables &ChessTables()
{
    static const ChessSquareTables tables;
    return tables;
}

// The squares a piece sliding in direction d from `from` reaches: every
// empty square up to the first piece, and that piece's square.
ChessBits ChessSlideTargets(const ChessSquareTables &t, int d, int from, ChessBits occupied)
{
    const ChessBits ray = t.ray[d][from];
    const ChessBits blockers = ray & occupied;
    if (!blockers)
        return ray;
    // Directions 0 to 3 step to a higher bit (a larger row, or the
    // same row and a larger column); the nearest blocker is the lowest bit.
    const bool rising = kDirY[d] > 0 || (kDirY[d] == 0 && kDirX[d] > 0);
    const int first = rising ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    return ray & ~t.ray[d][first];
}

// Set bits, inline: the baseline processor has no instruction for it, and
// the library's call costs more than these few steps.
int CountChessBits(ChessBits bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555ULL);
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

// Where each side's pieces of each kind stand, from one look at the board.
struct ChessSquares {
    // [0] White, [1] Black; [kind] for 1 pawn .. 6 king, [0] all the side's pieces.
    std::array<std::array<ChessBits, 7>, 2> pieces{};
    ChessBits Of(int side) const { return pieces[side == ChessWhite ? 0 : 1][0]; }
    ChessBits Of(int side, int kind) const { return pieces[side == ChessWhite ? 0 : 1][kind]; }
};

ChessSquares ReadChessSquares(const GamePosition &pos)
{
    ChessSquares sq;
#if defined(__SSE2__)
    // Two rows of eight cells a register, each cell narrowed to a byte
    // (with saturation, so no other value can pass for a piece); then one
    // comparison a piece, four a board.
    __m128i rows[4];
    for (int k = 0; k < 4; ++k) {
        const auto *first = reinterpret_cast<const __m128i *>(&pos.Board[2 * k * BoardStride]);
        const auto *second = reinterpret_cast<const __m128i *>(&pos.Board[(2 * k + 1) * BoardStride]);
        rows[k] = _mm_packs_epi16(_mm_loadu_si128(first), _mm_loadu_si128(second));
    }
    for (int s = 0; s < 2; ++s)
        for (int kind = 1; kind <= 6; ++kind) {
            const __m128i piece = _mm_set1_epi8(static_cast<char>((s == 0 ? 10 : 20) + kind));
            ChessBits bits = 0;
            for (int k = 0; k < 4; ++k)
                bits |= ChessBits(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(rows[k], piece)))) << (16 * k);
            sq.pieces[s][kind] = bits;
            sq.pieces[s][0] |= bits;
        }
#else
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 7; ++c) {
            const int piece = pos.At(c, r);
            const int side = PieceSide(piece);
            if (side == ChessWhite || side == ChessBlack) {
                const int s = side == ChessWhite ? 0 : 1;
                sq.pieces[s][KindOf(piece)] |= ChessBits(1) << (r * 8 + c);
                sq.pieces[s][0] |= ChessBits(1) << (r * 8 + c);
            }
        }
#endif
    return sq;
}

// Suicide Chess material: White's pieces counted plus, Black's minus.
int SuicideMaterial(const ChessSquares &sq)
{
    int total = 0;
    for (int kind = 1; kind <= 6; ++kind)
        total += PieceValue(PieceOf(ChessWhite, kind), true) *
                 (CountChessBits(sq.Of(ChessWhite, kind)) - CountChessBits(sq.Of(ChessBlack, kind)));
    return total;
}

// The Suicide Chess moves a side has, counted without listing them: all of
// them (as far as a move list keeps them) and the captures among them,
// counting exactly what GeneratePseudo lists.
struct SuicideCount {
    int all = 0, captures = 0;
};

SuicideCount CountSuicidePseudo(const GamePosition &pos, int side, const ChessSquares &sq)
{
    constexpr ChessBits kColumn0 = 0x0101010101010101ULL, kColumn7 = 0x8080808080808080ULL;
    const ChessSquareTables &t = ChessTables();
    const ChessBits own = sq.Of(side);
    const ChessBits enemy = sq.Of(kChessSides.Other(side));
    const ChessBits empty = ~(own | enemy);
    const ChessBits occupied = own | enemy;
    SuicideCount n;
    // Targets of one piece (or of pawns, no two on one target).
    auto add = [&n, enemy](ChessBits targets) {
        n.all += CountChessBits(targets);
        n.captures += CountChessBits(targets & enemy);
    };

    // Pawns, all at once: a move onto the last row is four promotions.
    const bool white = side == ChessWhite;
    const ChessBits pawns = sq.Of(side, 1);
    const ChessBits lastRow = white ? 0xffULL : 0xffULL << 56;
    const ChessBits thirdRow = white ? 0xffULL << 40 : 0xffULL << 16; // where a first step from the start row lands
    auto ahead = [white](ChessBits bits, int steps) { return white ? bits >> (8 * steps) : bits << (8 * steps); };
    const ChessBits pushes = ahead(pawns, 1) & empty;
    const ChessBits doubles = ahead(pushes & thirdRow, 1) & empty;
    const ChessBits takeLeft = (white ? (pawns & ~kColumn0) >> 9 : (pawns & ~kColumn0) << 7) & enemy;
    const ChessBits takeRight = (white ? (pawns & ~kColumn7) >> 7 : (pawns & ~kColumn7) << 9) & enemy;
    n.all += CountChessBits(pushes) + 3 * CountChessBits(pushes & lastRow) + CountChessBits(doubles);
    for (ChessBits takes : {takeLeft, takeRight}) {
        const int count = CountChessBits(takes) + 3 * CountChessBits(takes & lastRow);
        n.all += count;
        n.captures += count;
    }
    const int passantRow = white ? 3 : 4;
    const int ep = pos.EnPassantColumn;
    if (ep >= 0 && ep <= 7 && pos.At(ep, passantRow + (white ? -1 : 1)) == 0)
        for (int c : {ep - 1, ep + 1})
            if (c >= 0 && c <= 7 && (pawns >> (passantRow * 8 + c) & 1))
                ++n.all;

    for (ChessBits rest = sq.Of(side, 2); rest; rest &= rest - 1)
        add(t.knight[std::countr_zero(rest)] & ~own);
    // A queen counts as a bishop and as a rook: its diagonal and straight
    // targets never meet.
    for (const auto &[kind, dirs] : {std::pair{3, kBishopDirs}, std::pair{4, kRookDirs}})
        for (ChessBits rest = sq.Of(side, kind) | sq.Of(side, 5); rest; rest &= rest - 1) {
            const int from = std::countr_zero(rest);
            ChessBits targets = 0;
            for (int k = 0; k < 4; ++k)
                targets |= ChessSlideTargets(t, dirs[k], from, occupied);
            add(targets & ~own);
        }
    for (ChessBits rest = sq.Of(side, 6); rest; rest &= rest - 1) {
        const int from = std::countr_zero(rest);
        add(t.king[from] & ~own);
        struct CastlingCount {
            int moves = 0;
            void Add(int, int, int, int, int = 0) { ++moves; }
        } castling;
        KingCastlingMoves(pos, side, from % 8, from / 8, castling);
        n.all += castling.moves;
    }
    return n;
}

// How many Suicide Chess moves the side has in a game that is not over: a
// capture must be made when one can be, so the captures, else all.
int CountSuicideMoves(const GamePosition &pos, int side, const ChessSquares &sq)
{
    const SuicideCount quick = CountSuicidePseudo(pos, side, sq);
    if (quick.all < MaxMoves)
        return quick.captures > 0 ? quick.captures : quick.all;
    // A move list keeps only the first 500 moves: count them as it does.
    SuicideCountSink count{pos};
    GeneratePseudo(pos, side, true, count);
    return count.captures > 0 ? count.captures : count.all;
}

// How many moves GenerateMoves would list, without listing them.
int CountChessMoves(const GamePosition &pos, int side, bool suicide)
{
    if (suicide)
        return SuicideGameOver(pos) != 0 ? 0 : CountSuicideMoves(pos, side, ReadChessSquares(pos));
    PlainSink pseudo;
    GeneratePseudo(pos, side, suicide, pseudo);
    int count = 0;
    FilterMoves(pos, side, suicide, pseudo, [&count](const PlainMove &) { ++count; });
    return count;
}

// Lone kings, or a king with one bishop or knight against a lone king.
bool TooFewToMate(const GamePosition &pos)
{
    int minors = 0;
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 7; ++c) {
            const int piece = pos.At(c, r);
            if (piece == 0)
                continue;
            const int kind = KindOf(piece);
            if (kind == 6)
                continue;
            if (kind != 2 && kind != 3)
                return false;
            ++minors;
        }
    return minors <= 1;
}

class ChessRulesImpl final : public GameRules
{
public:
    explicit ChessRulesImpl(bool suicide) : suicide_(suicide) {}

    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        if (suicide_ && SuicideGameOver(pos) != 0)
            return;
        PlainSink pseudo;
        GeneratePseudo(pos, side, suicide_, pseudo);
        FilterMoves(pos, side, suicide_, pseudo, [&list](const PlainMove &m) {
            AddMove(list, {m.fc, m.fr, m.tc, m.tr, m.promotion});
        });
    }
    void PlayMove(GamePosition &pos, const Move &move) const override { PlayChessMove(pos, move, suicide_); }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        if (suicide_)
            return EvaluateSuicide(pos, side);
        const int winner = ChessGameOver(pos);
        if (winner != 0)
            return winner == side ? WinScore : -WinScore;
        Score total = 0;
        for (int r = 0; r <= 7; ++r)
            for (int c = 0; c <= 7; ++c) {
                const int piece = pos.At(c, r);
                if (piece == 0)
                    continue;
                total += 1000 * PieceValue(piece, false);
                if (piece == WhitePawn)
                    total += 480 - 80 * r;
                else if (piece == BlackPawn)
                    total += 80 - 80 * r;
                total += 3 * CentreWeight(piece) * CentreTable(r, c);
            }
        if (side == ChessBlack)
            total = -total;
        return total + 8 * (MoveCount(pos, side) - MoveCount(pos, kChessSides.Other(side)));
    }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        return (suicide_ ? SuicideGameOver(pos) : ChessGameOver(pos)) == side;
    }
    int OpponentOf(int side) const override { return kChessSides.Other(side); }
    int FirstSide() const override { return ChessWhite; }
    int SecondSide() const override { return ChessBlack; }
    void NewGame(GamePosition &pos) const override { NewChessGame(pos); }
    // The side to move is the mover's opponent.
    QString GameEndMessage(const GamePosition &pos) const override { return EndMessage(pos, nullptr); }
    QString GameEndMessageWithHistory(const GamePosition &pos, const GameHistory &history) const override
    {
        return EndMessage(pos, &history);
    }
    QString MoveMessage(const GamePosition &pos) const override { return ChessMoveMessage(pos, suicide_); }

private:
    // Suicide Chess: the side without pieces wins; otherwise the material
    // the side would rather lose, and the mobility.
    static Score EvaluateSuicide(const GamePosition &pos, int side)
    {
        const ChessSquares sq = ReadChessSquares(pos);
        if (!sq.Of(ChessWhite) || !sq.Of(ChessBlack)) {
            const int winner = !sq.Of(ChessWhite) ? ChessWhite : ChessBlack;
            return winner == side ? WinScore : -WinScore;
        }
        Score total = -1000 * Score(SuicideMaterial(sq));
        if (side == ChessBlack)
            total = -total;
        return total + 8 * (CountSuicideMoves(pos, side, sq) - CountSuicideMoves(pos, kChessSides.Other(side), sq));
    }
    // The game's own ends first, then the draw rules that keep a game from
    // going on for ever: too few pieces, fifty quiet moves, a position seen
    // three times (only with the game so far), and nobody able to move.
    QString EndMessage(const GamePosition &pos, const GameHistory *history) const
    {
        const int toMove = pos.SideToMove;
        if (suicide_) {
            const int winner = SuicideGameOver(pos);
            if (winner != 0)
                return winner == ChessWhite ? QStringLiteral("White wins!") : QStringLiteral("Black wins!");
        } else if (MoveCount(pos, toMove) == 0) {
            if (!KingAttacked(pos, toMove))
                return QStringLiteral("Stalemate.  Tie game!");
            return toMove == ChessBlack ? QStringLiteral("Checkmate.  White wins!") : QStringLiteral("Checkmate.  Black wins!");
        } else if (TooFewToMate(pos)) {
            return QStringLiteral("Not enough pieces to checkmate.  Tie game!");
        }
        if (ChessQuietPlies(pos) >= ChessQuietLimit)
            return QStringLiteral("Fifty moves without a capture or a pawn move.  Tie game!");
        if (history && ChessRepetitions(*history, pos) >= 3)
            return QStringLiteral("Same position three times.  Tie game!");
        if (suicide_ && MoveCount(pos, ChessWhite) == 0 && MoveCount(pos, ChessBlack) == 0)
            return QStringLiteral("Neither side can move.  Tie game!");
        return QString();
    }
    int MoveCount(const GamePosition &pos, int side) const { return CountChessMoves(pos, side, suicide_); }
    bool suicide_;
};

} // namespace

int CentreWeight(int piece)
{
    static const int weights[7] = {0, 10, 8, 5, 0, 0, 0};
    const int side = PieceSide(piece);
    if (side != ChessWhite && side != ChessBlack)
        return 0;
    const int weight = weights[KindOf(piece)];
    return side == ChessWhite ? weight : -weight;
}

int CentreTable(int row, int column)
{
    static const int table[4][8] = {{0, 0, 1, 2, 2, 1, 0, 0},
                                    {0, 1, 2, 3, 3, 2, 1, 0},
                                    {1, 2, 4, 5, 5, 4, 2, 1},
                                    {2, 3, 5, 10, 10, 5, 3, 2}};
    if (row < 0 || row > 7 || column < 0 || column > 7)
        return 0;
    return table[row <= 3 ? row : 7 - row][column];
}

void PseudoMoves(const GamePosition &pos, int side, bool suicide, MoveList &list)
{
    list.MoveCount = 0;
    ListSink sink{list};
    GeneratePseudo(pos, side, suicide, sink);
}

bool SuicideCaptureDue(const GamePosition &pos, int side)
{
    MoveList list;
    PseudoMoves(pos, side, true, list);
    for (int i = 0; i < list.MoveCount; ++i)
        if (pos.At(list.Moves[i].Word(3), list.Moves[i].Word(4)) != 0)
            return true;
    return false;
}

bool SquareAttacked(const GamePosition &pos, int column, int row, int side)
{
    const int other = kChessSides.Other(side);
    if (other == 0)
        return false;
    // An opposing pawn captures towards its own forward direction.
    const int pawnRow = other == ChessWhite ? row + 1 : row - 1;
    for (int dc : {-1, 1})
        if (CellAt(pos, column + dc, pawnRow) == PieceOf(other, 1))
            return true;
    for (int k = 0; k < 8; ++k)
        if (CellAt(pos, column + kKnightX[k], row + kKnightY[k]) == PieceOf(other, 2))
            return true;
    for (int d = 0; d < 8; ++d) {
        const bool diagonal = d % 2 == 1;
        if (CellAt(pos, column + kDirX[d], row + kDirY[d]) == PieceOf(other, 6))
            return true;
        for (int c = column + kDirX[d], r = row + kDirY[d];; c += kDirX[d], r += kDirY[d]) {
            const int cell = CellAt(pos, c, r);
            if (cell == 0)
                continue;
            if (PieceSide(cell) == other) {
                const int kind = KindOf(cell);
                if (kind == 5 || kind == (diagonal ? 3 : 4))
                    return true;
            }
            break;
        }
    }
    return false;
}

bool KingAttacked(const GamePosition &pos, int side)
{
    const int king = PieceOf(side, 6);
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            if (pos.At(c, r) == king)
                return SquareAttacked(pos, c, r, side);
    return false;
}

void PlayChessMove(GamePosition &pos, const Move &move, bool suicide)
{
    if (move.Count < 4)
        return;
    const int fc = move.Word(1), fr = move.Word(2), tc = move.Word(3), tr = move.Word(4);
    for (int v : {fc, fr, tc, tr})
        if (v < 0 || v > 7)
            return; // not a move on the board
    const int piece = pos.At(fc, fr);
    const int side = PieceSide(piece);
    if (side != ChessWhite && side != ChessBlack)
        return;
    const bool capture = pos.At(tc, tr) != 0;
    const int kind = KindOf(piece);
    const bool white = side == ChessWhite;
    pos.At(tc, tr) = static_cast<std::int16_t>(piece);
    pos.At(fc, fr) = 0;
    pos.EnPassantColumn = kind == 1 && std::abs(tr - fr) == 2 ? fc : -2;
    if (kind == 6)
        (white ? pos.WhiteKingMoved : pos.BlackKingMoved) = kSet;
    if (kind == 4 && fc == 7)
        (white ? pos.WhiteRook7Moved : pos.BlackRook7Moved) = kSet;
    if (kind == 4 && fc == 0)
        (white ? pos.WhiteRook0Moved : pos.BlackRook0Moved) = kSet;
    // A piece landing on a corner has taken (or stands where) that rook was.
    if (tr == 7 && tc == 7)
        pos.WhiteRook7Moved = kSet;
    if (tr == 7 && tc == 0)
        pos.WhiteRook0Moved = kSet;
    if (tr == 0 && tc == 7)
        pos.BlackRook7Moved = kSet;
    if (tr == 0 && tc == 0)
        pos.BlackRook0Moved = kSet;
    if (kind == 6 && std::abs(tc - fc) == 2) {
        const int rookFrom = tc > fc ? 7 : 0, rookTo = tc > fc ? 5 : 3;
        pos.At(rookTo, tr) = pos.At(rookFrom, tr);
        pos.At(rookFrom, tr) = 0;
        if (rookFrom == 7)
            (white ? pos.WhiteRook7Moved : pos.BlackRook7Moved) = kSet;
        else
            (white ? pos.WhiteRook0Moved : pos.BlackRook0Moved) = kSet;
    }
    if (kind == 1 && fc != tc && !capture)
        pos.At(tc, fr) = 0; // en passant
    if (kind == 1 && tr == (white ? 0 : 7)) {
        const int chosen = move.Word(5);
        // The chooser names a queen, rook, bishop or knight of the mover;
        // anything else (Chess, or no choice made) is a queen.
        const bool valid = suicide && PieceSide(chosen) == side && KindOf(chosen) >= 2 && KindOf(chosen) <= 5;
        pos.At(tc, tr) = static_cast<std::int16_t>(valid ? chosen : PieceOf(side, 5));
    }
    SetChessQuietPlies(pos, capture || kind == 1 ? 0 : ChessQuietPlies(pos) + 1);
}

int ChessGameOver(const GamePosition &pos)
{
    int loser = 0;
    if (KingAttacked(pos, ChessWhite))
        loser = ChessWhite;
    else if (KingAttacked(pos, ChessBlack))
        loser = ChessBlack;
    else
        return 0;
    return CountChessMoves(pos, loser, false) == 0 ? kChessSides.Other(loser) : 0;
}

int SuicideGameOver(const GamePosition &pos)
{
    // One look at the board for both sides.
    bool white = false, black = false;
    for (int r = 0; r <= 7 && !(white && black); ++r)
        for (int c = 0; c <= 7; ++c) {
            const int side = PieceSide(pos.At(c, r));
            white = white || side == ChessWhite;
            black = black || side == ChessBlack;
        }
    if (!white)
        return ChessWhite;
    if (!black)
        return ChessBlack;
    return 0;
}

void NewChessGame(GamePosition &pos)
{
    pos = GamePosition();
    static const int backRow[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    for (int c = 0; c <= 7; ++c) {
        pos.At(c, 0) = static_cast<std::int16_t>(PieceOf(ChessBlack, backRow[c]));
        pos.At(c, 1) = BlackPawn;
        pos.At(c, 6) = WhitePawn;
        pos.At(c, 7) = static_cast<std::int16_t>(PieceOf(ChessWhite, backRow[c]));
    }
    pos.EnPassantColumn = -2;
    pos.SideToMove = ChessWhite;
}

int ChessQuietPlies(const GamePosition &pos) { return pos.Board[kChessQuietCell]; }
void SetChessQuietPlies(GamePosition &pos, int plies)
{
    pos.Board[kChessQuietCell] = static_cast<std::int16_t>(plies > 30000 ? 30000 : plies);
}

bool ReadChessFen(const QString &text, GamePosition &pos, QString &error)
{
    const QStringList fields = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 2 || fields.size() > 6) {
        error = QStringLiteral("a position needs its rows and the side to move");
        return false;
    }
    GamePosition p;
    const QStringList rows = fields[0].split(QLatin1Char('/'));
    if (rows.size() != 8) {
        error = QStringLiteral("a position has 8 rows: %1").arg(fields[0]);
        return false;
    }
    static const QString letters = QStringLiteral("pnbrqk");
    for (int r = 0; r < 8; ++r) {
        int c = 0;
        for (QChar ch : rows[r]) {
            if (ch >= QLatin1Char('1') && ch <= QLatin1Char('8')) {
                c += ch.digitValue();
            } else {
                const int kind = letters.indexOf(ch.toLower()) + 1;
                if (kind == 0 || c > 7) {
                    error = QStringLiteral("bad row in the position: %1").arg(rows[r]);
                    return false;
                }
                p.At(c++, r) = static_cast<std::int16_t>(PieceOf(ch.isUpper() ? ChessWhite : ChessBlack, kind));
            }
            if (c > 8) {
                error = QStringLiteral("bad row in the position: %1").arg(rows[r]);
                return false;
            }
        }
        if (c != 8) {
            error = QStringLiteral("bad row in the position: %1").arg(rows[r]);
            return false;
        }
    }
    if (fields[1] == QLatin1String("w"))
        p.SideToMove = ChessWhite;
    else if (fields[1] == QLatin1String("b"))
        p.SideToMove = ChessBlack;
    else {
        error = QStringLiteral("the side to move is w or b: %1").arg(fields[1]);
        return false;
    }
    const QString castling = fields.size() > 2 ? fields[2] : QStringLiteral("-");
    if (castling != QLatin1String("-")) {
        for (QChar ch : castling)
            if (!QStringLiteral("KQkq").contains(ch)) {
                error = QStringLiteral("bad castling rights: %1").arg(castling);
                return false;
            }
    }
    p.WhiteRook7Moved = castling.contains(QLatin1Char('K')) ? 0 : kSet;
    p.WhiteRook0Moved = castling.contains(QLatin1Char('Q')) ? 0 : kSet;
    p.BlackRook7Moved = castling.contains(QLatin1Char('k')) ? 0 : kSet;
    p.BlackRook0Moved = castling.contains(QLatin1Char('q')) ? 0 : kSet;
    p.EnPassantColumn = -2;
    const QString passant = fields.size() > 3 ? fields[3] : QStringLiteral("-");
    if (passant != QLatin1String("-")) {
        if (passant.size() != 2 || passant[0] < QLatin1Char('a') || passant[0] > QLatin1Char('h')
            || passant[1] != (p.SideToMove == ChessWhite ? QLatin1Char('6') : QLatin1Char('3'))) {
            error = QStringLiteral("bad en-passant square: %1").arg(passant);
            return false;
        }
        p.EnPassantColumn = passant[0].unicode() - 'a';
    }
    if (fields.size() > 4) {
        bool ok = false;
        const int clock = fields[4].toInt(&ok);
        if (!ok || clock < 0) {
            error = QStringLiteral("bad halfmove clock: %1").arg(fields[4]);
            return false;
        }
        SetChessQuietPlies(p, clock);
    }
    if (fields.size() > 5) {
        bool ok = false;
        const int number = fields[5].toInt(&ok);
        if (!ok || number < 1) {
            error = QStringLiteral("bad move number: %1").arg(fields[5]);
            return false;
        }
    }
    pos = p;
    return true;
}

bool SameChessPosition(const GamePosition &a, const GamePosition &b)
{
    if (a.SideToMove != b.SideToMove || a.EnPassantColumn != b.EnPassantColumn || a.WhiteKingMoved != b.WhiteKingMoved
        || a.WhiteRook7Moved != b.WhiteRook7Moved || a.WhiteRook0Moved != b.WhiteRook0Moved
        || a.BlackKingMoved != b.BlackKingMoved || a.BlackRook7Moved != b.BlackRook7Moved
        || a.BlackRook0Moved != b.BlackRook0Moved)
        return false;
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 7; ++c)
            if (a.At(c, r) != b.At(c, r))
                return false;
    return true;
}

int ChessRepetitions(const GameHistory &history, const GamePosition &pos)
{
    int count = 0;
    for (const GamePosition &earlier : history)
        count += SameChessPosition(earlier, pos) ? 1 : 0;
    return count;
}

QString ChessMoveMessage(const GamePosition &pos, bool suicide)
{
    if (suicide || !KingAttacked(pos, pos.SideToMove))
        return QString();
    return CountChessMoves(pos, pos.SideToMove, false) > 0 ? QStringLiteral("Check.") : QString();
}

int ChessMoveCount(const GamePosition &pos, int side, bool suicide) { return CountChessMoves(pos, side, suicide); }

const GameRules *ChessRules()
{
    static const ChessRulesImpl rules(false);
    return &rules;
}

const GameRules *SuicideChessRules()
{
    static const ChessRulesImpl rules(true);
    return &rules;
}

#pragma once
// Chess (101) and Suicide Chess (106) on 8 x 8: White 3 moves first, towards
// row 0; Black 10. Cell (c, r) at r * 25 + c, row 0 at the top (Black's back
// row). A move is "fromColumn fromRow toColumn toRow promotion"; promotion 0
// means none, or the automatic queen of Chess.
#include "boardgames/modSmart.h"

constexpr int ChessGame = 101;
constexpr int SuicideChessGame = 106;
constexpr int ChessWhite = 3;
constexpr int ChessBlack = 10;
constexpr int WhitePawn = 11, WhiteKnight = 12, WhiteBishop = 13, WhiteRook = 14, WhiteQueen = 15, WhiteKing = 16;
constexpr int BlackPawn = 21, BlackKnight = 22, BlackBishop = 23, BlackRook = 24, BlackQueen = 25, BlackKing = 26;
// Plies in a row without a capture or a pawn move that draw either game.
constexpr int ChessQuietLimit = 100;

// 3 for a White piece, 10 for a Black one, -1 off the board, 0 otherwise.
inline int PieceSide(int piece)
{
    if (piece >= WhitePawn && piece <= WhiteKing)
        return ChessWhite;
    if (piece >= BlackPawn && piece <= BlackKing)
        return ChessBlack;
    return piece == -1 ? -1 : 0;
}
// Material with sign: positive for White, negative for Black.
inline int PieceValue(int piece, bool suicide)
{
    constexpr int values[7] = {0, 1, 3, 3, 5, 9, 100};
    const int side = PieceSide(piece);
    if (side != ChessWhite && side != ChessBlack)
        return 0;
    const int kind = piece % 10;
    const int value = kind == 6 && suicide ? 4 : values[kind];
    return side == ChessWhite ? value : -value;
}
int CentreWeight(int piece);
int CentreTable(int row, int column);

// Every move of the side's pieces without regard to its own king, squares by
// column then row. Suicide Chess offers the four promotions of a pawn.
void PseudoMoves(const GamePosition &pos, int side, bool suicide, MoveList &list);
// How many moves the game's GenerateMoves lists for the side, counted
// without listing them (the evaluation's mobility term).
int ChessMoveCount(const GamePosition &pos, int side, bool suicide);
// Suicide Chess: true when the side can capture, so that every move it may
// make is a capture (en passant does not compel).
bool SuicideCaptureDue(const GamePosition &pos, int side);
// True when a piece of the side's opponent attacks (column, row).
bool SquareAttacked(const GamePosition &pos, int column, int row, int side);
// True when the side's king is attacked (false when it has none).
bool KingAttacked(const GamePosition &pos, int side);
// Plays a move on the board and updates the castling flags, the en-passant
// column and the quiet-ply count; the side to move is left alone.
void PlayChessMove(GamePosition &pos, const Move &move, bool suicide);
// The winner of a checkmate in the position, or 0.
int ChessGameOver(const GamePosition &pos);
// The side without pieces (which wins Suicide Chess), or 0.
int SuicideGameOver(const GamePosition &pos);

// The start position (White to move).
void NewChessGame(GamePosition &pos);
// Plies since the last capture or pawn move, kept outside the board.
int ChessQuietPlies(const GamePosition &pos);
void SetChessQuietPlies(GamePosition &pos, int plies);

// Reads a position in Forsyth-Edwards notation (the move counters may be
// left off). A castling letter that is missing sets that rook's flag. On a
// fault returns false and describes it in `error`.
bool ReadChessFen(const QString &text, GamePosition &pos, QString &error);

// True when two positions are the same for the repetition rule: the
// squares, the side to move, the castling flags and the en-passant column
// (the quiet-ply count does not matter).
bool SameChessPosition(const GamePosition &a, const GamePosition &b);
// How many positions of the game so far are the same as `pos` (`pos`
// itself counts when it is the last of `history`).
int ChessRepetitions(const GameHistory &history, const GamePosition &pos);

// "Check." when the side to move is in check and can move; empty otherwise.
QString ChessMoveMessage(const GamePosition &pos, bool suicide);

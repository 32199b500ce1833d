#pragma once
// Quatro: sixteen pieces of four attributes placed on a 4 x 4 board, Red's
// supply on the left, Blue's on the right.
#include "boardgames/boardwindow_ui.h"

class frmQuatro : public BoardGameWindow
{
    Q_OBJECT
public:
    frmQuatro();
    void HighlightConsider(const QString &move) override;
    // Hit tests in the board picture: a supply piece (-1 for none) and a board cell.
    static int SupplyPieceAtPoint(double x, double y);
    static bool CellAtPoint(double x, double y, int &column, int &row);
    // Top-left corner of a piece's place in the supply and of a cell.
    static QPointF SupplyCorner(int piece);
    static QPointF CellCorner(int column, int row);
    int SelectedPiece() const { return selected_; }
    int FramedPiece() const { return framed_; }
    int MarkedCell() const { return markColumn_ < 0 ? -1 : markColumn_ * 4 + markRow_; }
    // Times the winning line was hidden while it blinked.
    int LineBlinks() const { return lineBlinks_; }

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    void ShowGameEnd() override;

private:
    void DrawPiece(int piece, QPointF corner);
    void SetFrame(int piece);
    void SetMarker(int column, int row);
    int selected_ = -1;  // the human's chosen piece
    int framed_ = -1;    // the supply frame (shpHighlight)
    int markColumn_ = -1, markRow_ = -1; // the board marker (shpBoard)
    int hiddenLine_ = -1; // a line whose pieces are hidden while it blinks
    int lineBlinks_ = 0;
};

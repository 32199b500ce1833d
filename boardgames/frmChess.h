#pragma once
// Chess (101) and Suicide Chess (106) on 8 x 8, White against Black, with
// Restart and Close. A human picks a piece that can move (it is framed and
// its targets dotted) and clicks a target; a computer's move blinks on its
// from square and then on its to square.
#include "boardgames/boardwindow_ui.h"

#include <QPushButton>
#include <vector>

class frmChess : public BoardGameWindow
{
    Q_OBJECT
public:
    frmChess();
    // Plays game 101 (Chess) or 106 (Suicide Chess, which names the window)
    // between the kinds of White and Black; returns when the window closes.
    void SetUpForm(int game, int whiteKind, int blackKind);
    using BoardGameWindow::SetUpForm;
    // The games that follow start from this position, White to move (a FEN
    // as the chess rules read it; empty for the usual start).
    void SetStartPosition(const QString &fen) { startFen_ = fen; }
    void HighlightConsider(const QString &move) override;

    static bool SquareAtPoint(double x, double y, int &column, int &row);
    static QPointF SquareCentre(int column, int row);
    // Dark and light squares: light where column + row is even.
    static std::uint32_t SquareColor(int column, int row);
    // The picked piece's square (column * 8 + row), or -1.
    int Selected() const { return selected_; }
    // The squares (column * 8 + row) dotted as the picked piece's targets.
    std::vector<int> Targets() const;
    // The squares of the pieces that can move this human turn.
    const std::vector<int> &MovableSquares() const { return movable_; }
    // The squares under shpHighlight(0) and (1), or -1.
    int Highlighted(int index) const { return highlight_[index]; }
    // The square shown blinking now, or -1.
    int BlinkingSquare() const { return blink_; }
    QPushButton *CloseButton() const { return btnClose; }
    // The message line under the board ("You must capture.").
    QString MessageLine() const { return lblMessage->text(); }

protected:
    void NewPosition() override;
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    bool PrepareHumanTurn(int side) override;

private:
    void ClickSquare(int column, int row);
    bool IsMovable(int square) const;

    QPushButton *btnClose = nullptr;
    QLabel *lblMessage = nullptr;
    bool mustCapture_ = false; // Suicide Chess: the human's moves are all captures
    QString startFen_;
    int highlight_[2] = {-1, -1}; // shpHighlight(0) on the from square, (1) on the to square
    int blink_ = -1;
    int selected_ = -1;
    std::vector<int> movable_;
    std::vector<QString> legal_; // the human turn's legal moves
};

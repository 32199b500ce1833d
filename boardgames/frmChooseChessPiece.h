#pragma once
// The choice of the piece a promoted pawn becomes in Suicide Chess: the
// queen, rook, bishop and knight of the side's colour; the pointer frames
// the piece under it and a click takes it. Closing without a click takes
// the queen.
#include "platform/activitywindow_ui.h"
#include "platform/canvas_ui.h"

#include <QLabel>

class frmChooseChessPiece : public ActivityWindow
{
    Q_OBJECT
public:
    frmChooseChessPiece();
    // Shows the choice for side 3 (White) or 10 (Black) modally and returns
    // the piece's code: 15, 14, 13, 12 or 25, 24, 23, 22.
    int ChosenReplacementPiece(int side);

    // The piece offered at a point of the picture (twips), or 0.
    int PieceAt(double x, double y) const;
    // The middle of the offered piece in place 0..3 (queen .. knight).
    QPointF PlaceCentre(int place) const;
    // The piece framed now, or 0.
    int FramedPiece() const { return framed_; }
    Canvas *Pieces() const { return picPieces; }
    QLabel *Prompt() const { return lblPrompt; }

signals:
    // Just before the choice is shown (tests answer it from here).
    void choosing();

private:
    void Redraw();

    QLabel *lblPrompt = nullptr;
    Canvas *picPieces = nullptr;
    int side_ = 3;
    int framed_ = 0;
    int chosen_ = 0;
};

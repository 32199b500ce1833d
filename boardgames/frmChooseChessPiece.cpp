/*
 * Shows four piece places in a row, queen to knight, and maps pointer positions to piece codes
 * using the same place geometry that Redraw uses. Moving the pointer frames the piece under it,
 * redrawing only when the framed piece changes. A click on a piece records it and closes the
 * window. ChosenReplacementPiece resets this state, shows the window modally and then returns the
 * clicked piece, or the queen.
 */
#include "boardgames/frmChooseChessPiece.h"

#include "boardgames/chess.h"
#include "platform/chesspieces_ui.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <cmath>

namespace {
// Four 720-twip places with three 240-twip gaps make a 3600-twip-wide picture.
constexpr double kPlace = 720, kGap = 240, kLeft = 240, kPicTop = 780;
constexpr std::uint32_t kChooseChessPieceFrame = 0x0000FF, kChooseChessPieceBack = 0xC0C0C0;
// Queen, rook, bishop, knight.
constexpr int kKinds[4] = {5, 4, 3, 2};
} // namespace

frmChooseChessPiece::frmChooseChessPiece()
{
    setWindowTitle(QStringLiteral("Choose Chess Piece for Promoted Pawn"));
    SetBackColor(kChooseChessPieceBack);
    const double width = 4 * kPlace + 3 * kGap;
    // The width never drops below 5700: here 2·240 + 3600 = 4080, so 5700 is used and the picture
    // is centred at (5700 − 3600) / 2 = 1050.
    SetClientSizeTwips(std::max(2 * kLeft + width, 5700.0), kPicTop + kPlace + 300);
    lblPrompt = new QLabel(QStringLiteral("Choose the piece you want to replace your pawn:"), this);
    lblPrompt->setFont(VbFont("Verdana", 10));
    lblPrompt->setGeometry(PxRect(kLeft, 240, 5700 - 2 * kLeft, 360));
    picPieces = new Canvas(this);
    picPieces->SetBackColor(kChooseChessPieceBack);
    picPieces->setGeometry(PxRect((std::max(2 * kLeft + width, 5700.0) - width) / 2, kPicTop, width, kPlace));
    picPieces->setMouseTracking(true);
    picPieces->onMouseMove = [this](int, double x, double y) {
        const int piece = PieceAt(x, y);
        if (piece != framed_) {
            framed_ = piece;
            Redraw();
        }
    };
    picPieces->onMouseDown = [this](int, double x, double y) {
        const int piece = PieceAt(x, y);
        // A click in a gap or outside the places does nothing, and the window stays open.
        if (piece == 0)
            return;
        chosen_ = piece;
        close();
    };
}

QPointF frmChooseChessPiece::PlaceCentre(int place) const
{
    return QPointF(place * (kPlace + kGap) + kPlace / 2, kPlace / 2);
}

int frmChooseChessPiece::PieceAt(double x, double y) const
{
    if (y < 0 || y >= kPlace || x < 0)
        return 0;
    // For x = 1000, place 1 (960..1680) at offset 40 gives the rook. For x = 800, place 0 at
    // offset 800 ≥ 720 falls in the gap and gives 0.
    const int place = static_cast<int>(std::floor(x / (kPlace + kGap)));
    if (place > 3 || x - place * (kPlace + kGap) >= kPlace)
        return 0;
    // The code is 10 for White or 20 for Black, plus the kind; the White queen is 15.
    return (side_ == ChessBlack ? 20 : 10) + kKinds[place];
}

void frmChooseChessPiece::Redraw()
{
    picPieces->Cls();
    for (int place = 0; place < 4; ++place) {
        const double left = place * (kPlace + kGap);
        const int piece = (side_ == ChessBlack ? 20 : 10) + kKinds[place];
        picPieces->FillBox(left, 0, left + kPlace, kPlace, 0xA0A0A0);
        picPieces->Draw([&](QPainter &p) { DrawChessPiece(p, QRectF(left, 0, kPlace, kPlace), piece); });
        if (piece == framed_)
            picPieces->Box(left + 15, 15, left + kPlace - 15, kPlace - 15, kChooseChessPieceFrame, 3);
    }
    picPieces->update();
}

int frmChooseChessPiece::ChosenReplacementPiece(int side)
{
    // Any side other than Black is treated as White.
    side_ = side == ChessBlack ? ChessBlack : ChessWhite;
    // Clear the frame and the choice so nothing from an earlier call carries over.
    framed_ = 0;
    chosen_ = 0;
    Redraw();
    CentreOnScreen();
    emit choosing();
    ShowModal();
    // Closed without a click: the queen, so the pawn never vanishes.
    return chosen_ != 0 ? chosen_ : (side_ == ChessBlack ? BlackQueen : WhiteQueen);
}

#pragma once
// The N-Puzzle: slide the tiles back into order, with numbers or with the
// pieces of a picture; a solved picture appears whole, tile by tile.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "puzzles/npuzzle.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

// The board: N × N tile boxes with their numbers or picture pieces and
// edge lines; a click names the place it fell on.
class NPuzzleBoardView : public QWidget
{
    Q_OBJECT
public:
    explicit NPuzzleBoardView(QWidget *parent);
    void SetState(const NPuzzleBoard *board, const QImage *picture, bool pictures, int revealed, bool whole);

signals:
    void placeClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    const NPuzzleBoard *board_ = nullptr;
    const QImage *picture_ = nullptr;
    bool pictures_ = false;
    int revealed_ = 0; // tiles whose edge lines are gone
    bool whole_ = false; // the missing piece stands in the corner
};

class frmNPuzzle : public ActivityWindow
{
    Q_OBJECT
public:
    frmNPuzzle();

    // From the menu: 3 × 3 with numbers, scrambled.
    void SetUpForm();
    // A click on the tile at a place (the board calls it).
    void PlaceClicked(int x, int y);

    // For tests.
    const NPuzzleBoard &Board() const { return board_; }
    NPuzzleBoard &BoardForTests() { return board_; }
    QRadioButton &SizeOption(int n) { return *optSize_[n - NPuzzleMin]; }
    QRadioButton &NumbersOption() { return *optNumbers_; }
    QRadioButton &PictureOption() { return *optPicture_; }
    QPushButton &ScrambleButton() { return *btnScramble_; }
    QPushButton &SelectButton() { return *btnSelect_; }
    QPushButton &CloseButton() { return *btnClose_; }
    QLabel &MissingLabel() { return *lblMissing_; }
    QLabel &MissingPiece() { return *imgMissing_; }
    NPuzzleBoardView &BoardView() { return *board_view_; }
    const QImage &Picture() const { return picture_; }
    bool Revealing() const { return tmrReveal_.isActive(); }
    int Revealed() const { return revealed_; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void SetSize(int n);
    void Scramble();
    void LoadPieces();
    void SelectPicture();
    void Redraw();
    void OnRevealTick();

    NPuzzleBoardView *board_view_;
    std::array<QRadioButton *, 8> optSize_{};
    QRadioButton *optNumbers_, *optPicture_;
    QPushButton *btnScramble_, *btnSelect_, *btnClose_;
    QLabel *lblMissing_, *imgMissing_;
    StepTimer tmrReveal_;
    NPuzzleBoard board_;
    QImage picture_; // stretched to the board; null for none
    int revealed_ = 0;
    bool whole_ = false;
};

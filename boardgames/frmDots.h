#pragma once
// Dots: the board size is chosen in a frame inside the window, then Red and
// Blue draw lines between neighbouring dots; a completed box is filled with
// its side's colour and its side draws again.
#include "boardgames/boardwindow_ui.h"
#include "boardgames/dots.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <map>
#include <vector>

class frmDots : public BoardGameWindow
{
    Q_OBJECT
public:
    frmDots();
    // Stores the kinds and shows the size frame; OK starts the game on the
    // chosen board, Cancel closes the window. Returns when it has closed.
    void SelectBoardSize(int redKind, int blueKind);
    void HighlightConsider(const QString &move) override;

    // Where dot (column, row) lies on the board picture.
    static QPointF DotPoint(int column, int row);
    static constexpr double DotSpacing = 480;
    static constexpr double ClickReach = 160;

    // The controls of the size frame.
    QGroupBox *SizeFrame() const { return fraSize; }
    QRadioButton *SizeOption(int index) const { return optSize[index]; }
    QRadioButton *CustomOption() const { return optCustom; }
    QLineEdit *WideBox() const { return txtWide; }
    QLineEdit *TallBox() const { return txtTall; }
    QPushButton *OKButton() const { return btnOK; }
    QPushButton *CancelButton() const { return btnCancel; }
    QPushButton *HelpButton() const { return btnHelp; }
    QLabel *RedScoreLabel() const { return lblRedScore; }
    QLabel *BlueScoreLabel() const { return lblBlueScore; }
    int BoardWidth() const { return width_; }
    int BoardHeight() const { return height_; }

    // What the board shows: the side whose colour a line or box has (0 for none).
    int LineOwner(const DotsLine &line) const;
    int BoxOwner(int column, int row) const;
    // The thin previews: the hovered line and the lines of a considered move.
    std::vector<DotsLine> PreviewLines() const;
    // The line blinking now and whether it shows (for a computer's move).
    bool BlinkingLine(DotsLine &line, bool &shown) const;

protected:
    void NewPosition() override;
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    bool IsLegalHumanMove(const Move &move) const override;
    bool HumanTurnGoesOn() const override { return humanGoesOn_; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowSizeFrame();
    void ApplyChosenSize();
    void LayOutBoard();
    void SetHover(const DotsLine *line);
    // Draws a line for the side on `shown` (the board so far), fills the
    // boxes it completes and updates the scores.
    void ShowLineDrawn(GamePosition &shown, const DotsLine &line, int side);
    void UpdateScores(const GamePosition &shown);

    QGroupBox *fraSize = nullptr;
    QRadioButton *optSize[5] = {};
    QRadioButton *optCustom = nullptr;
    QLineEdit *txtWide = nullptr;
    QLineEdit *txtTall = nullptr;
    QLabel *lblBy = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;
    QLabel *lblRedScore = nullptr;
    QLabel *lblBlueScore = nullptr;

    int width_ = DotsDefaultSize, height_ = DotsDefaultSize;
    std::map<int, int> lineOwner_; // line word -> side
    std::map<int, int> boxOwner_;  // column * 16 + row -> side
    bool hasHover_ = false;
    DotsLine hover_;
    int hoverSide_ = 0;
    std::vector<DotsLine> considered_;
    int consideredSide_ = 0;
    bool blinking_ = false, blinkShown_ = false;
    DotsLine blinkLine_;
    int blinkSide_ = 0;
    bool humanGoesOn_ = false;
};

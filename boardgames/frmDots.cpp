/*
 * Runs a Dots game on a board picture whose size the player first picks in a frame inside the
 * window. SelectBoardSize stores the player kinds and shows that frame modally. OK builds the
 * position from the preset or typed size, resets the shown state and lays out the board before
 * starting the start timer. While the window waits for a human, moving the pointer previews the
 * line near it, and a click turns that line into a one-line move for TryHumanMove. ShowAndPlayMove
 * draws each line on a copy of the position, recording owners in lineOwner_ and boxOwner_, which
 * RedrawBoard paints from; it then applies the move to CurrentPosition.
 */
#include "boardgames/frmDots.h"

#include "common/frmHelp.h"
#include "platform/fonts_ui.h"

#include <QEvent>
#include <algorithm>

namespace {
// Both the picture's border and the offset taken off mouse coordinates, so DotsLineNearPoint gets
// positions relative to dot (0, 0).
constexpr double kMargin = 240;       // from the picture's edge to the outer dots
constexpr double kDotsBoardLeft = 240, kDotsBoardTop = 1440;
// Also the least client width of the board layout, so the window never gets narrower than while
// the size frame shows.
constexpr double kNarrowWidth = 3690; // the window while the size frame shows
constexpr double kFrameClientHeight = 3480;
constexpr double kDotRadius = 45;
constexpr double kBoxInset = 60;
constexpr std::uint32_t kRed = 0x0000FF, kRedLight = 0xC0C0FF, kBlue = 0xFF0000, kBlueLight = 0xFFC0C0;
constexpr std::uint32_t kBlack = 0x000000, kDotsWhite = 0xFFFFFF;

std::uint32_t DotsSideColor(int side) { return side == DotsBlue ? kBlue : kRed; }
std::uint32_t DotsLightColor(int side) { return side == DotsBlue ? kBlueLight : kRedLight; }
// Packs a box into one map key, decoded in RedrawBoard by /16 and %16; box (2, 3) gives 35, and
// 35/16 = 2, 35%16 = 3. The decoding holds only for rows 0 to 15.
int BoxKey(int column, int row) { return column * 16 + row; }

// A line starts at dot (column, row) and runs one dot right or down, so a rightward line at (1, 2)
// ends at dot (2, 2).
QPointF LineEnd(const DotsLine &line)
{
    return frmDots::DotPoint(line.column + (line.direction == DotsRight ? 1 : 0),
                             line.row + (line.direction == DotsDown ? 1 : 0));
}
} // namespace

// Builds the score labels and the size frame hidden, hooks the mouse, then lays out the board at
// the default size.
frmDots::frmDots() : BoardGameWindow(DotsGame, "Dots")
{
    SetHelpTopic("Dots");
    picBoard->SetBackColor(kDotsWhite);
    PlaceRestart(kDotsBoardLeft, kDotsBoardTop);
    lblRedScore = new QLabel(this);
    lblBlueScore = new QLabel(this);
    for (QLabel *score : {lblRedScore, lblBlueScore}) {
        score->setFont(VbFont("Verdana", 10, true));
        QPalette pal = score->palette();
        pal.setColor(QPalette::WindowText, VbColor(score == lblRedScore ? kRed : kBlue));
        score->setPalette(pal);
    }

    fraSize = new QGroupBox("Please select a board size:", this);
    fraSize->setGeometry(PxRect(120, 120, 3450, 2640));
    // The five options take their captions from DotsPresets in the same index order
    // ApplyChosenSize reads sizes from, stacked 300 twips apart.
    for (int i = 0; i < 5; ++i) {
        optSize[i] = new QRadioButton(DotsPresets()[i].caption, fraSize);
        optSize[i]->setGeometry(PxRect(120, 300 + i * 300, 3200, 285));
    }
    optCustom = new QRadioButton("Custom", fraSize);
    optCustom->setGeometry(PxRect(120, 1800, 3200, 285));
    txtWide = new QLineEdit(fraSize);
    txtWide->setGeometry(PxRect(480, 2160, 780, 330));
    lblBy = new QLabel("x", fraSize);
    lblBy->setAlignment(Qt::AlignCenter);
    lblBy->setGeometry(PxRect(1380, 2175, 180, 300));
    txtTall = new QLineEdit(fraSize);
    txtTall->setGeometry(PxRect(1680, 2160, 780, 330));
    // Lets eventFilter check Custom when either size box takes the focus.
    txtWide->installEventFilter(this);
    txtTall->installEventFilter(this);
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(PxRect(225, 2880, 1000, 420));
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(PxRect(1345, 2880, 1000, 420));
    btnHelp = new QPushButton("Help", this);
    btnHelp->setGeometry(PxRect(2465, 2880, 1000, 420));
    connect(btnOK, &QPushButton::clicked, this, [this] { ApplyChosenSize(); });
    // Closing the window ends the modal wait in SelectBoardSize.
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp("Dots"); });
    fraSize->hide();
    for (QPushButton *b : {btnOK, btnCancel, btnHelp})
        b->hide();

    // Only while waiting_ for a human; with no line within ClickReach, the hover is cleared.
    picBoard->onMouseMove = [this](int, double x, double y) {
        if (!waiting_)
            return;
        DotsLine line;
        if (DotsLineNearPoint(CurrentPosition, x - kMargin, y - kMargin, DotSpacing, ClickReach, line))
            SetHover(&line);
        else
            SetHover(nullptr);
    };
    // The click ignores the hover state and finds its own line; the hover is cleared only when
    // TryHumanMove accepts the move.
    picBoard->onMouseDown = [this](int, double x, double y) {
        DotsLine line;
        if (!waiting_ || !DotsLineNearPoint(CurrentPosition, x - kMargin, y - kMargin, DotSpacing, ClickReach, line))
            return;
        if (TryHumanMove(DotsMoveText(MakeDotsMove(turnSide_, {line}))))
            SetHover(nullptr);
    };
    // Lets eventFilter clear the hover when the pointer leaves the picture.
    picBoard->installEventFilter(this);
    LayOutBoard();
}

// With DotSpacing 480, dot (2, 1) lies at (240 + 960, 240 + 480) = (1200, 720).
QPointF frmDots::DotPoint(int column, int row) { return QPointF(kMargin + column * DotSpacing, kMargin + row * DotSpacing); }

void frmDots::SelectBoardSize(int redKind, int blueKind)
{
    kinds_[0] = redKind;
    kinds_[1] = blueKind;
    sides_[0] = Rules().FirstSide();
    sides_[1] = Rules().SecondSide();
    CurrentGame = game_;
    gameOver_ = false;
    // Keeps the mouse handlers idle while the size frame shows.
    waiting_ = false;
    for (int i = 0; i < 2; ++i)
        lblKind[i]->setText(KindName(kinds_[i]));
    ShowSizeFrame();
    CentreOnScreen();
    ShowModal();
    // Once the modal window has returned, stops the timer that ApplyChosenSize may have started.
    tmrStart.stop();
}

void frmDots::ShowSizeFrame()
{
    // Hides the board and its labels, including the turn shape, then shrinks the window to the
    // frame's size.
    for (QWidget *w : std::initializer_list<QWidget *>{picBoard, lblCaption[0], lblCaption[1], lblKind[0], lblKind[1],
                                                      shpTurn, btnRestart, lblRedScore, lblBlueScore})
        w->hide();
    SetClientSizeTwips(kNarrowWidth, kFrameClientHeight);
    // The first preset is checked afresh each time the frame opens.
    optSize[0]->setChecked(true);
    fraSize->show();
    for (QPushButton *b : {btnOK, btnCancel, btnHelp})
        b->show();
    btnOK->setDefault(true);
}

// When neither Custom nor a preset is checked, width_ and height_ keep their earlier values.
void frmDots::ApplyChosenSize()
{
    if (optCustom->isChecked()) {
        width_ = DotsTypedWidth(txtWide->text());
        height_ = DotsTypedHeight(txtTall->text());
    } else {
        for (int i = 0; i < 5; ++i)
            if (optSize[i]->isChecked()) {
                width_ = DotsPresets()[i].width;
                height_ = DotsPresets()[i].height;
            }
    }
    CurrentGame = game_;
    // NewPosition must come before ResetBoardState, whose UpdateScores reads CurrentPosition.
    NewPosition();
    ResetBoardState();
    RedrawBoard();
    tmrStart.start();
}

// The board in place of the size frame, at the size of the board.
void frmDots::LayOutBoard()
{
    // Drops OK as default button so Enter no longer triggers it once the frame is gone.
    btnOK->setDefault(false);
    fraSize->hide();
    for (QPushButton *b : {btnOK, btnCancel, btnHelp})
        b->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{picBoard, lblCaption[0], lblCaption[1], lblKind[0], lblKind[1],
                                                      lblRedScore, lblBlueScore})
        w->show();
    // A board 5 dots wide is 4 × 480 + 480 = 2400 twips, and the client width is max(3690, 2400 +
    // 480) = 3690.
    const double boardWidth = (width_ - 1) * DotSpacing + 2 * kMargin;
    const double boardHeight = (height_ - 1) * DotSpacing + 2 * kMargin;
    // The height grows by one spacing per row of dots beyond the first, on top of 3300 twips for
    // the labels, the margins and the Restart button.
    SetClientSizeTwips(std::max(kNarrowWidth, boardWidth + 2 * kDotsBoardLeft), (height_ - 1) * DotSpacing + 3300);
    PlaceSideLabels(0, 120, 120, 700);
    PlaceSideLabels(1, 120, 540, 700);
    lblRedScore->setGeometry(PxRect(420, 990, 1400, 330));
    lblBlueScore->setGeometry(PxRect(1920, 990, 1400, 330));
    picBoard->setGeometry(PxRect(kDotsBoardLeft, kDotsBoardTop, boardWidth, boardHeight));
    // Restart sits 240 twips below the board, so it moves with the chosen height.
    btnRestart->setGeometry(PxRect(kDotsBoardLeft, kDotsBoardTop + boardHeight + 240, 1215, 420));
}

void frmDots::NewPosition() { Rules().NewGameOfSize(CurrentPosition, width_, height_); }

// Forgets every drawn line, box, preview and blink, then relays the board and shows the scores of
// CurrentPosition.
void frmDots::ResetBoardState()
{
    lineOwner_.clear();
    boxOwner_.clear();
    hasHover_ = false;
    considered_.clear();
    blinking_ = false;
    humanGoesOn_ = false;
    LayOutBoard();
    UpdateScores(CurrentPosition);
}

void frmDots::UpdateScores(const GamePosition &shown)
{
    lblRedScore->setText(QString("Red: %1").arg(shown.RedBoxes));
    lblBlueScore->setText(QString("Blue: %1").arg(shown.BlueBoxes));
}

// Undrawn lines are absent from the map and report side 0.
int frmDots::LineOwner(const DotsLine &line) const
{
    const auto it = lineOwner_.find(DotsLineWord(line));
    return it == lineOwner_.end() ? 0 : it->second;
}

int frmDots::BoxOwner(int column, int row) const
{
    const auto it = boxOwner_.find(BoxKey(column, row));
    return it == boxOwner_.end() ? 0 : it->second;
}

// Returns a copy, so the caller sees the considered lines followed by the hover line, if any.
std::vector<DotsLine> frmDots::PreviewLines() const
{
    std::vector<DotsLine> lines = considered_;
    if (hasHover_)
        lines.push_back(hover_);
    return lines;
}

bool frmDots::BlinkingLine(DotsLine &line, bool &shown) const
{
    line = blinkLine_;
    shown = blinkShown_;
    return blinking_;
}

void frmDots::SetHover(const DotsLine *line)
{
    // Skips the redraw when nothing changes: no hover before or after, or the same line for the
    // same side. A change of turn still redraws so the hover takes the new side's light colour.
    if ((line == nullptr && !hasHover_) || (line && hasHover_ && *line == hover_ && hoverSide_ == turnSide_))
        return;
    hasHover_ = line != nullptr;
    if (line)
        hover_ = *line;
    // Set even when clearing, so the next comparison uses the current side.
    hoverSide_ = turnSide_;
    RedrawBoard();
}

void frmDots::ClearConsidered()
{
    considered_.clear();
    RedrawBoard();
}

// The considered lines replace any earlier ones, and side word 1 of the move picks their light
// colour.
void frmDots::HighlightConsider(const QString &text)
{
    const Move move = DotsTextToMove(text);
    considered_ = DotsMoveLines(move);
    consideredSide_ = move.Word(1);
    RedrawBoard();
    PaintNow();
}

// Paints in layers: filled boxes, owned lines (width 4), thin light previews, the blinking line,
// and the dots last so they cover the line ends.
void frmDots::RedrawBoard()
{
    picBoard->Cls();
    for (const auto &[key, side] : boxOwner_) {
        const QPointF a = DotPoint(key / 16, key % 16), b = DotPoint(key / 16 + 1, key % 16 + 1);
        // Inside the lines, so the lines keep their own colours.
        picBoard->FillBox(a.x() + kBoxInset, a.y() + kBoxInset, b.x() - kBoxInset, b.y() - kBoxInset, DotsSideColor(side));
    }
    auto draw = [&](const DotsLine &line, std::uint32_t color, int width) {
        const QPointF a = DotPoint(line.column, line.row), b = LineEnd(line);
        picBoard->Line(a.x(), a.y(), b.x(), b.y(), color, width);
    };
    // Owned lines are rebuilt from their stored words.
    for (const auto &[word, side] : lineOwner_)
        draw(DotsLineOfWord(word), DotsSideColor(side), 4);
    for (const DotsLine &line : considered_)
        draw(line, DotsLightColor(consideredSide_), 2);
    if (hasHover_)
        draw(hover_, DotsLightColor(hoverSide_), 2);
    if (blinking_ && blinkShown_)
        draw(blinkLine_, DotsSideColor(blinkSide_), 4);
    for (int c = 0; c < width_; ++c)
        for (int r = 0; r < height_; ++r) {
            const QPointF p = DotPoint(c, r);
            picBoard->FillCircle(p.x(), p.y(), kDotRadius, kBlack, kBlack);
        }
}

// Boxes already in boxOwner_ keep their first owner, so only boxes this line completes take the
// side.
void frmDots::ShowLineDrawn(GamePosition &shown, const DotsLine &line, int side)
{
    lineOwner_[DotsLineWord(line)] = side;
    if (DrawDotsLine(shown, line, side) > 0)
        for (const auto &[c, r] : DotsBoxesBeside(shown, line))
            if (BoxComplete(shown, c, r) && !boxOwner_.count(BoxKey(c, r)))
                boxOwner_[BoxKey(c, r)] = side;
    // Scores come from `shown`, so they rise line by line while a move plays.
    UpdateScores(shown);
    RedrawBoard();
}

// A computer's lines blink three times each, one after the other; a human's
// line is drawn at once. Each completed box is filled as its line is drawn.
bool frmDots::ShowAndPlayMove(const Move &move, bool byComputer, int run)
{
    // Word 1 of the move is the mover.
    const int side = move.Word(1);
    // A copy, so lines and boxes appear one at a time while CurrentPosition stays unchanged until
    // the whole move has shown.
    GamePosition shown = CurrentPosition;
    hasHover_ = false;
    int completed = 0;
    for (const DotsLine &line : DotsMoveLines(move)) {
        // Off-board lines and lines already drawn, including a line repeated in the same move, are
        // skipped.
        if (!DotsLineOnBoard(shown, line) || DotsLineDrawn(shown, line))
            continue;
        if (byComputer) {
            blinking_ = true;
            blinkLine_ = line;
            blinkSide_ = side;
            // Three on-off cycles at 0.2 s each take 1.2 s per line. A false Pause returns at once
            // without applying the move.
            for (int k = 0; k < 3; ++k) {
                blinkShown_ = true;
                RedrawBoard();
                emit blinkShown();
                if (!Pause(0.2, run))
                    return false;
                blinkShown_ = false;
                RedrawBoard();
                if (!Pause(0.2, run))
                    return false;
            }
            blinking_ = false;
        }
        // Counted before ShowLineDrawn draws the line on `shown`.
        completed += DotsLineCompletes(shown, line);
        ShowLineDrawn(shown, line, side);
    }
    // The real position takes the move itself, not the copy drawn above.
    ApplyMove(CurrentPosition, move);
    // For example, a human line that closes a box while the game goes on sets this true, and the
    // base window lets the same human draw again.
    humanGoesOn_ = !byComputer && completed > 0 && DotsEndMessage(CurrentPosition).isEmpty();
    UpdateScores(CurrentPosition);
    RedrawBoard();
    return true;
}

// A human draws one undrawn line of the board at a time.
bool frmDots::IsLegalHumanMove(const Move &move) const
{
    // Exactly a side word and one line word, from the side to move.
    if (move.Count != 2 || move.Word(1) != turnSide_)
        return false;
    const DotsLine line = DotsLineOfWord(move.Word(2));
    return DotsLineOnBoard(CurrentPosition, line) && !DotsLineDrawn(CurrentPosition, line);
}

bool frmDots::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picBoard && event->type() == QEvent::Leave)
        SetHover(nullptr);
    // Typing a size implies Custom, so OK reads the typed boxes.
    if ((watched == txtWide || watched == txtTall) && event->type() == QEvent::FocusIn)
        optCustom->setChecked(true);
    return BoardGameWindow::eventFilter(watched, event);
}

/*
 * Runs Vud's block levels in two modes that share one window. PlayLevel loads a level, runs a 100
 * ms physics timer and handles keys inside a modal loop until a level outcome closes the window.
 * CreateCustomLevel opens an editor in which mouse clicks place or remove blocks, Done switches to
 * choosing Vud's starting square, and that click writes the level into `vud::NewLevelText`. The
 * board is kept in the `board_` image, and only the squares the game reports as changed are
 * redrawn there; paintEvent copies the image and draws Vud on top. The outcome is passed back
 * through `vud::LevelOutcome`, which is always set before the window closes.
 */
#include "action/frmViroBlocks.h"

#include "action/blocktutorial.h"
#include "action/frmVudTutorial.h"
#include "action/vudpictures_ui.h"
#include "common/dialogs.h"
#include "common/frmHelp.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Twips for one square, the top of the status line, and the top of the block-picture row used in
// the editor.
constexpr double SquareTwips = 360;
constexpr double StatusTop = 7920;
constexpr double PicturesTop = 7980;
QColor ViroBlocksBackground() { return QColor(255, 255, 255); }
} // namespace

frmViroBlocks::frmViroBlocks()
{
    setWindowTitle("Vud's Blocks");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(vud::Columns * SquareTwips, 8385);
    SetBackColor(vbWhite);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills its own rectangle before copying the board, so Qt does not need to clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board image holds one VudSquarePx-sized cell for every column and row.
    board_ = QImage(vud::Columns * VudSquarePx, vud::Rows * VudSquarePx, QImage::Format_RGB32);
    board_.fill(ViroBlocksBackground());

    auto label = [this](double left, double width, std::uint32_t colour) {
        auto *l = new QLabel(this);
        l->setGeometry(PxRect(left, StatusTop + 60, width, 360));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, VbColor(colour));
        l->setPalette(pal);
        return l;
    };
    lblLevel_ = label(120, 2160, vbRed);
    imgVud_ = new QLabel(this);
    imgVud_->setPixmap(QPixmap::fromImage(VudPicture()));
    imgVud_->setGeometry(PxRect(2400, StatusTop + 60, 360, 360));
    lblLives_ = label(2820, 720, vbBlack);
    lblMessage_ = label(3720, 7000, vbBlue);
    lblMessage_->setFont(VbFont("Verdana", 8.25, true));
    btnDone_ = new QPushButton("Done", this);
    btnDone_->setGeometry(PxRect(9840, PicturesTop - 15, 780, 330));
    btnDone_->hide();
    // Done does nothing outside editing or once Vud's square is already being chosen. After it is
    // pressed, the block pictures lose their selection frame and the next click on the board
    // places Vud.
    connect(btnDone_, &QPushButton::clicked, this, [this] {
        if (!editing_ || choosingVud_)
            return;
        choosingVud_ = true;
        btnDone_->hide();
        update();
        ShowMessage("Now click on the square that Vud should start in.");
    });

    tmrPhysics.setInterval(100);
    connect(&tmrPhysics, &StepTimer::timeout, this, &frmViroBlocks::OnPhysics);
    SetHelpTopic("ViroB");
}

// Gives a square's centre in pixels; for example, column 2, row 1 is at (2.5 × VudSquarePx, 1.5 ×
// VudSquarePx).
QPoint frmViroBlocks::SquareCentre(int column, int row)
{
    return {column * VudSquarePx + VudSquarePx / 2, row * VudSquarePx + VudSquarePx / 2};
}

// The block pictures sit 480 twips apart, starting 240 twips from the left, on the picture row.
QPoint frmViroBlocks::PictureCentre(int code)
{
    return {Px(240 + 480 * code) + VudSquarePx / 2, Px(PicturesTop) + VudSquarePx / 2};
}

// A fresh game with the program's random source replaces the old one before the text is loaded.
// Only the squares it reports as changed are redrawn.
void frmViroBlocks::LoadLevel(const QString &text)
{
    game_ = vud::Game(ProgramRandom());
    game_.LoadLevel(text);
    RedrawChanged();
}

// Each square is first painted with the background so an emptied square loses its old picture. A
// negative code draws no block, and in editing mode every square also gets a grey outline.
void frmViroBlocks::DrawSquare(int column, int row)
{
    QPainter p(&board_);
    const QRect r(column * VudSquarePx, row * VudSquarePx, VudSquarePx, VudSquarePx);
    p.fillRect(r, ViroBlocksBackground());
    const int code = game_.At(column, row);
    if (code >= 0)
        p.drawImage(r.topLeft(), VudBlockPicture(code));
    if (editing_) {
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// Each square returned by TakeChangedSquares is drawn into `board_`, and only that square's
// rectangle is invalidated.
void frmViroBlocks::RedrawChanged()
{
    for (const vud::Square &s : game_.TakeChangedSquares()) {
        DrawSquare(s.column, s.row);
        update(QRect(s.column * VudSquarePx, s.row * VudSquarePx, VudSquarePx, VudSquarePx));
    }
}

void frmViroBlocks::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), ViroBlocksBackground());
    p.drawImage(0, 0, board_);
    // Vud is drawn over the board only while playing, using the carrying picture when a block is
    // held.
    if (!editing_) {
        const QPoint at(game_.VudColumn() * VudSquarePx, game_.VudRow() * VudSquarePx);
        if (game_.Carrying())
            p.drawImage(at, VudCarryingPicture(game_.CarriedBlock()));
        else
            p.drawImage(at, VudPicture());
    }
    p.setPen(Qt::black);
    p.drawLine(0, Px(StatusTop), width(), Px(StatusTop));
    // In the editor, the block pictures are drawn under the status line, and the selected one is
    // framed until Done is pressed.
    if (editing_) {
        for (int code = 0; code < vud::BlockTypes; ++code)
            p.drawImage(Px(240 + 480 * code), Px(PicturesTop), VudBlockPicture(code));
        if (!choosingVud_) {
            p.setPen(QPen(Qt::blue, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(Px(240 + 480 * selected_) - 3, Px(PicturesTop) - 3, VudSquarePx + 5, VudSquarePx + 5));
        }
    }
}

// The Vud picture and the lives count stay hidden for the tutorial and testing sets.
void frmViroBlocks::ShowStatus(bool visible)
{
    lblLevel_->setVisible(visible);
    imgVud_->setVisible(visible && vud::LevelSet != vud::TutorialSet && vud::LevelSet != vud::TestingSet);
    lblLives_->setVisible(visible && vud::LevelSet != vud::TutorialSet && vud::LevelSet != vud::TestingSet);
    lblMessage_->setVisible(visible);
}

void frmViroBlocks::PlayLevel()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    editing_ = false;
    choosingVud_ = false;
    btnDone_->hide();
    // The testing set plays `vud::NewLevelText` directly. Custom levels are read from the data
    // folder and all other sets from the content folder.
    LoadLevel(vud::LevelSet == vud::TestingSet ? vud::NewLevelText : vud::ReadLevelText(vud::LevelSet == vud::CustomSet ? DataFolder() : ContentFolder(),
                                                                     vud::LevelSet, vud::LevelNumber));
    lblLevel_->setText(vud::LevelLabelText(vud::LevelSet, vud::LevelNumber));
    lblLives_->setText(QString("x %1").arg(vud::LivesLeft));
    lblMessage_->setText(game_.Message());
    ShowStatus(true);
    QApplication::restoreOverrideCursor();
    if (vud::LevelSet == vud::TutorialSet) {
        const vud::TutorialExplanation e = vud::ExplainTutorialLevel(vud::LevelNumber);
        TheWindow<frmVudTutorial>().SetUpTutorialScreen(e.block, e.header, e.text);
    }
    // The outcome is set to Playing before the timer starts, because OnPhysics and PressKey ignore
    // everything else. ShowModal returns only after the window closes, and the timer is stopped
    // then.
    vud::LevelOutcome = vud::Playing;
    CentreOnScreen();
    tmrPhysics.start();
    setFocus();
    ShowModal();
    tmrPhysics.stop();
}

void frmViroBlocks::CreateCustomLevel()
{
    // Instructions are offered only when `vud::NewLevelText` has at most two characters.
    if (vud::NewLevelText.size() <= 2 &&
        ShowMessage("Would you like instructions on creating a new level?", mbYesNo) == idYes)
        ShowHelp("BBCCL");
    tmrPhysics.stop();
    editing_ = true;
    choosingVud_ = false;
    selected_ = vud::Sand;
    // The editing session runs with the outcome Quit, so OnPhysics and PressKey stay inactive.
    vud::LevelOutcome = vud::Quit;
    LoadLevel(vud::NewLevelText);
    // Every square gets its outline.
    for (int c = 0; c < vud::Columns; ++c)
        for (int r = 0; r < vud::Rows; ++r)
            DrawSquare(c, r);
    ShowStatus(false);
    btnDone_->show();
    CentreOnScreen();
    update();
    ShowModal();
    // The editing flags and the Done button are reset however the editor closed, whether through
    // Vud's placement or the close button.
    editing_ = false;
    choosingVud_ = false;
    btnDone_->hide();
}

void frmViroBlocks::mousePressEvent(QMouseEvent *e)
{
    PressMouse(e->position().toPoint(), e->button());
}

void frmViroBlocks::PressMouse(QPoint at, Qt::MouseButton button)
{
    if (!editing_)
        return;
    // The x and y >= 0 test is needed because integer division truncates toward zero; for example,
    // x = -5 gives column 0 and would otherwise count as on the board.
    const int column = at.x() / VudSquarePx, row = at.y() / VudSquarePx;
    const bool onBoard = at.x() >= 0 && at.y() >= 0 && vud::Game::OnBoard(column, row);
    // While choosing, only a click on the board counts. Placing Vud saves the level text and
    // closes the editor.
    if (choosingVud_) {
        if (!onBoard)
            return;
        game_.PlaceVud(column, row);
        vud::NewLevelText = game_.LevelToText();
        editing_ = false;
        update();
        close();
        return;
    }
    if (onBoard) {
        // The left button places the selected block and any other button removes one. The
        // changed-square list is taken and discarded because this one square is redrawn directly.
        if (button == Qt::LeftButton)
            game_.Place(column, row, selected_);
        else
            game_.Remove(column, row);
        game_.TakeChangedSquares();
        DrawSquare(column, row);
        update(QRect(column * VudSquarePx, row * VudSquarePx, VudSquarePx, VudSquarePx));
        return;
    }
    // A click off the board selects the block picture it lands on, if any.
    for (int code = 0; code < vud::BlockTypes; ++code) {
        const QRect picture(Px(240 + 480 * code), Px(PicturesTop), VudSquarePx, VudSquarePx);
        if (picture.contains(at)) {
            selected_ = code;
            update();
            return;
        }
    }
}

void frmViroBlocks::OnPhysics()
{
    // Ticks only while a level is being played in a visible window.
    if (vud::LevelOutcome != vud::Playing || editing_ || !isVisible())
        return;
    const vud::Fate fate = game_.Tick();
    RedrawChanged();
    Settle(fate);
}

// After a move or a tick: a level that ended shows its message, stands
// still for the pause and closes.
void frmViroBlocks::Settle(const vud::Fate &fate)
{
    if (fate.outcome == vud::Playing)
        return;
    tmrPhysics.stop();
    lblMessage_->setText(fate.message);
    RedrawChanged();
    update();
    repaint();
    BusyWaitSeconds(fate.pauseSeconds);
    vud::LevelOutcome = fate.outcome;
    close();
}

// Runs `ask` with physics stopped and returns false at once if a question is already open. Physics
// restarts only if the window is still open and the level still Playing, and the return value
// tells the caller whether play goes on.
bool frmViroBlocks::Paused(const std::function<void()> &ask)
{
    if (inQuestion_)
        return false;
    inQuestion_ = true;
    tmrPhysics.stop();
    ask();
    inQuestion_ = false;
    const bool goesOn = isVisible() && vud::LevelOutcome == vud::Playing;
    if (goesOn) {
        tmrPhysics.start();
        activateWindow();
        setFocus();
    }
    return goesOn;
}

void frmViroBlocks::keyPressEvent(QKeyEvent *e)
{
    PressKey(e->key(), e->modifiers());
}

void frmViroBlocks::PressKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys are ignored in the editor, after the level has ended, and while a question is open.
    if (editing_ || vud::LevelOutcome != vud::Playing || inQuestion_)
        return;
    vud::Fate fate;
    switch (key) {
    case Qt::Key_Left: fate = game_.Press(vud::Key::Left); break;
    case Qt::Key_Right: fate = game_.Press(vud::Key::Right); break;
    case Qt::Key_Up: fate = game_.Press(vud::Key::Up); break;
    case Qt::Key_Down: fate = game_.Press(vud::Key::Down); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_0:
    case Qt::Key_Insert: fate = game_.Press(vud::Key::PickUpOrDrop); break;
    case Qt::Key_B: Paused([] { ShowHelp("ViroB"); }); return;
    case Qt::Key_R:
    case Qt::Key_Q: {
        const bool restart = key == Qt::Key_R;
        const QString question =
            !restart ? QStringLiteral("Are you sure you want to quit?")
            : (vud::LevelSet == vud::TutorialSet || vud::LevelSet == vud::TestingSet)
                ? QStringLiteral("Are you sure you want to restart this level?")
                : QStringLiteral("Are you sure you want to restart this level?  You will lose one life by doing so.");
        int answer = idNo;
        Paused([&] { answer = ShowMessage(question, mbYesNo); });
        // Only a level still being played is restarted or quit.
        if (answer == idYes && isVisible() && vud::LevelOutcome == vud::Playing) {
            tmrPhysics.stop();
            vud::LevelOutcome = restart ? vud::Restarted : vud::Quit;
            close();
        }
        return;
    }
    case Qt::Key_P:
        // Ctrl, Alt and Shift must all be held with P, and then the level counts as passed.
        if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) ==
            (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
            tmrPhysics.stop();
            vud::LevelOutcome = vud::Passed;
            close();
        }
        return;
    default: return;
    }
    RedrawChanged();
    // The repaint covers the 3-by-3 block of squares around Vud's new square, which holds the
    // square it just left.
    update(QRect(game_.VudColumn() * VudSquarePx - VudSquarePx, game_.VudRow() * VudSquarePx - VudSquarePx,
                 VudSquarePx * 3, VudSquarePx * 3));
    Settle(fate);
}

void frmViroBlocks::hideEvent(QHideEvent *e)
{
    // Physics stops on every hide, whether the window was closed by an outcome or by the user.
    tmrPhysics.stop();
    ActivityWindow::hideEvent(e);
}

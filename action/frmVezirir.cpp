/*
 * Holds two windows for the maze game: an application-modal mission window and the maze itself.
 * SetUpForm reads Vezirir.txt into the game, starts a new game and calls StartLevel, which shows
 * the mission window. That window's `accepted` signal starts the maze's motion timer, and each
 * tick advances the game and repaints. When the level is won or Vezirir is eaten, the timer is
 * stopped while the message shows; play then goes on to the next level, to a new board with its
 * mission, or to the end of the game with a hall-of-fame score.
 */
#include "action/frmVezirir.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "common/textutil.h"
#include "platform/artwork_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QFile>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

// ------------------------------------------------------------------ mission

frmVezirirMission::frmVezirirMission()
{
    setWindowTitle("Vezirir's Mission");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    // The window is application-modal, so the maze takes no input until OK is pressed.
    setWindowModality(Qt::ApplicationModal);
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(7680, 4920);
    imgVezirir_ = new QLabel(this);
    imgVezirir_->setPixmap(QPixmap::fromImage(VezirirPicture(true, 64)));
    imgVezirir_->setGeometry(PxRect(240, 240, 960, 960));
    lblMission_ = new QLabel(this);
    lblMission_->setFont(VbFont("Verdana", 14, true));
    lblMission_->setWordWrap(true);
    lblMission_->setGeometry(PxRect(1440, 240, 6000, 1560));
    lblCount_ = new QLabel(VezirirCountText, this);
    lblCount_->setWordWrap(true);
    lblCount_->setGeometry(PxRect(240, 1920, 7200, 1080));
    lblBeware_ = new QLabel(this);
    lblBeware_->setGeometry(PxRect(240, 3180, 6000, 300));
    imgZiruro_ = new QLabel(this);
    imgZiruro_->setPixmap(QPixmap::fromImage(ZiruroPicture(false)));
    lblWarning_ = new QLabel(VezirirWarningText, this);
    lblWarning_->setGeometry(PxRect(240, 3660, 7200, 300));
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setGeometry(PxRect(3120, 4200, 1440, 480));
    btnOK_->setDefault(true);
    // The window is hidden before `accepted` is emitted, so the maze, which starts its timer and
    // takes focus on that signal, is not covered by the mission window.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        hide();
        emit accepted();
    });
}

// The beware label is shrunk to its text width plus 4 pixels, and the Ziruro picture sits 8 pixels
// past the text. The label runs from 3180 to 3480 twips, so Px(3330) - 16 centres the 32-pixel
// picture on that line.
void frmVezirirMission::ShowMission(const QString &mission)
{
    lblMission_->setText(VezirirMissionText(mission));
    lblBeware_->setText("And beware the " + GlitchAdjective() + " Mr. Ziruro:");
    // His picture just after the text.
    const int textWidth = lblBeware_->fontMetrics().horizontalAdvance(lblBeware_->text());
    lblBeware_->resize(textWidth + 4, lblBeware_->height());
    imgZiruro_->setGeometry(lblBeware_->x() + textWidth + 8, Px(3330) - 16, 32, 32);
    CentreOnScreen();
    show();
    raise();
    btnOK_->setFocus();
}

// ------------------------------------------------------------------ maze

frmVezirir::frmVezirir()
{
    setWindowTitle("Vezirir");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    // The client area fits the maze grid plus 480 twips below it for the lives, level and score
    // labels, which sit 90 twips under the maze.
    SetClientSizeTwips(VezirirColumns * VezirirCell, VezirirRows * VezirirCell + 480);
    SetBackColor(vbBlack);
    setFocusPolicy(Qt::StrongFocus);
    auto label = [this](double left, double width) {
        auto *l = new QLabel(this);
        l->setGeometry(PxRect(left, VezirirRows * VezirirCell + 90, width, 300));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, VbColor(vbWhite));
        l->setPalette(pal);
        return l;
    };
    lblLives_ = label(240, 1200);
    lblLevel_ = label(2400, 2160);
    lblScore_ = label(4800, 2160);
    for (int i = 0; i < 2; ++i) {
        vezirir_[i] = VezirirPicture(i == 1);
        ziruro_[i] = ZiruroPicture(i == 1);
    }
    tmrMotion_.setInterval(30);
    connect(&tmrMotion_, &StepTimer::timeout, this, &frmVezirir::OnMotion);
    // Motion resumes only if the maze is still open when OK is pressed. The 30 ms step is scaled
    // by WaitScale and rounded; for example, a scale of 1.5 gives 45 ms.
    connect(&TheWindow<frmVezirirMission>(), &frmVezirirMission::accepted, this, [this] {
        if (isVisible()) {
            tmrMotion_.setInterval(static_cast<int>(std::lround(30 * WaitScale())));
            tmrMotion_.start();
            activateWindow();
            setFocus();
        }
    });
}

// The timer is stopped and the mission window hidden before the file is read, so a game already
// running cannot move during an error message. Each of the three failures (missing file,
// unreadable file, error from ReadVezirirFile) closes the window before reporting it.
void frmVezirir::SetUpForm()
{
    tmrMotion_.stop(); // a game still running is replaced
    TheWindow<frmVezirirMission>().hide();
    QFile file(ContentPath("Vezirir.txt"));
    if (!file.exists()) {
        close();
        ShowMessage(VezirirMissingMessage);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        close();
        ShowMessage("Vezirir.txt could not be read: " + file.errorString());
        return;
    }
    VezirirFile content = ReadVezirirFile(file.readAll());
    if (!content.error.isEmpty()) {
        close();
        ShowMessage(content.error);
        return;
    }
    game_.SetEntries(std::move(content.entries));
    game_.NewGame();
    CentreOnScreen();
    ShowModeless();
    StartLevel();
}

void frmVezirir::StartLevel()
{
    // AllLevelsDone records the score and closes the window. NoEntry only shows a message and
    // never shows a mission, so the motion timer is not started for that level.
    switch (game_.StartVezirirLevel(game_.Level(), ProgramRandom())) {
    case VezirirGame::LevelStart::AllLevelsDone:
        // A player who finishes every level has earned a place in the hall of fame.
        AddScore("Vezirir", QString::number(game_.Score()), "Score", true);
        ShowMessage("Congratulations, Vezirir!  You have progressed through all of the levels and have achieved the "
                    "status of Master Vezirir.");
        close();
        return;
    case VezirirGame::LevelStart::NoEntry:
        ShowMessage("No problem entry found for " + game_.LevelKey());
        return;
    case VezirirGame::LevelStart::Started:
        break;
    }
    ShowMission();
}

void frmVezirir::ShowMission()
{
    ShowCounters();
    update();
    TheWindow<frmVezirirMission>().ShowMission(game_.Entry().mission);
}

void frmVezirir::ShowCounters()
{
    lblLives_->setText(QString("x %1").arg(game_.Lives()));
    lblLevel_->setText(QString("Level: %1").arg(game_.Level()));
    lblScore_->setText(QString("Score: %1").arg(game_.Score()));
}

// Runs once per timer step. The game is advanced with the program's random source and the counters
// and maze are redrawn on every tick, whatever happened.
void frmVezirir::OnMotion()
{
    const VezirirGame::Event e = game_.Tick(ProgramRandom());
    ShowCounters();
    update();
    if (e == VezirirGame::Event::LevelWon) {
        // The timer is stopped before each message so the game cannot tick while it is showing.
        // The isVisible checks that follow cover a window that was closed while the message was
        // up.
        tmrMotion_.stop();
        ShowMessage("Nice going, Vezirir!  You ate all of the " + game_.Entry().mission + " and no others.  Good work!");
        if (!isVisible())
            return;
        game_.NextLevel();
        StartLevel();
    } else if (e == VezirirGame::Event::Eaten) {
        tmrMotion_.stop();
        ShowMessage("Ooh, poor Vezirir was eaten by that " + frmVezirirMission::GlitchAdjective() + " Ziruro!");
        if (!isVisible())
            return;
        // LoseLife returning false means no lives remain. The counters are refreshed so the final
        // count is on screen before the game-over message and the hall-of-fame entry.
        if (!game_.LoseLife()) {
            ShowCounters();
            ShowMessage("Game over.");
            AddScore("Vezirir", QString::number(game_.Score()), "Score", true);
            close();
            return;
        }
        // After a lost life the board is set up again and the mission is shown; its OK button
        // restarts the motion timer.
        game_.SetUpVezirirBoard(ProgramRandom());
        ShowMission();
    }
}

// Arrow keys only start a move, and do nothing while the timer is stopped, that is, while a
// mission or a message is showing.
void frmVezirir::PressKey(int key)
{
    if (!tmrMotion_.isActive())
        return;
    switch (key) {
    case Qt::Key_Left: game_.StartMove(DirLeft); break;
    case Qt::Key_Right: game_.StartMove(DirRight); break;
    case Qt::Key_Up: game_.StartMove(DirUp); break;
    case Qt::Key_Down: game_.StartMove(DirDown); break;
    default: break;
    }
}

void frmVezirir::keyPressEvent(QKeyEvent *e)
{
    // Only the four arrows are taken here; every other key goes on to ActivityWindow.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: PressKey(e->key()); break;
    default: ActivityWindow::keyPressEvent(e);
    }
}

void frmVezirir::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = VezirirCell;
    // The walls as outlines: a line wherever a wall meets an open cell.
    p.setPen(QPen(QColor(40, 90, 255), 2));
    // A wall line is drawn only on a side of a wall cell that faces an open cell; for example, a
    // wall at column 3, row 2 with an open cell above it gets a line along y = 2 × cell.
    for (int r = 0; r < VezirirRows; ++r)
        for (int c = 0; c < VezirirColumns; ++c) {
            if (!VezirirWall(c, r))
                continue;
            const double x = c * cell, y = r * cell;
            if (!VezirirWall(c, r - 1))
                p.drawLine(QPointF(Px(x), Px(y)), QPointF(Px(x + cell), Px(y)));
            if (!VezirirWall(c, r + 1))
                p.drawLine(QPointF(Px(x), Px(y + cell)), QPointF(Px(x + cell), Px(y + cell)));
            if (!VezirirWall(c - 1, r))
                p.drawLine(QPointF(Px(x), Px(y)), QPointF(Px(x), Px(y + cell)));
            if (!VezirirWall(c + 1, r))
                p.drawLine(QPointF(Px(x + cell), Px(y)), QPointF(Px(x + cell), Px(y + cell)));
        }
    // The central box with the mission.
    if (game_.Placements().size() > 0 || game_.Level() > 0) {
        const QString mission = Capitalize(game_.Entry().mission);
        p.setPen(VbColor(vbWhite));
        p.setFont(VbFont("Verdana", 11, true));
        const double top = mission.size() > 16 ? 5 * cell + 120 : 5 * cell + 240;
        p.drawText(PxRect(5 * cell + 60, top, 5 * cell - 120, 3 * cell - 360), Qt::AlignCenter | Qt::TextWordWrap,
                   mission);
    }
    for (int r = 0; r < VezirirRows; ++r)
        for (int c = 0; c < VezirirColumns; ++c) {
            const VezirirSquare &s = game_.Square(c, r);
            if (s.ball) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(60, 120, 255));
                p.drawEllipse(QPointF(Px(c * cell + cell / 2), Px(r * cell + cell / 2)), 4, 4);
            }
            if (s.number) {
                // Only the square of a pending decision flashes, taking its colour from
                // RainbowPalette at FlashIndex; every other number is red.
                const bool flashing = game_.DecisionPending() && game_.PendingColumn() == c && game_.PendingRow() == r;
                p.setPen(flashing ? VbColor(RainbowPalette[game_.FlashIndex()]) : VbColor(vbRed));
                p.setFont(VbFont("Verdana", VezirirNumberFontSize(s.text), true));
                // The text rectangle reaches 240 twips past each side of the cell, so a number
                // wider than one cell is not clipped.
                p.drawText(PxRect(c * cell - 240, r * cell, cell + 480, cell), Qt::AlignCenter, s.text);
            }
        }
    // The facing direction chooses between the two Vezirir pictures, and the mad state chooses
    // between the two Ziruro pictures.
    p.drawImage(PxRect(game_.VezirirX(), game_.VezirirY(), cell, cell), vezirir_[game_.FacingRight() ? 1 : 0]);
    p.drawImage(PxRect(game_.ZiruroX(), game_.ZiruroY(), cell, cell), ziruro_[game_.ZiruroMad() ? 1 : 0]);
}

void frmVezirir::hideEvent(QHideEvent *e)
{
    // Only a hide requested by the program, such as a close, stops motion and hides the mission
    // window. A spontaneous hide, such as one the window system reports on minimising, leaves the
    // timer running.
    if (!e->spontaneous()) {
        tmrMotion_.stop();
        TheWindow<frmVezirirMission>().hide();
    }
    ActivityWindow::hideEvent(e);
}

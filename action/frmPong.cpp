/*
 * Two windows make up Pong. The setup window keeps one control code per player, recomputed from
 * its radio buttons, and Start passes both codes to the court window. The court runs a match with
 * two timers: a zero-interval step timer whose slices move the ball through MoveBall and steer
 * computer paddles, and a single-shot pause after each point that either ends the match at the
 * winning score or resizes the paddles and serves again. Human paddles follow the mouse or key
 * presses according to each player's code. Most entry points run their work in a ProcGuard step
 * named after the procedure, and OnStep stops its slice when a step reports failure.
 */
#include "action/frmPong.h"

#include "common/dialogs.h"
#include "common/modError.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

// ------------------------------------------------------------------ setup

frmPongSetup::frmPongSetup()
{
    ProcGuard guard("frmPongSetup.Form_Load");
    setWindowTitle("Pong Setup");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    SetClientSizeTwips(8040, 4440);
    auto *title = new QLabel("Pong!", this);
    title->setFont(VbFont("Verdana", 18, true));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(PxRect(0, 120, 8040, 540));
    // The two player groups stand side by side, 3900 twips apart: the first at 240, the second at
    // 4140.
    for (int p = 0; p < 2; ++p) {
        const double left = 240 + 3900 * p;
        auto *group = new QGroupBox(QString("Player %1").arg(p + 1), this);
        group->setGeometry(PxRect(left, 780, 3660, 2880));
        optHuman_[p] = new QRadioButton("Human", group);
        optHuman_[p]->setGeometry(PxRect(120, 300, 1500, 300));
        optComputer_[p] = new QRadioButton("Computer", group);
        optComputer_[p]->setGeometry(PxRect(1740, 300, 1800, 300));
        // The control frame and the speed frame share one rectangle; Choose shows only the one
        // that matches the Human or Computer choice.
        fraControl_[p] = new QGroupBox("Paddle Control", group);
        fraControl_[p]->setGeometry(PxRect(120, 720, 3420, 1320));
        // Control index 1 is the player's own key pair, which differs by seat: Q and A for player
        // 1, O and L for player 2.
        const QString keys = p == 0 ? "Q and A keys" : "O and L keys";
        const QString controls[3] = {"Mouse", keys, "Up and Down arrow keys"};
        fraSpeed_[p] = new QGroupBox("Computer Speed", group);
        fraSpeed_[p]->setGeometry(PxRect(120, 720, 3420, 1320));
        const QString speeds[3] = {"Slow", "Medium", "Fast"};
        for (int i = 0; i < 3; ++i) {
            optControl_[p][i] = new QRadioButton(controls[i], fraControl_[p]);
            optControl_[p][i]->setGeometry(PxRect(120, 300 + 300 * i, 3240, 300));
            optSpeed_[p][i] = new QRadioButton(speeds[i], fraSpeed_[p]);
            optSpeed_[p][i]->setGeometry(PxRect(120, 300 + 300 * i, 3240, 300));
            // Every radio button of a player calls Choose for that player, so a click always
            // leaves code_ matching what is checked.
            connect(optControl_[p][i], &QRadioButton::clicked, this, [this, p] { Choose(p); });
            connect(optSpeed_[p][i], &QRadioButton::clicked, this, [this, p] { Choose(p); });
        }
        connect(optHuman_[p], &QRadioButton::clicked, this, [this, p] { Choose(p); });
        connect(optComputer_[p], &QRadioButton::clicked, this, [this, p] { Choose(p); });
    }
    btnStart_ = new QPushButton("Start Game", this);
    btnStart_->setGeometry(PxRect(2040, 3780, 1800, 480));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(4200, 3780, 1800, 480));
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
    // The setup window closes first; then the court window obtained from TheWindow starts a match
    // with the two codes.
    connect(btnStart_, &QPushButton::clicked, this, [this] {
        ProcGuard guard("frmPongSetup.btnStart_Click");
        guard.Step([&] {
            close();
            TheWindow<frmPong>().StartGame(code_[0], code_[1]);
        });
    });
}

void frmPongSetup::SetUpForPong()
{
    ProcGuard guard("frmPongSetup.SetUpForPong");
    guard.Step([&] {
        // The defaults are a mouse-controlled human against the slow computer; Choose below sets
        // code_ again from the checked buttons.
        code_ = {PongMouse, PongComputerSlow};
        optHuman_[0]->setChecked(true);
        optControl_[0][0]->setChecked(true);
        optSpeed_[0][0]->setChecked(true);
        optComputer_[1]->setChecked(true);
        optControl_[1][1]->setChecked(true);
        optSpeed_[1][0]->setChecked(true);
        // setChecked emits no clicked signal, so Choose is called here to show the right frames
        // and set the codes.
        for (int p = 0; p < 2; ++p)
            Choose(p);
        CentreOnScreen();
        ShowModeless();
    });
}

void frmPongSetup::Choose(int p)
{
    ProcGuard guard("frmPongSetup.Choose");
    guard.Step([&] {
        const bool human = optHuman_[p]->isChecked();
        fraControl_[p]->setVisible(human);
        fraSpeed_[p]->setVisible(!human);
        if (human) {
            // The control index comes from the checked button; with neither button 1 nor 2 checked
            // it falls back to 0, the mouse.
            const int control = optControl_[p][1]->isChecked() ? 1 : optControl_[p][2]->isChecked() ? 2 : 0;
            // Index 0 gives PongMouse, 2 PongArrows, and 1 the seat's own keys, PongKeysQA for
            // player 0 and PongKeysOL for player 1.
            code_[p] = control == 0 ? PongMouse : control == 2 ? PongArrows : (p == 0 ? PongKeysQA : PongKeysOL);
        } else {
            const int speed = optSpeed_[p][1]->isChecked() ? 1 : optSpeed_[p][2]->isChecked() ? 2 : 0;
            // Computer codes are consecutive from PongComputerSlow: choosing Fast gives
            // PongComputerSlow + 2.
            code_[p] = PongComputerSlow + speed;
        }
    });
}

void frmPongSetup::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the setup window without starting a match.
    if (e->key() == Qt::Key_Escape)
        close();
}

// ------------------------------------------------------------------ court

frmPong::frmPong()
{
    ProcGuard guard("frmPong.Form_Load");
    setWindowTitle("Pong");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(VbFont("Verdana", 9.75, true));
    SetOuterSizeTwips(8415, 6840);
    SetBackColor(vbBlack);
    setMouseTracking(true);
    // Paddles, ball and divider are filled frames that ignore the mouse, so pointer movement over
    // them still reaches the court's mouseMoveEvent.
    auto shape = [this](std::uint32_t color) {
        auto *f = new QFrame(this);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, VbColor(color));
        f->setPalette(pal);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        return f;
    };
    shpPaddle_[0] = shape(vbRed);
    shpPaddle_[1] = shape(vbBlue);
    shpBall_ = shape(vbWhite);
    lineDivider_ = shape(vbWhite);
    // The divider is a 15-twip white line at the court's dividing line, below which the score
    // labels sit.
    lineDivider_->setGeometry(PxRect(0, court_.dividingLine, 8295, 15));
    const std::uint32_t colors[2] = {vbRed, vbBlue};
    for (int p = 0; p < 2; ++p) {
        lblScore_[p] = new QLabel(this);
        // Score labels stand at 240 and 6000 twips, player 1 aligned left and player 2 right, each
        // in its paddle's colour.
        lblScore_[p]->setGeometry(PxRect(240 + 5760 * p, 6000, 2040, 330));
        lblScore_[p]->setAlignment(p == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        QPalette pal = lblScore_[p]->palette();
        pal.setColor(QPalette::WindowText, VbColor(colors[p]));
        lblScore_[p]->setPalette(pal);
        lblScore_[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lblMessage_ = new QLabel(this);
    lblMessage_->setGeometry(PxRect(2280, 6000, 3720, 330));
    lblMessage_->setAlignment(Qt::AlignCenter);
    QPalette pal = lblMessage_->palette();
    pal.setColor(QPalette::WindowText, VbColor(vbYellow));
    lblMessage_->setPalette(pal);
    lblMessage_->hide();
    setFocusPolicy(Qt::StrongFocus);
    // With interval 0 the step timer fires as soon as events have run; each timeout is one slice
    // of about ten milliseconds.
    tmrStep_.setInterval(0);
    connect(&tmrStep_, &StepTimer::timeout, this, &frmPong::OnStep);
    tmrPause_.setSingleShot(true);
    connect(&tmrPause_, &StepTimer::timeout, this, &frmPong::AfterPause);
}

void frmPong::StartGame(int player1, int player2)
{
    ProcGuard guard("frmPong.StartGame");
    guard.Step([&] {
        tmrStep_.stop(); // a match still running is replaced
        tmrPause_.stop();
        code_ = {player1, player2};
        court_ = PongCourt{};
        // Both paddles start centred in the space above the dividing line: with a line at 5800 and
        // a height of 1000, the top is 2400.
        court_.paddleTop = {(court_.dividingLine - PongStartHeight) / 2, (court_.dividingLine - PongStartHeight) / 2};
        for (int side = 0; side < 2; ++side) {
            PlacePaddle(side, court_.paddleTop[side]);
            // computerTop_ holds a computer paddle's own position, which is drawn only when it
            // differs enough from the drawn one; both start equal.
            computerTop_[side] = court_.paddleTop[side];
        }
        score_ = {0, 0};
        UpdateScores();
        lblMessage_->hide();
        CentreOnScreen();
        ShowModeless();
        setFocus();
        // The serve comes last, after the window is shown and focused, so key presses reach it
        // from the first step.
        StartBall();
    });
}

void frmPong::StartBall()
{
    ProcGuard guard("frmPong.StartBall");
    guard.Step([&] {
        // The serve time is recorded so that MoveBall receives the seconds elapsed since the
        // serve.
        ServeBall(ball_, court_, ProgramRandom());
        serveClock_ = ClockReading();
        PlaceBall();
        tmrStep_.start();
    });
}

void frmPong::OnStep()
{
    // A slice of the match: steps of the ball, each followed by the short
    // calibrated delay, for about ten milliseconds; then events run. The
    // timer stands still during the slice: an error window opened by a step
    // runs its own event loop, under which it would go on firing.
    tmrStep_.stop();
    ProcGuard guard("frmPong.MoveBall");
    QElapsedTimer slice;
    slice.start();
    // A slice ends after 400 steps or 10 ms, whichever comes first.
    for (int steps = 0; steps < 400 && slice.elapsed() < 10; ++steps) {
        // A step may close the window; the slice then ends without restarting the timer.
        if (!IsShown())
            return;
        PongEvent event = PongEvent::None;
        const bool ok = guard.Step([&] {
            if (stepHookForTests)
                stepHookForTests();
            event = MoveBall(ball_, court_, ProgramRandom(), SecondsSince(serveClock_));
        });
        // When the guarded step reports failure the timer stays stopped, so the match does not go
        // on.
        if (!ok)
            return;
        // A point ends the slice with the step timer stopped; Point hands control to the pause
        // timer.
        if (event == PongEvent::PointPlayer1 || event == PongEvent::PointPlayer2) {
            Point(event == PongEvent::PointPlayer1 ? 0 : 1);
            return;
        }
        // Computer paddles react after each ball step, and ShortDelay spaces the steps within the
        // slice.
        MoveComputerPaddles();
        ShortDelay();
    }
    // The ball's frame is moved once per slice, not once per step.
    PlaceBall();
    if (IsShown())
        tmrStep_.start();
}

void frmPong::Point(int scorer)
{
    ProcGuard guard("frmPong.Point");
    guard.Step([&] {
        tmrStep_.stop();
        PlaceBall();
        lblMessage_->setText(PointMessage(scorer));
        lblMessage_->show();
        // The score rises after the message is set, and lastScorer_ is kept for AfterPause, which
        // decides on a win and on the paddle sizes.
        ++score_[scorer];
        UpdateScores();
        lastScorer_ = scorer;
        // The two-second pause runs as a timer: closing the window stops it,
        // so no serve follows in a closed window.
        tmrPause_.start(static_cast<int>(std::lround(2000 * WaitScale())));
    });
}

void frmPong::AfterPause()
{
    ProcGuard guard("frmPong.AfterPause");
    guard.Step([&] {
        // A pause that ends in a hidden window neither serves nor declares a winner.
        if (!IsShown())
            return;
        lblMessage_->hide();
        const int scorer = lastScorer_;
        // A win shows the message and closes the window; closing stops both timers through
        // hideEvent.
        if (score_[scorer] >= PongWinningScore) {
            ShowMessage(WinMessage(scorer), mbOK);
            close();
            return;
        }
        // After ResizePaddlesAfterPoint changes the heights, both the drawn tops and the computer
        // positions are clamped again, so each paddle stays inside the court at its new height.
        ResizePaddlesAfterPoint(court_, scorer);
        for (int side = 0; side < 2; ++side) {
            court_.paddleTop[side] = ClampPaddleTop(court_.paddleTop[side], court_.paddleHeight[side], court_);
            computerTop_[side] = ClampPaddleTop(computerTop_[side], court_.paddleHeight[side], court_);
            PlacePaddle(side, court_.paddleTop[side]);
        }
        StartBall();
    });
}

void frmPong::MoveComputerPaddles()
{
    for (int side = 0; side < 2; ++side) {
        if (!IsComputer(code_[side]))
            continue;
        // The new computer position is kept in computerTop_; court_.paddleTop, the top MoveBall
        // sees, changes only when ComputerPaddleNeedsRedraw lets PlacePaddle run.
        computerTop_[side] = MoveComputerPaddle(computerTop_[side], side, code_[side], ball_, court_);
        if (ComputerPaddleNeedsRedraw(court_.paddleTop[side], computerTop_[side]))
            PlacePaddle(side, computerTop_[side]);
    }
}

void frmPong::UpdateScores()
{
    lblScore_[0]->setText("Player 1: " + QString::number(score_[0]));
    lblScore_[1]->setText("Player 2: " + QString::number(score_[1]));
}

void frmPong::PlacePaddle(int side, float top)
{
    // The model and the frame are updated together, so the ball always meets the paddle where it
    // is drawn.
    court_.paddleTop[side] = top;
    shpPaddle_[side]->setGeometry(PxRect(court_.paddleLeft[side], top, PongPaddleWidth, court_.paddleHeight[side]));
}

void frmPong::PlaceBall() { shpBall_->setGeometry(PxRect(ball_.left, ball_.top, PongBallSize, PongBallSize)); }

void frmPong::MouseAt(double y)
{
    ProcGuard guard("frmPong.Form_MouseMove");
    guard.Step([&] {
        // y is in twips and the paddle is centred on the pointer, then clamped; every side with
        // the mouse code follows the same pointer.
        for (int side = 0; side < 2; ++side)
            if (code_[side] == PongMouse)
                PlacePaddle(side, ClampPaddleTop(static_cast<float>(y) - court_.paddleHeight[side] / 2,
                                                 court_.paddleHeight[side], court_));
    });
}

void frmPong::PressKey(int key)
{
    ProcGuard guard("frmPong.Form_KeyDown");
    guard.Step([&] {
        // keyStep_ supplies the distance for this press of this key.
        const float step = keyStep_.Press(key);
        auto move = [&](int side, float delta) {
            PlacePaddle(side, ClampPaddleTop(court_.paddleTop[side] + delta, court_.paddleHeight[side], court_));
        };
        // The arrow keys move every side set to arrows, so two arrow players move together.
        for (int side = 0; side < 2; ++side) {
            if (code_[side] == PongArrows && key == Qt::Key_Up)
                move(side, -step);
            if (code_[side] == PongArrows && key == Qt::Key_Down)
                move(side, step);
        }
        if (code_[0] == PongKeysQA && key == Qt::Key_Q)
            move(0, -step);
        if (code_[0] == PongKeysQA && key == Qt::Key_A)
            move(0, step);
        if (code_[1] == PongKeysOL && key == Qt::Key_O)
            move(1, -step);
        if (code_[1] == PongKeysOL && key == Qt::Key_L)
            move(1, step);
    });
}

void frmPong::keyPressEvent(QKeyEvent *e) { PressKey(e->key()); }

void frmPong::mouseMoveEvent(QMouseEvent *e) { MouseAt(Tw(e->position().y())); }

void frmPong::hideEvent(QHideEvent *e)
{
    // Closing ends the match at once, without a winner; minimising (a hide
    // from the window system) does not.
    if (!e->spontaneous()) {
        tmrStep_.stop();
        tmrPause_.stop();
    }
    ActivityWindow::hideEvent(e);
}

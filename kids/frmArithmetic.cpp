/*
 * Runs arithmetic practice in two stages: a chooser of eight buttons, then one problem at a time
 * taken from an ArithmeticRun. CheckAnswer passes the typed reply to the run. A right answer shows
 * praise and starts a two-second single-shot timer that calls PraiseOver. A wrong one shows the
 * correct answer and waits for Enter in an off-window box that calls EnterAfterFeedback. Both
 * paths act only in their matching run state and then call NextProblem, which closes the window
 * with a final message once the run is Done.
 */
#include "kids/frmArithmetic.h"

#include "common/dialogs.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

frmArithmetic::frmArithmetic()
{
    setWindowTitle("Arithmetic Practice");
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(VbFont("Verdana", 72));
    const QFont small = VbFont("Verdana", 9);

    grpChoose_ = new QGroupBox("What do you want to practice?", this);
    grpChoose_->setFont(small);
    auto *grid = new QGridLayout(grpChoose_);
    const char *names[] = {"Addition", "Subtraction", "Multiplication", "Division", "Addition and Subtraction",
                           "Multiplication and Division", "Everything", "Nothing"};
    // One set of flags per button, in the order addition, subtraction, multiplication, division.
    // The eighth button has none because it closes the window.
    const std::array<bool, 4> sets[] = {{true, false, false, false}, {false, true, false, false},
                                        {false, false, true, false}, {false, false, false, true},
                                        {true, true, false, false},  {false, false, true, true},
                                        {true, true, true, true}};
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(names[i], grpChoose_);
        b->setFont(small);
        b->setMinimumHeight(30);
        // Row i%4 and column i/4 put the four single operations in the first column, and the two
        // pairs, Everything and Nothing in the second.
        grid->addWidget(b, i % 4, i / 4);
        buttons_[std::size_t(i)] = b;
        if (i < 7)
            connect(b, &QPushButton::clicked, this, [this, set = sets[i]] { StartPractice(set); });
        else
            connect(b, &QPushButton::clicked, this, &QWidget::close);
    }
    buttons_[0]->setObjectName("btnAddition");

    lblType_ = new QLabel("Type your answer, then press Enter.", this);
    lblType_->setFont(VbFont("Verdana", 10));
    lblType_->setGeometry(12, 8, lblType_->sizeHint().width() + 4, lblType_->sizeHint().height());
    lblProblem_ = new QLabel(this);
    lblProblem_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtAnswer_ = new QLineEdit(this);
    // The length limit and the validator allow zero to two digits only, and NextProblem sizes the
    // box to fit "00".
    txtAnswer_->setMaxLength(2);
    txtAnswer_->setFrame(false);
    txtAnswer_->setStyleSheet("color: blue; background: transparent;");
    txtAnswer_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), txtAnswer_));
    lblFeedback_ = new QLabel(this);
    lblFeedback_->setFont(VbFont("Verdana", 12, true));
    lblFeedback_->setWordWrap(true);
    lblFeedback_->setAlignment(Qt::AlignCenter);
    // ChoosePractice and StartPractice place this box past the right edge, so it stays unseen but
    // can take focus and catch Enter after a wrong answer.
    txtEnter_ = new QLineEdit(this);
    txtEnter_->setFont(VbFont("Verdana", 9));

    connect(txtAnswer_, &QLineEdit::returnPressed, this, &frmArithmetic::CheckAnswer);
    connect(txtEnter_, &QLineEdit::returnPressed, this, &frmArithmetic::EnterAfterFeedback);
    tmrPraise_.setSingleShot(true);
    tmrPraise_.setInterval(2000);
    connect(&tmrPraise_, &StepTimer::timeout, this, &frmArithmetic::PraiseOver);
}

void frmArithmetic::ChoosePractice()
{
    // Stopping the timer and the run here keeps a pending praise timeout from reaching PraiseOver
    // while the chooser shows.
    tmrPraise_.stop();
    run_.Stop();
    SetOuterSizeTwips(5955, 3990);
    grpChoose_->setGeometry(Px(120), Px(120), width() - 2 * Px(120), height() - 2 * Px(120));
    grpChoose_->show();
    for (QWidget *w : std::initializer_list<QWidget *>{lblType_, lblProblem_, txtAnswer_, lblFeedback_})
        w->hide();
    txtEnter_->setGeometry(width() + 100, 0, 40, 20);
    // The window is centred only if it is not yet visible; once open, it keeps its place when
    // going back to the chooser.
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    buttons_[0]->setFocus();
}

void frmArithmetic::StartPractice(const std::array<bool, 4> &enabled)
{
    grpChoose_->hide();
    SetOuterSizeTwips(7650, 3870);
    CentreOnScreen();
    lblType_->setGeometry(12, 8, width() - 24, lblType_->sizeHint().height());
    const int problemTop = lblType_->geometry().bottom() + 4;
    // The feedback area starts one line of the 72-point window font below the top of the problem
    // line.
    const int feedbackTop = problemTop + QFontMetrics(font()).height() + 4;
    lblFeedback_->setGeometry(12, feedbackTop, width() - 24, std::max(40, height() - feedbackTop - 4));
    txtEnter_->setGeometry(width() + 100, 0, 40, 20);
    for (QWidget *w : std::initializer_list<QWidget *>{lblType_, lblProblem_, txtAnswer_})
        w->show();
    run_.Start(enabled, ProgramRandom());
    NextProblem();
}

void frmArithmetic::NextProblem()
{
    if (!isVisible())
        return;
    // Once the run is Done, the final message reports the number correct, and then the window
    // closes.
    if (run_.CurrentState() == ArithmeticRun::State::Done) {
        const int correct = run_.Correct();
        ShowMessage(ArithmeticRun::FinalMessage(correct, RandomPraise()), mbOK);
        close();
        return;
    }
    const Problem &p = run_.Current();
    const QFontMetrics fm(font());
    const int textW = fm.horizontalAdvance(p.text);
    // The problem and its answer are centred as one block. For example, a 300 px problem with a
    // 100 px answer in a 900 px window gives left = (900-400)/2 = 250.
    const int whole = textW + fm.horizontalAdvance(QString::number(p.answer));
    const int left = (width() - whole) / 2;
    const int h = fm.height();
    const int top = lblType_->geometry().bottom() + 4;
    const int gap = 8; // between the problem and the answer box
    lblProblem_->setText(p.text);
    lblProblem_->setGeometry(left - gap / 2, top, textW + 2, h);
    txtAnswer_->setGeometry(left - gap / 2 + textW + 2 + gap, top, fm.horizontalAdvance("00") + 8, h);
    txtAnswer_->clear();
    txtAnswer_->setReadOnly(false);
    txtAnswer_->setFocus();
    lblFeedback_->hide();
}

void frmArithmetic::CheckAnswer()
{
    // Enter is ignored while feedback shows (the box is read-only), on an empty box, or when the
    // run is not asking.
    if (txtAnswer_->isReadOnly() || txtAnswer_->text().isEmpty() ||
        run_.CurrentState() != ArithmeticRun::State::Asking)
        return;
    txtAnswer_->setReadOnly(true); // locked while the feedback shows
    // The right answer is read before Answer is called, and it is the one named in the
    // wrong-answer message.
    const int answer = run_.Current().answer;
    if (run_.Answer(txtAnswer_->text().toInt())) {
        lblFeedback_->setStyleSheet("color: magenta;");
        lblFeedback_->setText(RandomPraise());
        tmrPraise_.start();
    } else {
        lblFeedback_->setStyleSheet("color: red;");
        lblFeedback_->setText(QString("Sorry, the correct answer is %1.  Press Enter.").arg(answer));
    }
    lblFeedback_->show();
    // Focus moves to the off-window box so that the next Enter goes to EnterAfterFeedback instead
    // of CheckAnswer.
    txtEnter_->setFocus();
}

void frmArithmetic::EnterAfterFeedback()
{
    // Only a wrong answer waits for Enter; during praise, Enter is ignored and the timer moves on.
    if (run_.CurrentState() != ArithmeticRun::State::Wrong)
        return;
    run_.Acknowledge();
    NextProblem();
}

void frmArithmetic::PraiseOver()
{
    // The state check ignores a timeout that arrives after the run has left the Right state.
    if (run_.CurrentState() != ArithmeticRun::State::Right)
        return;
    run_.PraiseOver();
    NextProblem();
}

void frmArithmetic::hideEvent(QHideEvent *e)
{
    // Closing mid-run stops both the timer and the run, so neither can go on to the next problem.
    tmrPraise_.stop();
    run_.Stop();
    ActivityWindow::hideEvent(e);
}

#pragma once
// Arithmetic Practice: the chooser, then fifty problems with feedback.
#include "kids/arithmetic.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class frmArithmetic : public ActivityWindow
{
    Q_OBJECT
public:
    frmArithmetic();
    void ChoosePractice();

    // For tests and the screenshots.
    const ArithmeticRun &Run() const { return run_; }
    QLineEdit &AnswerBox() { return *txtAnswer_; }
    QLineEdit &EnterBox() { return *txtEnter_; }
    QLabel &ProblemLabel() { return *lblProblem_; }
    QLabel &FeedbackLabel() { return *lblFeedback_; }
    QPushButton &ChooserButton(int index) { return *buttons_[std::size_t(index)]; }
    // Starts a run at once with the operations of a chooser button (0 to 6).
    void StartPractice(const std::array<bool, 4> &enabled);

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void NextProblem();
    void CheckAnswer();
    void EnterAfterFeedback();
    void PraiseOver();

    QGroupBox *grpChoose_;
    std::array<QPushButton *, 8> buttons_{};
    QLabel *lblType_, *lblProblem_, *lblFeedback_;
    QLineEdit *txtAnswer_, *txtEnter_;
    StepTimer tmrPraise_;
    ArithmeticRun run_;
};

#pragma once
// Find the First Sound You Hear: a picture and its spoken word; the child
// clicks the letter the word begins with; a smiley flies in for each right
// answer and nine gather in a ring at the end.
#include "kids/kidswindow_ui.h"
#include "kids/sounds.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

class frmFindFirstSound : public KidsWindow
{
    Q_OBJECT
public:
    frmFindFirstSound();
    void SetUpForm();
    void SetUpNextWord();

    // For tests and the screenshots.
    const FirstSoundRun &State() const { return run_; }
    QPushButton &PromptButton() { return *btnPrompt_; }
    QPushButton &OptionButton(int i) { return *btnOption_[i]; }
    QLabel &Picture() { return *imgPicture_; }
    QLabel &Smiley() { return *lblSmiley_; }
    QLabel &RingSmiley(int i) { return *lblGoodJob_[i]; }
    bool Flying() const { return flying_; }

protected:
    bool KioskKeyPress(QKeyEvent *e) override;

private:
    void PlayPrompt();
    void CheckAnswer(double x, QChar letter);
    bool FlySmiley(QLabel *label, double T, double L);
    void GoodJobRing();

    QPushButton *btnPrompt_;
    std::array<QPushButton *, 3> btnOption_{};
    QLabel *imgPicture_, *lblSmiley_;
    std::array<QLabel *, 9> lblGoodJob_{};
    FirstSoundRun run_;
    bool flying_ = false;
};

#pragma once
// Letter Sounds: a click on the speaker plays a vowel's sound; its key sends
// ten copies of the letter flying across the screen; after the five vowels
// fifteen smileys fly and the window closes.
#include "kids/kidswindow_ui.h"
#include "kids/sounds.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

class frmLetterSounds : public KidsWindow
{
    Q_OBJECT
public:
    frmLetterSounds();
    void SetUpForm();
    void ShowNextSound();

    // For tests and the screenshots.
    const LetterSoundsRun &State() const { return run_; }
    QPushButton &SoundButton() { return *btnSound_; }
    QLabel &ClickLabel() { return *lblClick_; }
    QLabel &WhatLabel() { return *lblWhat_; }
    const std::vector<QLabel *> &Letters() const { return lblLetter_; }
    bool Bursting() const { return bursting_; }

protected:
    bool KioskKeyPress(QKeyEvent *e) override;

private:
    // Ten letters (or fifteen smileys) across the screen; false when the
    // window closed or was launched again meanwhile.
    bool Burst(bool smileys);

    QPushButton *btnSound_;
    QLabel *lblClick_, *lblWhat_;
    std::vector<QLabel *> lblLetter_, lblHappy_;
    LetterSoundsRun run_;
    bool bursting_ = false;
};

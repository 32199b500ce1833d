/*
 * Declares the Lowercase Letters window, a KidsWindow driven by two step timers: one for the entry
 * steps of letters and pictures, and one for the smiley shower. Stage state lives in a
 * LowerCaseRun, and the window keeps labels for the lowercase letter, the capital letter and the
 * two pictures.
 */
#pragma once
// Lowercase Letters: pictures and their big partners, lowercase letters and
// their capitals flying in, then a shower of smileys.
#include "kids/kidswindow_ui.h"
#include "kids/letters.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <vector>

class frmLowerCase : public KidsWindow
{
    Q_OBJECT
public:
    frmLowerCase();
    void LowerCaseLetters();

    // For tests and the screenshots.
    const LowerCaseRun &State() const { return run_; }
    QLabel &LowerLabel() { return *lblLower_; }
    QLabel &UpperLabel() { return *lblUpper_; }
    QLabel &SmallImage() { return *imgSmall_; }
    QLabel &LargeImage() { return *imgLarge_; }
    int SmileysShown() const;
    bool ShowerRunning() const { return tmrShower_.isActive(); }

protected:
    bool KioskKeyPress(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void SetLetterColor();
    void ClearImages();
    void ShowLowerLetter(QChar letter, const QString &fontName);
    void ShowSmallImage(const QString &name);
    void IntroduceUpperLetter(QChar letter, const QString &fontName);
    void IntroduceLargeImage(const QString &name);
    void ShowSmileys();
    void OnEntryTimer();
    void OnShowerTimer();
    void RunStage();
    QPixmap LoadBitmap(const QString &name);

    QLabel *lblLower_, *lblUpper_, *imgSmall_, *imgLarge_;
    std::vector<QLabel *> smileys_;
    std::vector<ShowerSmiley> shower_;
    StepTimer tmrEntry_, tmrShower_;
    // run_ is exposed read-only through State(), so tests can watch the stage, letter pool and
    // entry path without changing them.
    LowerCaseRun run_;
    bool inTick_ = false;
    float showerStart_ = 0;
};

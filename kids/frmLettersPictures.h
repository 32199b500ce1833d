#pragma once
// Find a Letter, See a Picture: a capital letter; its key makes it shrink
// into the first letter of a word that slides in, with the word's picture.
#include "kids/kidswindow_ui.h"
#include "kids/letters.h"
#include "platform/steptimer.h"

#include <QLabel>

class frmLettersPictures : public KidsWindow
{
    Q_OBJECT
public:
    frmLettersPictures();
    void SetUpForm();

    // For tests and the screenshots.
    const FindLetterRun &State() const { return run_; }
    const PictureList &Pictures() const { return list_; }
    QLabel &ExplainLabel() { return *lblExplain_; }
    QLabel &LetterLabel() { return *lblLetter_; }
    QLabel &WordLabel() { return *lblWord_; }
    QLabel &Picture() { return *imgPicture_; }
    QString CurrentWord() const { return word_; }
    bool ClosePending() const { return tmrClose_.isActive(); }

protected:
    bool KioskKeyPress(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void ShowNextLetter();
    void ShowPicture();

    QLabel *lblExplain_, *lblLetter_, *lblWord_, *imgPicture_;
    StepTimer tmrClose_;
    FindLetterRun run_;
    PictureList list_;
    QString word_;
    unsigned letterColor_ = 0;
};

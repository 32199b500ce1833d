#pragma once
// Vezirir: the maze window and the mission window shown before each try.
#include "action/vezirir.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

class frmVezirirMission : public ActivityWindow
{
    Q_OBJECT
public:
    frmVezirirMission();
    // Shows the mission above everything else; OK (Enter) closes it and
    // emits `accepted`.
    void ShowMission(const QString &mission);
    static QString GlitchAdjective() { return ::GlitchAdjective(); }

    QPushButton &OkButton() { return *btnOK_; }
    QLabel &MissionLabel() { return *lblMission_; }
    QLabel &BewareLabel() { return *lblBeware_; }
    QLabel &ZiruroImage() { return *imgZiruro_; }

signals:
    void accepted();

private:
    QLabel *imgVezirir_, *lblMission_, *lblCount_, *lblBeware_, *imgZiruro_, *lblWarning_;
    QPushButton *btnOK_;
};

class frmVezirir : public ActivityWindow
{
    Q_OBJECT
public:
    frmVezirir();
    // From the menu: reads Vezirir.txt, lives 5, level 1, score 0, the first
    // level. A missing or damaged file is reported and the game does not open.
    void SetUpForm();

    // For tests.
    VezirirGame &Game() { return game_; }
    bool MotionRunning() const { return tmrMotion_.isActive(); }
    QLabel &LivesLabel() { return *lblLives_; }
    QLabel &LevelLabel() { return *lblLevel_; }
    QLabel &ScoreLabel() { return *lblScore_; }
    void PressKey(int key);

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void StartLevel();
    void ShowMission();
    void OnMotion();
    void ShowCounters();

    VezirirGame game_;
    QLabel *lblLives_, *lblLevel_, *lblScore_;
    StepTimer tmrMotion_;
    QImage vezirir_[2], ziruro_[2];
};

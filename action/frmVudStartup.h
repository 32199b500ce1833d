#pragma once
// Vud's Blocks' start window: the tutorial, the regular and the custom
// levels from their first level or any chosen one, and the making of a
// custom level (draw it, prove it by playing it, save it).
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class frmVudStartup : public ActivityWindow
{
    Q_OBJECT
public:
    frmVudStartup();
    // From the menu: the set list with "Tutorial" chosen, shown modally.
    void SetUpForm();

    // A series of levels from vud::LevelSet and vud::LevelNumber.
    void PlayLevelSeries();
    // The loop that makes a custom level.
    void CreateCustomLevelLoop();

    QListWidget &SetList() { return *lstSet_; }
    QListWidget &LevelList() { return *lstLevel_; }
    QPushButton &TutorialButton() { return *btnTutorial_; }
    QPushButton &RegularButton() { return *btnRegular_; }
    QPushButton &CustomButton() { return *btnCustom_; }
    QPushButton &StartPlayingButton() { return *btnStartPlaying_; }
    QPushButton &CreateButton() { return *btnCreate_; }
    QPushButton &ExitButton() { return *btnExit_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FillLevelList();
    void StartSeries(int set, int number);

    QListWidget *lstSet_, *lstLevel_;
    QPushButton *btnTutorial_, *btnRegular_, *btnCustom_, *btnStartPlaying_, *btnCreate_, *btnExit_;
    bool busy_ = false;
};

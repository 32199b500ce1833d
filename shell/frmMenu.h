#pragma once
// The animated menu window, the startup window of the program.
#include "platform/steptimer.h"
#include "platform/activitywindow_ui.h"
#include "shell/commandline.h"
#include "shell/menumodel.h"

#include <QLabel>
#include <QTimer>
#include <memory>
#include <vector>

class QApplication;
class QFrame;

class frmMenu : public QWidget
{
    Q_OBJECT
public:
    frmMenu();

    MenuModel &Model() { return model_; }
    // Sets the menu up (startup steps 11 to 13) and shows it centred.
    void SetUpMenu();
    // Opens a category as a click on its main entry would.
    void ChooseCategory(const QString &caption);
    // Launches an item by its caption, as a click on its label would.
    void LaunchItem(const QString &caption);
    void ReturnToMainMenu();
    // The labels as they stand (tests read them).
    const std::vector<QLabel *> &MainLabels() const { return mainLabels_; }
    const std::vector<QLabel *> &ItemLabels() const { return itemLabels_; }
    QFrame *HighlightFrame() const { return highlight_; }
    StepTimer &MoveTimer() { return tmrMove_; }
    // The colour of main entry 0 (the exit screen's colour).
    unsigned FirstEntryColor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void OnTick();
    void Sync();
    void Perform(const MenuModel::Action &action);
    void Unload();
    QLabel *MakeLabel(bool item);
    void UpdateWindowSize();
    void FitItemsInWindow();

    MenuModel model_;
    StepTimer tmrMove_;
    std::vector<QLabel *> mainLabels_, itemLabels_;
    QFrame *highlight_ = nullptr;
    QLabel *pressed_ = nullptr;
    bool unloading_ = false;
    bool painted_ = false;
};

// The menu window, made on first use.
frmMenu &MenuWindow();
bool MenuWindowExists();

// Startup and the main loop: returns the program's exit code.
int RunQuillory(QApplication &app);
// Steps after InitializeProgram: the day's windows, then the "-o" check.
// Returns false when the program must end here.
bool ShowStartupWindowsAndContinue(const QStringList &arguments, const QDate &today);

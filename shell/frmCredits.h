#pragma once
#include "platform/steptimer.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

// The names of the people and projects that helped, sliding across in rainbow colours.
class frmCredits : public ActivityWindow
{
    Q_OBJECT
public:
    frmCredits();
    void ShowCredits();
    QLabel *Header() const { return lblHeader_; }
    QLabel *NameLabel(int i) const { return lblName_[i]; }
    int ColorIndex() const { return colorIndex_; }
    // Names shown so far in this run of the loop (tests read it).
    int NamesShown() const { return namesShown_; }

private:
    void ShowName(const QString &name);

    QLabel *lblHeader_;
    std::array<QLabel *, 2> lblName_{};
    QPushButton *btnClose_;
    StepTimer tmrColor_;
    int colorIndex_ = 0;
    int inUse_ = 0;
    int namesShown_ = 0;
    bool running_ = false;
    bool restart_ = false;
};

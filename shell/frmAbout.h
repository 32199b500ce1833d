#pragma once
#include "platform/activitywindow_ui.h"

#include <QLabel>

// When the program file was built.
class frmAbout : public ActivityWindow
{
    Q_OBJECT
public:
    frmAbout();
    void SetUpForm();
    QString BuildText() const { return lblBuild_->text(); }

protected:
    // Return, Space, Esc or a click close the window.
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QLabel *lblBuild_;
};

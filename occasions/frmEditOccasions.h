#pragma once
#include "occasions/register.h"
#include "platform/activitywindow_ui.h"

#include <QListWidget>
#include <QPushButton>
#include <functional>

class frmEditPerson;
class frmEditAnniversary;
class frmEditOtherOccasions;

// The register's editor: people, wedding anniversaries and other occasions.
class frmEditOccasions : public ActivityWindow
{
    Q_OBJECT
public:
    frmEditOccasions();
    void SetUpForm();
    const OccasionRegister &Register() const { return reg_; }
    QListWidget *People() const { return lstPeople_; }
    QListWidget *Anniversaries() const { return lstAnniversaries_; }
    QListWidget *Occasions() const { return lstOccasions_; }
    // Buttons by column (0 people, 1 anniversaries, 2 occasions) and kind (0 Add, 1 Edit, 2 Delete).
    QPushButton *Button(int column, int kind) const { return buttons_[column][kind]; }

    // Tests: act on each edit dialog just before it is shown.
    static std::function<void(QDialog *)> dialogHookForTests;

private:
    void Refresh();
    void Save();
    void Act(int column, int kind);
    int SelectedKey(QListWidget *list) const;

    OccasionRegister reg_;
    QListWidget *lstPeople_, *lstAnniversaries_, *lstOccasions_;
    QPushButton *buttons_[3][3]{};
};

/*
 * A modal dialog that adds a person to the register or changes one: name, sex, birthdate and three
 * celebration flags. AddPerson clears the widgets and EditPerson loads them from the person with
 * the given number; both run exec() and write result_ into reg_.people only on acceptance. The OK
 * button accepts only when TakeOK has checked every field and copied them into result_, so a
 * cancelled or failed edit leaves the register untouched.
 */
#include "occasions/frmEditPerson.h"

#include "common/dialogs.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QButtonGroup>
#include <QLabel>

frmEditPerson::frmEditPerson(OccasionRegister &reg, const QDate &today) : reg_(reg), today_(today)
{
    StyleEditDialog(this, "Add New Person", 5550, 4140);
    auto *lblName = new QLabel(
        "Enter this person's name (first name is enough if it is different from anyone else on the list)", this);
    lblName->setWordWrap(true);
    lblName->setGeometry(PxRect(120, 120, 5160, 600));
    txtName_ = new QLineEdit(this);
    txtName_->setFont(VbFont("Verdana", 12));
    txtName_->setGeometry(PxRect(120, 780, 5160, 405));
    optMale_ = new QRadioButton("Male", this);
    optMale_->setGeometry(PxRect(600, 1320, 1455, 300));
    optFemale_ = new QRadioButton("Female", this);
    optFemale_->setGeometry(PxRect(2400, 1320, 1455, 300));
    auto *group = new QButtonGroup(this);
    group->addButton(optMale_);
    group->addButton(optFemale_);
    auto *lblBirth = new QLabel("Birthdate:", this);
    lblBirth->setGeometry(PxRect(120, 1800, 1200, 315));
    dates_.Create(this, 1320, 1800);
    chkBirthday_ = new QCheckBox("Celebrate birthday", this);
    chkBirthday_->setGeometry(PxRect(600, 2280, 4200, 285));
    chkHalf_ = new QCheckBox("Celebrate half-birthday", this);
    chkHalf_->setGeometry(PxRect(600, 2580, 4200, 285));
    chkGeeWhiz_ = new QCheckBox("Show \"Gee Whiz\" facts", this);
    chkGeeWhiz_->setGeometry(PxRect(600, 2880, 4200, 285));
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setDefault(true);
    btnOK_->setGeometry(PxRect(960, 3210, 1455, 375));
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setGeometry(PxRect(2880, 3210, 1455, 375));
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (TakeOK())
            accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmEditPerson::TakeOK()
{
    // Line breaks are turned into spaces before trimming, so a pasted multi-line name stays on one
    // line of the file.
    const QString name = OneLineText(txtName_->text()).trimmed();
    if (name.isEmpty()) {
        ShowMessage("Please enter a name for this person.", mbOK);
        return false;
    }
    // Neither button is checked for a new person until the user picks one.
    if (!optMale_->isChecked() && !optFemale_->isChecked()) {
        ShowMessage("Please select a gender for this person.", mbOK);
        return false;
    }
    // An invalid date means the combos do not make a real day; the message comes from DateCombos.
    const QDate birth = dates_.Chosen();
    if (!birth.isValid()) {
        ShowMessage(dates_.MissingDayMessage(), mbOK);
        return false;
    }
    result_.name = name;
    // Sex is stored as the single letter the file's person line expects.
    result_.sex = optFemale_->isChecked() ? "F" : "M";
    result_.birth = birth;
    result_.birthday = chkBirthday_->isChecked();
    result_.halfBirthday = chkHalf_->isChecked();
    result_.geeWhiz = chkGeeWhiz_->isChecked();
    return true;
}

bool frmEditPerson::AddPerson()
{
    setWindowTitle("Add New Person");
    // Birth years run from 1900 to the current year.
    dates_.Fill(1900, today_.year(), false);
    txtName_->clear();
    optMale_->setAutoExclusive(false);
    optMale_->setChecked(false);
    optFemale_->setChecked(false);
    optMale_->setAutoExclusive(true);
    // A new person starts with all three celebrations on.
    for (QCheckBox *c : {chkBirthday_, chkHalf_, chkGeeWhiz_})
        c->setChecked(true);
    if (exec() != QDialog::Accepted)
        return false;
    // The number is taken only after acceptance, one past the largest number among people and
    // anniversary partners, so a cancelled add uses none.
    result_.number = reg_.NextPersonNumber();
    reg_.people.push_back(result_);
    return true;
}

bool frmEditPerson::EditPerson(int number)
{
    // Looked up by person number, not list position; an unknown number returns false without
    // showing the dialog.
    const int index = reg_.PersonIndex(number);
    if (index < 0)
        return false;
    const Person &p = reg_.people[index];
    setWindowTitle("Edit Person");
    dates_.Fill(1900, today_.year(), false);
    txtName_->setText(p.name);
    (p.sex == "F" ? optFemale_ : optMale_)->setChecked(true);
    dates_.Select(p.birth); // a year outside the list is added to it
    chkBirthday_->setChecked(p.birthday);
    chkHalf_->setChecked(p.halfBirthday);
    chkGeeWhiz_->setChecked(p.geeWhiz);
    if (exec() != QDialog::Accepted)
        return false;
    // The original number is kept, so anniversaries that name this person still find them.
    result_.number = number;
    reg_.people[index] = result_;
    return true;
}

/*
 * The person dialog edits the register it is handed by reference and keeps today's date to bound
 * the birth-year list. Its accessors expose every widget and the date combos, while result_
 * carries the checked entry from TakeOK to AddPerson or EditPerson.
 */
#pragma once
#include "occasions/datecombos_ui.h"
#include "occasions/register.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Adds a person to the register, or changes one.
class frmEditPerson : public QDialog
{
    Q_OBJECT
public:
    explicit frmEditPerson(OccasionRegister &reg, const QDate &today);
    // Each returns true when OK was pressed and the table changed.
    bool AddPerson();
    // Takes a person number, not an index into the list.
    bool EditPerson(int number);

    QLineEdit *NameBox() const { return txtName_; }
    QRadioButton *Male() const { return optMale_; }
    QRadioButton *Female() const { return optFemale_; }
    DateCombos &Dates() { return dates_; }
    QCheckBox *Birthday() const { return chkBirthday_; }
    QCheckBox *Half() const { return chkHalf_; }
    QCheckBox *GeeWhiz() const { return chkGeeWhiz_; }
    QPushButton *OKButton() const { return btnOK_; }
    QPushButton *CancelButton() const { return btnCancel_; }

private:
    bool TakeOK();

    // A reference, so the register must outlive the dialog.
    OccasionRegister &reg_;
    QDate today_;
    QLineEdit *txtName_;
    QRadioButton *optMale_, *optFemale_;
    DateCombos dates_;
    QCheckBox *chkBirthday_, *chkHalf_, *chkGeeWhiz_;
    QPushButton *btnOK_, *btnCancel_;
    // Holds valid data only after TakeOK has returned true.
    Person result_;
};

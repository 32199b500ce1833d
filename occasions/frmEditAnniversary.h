/*
 * Declares the modal dialog that adds or edits one anniversary in a register held by reference, so
 * the register must outlive the dialog. The accessors give out its combos and buttons, and result_
 * holds the choices accepted by OK.
 */
#pragma once
#include "occasions/datecombos_ui.h"
#include "occasions/register.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

// Adds a wedding anniversary, or changes one.
class frmEditAnniversary : public QDialog
{
    Q_OBJECT
public:
    frmEditAnniversary(OccasionRegister &reg, const QDate &today);
    bool AddAnniversary();
    bool EditAnniversary(int index);

    QComboBox *Husband() const { return cmbHusband_; }
    QComboBox *Wife() const { return cmbWife_; }
    DateCombos &Dates() { return dates_; }
    QPushButton *OKButton() const { return btnOK_; }
    QPushButton *CancelButton() const { return btnCancel_; }

private:
    void FillPeople();
    bool TakeOK();

    OccasionRegister &reg_;
    QDate today_;
    QComboBox *cmbHusband_, *cmbWife_;
    DateCombos dates_;
    QPushButton *btnOK_, *btnCancel_;
    Anniversary result_;
};

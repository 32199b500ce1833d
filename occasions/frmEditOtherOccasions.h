/*
 * The occasion dialog writes straight into the register it is given, using today's year to bound
 * the year list, and passes the checked entry from TakeOK to AddOccasion or EditOccasion through
 * result_.
 */
#pragma once
#include "occasions/datecombos_ui.h"
#include "occasions/register.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

// Adds an occasion of one date or of every year, or changes one.
class frmEditOtherOccasions : public QDialog
{
    Q_OBJECT
public:
    frmEditOtherOccasions(OccasionRegister &reg, const QDate &today);
    bool AddOccasion();
    bool EditOccasion(int index);

    QPlainTextEdit *TextBox() const { return txtText_; }
    DateCombos &Dates() { return dates_; }
    QPushButton *OKButton() const { return btnOK_; }
    QPushButton *CancelButton() const { return btnCancel_; }

private:
    bool TakeOK();

    // A reference, so the register must outlive the dialog.
    OccasionRegister &reg_;
    QDate today_;
    DateCombos dates_;
    QPlainTextEdit *txtText_;
    QPushButton *btnOK_, *btnCancel_;
    // Filled only by a successful TakeOK.
    OtherOccasion result_;
};

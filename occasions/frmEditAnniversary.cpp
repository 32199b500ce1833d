/*
 * Runs the modal dialog that adds or edits one wedding anniversary in a shared OccasionRegister.
 * AddAnniversary and EditAnniversary both refill the people and date lists through FillPeople,
 * then run exec(). The OK button's handler, TakeOK, checks the choices and stores them in result_.
 * Only when the dialog is accepted is result_ written into the register, either appended or put at
 * the given index.
 */
#include "occasions/frmEditAnniversary.h"

#include "common/dialogs.h"
#include "platform/color_ui.h"

#include <QLabel>

frmEditAnniversary::frmEditAnniversary(OccasionRegister &reg, const QDate &today) : reg_(reg), today_(today)
{
    StyleEditDialog(this, "Add New Wedding Anniversary", 5295, 3210);
    auto *h = new QLabel("Husband:", this);
    h->setGeometry(PxRect(120, 240, 1335, 315));
    cmbHusband_ = new QComboBox(this);
    cmbHusband_->setGeometry(PxRect(1680, 240, 3360, 315));
    auto *w = new QLabel("Wife:", this);
    w->setGeometry(PxRect(120, 720, 1335, 315));
    cmbWife_ = new QComboBox(this);
    cmbWife_->setGeometry(PxRect(1680, 720, 3360, 315));
    auto *d = new QLabel("Wedding Date:", this);
    d->setGeometry(PxRect(120, 1200, 1455, 315));
    dates_.Create(this, 1680, 1200); // clear of "Wedding Date:"
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setDefault(true);
    btnOK_->setGeometry(PxRect(840, 2040, 1455, 405));
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setGeometry(PxRect(2760, 2040, 1455, 405));
    // The dialog closes on OK only if TakeOK accepts the choices; otherwise it stays open after
    // the message.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (TakeOK())
            accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEditAnniversary::FillPeople()
{
    cmbHusband_->clear();
    cmbWife_->clear();
    for (const Person &p : reg_.people)
        (p.sex != "F" ? cmbHusband_ : cmbWife_)->addItem(p.name, p.number);
    // Both lists are kept sorted.
    cmbHusband_->model()->sort(0);
    cmbWife_->model()->sort(0);
    // An empty list gets index -1, which TakeOK reports.
    cmbHusband_->setCurrentIndex(cmbHusband_->count() ? 0 : -1);
    cmbWife_->setCurrentIndex(cmbWife_->count() ? 0 : -1);
    // The years run from 1900 to the current year, with no "Every year" entry.
    dates_.Fill(1900, today_.year(), false);
}

bool frmEditAnniversary::TakeOK()
{
    if (cmbHusband_->currentIndex() < 0 || cmbWife_->currentIndex() < 0) {
        ShowMessage("Please add both the husband and the wife to the people list first.", mbOK);
        return false;
    }
    const QDate date = dates_.Chosen();
    if (!date.isValid()) {
        ShowMessage(dates_.MissingDayMessage(), mbOK);
        return false;
    }
    // The register stores person numbers, not list positions, so they come from the item data.
    result_.husband = cmbHusband_->currentData().toInt();
    result_.wife = cmbWife_->currentData().toInt();
    result_.date = date;
    return true;
}

bool frmEditAnniversary::AddAnniversary()
{
    setWindowTitle("Add New Wedding Anniversary");
    FillPeople();
    // result_ is filled only by TakeOK, so a cancel leaves the register unchanged.
    if (exec() != QDialog::Accepted)
        return false;
    reg_.anniversaries.push_back(result_);
    return true;
}

bool frmEditAnniversary::EditAnniversary(int index)
{
    if (index < 0 || index >= int(reg_.anniversaries.size()))
        return false;
    const Anniversary &a = reg_.anniversaries[index];
    setWindowTitle("Edit Wedding Anniversary");
    FillPeople();
    // If the stored person is not in the list, the first entry stays selected.
    const int h = cmbHusband_->findData(a.husband);
    if (h >= 0)
        cmbHusband_->setCurrentIndex(h);
    const int w = cmbWife_->findData(a.wife);
    if (w >= 0)
        cmbWife_->setCurrentIndex(w);
    // Select adds the stored year to the list if it falls outside the filled range.
    dates_.Select(a.date);
    if (exec() != QDialog::Accepted)
        return false;
    reg_.anniversaries[index] = result_;
    return true;
}

/*
 * A modal dialog that adds one entry to the register's other occasions or changes one, from a date
 * in the date combos, an optional every-year mark and a text. AddOccasion and EditOccasion fill
 * the widgets, run exec(), and only on acceptance write result_ into reg_.occasions. The OK button
 * runs TakeOK, which checks the input and fills result_, so result_ is complete whenever exec
 * returns Accepted.
 */
#include "occasions/frmEditOtherOccasions.h"

#include "common/dialogs.h"
#include "platform/color_ui.h"

#include <QLabel>

frmEditOtherOccasions::frmEditOtherOccasions(OccasionRegister &reg, const QDate &today) : reg_(reg), today_(today)
{
    StyleEditDialog(this, "Add New Occasion", 5310, 2745);
    auto *s = new QLabel("Select date:", this);
    s->setGeometry(PxRect(120, 120, 1335, 315));
    dates_.Create(this, 1560, 120);
    auto *t = new QLabel("Enter text to display on this date:", this);
    t->setGeometry(PxRect(120, 600, 4800, 315));
    txtText_ = new QPlainTextEdit(this);
    txtText_->setGeometry(PxRect(120, 960, 4920, 735));
    txtText_->setTabChangesFocus(true);
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setDefault(true);
    btnOK_->setGeometry(PxRect(840, 1800, 1455, 405));
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setGeometry(PxRect(2760, 1800, 1455, 405));
    // A failed check leaves the dialog open behind its message, so the dialog closes as accepted
    // only with a filled result_.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (TakeOK())
            accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmEditOtherOccasions::TakeOK()
{
    // The box may hold line breaks: the occasion keeps to one line of the file.
    const QString text = OneLineText(txtText_->toPlainText());
    // Text made only of spaces counts as empty.
    if (text.trimmed().isEmpty()) {
        ShowMessage("Please enter some text to display.", mbOK);
        return false;
    }
    // Chosen gives an invalid date when the combos do not make a real day, for example 31 in a
    // 30-day month; DateCombos supplies the wording.
    const QDate date = dates_.Chosen();
    if (!date.isValid()) {
        ShowMessage(dates_.MissingDayMessage(), mbOK);
        return false;
    }
    result_.date = date;
    result_.yearly = dates_.EveryYearChosen();
    result_.text = text;
    return true;
}

bool frmEditOtherOccasions::AddOccasion()
{
    setWindowTitle("Add New Occasion");
    // Years offered run from 2002 to four years past today, so with today in 2024 the last year is
    // 2028.
    dates_.Fill(2002, today_.year() + 4, true);
    txtText_->clear();
    if (exec() != QDialog::Accepted)
        return false;
    reg_.occasions.push_back(result_);
    return true;
}

bool frmEditOtherOccasions::EditOccasion(int index)
{
    // An out-of-range index returns false without showing the dialog.
    if (index < 0 || index >= int(reg_.occasions.size()))
        return false;
    const OtherOccasion &o = reg_.occasions[index];
    setWindowTitle("Edit Occasion");
    dates_.Fill(2002, today_.year() + 4, true);
    txtText_->setPlainText(o.text);
    // For a yearly occasion only month and day come from the stored date; the year is left to
    // SelectEveryYear.
    if (o.yearly) {
        dates_.month->setCurrentIndex(o.date.month() - 1);
        dates_.day->setCurrentIndex(o.date.day() - 1);
        dates_.SelectEveryYear();
    } else {
        dates_.Select(o.date); // a year outside the list is added, never lost
    }
    if (exec() != QDialog::Accepted)
        return false;
    // Written in place, so the occasion keeps its position in the list.
    reg_.occasions[index] = result_;
    return true;
}

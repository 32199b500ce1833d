/*
 * Builds and runs the three date lists shared by the edit dialogs, and gives those dialogs a
 * common look. Create must come before Fill, and Fill before Select or Chosen. Select and Chosen
 * map a date to list positions by assuming Fill's layout: twelve months and days 1 to 31. Chosen
 * turns the positions back into a QDate, and MissingDayMessage explains an invalid result.
 */
#include "occasions/datecombos_ui.h"

#include "occasions/register.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

void DateCombos::Create(QWidget *parent, double left, double top)
{
    month = new QComboBox(parent);
    day = new QComboBox(parent);
    year = new QComboBox(parent);
    for (QComboBox *c : {month, day, year})
        c->setFont(VbFont("Verdana", 9.75));
    // Positions and sizes are in twips and are converted by PxRect.
    month->setGeometry(PxRect(left, top, 900, 315));
    day->setGeometry(PxRect(left + 1020, top, 720, 315));
    year->setGeometry(PxRect(left + 1860, top, 1560, 315)); // wide enough for "Every year"
}

void DateCombos::Fill(int firstYear, int lastYear, bool everyYear)
{
    month->clear();
    month->addItems(MonthAbbreviations());
    day->clear();
    for (int d = 1; d <= 31; ++d)
        day->addItem(QString::number(d));
    year->clear();
    if (everyYear)
        year->addItem("Every year");
    for (int y = firstYear; y <= lastYear; ++y)
        year->addItem(QString::number(y));
    month->setCurrentIndex(0);
    day->setCurrentIndex(0);
    year->setCurrentIndex(0);
}

void DateCombos::Select(const QDate &date)
{
    // Month and day map straight to indexes, because Fill lists all twelve months and days 1 to
    // 31.
    month->setCurrentIndex(date.month() - 1);
    day->setCurrentIndex(date.day() - 1);
    const QString y = QString::number(date.year());
    int at = year->findText(y);
    // Example: the list is "Every year", 1900 to 2024, and the date's year is 1850. "Every year"
    // does not read as a number and is passed over, 1900 is the first larger year, and 1850 goes
    // in at its index. A year above every listed one goes at the end.
    if (at < 0) {
        // Keep the list in order: "Every year" (if there) stays first.
        at = year->count();
        for (int i = 0; i < year->count(); ++i) {
            bool ok = false;
            const int v = year->itemText(i).toInt(&ok);
            if (ok && v > date.year()) {
                at = i;
                break;
            }
        }
        year->insertItem(at, y);
    }
    year->setCurrentIndex(at);
}

void DateCombos::SelectEveryYear() { year->setCurrentIndex(year->findText("Every year")); }

bool DateCombos::EveryYearChosen() const { return year->currentText() == "Every year"; }

QDate DateCombos::Chosen() const
{
    // 1900 is not a leap year, so 29 February with "Every year" gives an invalid date and the
    // first message of MissingDayMessage.
    const int y = EveryYearChosen() ? 1900 : year->currentText().toInt();
    // A day the month lacks, such as 31 April, makes the QDate invalid.
    return QDate(y, month->currentIndex() + 1, day->currentIndex() + 1);
}

QString DateCombos::MissingDayMessage() const
{
    if (EveryYearChosen())
        return "An occasion of every year cannot fall on " + month->currentText() + " " + day->currentText() +
               ".  Please choose another day.";
    return month->currentText() + " has no day " + day->currentText() + " that year.  Please choose another day.";
}

void StyleEditDialog(QDialog *dialog, const QString &caption, double widthTwips, double heightTwips)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(true);
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, Qt::white);
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
    dialog->setFont(VbFont("Verdana", 9.75));
    dialog->setFixedSize(Px(widthTwips) - 8, Px(heightTwips) - 31);
}

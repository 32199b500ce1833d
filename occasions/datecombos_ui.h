#pragma once
// The month, day and year lists of the edit dialogs.
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QString>

struct DateCombos {
    QComboBox *month = nullptr;
    QComboBox *day = nullptr;
    QComboBox *year = nullptr;

    void Create(QWidget *parent, double left, double top);
    // Months Jan-Dec, days 1-31, years `firstYear` to `lastYear`, with
    // "Every year" first when asked; each list at its first entry.
    void Fill(int firstYear, int lastYear, bool everyYear);
    // Selects a date; a year missing from the list is added to it in order,
    // so a stored date is never changed by opening it.
    void Select(const QDate &date);
    void SelectEveryYear();
    bool EveryYearChosen() const;
    // The chosen date (invalid for a day the month lacks); year 1900 for "Every year".
    QDate Chosen() const;
    // Why Chosen() is invalid, for the message box.
    QString MissingDayMessage() const;
};

// The look of the edit dialogs.
void StyleEditDialog(QDialog *dialog, const QString &caption, double widthTwips, double heightTwips);

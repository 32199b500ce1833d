#pragma once
#include <QComboBox>
#include <QDialog>

// Asks for a month and year: "Mar 2024", or "cancel".
class frmSelectMonth : public QDialog
{
    Q_OBJECT
public:
    frmSelectMonth();
    QString SelectMonth();
    QComboBox *MonthList() const { return cmbMonth_; }
    QComboBox *YearList() const { return cmbYear_; }

private:
    QComboBox *cmbMonth_, *cmbYear_;
    QString result_ = "cancel";
};

// Tests: answer SelectMonth without showing the dialog (pass {} to restore).
void SetSelectMonthAnswerForTests(std::function<QString()> answer);

/*
 * A modal dialog that asks for a month and a year and returns them as one string, the month
 * abbreviation, a space and the year, or "cancel". SelectMonth fills the year list, preselects
 * today's month and year and runs exec(); the OK and Cancel handlers set result_ before closing.
 * While a function is set through SetSelectMonthAnswerForTests, SelectMonth returns its answer and
 * shows nothing.
 */
#include "occasions/frmSelectMonth.h"

#include "occasions/register.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace {
std::function<QString()> g_monthAnswer;
}

// An empty std::function tests false, so passing {} brings back the real dialog.
void SetSelectMonthAnswerForTests(std::function<QString()> answer) { g_monthAnswer = std::move(answer); }

frmSelectMonth::frmSelectMonth() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("Select a Month");
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(Px(4680) - 8, Px(2535) - 31);
    auto *label = new QLabel("Please select the month for which you would like to see \"Gee Whiz\" age facts:", this);
    label->setFont(VbFont("Verdana", 9.75, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(lp);
    label->setGeometry(PxRect(120, 120, 4320, 720));
    cmbMonth_ = new QComboBox(this);
    cmbMonth_->addItems(MonthAbbreviations());
    cmbMonth_->setGeometry(PxRect(960, 960, 1215, 360));
    cmbYear_ = new QComboBox(this);
    cmbYear_->setGeometry(PxRect(2400, 960, 1215, 360));
    auto *ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(PxRect(840, 1500, 1215, 420));
    auto *cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(PxRect(2520, 1500, 1215, 420));
    connect(ok, &QPushButton::clicked, this, [this] {
        // Built from the combo texts, for example "Mar" and "2024" give "Mar 2024".
        result_ = cmbMonth_->currentText() + " " + cmbYear_->currentText();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_ = "cancel";
        reject();
    });
}

QString frmSelectMonth::SelectMonth()
{
    if (g_monthAnswer)
        return g_monthAnswer();
    const QDate today = QDate::currentDate();
    cmbMonth_->setCurrentIndex(today.month() - 1);
    // The year list is rebuilt on every call, from 1900 to fifty years past today, so it follows
    // the current date.
    cmbYear_->clear();
    for (int y = 1900; y <= today.year() + 50; ++y)
        cmbYear_->addItem(QString::number(y));
    cmbYear_->setCurrentText(QString::number(today.year()));
    // Set before exec so that closing by the title bar, which runs neither handler, still returns
    // "cancel".
    result_ = "cancel";
    exec();
    return result_;
}

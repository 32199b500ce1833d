/*
 * Shows a modal list of saved drawing names and returns the one picked. ChooseDrawing fills the
 * list from SortedNames and holds a pointer to the list only while exec runs. ShowDates runs on
 * every change of selection and looks the name up with Find to show its created and modified
 * dates.
 */
#include "kids/frmChooseDrawing.h"

#include "platform/activitywindow_ui.h"
#include "platform/fonts_ui.h"

frmChooseDrawing::frmChooseDrawing()
{
    InstallButtonKeys();
    setWindowTitle("Choose a Drawing...");
    setModal(true);
    setFont(VbFont("Verdana", 9));
    setFixedSize(340, 330);
    lblQuestion_ = new QLabel("Which drawing do you want to load?", this);
    lblQuestion_->setGeometry(12, 10, 316, 20);
    lstNames_ = new QListWidget(this);
    lstNames_->setGeometry(12, 34, 316, 180);
    lblCreated_ = new QLabel(this);
    lblCreated_->setGeometry(12, 222, 316, 20);
    lblModified_ = new QLabel(this);
    lblModified_->setGeometry(12, 246, 316, 20);
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setGeometry(80, 286, 80, 28);
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton("Cancel", this);
    btnCancel_->setGeometry(180, 286, 80, 28);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstNames_, &QListWidget::currentRowChanged, this, &frmChooseDrawing::ShowDates);
    connect(lstNames_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString frmChooseDrawing::ChooseDrawing(const DrawingsList &drawings)
{
    drawings_ = &drawings;
    lstNames_->clear();
    lstNames_->addItems(drawings.SortedNames());
    // The first name is preselected so that OK works at once. An empty list leaves no current
    // item, which gives an empty result.
    if (lstNames_->count() > 0)
        lstNames_->setCurrentRow(0);
    ShowDates();
    lstNames_->setFocus();
    const int result = exec();
    QString chosen;
    if (result == QDialog::Accepted && lstNames_->currentItem())
        chosen = lstNames_->currentItem()->text();
    // Once the pointer is cleared, a later ShowDates call only empties the labels.
    drawings_ = nullptr;
    return chosen;
}

void frmChooseDrawing::ShowDates()
{
    lblCreated_->clear();
    lblModified_->clear();
    if (!drawings_ || !lstNames_->currentItem())
        return;
    const int i = drawings_->Find(lstNames_->currentItem()->text());
    // A name that Find does not locate leaves both date labels empty.
    if (i < 0)
        return;
    const DrawingRecord &r = drawings_->records[std::size_t(i)];
    lblCreated_->setText("Created: " + r.created.DisplayText());
    lblModified_->setText("Last Modified: " + r.modified.DisplayText());
}

#pragma once
// The load dialog of Drawings: the saved names, sorted, with their dates.
#include "kids/drawings.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class frmChooseDrawing : public QDialog
{
    Q_OBJECT
public:
    frmChooseDrawing();
    // The chosen name, or an empty text for Cancel.
    QString ChooseDrawing(const DrawingsList &drawings);

    QListWidget &List() { return *lstNames_; }
    QPushButton &OKButton() { return *btnOK_; }
    QLabel &CreatedLabel() { return *lblCreated_; }
    QLabel &ModifiedLabel() { return *lblModified_; }

private:
    void ShowDates();

    const DrawingsList *drawings_ = nullptr;
    QLabel *lblQuestion_, *lblCreated_, *lblModified_;
    QListWidget *lstNames_;
    QPushButton *btnOK_, *btnCancel_;
};

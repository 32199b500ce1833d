/*
 * Runs the main editor window for the occasions register. It has three columns, for people,
 * anniversaries and other occasions, and each column has Add, Edit and Delete buttons and a list.
 * Every button and double-click goes through Act. Act checks the selection and then deletes after
 * confirmation or opens the matching modal edit dialog. It then saves the whole register and
 * rebuilds all three lists with Refresh, so the list keys always match the register. SetUpForm
 * loads the register and shows the window.
 */
#include "occasions/frmEditOccasions.h"

#include "common/dialogs.h"
#include "occasions/frmEditAnniversary.h"
#include "occasions/frmEditOtherOccasions.h"
#include "occasions/frmEditPerson.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QDate>
#include <QLabel>
#include <QTimer>

// When this hook is set, every edit dialog that Act opens is passed to it.
std::function<void(QDialog *)> frmEditOccasions::dialogHookForTests;

namespace {
void Hook(QDialog *d)
{
    if (frmEditOccasions::dialogHookForTests) {
        auto hook = frmEditOccasions::dialogHookForTests;
        // The zero-delay shot runs once exec() has started the dialog's event loop, so the hook
        // sees the dialog open. With d as the context, the call is dropped if the dialog is gone.
        QTimer::singleShot(0, d, [hook, d] { hook(d); });
    }
}
} // namespace

frmEditOccasions::frmEditOccasions()
{
    setWindowTitle("Edit Special Occasions Data");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    SetBackColor(vbWhite);
    SetOuterSizeTwips(11340, 7800);
    setFont(VbFont("Verdana", 9.75));
    const char *headings[3] = {"People:", "Wedding Anniversaries:", "Other Occasions:"};
    const char *captions[3] = {"Add", "Edit", "Delete"};
    // Holds pointers to the members so the loop can set each column's list.
    QListWidget **lists[3] = {&lstPeople_, &lstAnniversaries_, &lstOccasions_};
    for (int c = 0; c < 3; ++c) {
        const double left = 120 + c * 3720;
        auto *h = new QLabel(headings[c], this);
        h->setFont(VbFont("Verdana", 12, true));
        h->setGeometry(PxRect(left, 120, 3480, 360));
        for (int k = 0; k < 3; ++k) {
            auto *b = new QPushButton(captions[k], this);
            b->setFont(VbFont("Verdana", 9.75, true));
            b->setGeometry(PxRect(left + k * 1170, 600, 1095, 405));
            // kind 0 is Add, 1 is Edit and 2 is Delete.
            connect(b, &QPushButton::clicked, this, [this, c, k] { Act(c, k); });
            buttons_[c][k] = b;
        }
        auto *list = new QListWidget(this);
        list->setGeometry(PxRect(left, 1140, 3480, 6000));
        // Double-clicking a row does the same as Edit.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, c] { Act(c, 1); });
        *lists[c] = list;
    }
    // Only the people list is sorted, so its rows carry person numbers rather than positions.
    lstPeople_->setSortingEnabled(true);
}

void frmEditOccasions::SetUpForm()
{
    QString report;
    reg_ = ReadOccasions(&report);
    if (!report.isEmpty())
        ShowMessage(report, mbOK);
    Refresh();
    CentreOnScreen();
    ShowModeless();
}

void frmEditOccasions::Refresh()
{
    lstPeople_->clear();
    for (const Person &p : reg_.people) {
        auto *item = new QListWidgetItem(PersonListText(p));
        item->setData(Qt::UserRole, p.number);
        lstPeople_->addItem(item);
    }
    lstAnniversaries_->clear();
    for (int i = 0; i < int(reg_.anniversaries.size()); ++i)
        for (const QString &t : AnniversaryListTexts(reg_, reg_.anniversaries[i])) {
            auto *item = new QListWidgetItem(t);
            item->setData(Qt::UserRole, i);
            lstAnniversaries_->addItem(item);
        }
    lstOccasions_->clear();
    for (int i = 0; i < int(reg_.occasions.size()); ++i)
        for (const QString &t : OccasionListTexts(reg_.occasions[i])) {
            auto *item = new QListWidgetItem(t);
            item->setData(Qt::UserRole, i);
            lstOccasions_->addItem(item);
        }
}

void frmEditOccasions::Save()
{
    QString error;
    if (!SaveOccasions(reg_, &error))
        ShowMessage("The special occasions could not be saved to \"occasion.txt\": " + error, mbOK);
}

int frmEditOccasions::SelectedKey(QListWidget *list) const
{
    QListWidgetItem *item = list->currentItem();
    // The current item can exist without being selected, and that counts as no selection.
    if (!item || !item->isSelected())
        return -1;
    // The key is a person number in column 0 and a vector index in the other two.
    return item->data(Qt::UserRole).toInt();
}

void frmEditOccasions::Act(int column, int kind)
{
    static const char *needSelection[3][3] = {
        {"", "Please select a person to edit.", "Please select a person to delete."},
        {"", "Please select an anniversary to edit.", "Please select an anniversary to delete."},
        {"", "Please select an occasion to edit.", "Please select an occasion to delete."}};
    QListWidget *lists[3] = {lstPeople_, lstAnniversaries_, lstOccasions_};
    const QDate today = QDate::currentDate();
    int key = -1;
    // Add needs no selection, so the empty first entry of each needSelection row is never shown.
    if (kind > 0) {
        key = SelectedKey(lists[column]);
        if (key < 0) {
            ShowMessage(needSelection[column][kind], mbOK);
            return;
        }
    }
    if (kind == 2) {
        QString question;
        if (column == 0)
            question = "Are you sure you want to delete " + reg_.PersonName(key) + "?";
        else if (column == 1)
            question = QString("Are you sure you want to delete this ") + "anniversary?";
        else
            question = QString("Are you sure you want to delete ") + "this occasion?";
        // Answering No returns before Save, so nothing is written.
        if (ShowMessage(question, mbYesNo) != idYes)
            return;
        if (column == 0) {
            // A person's anniversaries go with them, or both stay: an
            // anniversary never names someone who is not in the register.
            const int count = reg_.AnniversariesNaming(key);
            if (count > 0) {
                const QString also = count == 1 ? QString("1 anniversary. Delete it too?")
                                                : QString("%1 anniversaries. Delete them too?").arg(count);
                if (ShowMessage(reg_.PersonName(key) + " is part of " + also, mbYesNo) != idYes)
                    return;
            }
            reg_.DeletePersonAndAnniversaries(key);
        } else if (column == 1) {
            // The index is valid because Refresh runs after every change and keeps row keys in
            // step with the vectors.
            reg_.anniversaries.erase(reg_.anniversaries.begin() + key);
        } else {
            reg_.occasions.erase(reg_.occasions.begin() + key);
        }
    } else if (column == 0) {
        frmEditPerson dialog(reg_, today);
        Hook(&dialog);
        // The dialog's result is ignored: Save and Refresh run even after Cancel.
        kind == 0 ? dialog.AddPerson() : dialog.EditPerson(key);
    } else if (column == 1) {
        frmEditAnniversary dialog(reg_, today);
        Hook(&dialog);
        kind == 0 ? dialog.AddAnniversary() : dialog.EditAnniversary(key);
    } else {
        frmEditOtherOccasions dialog(reg_, today);
        Hook(&dialog);
        kind == 0 ? dialog.AddOccasion() : dialog.EditOccasion(key);
    }
    Save();
    Refresh();
}

/*
 * Provides a modal folder chooser. A combo box of starting folders sets the root of a tree that
 * shows folders only. The files of the folder picked in the tree, or of the root when none is
 * picked, are listed beside it. SelectFolder runs the dialog and returns the folder recorded by
 * OK, or an empty string. A test hook can answer in place of the dialog.
 */
#include "tools/frmSelectFolder.h"

#include "common/textutil.h"
#include "platform/fonts_ui.h"
#include "platform/units.h"
#include "platform/color_ui.h"
#include "tools/slideshow.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {
// When set, SelectFolder returns this function's answer without running the dialog.
std::function<QString()> g_folderAnswer;
}

void SetSelectFolderAnswerForTests(std::function<QString()> answer) { g_folderAnswer = std::move(answer); }

frmSelectFolder::frmSelectFolder() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("Select a Folder");
    setModal(true);
    setFont(VbFont("MS Sans Serif", 8.25));
    setFixedSize(480, 330);
    drvBox_ = new QComboBox(this);
    drvBox_->setGeometry(8, 8, 220, 22);
    drvBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drvBox_->setMinimumContentsLength(16);
    drvBox_->addItem("/");
    // The home folder is listed only when it differs from the root, so the list holds no
    // duplicate.
    if (QDir::homePath() != "/")
        drvBox_->addItem(QDir::homePath());
    // It opens in the user's pictures folder (or home).
    const QString start = FolderChooserStart();
    // The start folder is added only if it is not already listed, so findText below finds it.
    if (drvBox_->findText(start) < 0)
        drvBox_->addItem(start);
    drvBox_->setCurrentIndex(drvBox_->findText(start));
    model_ = new QFileSystemModel(this);
    // The model lists folders only, without . and ..; the tree's other columns are hidden below.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirBox_ = new QTreeView(this);
    dirBox_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        dirBox_->hideColumn(c);
    dirBox_->header()->hide();
    dirBox_->setGeometry(8, 36, 220, 246);
    auto *label = new QLabel("Contents of Folder:", this);
    label->setGeometry(240, 8, 232, 20);
    fileBox_ = new QListWidget(this);
    fileBox_->setGeometry(240, 36, 232, 246);
    auto *ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(240, 292, 110, 28);
    auto *cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(362, 292, 110, 28);
    // This connection is made after the start item is chosen, so that choice does not fire it;
    // SetFolder is called directly at the end instead.
    connect(drvBox_, &QComboBox::currentTextChanged, this, [this](const QString &drive) { SetFolder(drive); });
    connect(dirBox_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowFiles(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        result_ = CurrentFolder();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_.clear();
        reject();
    });
    SetFolder(drvBox_->currentText());
}

QString frmSelectFolder::CurrentFolder() const
{
    const QModelIndex index = dirBox_->currentIndex();
    // With no folder picked in the tree, the root from the drive list is the current folder.
    return index.isValid() ? model_->filePath(index) : root_;
}

void frmSelectFolder::SetFolder(const QString &folder)
{
    root_ = folder;
    const QModelIndex rootIndex = model_->setRootPath(folder);
    dirBox_->setRootIndex(rootIndex);
    // Clearing the tree's current item makes CurrentFolder fall back to the new root.
    dirBox_->setCurrentIndex(QModelIndex());
    ShowFiles();
}

void frmSelectFolder::ShowFiles()
{
    fileBox_->clear();
    std::vector<QString> names = ListFolderFileNames(CurrentFolder());
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : names)
        fileBox_->addItem(name);
}

QString frmSelectFolder::SelectFolder(const QString &)
{
    if (g_folderAnswer)
        return g_folderAnswer();
    // result_ is cleared first, so closing the dialog any way other than OK returns an empty
    // string.
    result_.clear();
    exec();
    return result_;
}

#pragma once
// Chooses a folder: a drive list (the root, the home folder and the
// pictures folder, where it opens), the folder tree and the files of the
// folder chosen.
#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTreeView>
#include <functional>

class frmSelectFolder : public QDialog
{
    Q_OBJECT
public:
    frmSelectFolder();
    // The folder chosen, or "" for Cancel. The argument is not used.
    QString SelectFolder(const QString &defaultFolder);

    QComboBox &DriveList() { return *drvBox_; }
    QTreeView &FolderTree() { return *dirBox_; }
    QListWidget &FileList() { return *fileBox_; }
    QString CurrentFolder() const;
    void SetFolder(const QString &folder);

private:
    void ShowFiles();
    QComboBox *drvBox_;
    QTreeView *dirBox_;
    QListWidget *fileBox_;
    QFileSystemModel *model_;
    QString root_;
    QString result_;
};

// Tests: answer SelectFolder without showing the dialog (pass {} to restore).
void SetSelectFolderAnswerForTests(std::function<QString()> answer);

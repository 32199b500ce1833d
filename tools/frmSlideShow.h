#pragma once
// Slide Show Creator: builds a show from the pictures of chosen folders,
// with a caption for each slide, saves and opens shows by title and plays
// them full screen.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "tools/slideshow.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

class frmSlideShow;

// The pictures of the current folder, four to a line, each with its file
// name; hovering frames one, a click adds it to the show.
class PictureGrid : public QWidget
{
    Q_OBJECT
public:
    explicit PictureGrid(frmSlideShow *owner);
    void SetPictures(const QString &folder, const QStringList &names);
    const QStringList &Names() const { return names_; }
    int Hovered() const { return hovered_; }
    // The place of picture k, in pixels of the grid.
    static QRect PictureRect(int k);
    static QRect NameRect(int k);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    int PictureAt(const QPoint &p) const;
    frmSlideShow *owner_;
    QString folder_;
    QStringList names_;
    int hovered_ = -1;
};

// A caption box that tells the editor when it gets or loses the focus.
class CaptionBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

class frmSlideShow : public ActivityWindow
{
    Q_OBJECT
public:
    frmSlideShow();
    void SetUpForm();

    // A click on a grid picture (the grid calls it; tests too).
    void AddSlideToShow(const QString &path);
    void SelectSlide(int index);
    // Chooses a folder of the list (as the user does) and shows it at once.
    void ChooseFolder(const QString &folder);

    // For tests.
    const SlideShow &Show() const { return show_; }
    QLabel &TitleLabel() { return *lblTitle_; }
    QComboBox &FolderList() { return *cmbFolder_; }
    PictureGrid &Grid() { return *grid_; }
    QPlainTextEdit &CaptionBoxAt(int i) { return *rows_[i].caption; }
    QLabel &RowPicture(int i) { return *rows_[i].picture; }
    bool RowShown(int i) const { return i < int(rows_.size()) && rows_[i].number->isVisibleTo(this); }
    QWidget &SelectionFrame() { return *shpHighlightShow_; }
    QScrollBar &SlideScrollBar() { return *vbarShow_; }
    QScrollBar &GridScrollBar() { return *vbarAvail_; }
    QPushButton &Button(const QString &text);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        QLabel *number = nullptr;
        QLabel *picture = nullptr;
        CaptionBox *caption = nullptr;
        QLabel *click = nullptr;
    };
    void EnsureRows(int count);
    void RefreshSlides();
    void ShowFolder();
    void LoadFolderList();
    void AddFolder();
    void StartShow();
    void AfterFileChange();

    QLabel *lblTitle_;
    QWidget *picShowOut_, *picShowIn_;
    QScrollBar *vbarShow_;
    QLabel *shpHighlightShow_;
    QComboBox *cmbFolder_;
    QPushButton *btnAddFolder_;
    QWidget *picAvailOut_;
    PictureGrid *grid_;
    QScrollBar *vbarAvail_;
    std::vector<QPushButton *> buttons_;
    std::vector<Row> rows_;
    StepTimer tmrShowFolder_;
    SlideShow show_;
    QString currentFolder_;
    bool refreshing_ = false;
};

/*
 * Edits a slide show. On the left is a scrolling list of slide rows, each with its number, a
 * thumbnail and an editable caption; on the right is a grid of the pictures in a chosen folder. A
 * left click in the grid adds that picture through AddSlideToShow, the row buttons move, delete
 * and select slides, and the file buttons create, open and save the show. show_ holds the slides
 * and the selection, and RefreshSlides rebuilds the rows from it after each change. Start Show!
 * copies the slides into the shared player window.
 */
#include "tools/frmSlideShow.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/frmSelectFolder.h"
#include "tools/frmShowSlides.h"
#include "tools/slidepictures_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int RowPx = 120;        // 1800 twips a slide row
constexpr int GridLinePx = 96;    // 1440 twips a line of the grid
constexpr std::uint32_t HighlightColor = 0xFF0000; // blue
constexpr std::uint32_t SlideShowNumberColor = 0xFF00FF;    // magenta

// Fits the picture's own size into the thumbnail space of slide row row and returns that box in
// pixels.
QRect PictureBox(int row, const QString &path)
{
    const QSize natural = SlidePictureSize(path);
    const TwipsRect fit = FitRow(row, natural.width(), natural.height());
    return PxRect(fit.left, fit.top, fit.width, fit.height);
}
} // namespace

// ---- The grid -----------------------------------------------------------

PictureGrid::PictureGrid(frmSlideShow *owner) : QWidget(nullptr), owner_(owner)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

QRect PictureGrid::PictureRect(int k)
{
    // Grid cells run four to a line, 1380 twips apart across and 1440 down: k = 5 puts its picture
    // at 1560, 1620.
    return PxRect(180 + (k % 4) * 1380, 180 + (k / 4) * 1440, 1200, 900);
}

QRect PictureGrid::NameRect(int k)
{
    // The name sits right below the picture, 900 twips under its top: k = 5 puts it at 1560, 2520.
    return PxRect(180 + (k % 4) * 1380, 1080 + (k / 4) * 1440, 1200, 375);
}

void PictureGrid::SetPictures(const QString &folder, const QStringList &names)
{
    folder_ = folder;
    names_ = names;
    hovered_ = -1;
    // Lines round up, so nine pictures take three lines and 180 + 3 * 1440 = 4500 twips; the grid
    // is never shorter than its holder.
    const int lines = (int(names.size()) + 3) / 4;
    setFixedHeight(std::max(parentWidget() ? parentWidget()->height() : 0, Px(180 + lines * 1440.0)));
    update();
}

int PictureGrid::PictureAt(const QPoint &p) const
{
    // A point over a picture or over its name counts as that cell.
    for (int k = 0; k < names_.size(); ++k)
        if (PictureRect(k).contains(p) || NameRect(k).contains(p))
            return k;
    return -1;
}

void PictureGrid::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    p.setFont(VbFont("Verdana", 6.75));
    for (int k = 0; k < names_.size(); ++k) {
        const QRect pic = PictureRect(k), name = NameRect(k);
        if (!e->rect().intersects(pic.united(name)))
            continue; // decoded only when it comes into view
        const QImage image = SlidePicture(QDir(folder_).filePath(names_[k]), pic.size());
        if (image.isNull())
            p.fillRect(pic, QColor(192, 192, 192));
        else
            p.drawImage(pic, image);
        p.setPen(Qt::black);
        p.drawText(name, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, names_[k]);
    }
    if (hovered_ >= 0) {
        // Four blue lines, 2 wide, 60 twips outside the picture and its name.
        const int k = hovered_;
        const double left = 180 + (k % 4) * 1380 - 60, top = 180 + (k / 4) * 1440 - 60;
        p.setPen(QPen(VbColor(HighlightColor), 2));
        p.drawLine(Px(left), Px(top), Px(left + 1320), Px(top));
        p.drawLine(Px(left), Px(top), Px(left), Px(top + 1350));
        p.drawLine(Px(left + 1320), Px(top), Px(left + 1320), Px(top + 1350));
        p.drawLine(Px(left), Px(top + 1350), Px(left + 1320), Px(top + 1350));
    }
}

void PictureGrid::mouseMoveEvent(QMouseEvent *e)
{
    const int k = PictureAt(e->position().toPoint());
    // The grid repaints only when the pointer moves to another cell or off all cells.
    if (k != hovered_) {
        hovered_ = k;
        update();
    }
}

void PictureGrid::leaveEvent(QEvent *)
{
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
}

void PictureGrid::mousePressEvent(QMouseEvent *e)
{
    const int k = PictureAt(e->position().toPoint());
    // Only a left click on a cell adds a slide, using the picture's full path in the grid's
    // folder.
    if (k >= 0 && e->button() == Qt::LeftButton)
        owner_->AddSlideToShow(QDir(folder_).filePath(names_[k]));
}

void CaptionBox::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    // The signals follow the base handling, so the box already has, or has lost, focus when the
    // handlers run.
    emit focusIn();
}

void CaptionBox::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    emit focusOut();
}

// ---- The editor ---------------------------------------------------------

frmSlideShow::frmSlideShow()
{
    setWindowTitle("Slide Show");
    SetOuterSizeTwips(11910, 8205);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(VbFont("Verdana", 8.25));

    lblTitle_ = new QLabel(this);
    lblTitle_->setFont(VbFont("Verdana", 12, true));
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblTitle_->setGeometry(8, 4, 361, 24);

    picShowOut_ = new QWidget(this);
    picShowOut_->setGeometry(8, 30, 361, 400);
    vbarShow_ = new QScrollBar(Qt::Vertical, picShowOut_);
    vbarShow_->setGeometry(361 - 17, 0, 17, 400);
    vbarShow_->setSingleStep(1);
    // One scroll step moves the slide list by one 120-pixel row, and a page is four rows.
    vbarShow_->setPageStep(4);
    picShowIn_ = new QWidget(picShowOut_);
    picShowIn_->setAutoFillBackground(true);
    QPalette white = picShowIn_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picShowIn_->setPalette(white);
    picShowIn_->setGeometry(0, -2, 361 - 17, RowPx * 3);
    picShowIn_->lower();
    shpHighlightShow_ = new QLabel(picShowIn_);
    shpHighlightShow_->setStyleSheet("border: 2px solid blue; background: transparent;");
    shpHighlightShow_->hide();
    // The slide list scrolls by moving the inner widget up one whole row per scroll value, keeping
    // the same 2-pixel offset it starts with.
    connect(vbarShow_, &QScrollBar::valueChanged, this, [this](int v) { picShowIn_->move(0, -2 - RowPx * v); });

    auto *folderLabel = new QLabel("Current Folder:", this);
    folderLabel->setGeometry(377, 8, 90, 18);
    cmbFolder_ = new QComboBox(this);
    cmbFolder_->setFont(VbFont("Verdana", 6.75));
    cmbFolder_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFolder_->setMinimumContentsLength(20);
    cmbFolder_->setGeometry(470, 5, 230, 22);
    btnAddFolder_ = new QPushButton("Add...", this);
    btnAddFolder_->setGeometry(706, 4, 72, 24);

    picAvailOut_ = new QWidget(this);
    picAvailOut_->setGeometry(377, 32, 401, 473);
    vbarAvail_ = new QScrollBar(Qt::Vertical, picAvailOut_);
    vbarAvail_->setGeometry(401 - 17, 0, 17, 473);
    vbarAvail_->setSingleStep(1);
    // A page of the grid is as many whole grid lines as the 473-pixel box holds, which is four.
    vbarAvail_->setPageStep(473 / GridLinePx);
    auto *gridHolder = new QWidget(picAvailOut_);
    gridHolder->setGeometry(0, 0, 401 - 17, 473);
    // The grid is created without a parent and then placed in its holder, whose height SetPictures
    // uses as the minimum.
    grid_ = new PictureGrid(this);
    grid_->setParent(gridHolder);
    grid_->setGeometry(0, -2, 401 - 17, 473);
    connect(vbarAvail_, &QScrollBar::valueChanged, this, [this](int v) { grid_->move(0, -2 - GridLinePx * v); });

    struct ButtonPlace {
        const char *text;
        int x, y, w;
    };
    // Buttons are placed from this table, and the handlers below find each one by its text through
    // Button, so a label changed here must change there too.
    const ButtonPlace places[] = {
        {"New", 8, 436, 66},      {"Open", 81, 436, 66},    {"Save", 154, 436, 66},
        {"Save As", 227, 436, 70}, {"Help", 304, 436, 65},  {"Mv Up", 8, 468, 62},
        {"Mv Down", 75, 468, 72}, {"Delete", 152, 468, 62}, {"Start Show!", 219, 468, 86},
        {"Close", 310, 468, 59},
    };
    for (const ButtonPlace &b : places) {
        auto *button = new QPushButton(b.text, this);
        button->setGeometry(b.x, b.y, b.w, 28);
        buttons_.push_back(button);
    }
    connect(&Button("New"), &QPushButton::clicked, this, [this] {
        // The editor is refreshed only when New or Open returns true.
        if (show_.New())
            AfterFileChange();
    });
    connect(&Button("Open"), &QPushButton::clicked, this, [this] {
        if (show_.Open())
            AfterFileChange();
    });
    connect(&Button("Save"), &QPushButton::clicked, this, [this] {
        show_.Save();
        lblTitle_->setText(show_.Title());
    });
    connect(&Button("Save As"), &QPushButton::clicked, this, [this] {
        show_.SaveAs();
        lblTitle_->setText(show_.Title());
    });
    connect(&Button("Mv Up"), &QPushButton::clicked, this, [this] {
        // After a move or a delete, the rows are rebuilt and the highlight follows the selection
        // show_ now reports.
        if (show_.MoveUp()) {
            RefreshSlides();
            SelectSlide(show_.Selected());
        }
    });
    connect(&Button("Mv Down"), &QPushButton::clicked, this, [this] {
        if (show_.MoveDown()) {
            RefreshSlides();
            SelectSlide(show_.Selected());
        }
    });
    connect(&Button("Delete"), &QPushButton::clicked, this, [this] {
        if (show_.DeleteSelected()) {
            RefreshSlides();
            SelectSlide(show_.Selected());
        }
    });
    connect(&Button("Start Show!"), &QPushButton::clicked, this, [this] { StartShow(); });
    connect(&Button("Close"), &QPushButton::clicked, this, [this] { close(); });
    connect(btnAddFolder_, &QPushButton::clicked, this, [this] { AddFolder(); });
    connect(cmbFolder_, &QComboBox::activated, this, [this](int index) {
        currentFolder_ = cmbFolder_->itemText(index);
        tmrShowFolder_.start(); // once the list has closed
    });
    tmrShowFolder_.setInterval(200);
    tmrShowFolder_.setSingleShot(true);
    connect(&tmrShowFolder_, &StepTimer::timeout, this, [this] { ShowFolder(); });
}

QPushButton &frmSlideShow::Button(const QString &text)
{
    // Buttons are matched by their exact text among every child button of the window.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == text)
            return *b;
    Q_ASSERT_X(false, "frmSlideShow::Button", "no such button");
    return *buttons_.front();
}

void frmSlideShow::SetUpForm()
{
    // When the editor is already open, New decides whether to go on, and nothing changes when it
    // returns false. When the editor is closed, the show starts empty.
    if (isVisible() && !show_.New())
        return;
    if (!isVisible())
        show_ = SlideShow();
    AfterFileChange();
    currentFolder_.clear();
    // The picture grid starts empty with no folder chosen, and its scroll bar has nothing to
    // scroll.
    grid_->SetPictures(QString(), {});
    vbarAvail_->setRange(0, 0);
    LoadFolderList();
    ShowModeless();
}

void frmSlideShow::AfterFileChange()
{
    lblTitle_->setText(show_.Title());
    shpHighlightShow_->hide();
    RefreshSlides();
    vbarShow_->setValue(0);
}

void frmSlideShow::EnsureRows(int count)
{
    // Rows are only ever added; RefreshSlides hides the rows past the slide count instead of
    // deleting them.
    while (int(rows_.size()) < count) {
        const int i = int(rows_.size());
        Row row;
        // Row i starts i * 120 pixels down: row 2 puts its number at 288 and its caption at 272.
        const int top = i * RowPx;
        row.click = new QLabel(picShowIn_);
        row.click->setGeometry(8, top + 8, picShowIn_->width() - 16, 104);
        // The number, picture and click area feed eventFilter, which turns a press on any of them
        // into selecting row i.
        row.click->installEventFilter(this);
        row.number = new QLabel(QString::number(i + 1), picShowIn_);
        row.number->setFont(VbFont("Verdana", 12, true));
        QPalette np = row.number->palette();
        np.setColor(QPalette::WindowText, VbColor(SlideShowNumberColor));
        row.number->setPalette(np);
        row.number->setGeometry(8, top + 48, 40, 22);
        row.number->installEventFilter(this);
        row.picture = new QLabel(picShowIn_);
        row.picture->setAlignment(Qt::AlignCenter);
        row.picture->setWordWrap(true);
        row.picture->setFont(VbFont("Verdana", 6.75));
        row.picture->installEventFilter(this);
        row.caption = new CaptionBox(picShowIn_);
        row.caption->setFont(VbFont("Verdana", 8.25));
        row.caption->setGeometry(200, top + 32, 129, 49);
        row.caption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Focusing a caption selects its slide and removes the placeholder; refreshing_ keeps that
        // clear from being stored as the caption.
        connect(row.caption, &CaptionBox::focusIn, this, [this, i] {
            SelectSlide(i);
            if (rows_[i].caption->toPlainText() == CaptionPlaceholder) {
                refreshing_ = true;
                rows_[i].caption->clear();
                refreshing_ = false;
            }
        });
        // Leaving an empty caption puts the placeholder back on screen only; the stored caption
        // stays empty.
        connect(row.caption, &CaptionBox::focusOut, this, [this, i] {
            if (rows_[i].caption->toPlainText().isEmpty()) {
                refreshing_ = true;
                rows_[i].caption->setPlainText(CaptionPlaceholder);
                refreshing_ = false;
            }
        });
        // Any other edit is written to the show at once, under the row's index.
        connect(row.caption, &QPlainTextEdit::textChanged, this, [this, i] {
            if (!refreshing_)
                show_.SetCaption(i, rows_[i].caption->toPlainText());
        });
        rows_.push_back(row);
    }
}

void frmSlideShow::RefreshSlides()
{
    const int count = show_.Count();
    EnsureRows(count);
    // The inner list is at least three rows tall, so the box is filled even for a short show.
    picShowIn_->resize(picShowIn_->width(), std::max(RowPx * 3 + 4, RowPx * count + 4));
    // refreshing_ stops the caption boxes' textChanged from writing the texts set here back into
    // the show.
    refreshing_ = true;
    for (int i = 0; i < int(rows_.size()); ++i) {
        Row &row = rows_[i];
        const bool used = i < count;
        row.number->setVisible(used);
        row.picture->setVisible(used);
        row.caption->setVisible(used);
        row.click->setVisible(used);
        if (!used)
            continue;
        const Slide &slide = show_.Slides()[i];
        const QString path = PictureFile(slide.picture);
        const QRect box = PictureBox(i, path);
        const QImage image = SlidePicture(path, box.size());
        row.picture->setGeometry(box);
        if (image.isNull()) {
            // A picture that will not load: its file name in a grey box.
            row.picture->setStyleSheet("background: #c0c0c0; color: black;");
            row.picture->setPixmap(QPixmap());
            row.picture->setText(QFileInfo(slide.picture).fileName());
        } else {
            row.picture->setStyleSheet(QString());
            row.picture->setPixmap(QPixmap::fromImage(image));
        }
        // An empty caption shows the placeholder unless the user is typing in that box.
        const QString text = slide.caption.isEmpty() && !row.caption->hasFocus() ? QString(CaptionPlaceholder)
                                                                                   : slide.caption;
        // Text is set only when it differs, which leaves a box being edited untouched.
        if (row.caption->toPlainText() != text)
            row.caption->setPlainText(text);
    }
    refreshing_ = false;
    // Three rows show at a time, so five slides scroll over values 0 to 2.
    vbarShow_->setRange(0, MaxOf(0, count - 3));
}

void frmSlideShow::SelectSlide(int index)
{
    show_.Select(index);
    // The highlight follows the selection show_ reports after Select, and a negative one hides it.
    const int i = show_.Selected();
    if (i < 0) {
        shpHighlightShow_->hide();
        return;
    }
    shpHighlightShow_->setGeometry(2, 2 + RowPx * i, picShowIn_->width() - 8, 114);
    shpHighlightShow_->show();
    shpHighlightShow_->raise();
}

void frmSlideShow::AddSlideToShow(const QString &path)
{
    if (!show_.Add(path))
        return;
    RefreshSlides();
    // After an add, the list scrolls to its end.
    vbarShow_->setValue(vbarShow_->maximum());
}

bool frmSlideShow::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses on a row's parts are taken, and they are consumed; all other events go to the
    // base window.
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < int(rows_.size()); ++i)
            if (watched == rows_[i].number || watched == rows_[i].picture || watched == rows_[i].click) {
                SelectSlide(i);
                return true;
            }
    return ActivityWindow::eventFilter(watched, event);
}

void frmSlideShow::LoadFolderList()
{
    cmbFolder_->clear();
    QStringList folders = ::LoadFolderList();
    folders.sort(Qt::CaseInsensitive);
    cmbFolder_->addItems(folders);
    // No folder starts chosen, so the grid is filled only after the user picks one.
    cmbFolder_->setCurrentIndex(-1);
}

void frmSlideShow::ChooseFolder(const QString &folder)
{
    const int index = cmbFolder_->findText(folder);
    // Only folders already in the list can be chosen.
    if (index < 0)
        return;
    cmbFolder_->setCurrentIndex(index);
    currentFolder_ = folder;
    // Unlike a pick from the list, this loads the folder at once, without the timer's delay.
    ShowFolder();
}

void frmSlideShow::ShowFolder()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<QString> files = ListFolderFileNames(currentFolder_);
    std::sort(files.begin(), files.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList pictures;
    for (const QString &name : files)
        if (IsPictureFile(name))
            pictures << name;
    grid_->SetPictures(currentFolder_, pictures);
    vbarAvail_->setValue(0);
    // The range is the number of full lines of four, less the four lines that fit: 30 pictures
    // give 7 - 4 = 3.
    vbarAvail_->setRange(0, MaxOf(0, int(pictures.size()) / 4 - 4));
    // The grid is moved back to the top directly, since setValue(0) emits nothing when the value
    // is already 0.
    grid_->move(0, -2);
    QApplication::restoreOverrideCursor();
}

void frmSlideShow::AddFolder()
{
    // A dialog of its own each time: the folder view's file-system model runs
    // background threads, which should end with the dialog, not at exit.
    frmSelectFolder dialog;
    const QString folder = dialog.SelectFolder(QString());
    // An empty answer means the dialog was cancelled.
    if (folder.isEmpty())
        return;
    // A new folder is merged into the list, sorted and saved; a folder already listed is only
    // chosen.
    if (cmbFolder_->findText(folder) < 0) {
        QStringList folders;
        for (int k = 0; k < cmbFolder_->count(); ++k)
            folders << cmbFolder_->itemText(k);
        folders << folder;
        folders.sort(Qt::CaseInsensitive);
        cmbFolder_->clear();
        cmbFolder_->addItems(folders);
        SaveFolderList(folders);
    }
    ChooseFolder(folder);
}

void frmSlideShow::StartShow()
{
    if (show_.Count() == 0) {
        ShowMessage("There are no slides to show yet.");
        return;
    }
    // The player window is shared, and NewShow drops whatever it held before the slides are copied
    // in.
    frmShowSlides &player = TheWindow<frmShowSlides>();
    player.NewShow();
    for (const Slide &slide : show_.Slides())
        player.AddSlide(PictureFile(slide.picture), slide.caption);
    player.StartShow();
}

void frmSlideShow::closeEvent(QCloseEvent *e)
{
    // show_.Close can refuse, and then the window stays open.
    if (!show_.Close()) {
        e->ignore();
        return;
    }
    // Closing the editor also closes the player.
    TheWindow<frmShowSlides>().close();
    ActivityWindow::closeEvent(e);
}

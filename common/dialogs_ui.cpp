/*
 * Qt windows that answer dialog requests: a borderless message box, an input box, a list dialog
 * and an error window. Each is run modally with exec() and returns a member that its button
 * handlers set, not the value exec() returns. InstallDialogWindows registers a provider that
 * builds a fresh window for each request. It also installs an application-wide event filter: when
 * a modal dialog is shown, the filter records the active window as its owner and makes the dialog
 * transient for it; when the dialog is hidden, the filter gives that window the keyboard back.
 * Sizes and positions are given in twips and passed through Px and PxRect.
 */
#include "common/dialogs_ui.h"

#include "common/dialogs.h"
#include "common/modError.h"
#include "platform/activitywindow_ui.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/artwork_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>
#include <map>

// Set by the first Exit click and never cleared here, so a later Exit click in any error window
// ends the program at once.
bool frmError::gExitClicked = false;

namespace {
void CentreOnScreen(QWidget *w)
{
    // Centre of the available area minus half the window's size: a 400x200 window on a centre of
    // (960,540) moves to (760,440). With no primary screen the window stays where it is.
    if (QScreen *screen = QApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

// The window a dialog belongs to: the one active when it was asked for,
// else the one holding the keyboard focus.
QPointer<QWidget> DialogOwner()
{
    QWidget *owner = QApplication::activeWindow();
    if (!owner && QApplication::focusWidget())
        owner = QApplication::focusWidget()->window();
    return owner;
}

// Tells the window manager whose dialog it is, so it stays above its owner
// and the owner is the one focused when it closes.
void OwnedBy(QWidget &dialog, const QPointer<QWidget> &owner)
{
    if (!owner || !owner->isVisible())
        return;
    // winId() creates the native window, so windowHandle() is non-null before the transient parent
    // is set.
    dialog.winId();
    if (QWindow *handle = dialog.windowHandle())
        if (QWindow *ownerHandle = owner->windowHandle())
            handle->setTransientParent(ownerHandle);
}

// When a dialog closes, its owner gets the keyboard back. A window manager
// may instead give the focus to another of the program's older windows (it
// passes over full-screen windows: the menu behind a full-screen drawing
// took the keys); if that happens within a second, the owner asks again.
// A window opened in answer to the dialog keeps the focus it gets.
void GiveKeyboardBack(const QPointer<QWidget> &owner)
{
    if (!owner || !owner->isVisible())
        return;
    // If another modal dialog is open, for example one opened in answer to this one, it keeps the
    // focus and the owner is not raised.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != owner)
        return;
    owner->raise();
    owner->activateWindow();
    // A snapshot of the other visible windows. Only focus moving to one of these triggers a
    // correction, so a window opened afterwards keeps its focus.
    std::vector<QPointer<QWidget>> older;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != owner && w->isVisible())
            older.emplace_back(w);
    // watch is parented to the owner and deleted after 1000 ms or after the first correction.
    // Deleting it disconnects the lambda, so the owner is re-activated at most once, and watch
    // also goes if the owner is destroyed first.
    auto *watch = new QObject(owner);
    QTimer::singleShot(1000, watch, [watch] { watch->deleteLater(); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [owner, older, watch](QWindow *focus) {
        // Nothing is done if the owner is gone or hidden, the focus window is null, or any modal
        // dialog is open.
        if (!owner || !owner->isVisible() || !focus || QApplication::activeModalWidget())
            return;
        for (const QPointer<QWidget> &w : older)
            if (w && w->windowHandle() == focus) {
                owner->raise();
                owner->activateWindow();
                watch->deleteLater();
                return;
            }
    });
}

QPushButton *MakeButton(QWidget *parent, const QString &caption, double points)
{
    auto *b = new QPushButton(caption, parent);
    b->setFont(VbFont("Verdana", points, true));
    // With auto-default off, a button does not become the dialog's default just by receiving
    // focus.
    b->setAutoDefault(false);
    return b;
}
} // namespace

QuilloryDialog::QuilloryDialog(double widthTwips, double heightTwips, bool borderless)
    : QDialog(nullptr, borderless ? (Qt::Dialog | Qt::FramelessWindowHint) : Qt::Dialog), borderless_(borderless)
{
    InstallButtonKeys();
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(0xE0E0E0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(Px(widthTwips), Px(heightTwips));
    auto *img = new QLabel(this);
    // The program picture, 480 twips square, sits at the top-left corner of every such dialog.
    img->setPixmap(QPixmap::fromImage(ProgramPicture(Px(480))));
    img->setGeometry(PxRect(120, 120, 480, 480));
}

void QuilloryDialog::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    // Drawing to width()-1 and height()-1 keeps the right and bottom lines inside the widget.
    p.drawRect(0, 0, width() - 1, height() - 1); // the thin frame round the edge
}

// ---------------------------------------------------------------- message box

frmMessageBox::frmMessageBox() : QuilloryDialog(4710, 2865, true)
{
    setWindowTitle("Quillory Message");
    lblMessage_ = new QLabel(this);
    lblMessage_->setFont(VbFont("Verdana", 9.75, true));
    lblMessage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage_->setWordWrap(true);
    lblMessage_->setGeometry(PxRect(240, 600, 4215, 1575));
    struct Def {
        int result;
        const char *caption;
        int left, width;
    };
    // These positions only seed the buttons; ShowMessageBox places the shown ones again. The order
    // of buttons_ follows this table, which decides the "first visible button" used for focus and
    // for closing.
    static const Def defs[] = {{idOK, "&OK", 600, 1575},        {idCancel, "&Cancel", 2520, 1575},
                               {idYes, "&Yes", 600, 1575},      {idNo, "&No", 2520, 1575},
                               {idTryAgain, "Try Again", 240, 1455}, {idModify, "Modify", 1800, 1335},
                               {idQuit, "Quit", 3240, 1215},    {idCats, "Cats", 600, 1575},
                               {idMouse, "Mouse", 2520, 1575}};
    for (const Def &d : defs) {
        QPushButton *b = MakeButton(this, d.caption, 12);
        b->setGeometry(PxRect(d.left, 2160, d.width, 495));
        b->hide();
        const int result = d.result;
        // The click stores result in result_ before done(), and ShowMessageBox returns result_.
        connect(b, &QPushButton::clicked, this, [this, result] {
            result_ = result;
            done(result);
        });
        buttons_.push_back({d.result, b});
    }
}

QPushButton *frmMessageBox::Button(int result) const
{
    for (const auto &[r, b] : buttons_)
        if (r == result)
            return b;
    return nullptr;
}

int frmMessageBox::ShowMessageBox(const QString &message, int buttons)
{
    lblMessage_->setText(message + "\r\n");
    for (const auto &[r, b] : buttons_)
        b->hide();
    auto place = [this](int result, double left, double width) {
        QPushButton *b = Button(result);
        b->setGeometry(PxRect(left, 2160, width, 495));
        b->show();
    };
    // Reset on every showing; it is true only for the sets that have Cancel, and it decides what
    // Esc and closing do.
    hasCancel_ = false;
    switch (buttons) {
    case mbOK:
        // Centred: (4710 - 1575) / 2 = 1567.5 twips from the left edge.
        place(idOK, (4710 - 1575) / 2.0, 1575);
        break;
    case mbOKCancel:
        place(idOK, 600, 1575);
        place(idCancel, 2520, 1575);
        hasCancel_ = true;
        break;
    case mbYesNoCancel:
        place(idYes, 300, 1200);
        place(idNo, 1770, 1200);
        place(idCancel, 3240, 1200);
        hasCancel_ = true;
        break;
    case mbYesNo:
        place(idYes, 600, 1575);
        place(idNo, 2520, 1575);
        break;
    case mbTryAgainModifyQuit:
        place(idTryAgain, 240, 1455);
        place(idModify, 1800, 1335);
        place(idQuit, 3240, 1215);
        break;
    case mbCatsMouse:
        place(idCats, 600, 1575);
        place(idMouse, 2520, 1575);
        break;
    // An unknown button set shows OK alone, at the left position rather than centred.
    default:
        place(idOK, 600, 1575);
        break;
    }
    // Focus goes to the first visible button in table order, so mbYesNoCancel focuses Yes and
    // mbTryAgainModifyQuit focuses Try Again.
    for (const auto &[r, b] : buttons_)
        if (b->isVisible()) {
            b->setFocus();
            break;
        }
    CentreOnScreen(this);
    // 0 is returned only if exec() ends without any button being clicked.
    result_ = 0;
    exec();
    return result_;
}

void frmMessageBox::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Esc is the Cancel button, and does nothing where there is none.
        if (hasCancel_)
            Button(idCancel)->click();
        return;
    }
    // The box has no text field, so a button's underlined letter answers
    // alone, without Alt (Y for Yes, N for No).
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Shift and keypad are masked off, so Shift+Y still answers, while Ctrl or Meta combinations
    // fall through to QDialog.
    if ((mods == Qt::NoModifier || mods == Qt::AltModifier) && e->text().size() == 1 && e->text()[0].isLetter())
        if (QPushButton *b = ButtonForLetter(e->text()[0])) {
            b->click();
            return;
        }
    QDialog::keyPressEvent(e);
}

QPushButton *frmMessageBox::ButtonForLetter(QChar letter) const
{
    for (const auto &[r, b] : buttons_) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QString caption = b->text();
        const int amp = caption.indexOf('&');
        // "&Yes" has '&' at 0 and matches y or Y; captions without '&', such as Try Again, Modify,
        // Quit, Cats and Mouse, never match a letter.
        if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1].toLower() == letter.toLower())
            return b;
    }
    return nullptr;
}

void frmMessageBox::reject()
{
    // Closing the box counts as Cancel where there is one; otherwise as its first button.
    if (hasCancel_) {
        Button(idCancel)->click();
        return;
    }
    // With no Cancel, the first visible button in table order is clicked, for example Yes for
    // mbYesNo. The dialog closes through that click, never through QDialog::reject.
    for (const auto &[r, b] : buttons_)
        if (b->isVisible()) {
            b->click();
            return;
        }
}

// ---------------------------------------------------------------- input box

frmInput::frmInput() : QuilloryDialog(5685, 3945, true)
{
    setWindowTitle("Input");
    lblPrompt_ = new QLabel(this);
    lblPrompt_->setFont(VbFont("Verdana", 9.75, true));
    lblPrompt_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrompt_->setWordWrap(true);
    lblPrompt_->setGeometry(PxRect(120, 600, 5295, 1095));
    txtInput_ = new QPlainTextEdit(this);
    txtInput_->setFont(VbFont("Verdana", 12));
    txtInput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInput_->setGeometry(PxRect(240, 1800, 5175, 1335));
    txtInput_->setTabChangesFocus(true);
    // The filter sees Return and Enter before the text box can insert a line break.
    txtInput_->installEventFilter(this);
    // Typing stops at the limit; a longer paste is cut there.
    connect(txtInput_, &QPlainTextEdit::textChanged, this, [this] {
        // A limit of 0 or below means no limit.
        if (maxLength_ <= 0)
            return;
        const QString text = txtInput_->toPlainText();
        if (text.size() <= maxLength_)
            return;
        QTextCursor cursor = txtInput_->textCursor();
        // The cursor is capped at the cut length: with a limit of 5, a paste making "abcdefgh"
        // with the cursor at 8 leaves "abcde" with the cursor at 5. setPlainText fires textChanged
        // again, but the new text is within the limit, so that call returns early.
        const int position = std::min(int(cursor.position()), maxLength_);
        txtInput_->setPlainText(text.left(maxLength_));
        cursor = txtInput_->textCursor();
        cursor.setPosition(position);
        txtInput_->setTextCursor(cursor);
    });
    btnOK_ = MakeButton(this, "&OK", 12);
    btnOK_->setGeometry(PxRect(600, 3240, 1935, 495));
    btnCancel_ = MakeButton(this, "&Cancel", 12);
    btnCancel_->setGeometry(PxRect(3120, 3240, 1935, 495));
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        input_ = txtInput_->toPlainText();
        accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        input_ = "cancel";
        reject();
    });
}

QString frmInput::GetInput(const QString &prompt, const QString &defaultText, int maxLength)
{
    lblPrompt_->setText(prompt + "\r\n");
    maxLength_ = maxLength;
    txtInput_->setPlainText(defaultText);
    // The default text starts selected, so typing replaces it.
    txtInput_->selectAll();
    txtInput_->setFocus();
    // Set before exec(), so closing the window through QDialog::reject also returns "cancel".
    input_ = "cancel";
    CentreOnScreen(this);
    exec();
    return input_;
}

bool frmInput::eventFilter(QObject *watched, QEvent *event)
{
    // OK is the Enter button, even while the many-line box has the focus.
    if (watched == txtInput_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK_->click();
            // Returning true swallows the key, so no line break reaches the text.
            return true;
        }
    }
    return QuilloryDialog::eventFilter(watched, event);
}

void frmInput::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Esc goes through the Cancel button, so input_ is set to "cancel" explicitly.
        btnCancel_->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- list

frmList::frmList() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    InstallButtonKeys();
    setWindowTitle("List");
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(0xE0E0E0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(Px(5145) - 8, Px(4545) - 31);
    lblHeader_ = new QLabel("Select something from this list:", this);
    lblHeader_->setFont(VbFont("Verdana", 12, true));
    lblHeader_->setAlignment(Qt::AlignCenter);
    lblHeader_->setWordWrap(true);
    lblHeader_->setGeometry(PxRect(120, 120, 4800, 600));
    lstList_ = new QListWidget(this);
    lstList_->setFont(VbFont("Verdana", 9.75));
    lstList_->setGeometry(PxRect(240, 840, 4560, 2520));
    btnOK_ = MakeButton(this, "OK", 9.75);
    // As the default button, OK answers Enter with the current item.
    btnOK_->setDefault(true);
    btnOK_->setGeometry(PxRect(600, 3480, 1575, 420));
    btnCancel_ = MakeButton(this, "Cancel", 9.75);
    btnCancel_->setGeometry(PxRect(2760, 3480, 1575, 420));
    tmrUnload_.setInterval(200);
    tmrUnload_.setSingleShot(true);
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        // With no current item, OK returns an empty string.
        selection_ = lstList_->currentItem() ? lstList_->currentItem()->text() : QString();
        accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        selection_.clear();
        reject();
    });
    connect(lstList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        selection_ = item->text();
        // A double-click stores the item and accepts only when the 200 ms single-shot timer fires;
        // a second double-click in that time restarts the timer and replaces the selection.
        tmrUnload_.start();
    });
    connect(&tmrUnload_, &QTimer::timeout, this, &QDialog::accept);
}

QString frmList::SelectionFromList(const QString &list, const QString &prompt)
{
    lblHeader_->setText(prompt);
    lstList_->clear();
    // The same sorting and empty-entry rule as SelectFromList's emptiness check, so both agree on
    // what counts as an empty list.
    const QStringList entries = ListDialogEntries(list);
    if (entries.isEmpty())
        return QString();
    lstList_->addItems(entries);
    // The first sorted entry is current, so OK with no choice made returns it.
    lstList_->setCurrentRow(0);
    selection_.clear();
    if (QWidget *owner = QApplication::activeWindow())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    else
        CentreOnScreen(this);
    exec();
    // Cleared before exec(), so Cancel or closing the window returns "".
    return selection_;
}

// ---------------------------------------------------------------- error window

frmError::frmError() : QDialog(nullptr, Qt::Dialog)
{
    InstallButtonKeys();
    setWindowTitle("Oh no!  An error!");
    setModal(true);
    setFixedSize(Px(3630) - 8, Px(4155) - 31);
    auto *lblError = new QLabel(
        "Rats!  There was an error.  If you would be so kind, please email the following information to "
        "the Quillory issue tracker:",
        this);
    lblError->setFont(VbFont("Verdana", 8.25));
    lblError->setWordWrap(true);
    lblError->setGeometry(PxRect(120, 60, 3300, 810)); // four lines of the substitute font
    txtError_ = new QPlainTextEdit("An error has occurred.", this);
    txtError_->setFont(VbFont("Verdana", 8.25));
    txtError_->setReadOnly(true);
    txtError_->setGeometry(PxRect(120, 900, 3300, 1560));
    auto *lblWhat = new QLabel("What would you like to do?", this);
    lblWhat->setFont(VbFont("Verdana", 9.75, true));
    lblWhat->setGeometry(PxRect(120, 2580, 3300, 300));
    QPushButton *retry = MakeButton(this, "&Retry", 9.75);
    QPushButton *ignore = MakeButton(this, "&Ignore", 9.75);
    QPushButton *exitButton = MakeButton(this, "E&xit", 9.75);
    for (QPushButton *b : {retry, ignore, exitButton})
        b->setFont(VbFont("Verdana", 9.75));
    retry->setDefault(true);
    retry->setGeometry(PxRect(120, 3000, 1035, 420));
    ignore->setGeometry(PxRect(1260, 3000, 1035, 420));
    exitButton->setGeometry(PxRect(2400, 3000, 1035, 420));
    connect(retry, &QPushButton::clicked, this, [this] {
        choice_ = errRetry;
        accept();
    });
    connect(ignore, &QPushButton::clicked, this, [this] {
        choice_ = errIgnore;
        reject();
    });
    connect(exitButton, &QPushButton::clicked, this, [this] {
        if (gExitClicked) {
            // A further error during the exit screen: end at once.
            EndProgram();
            // EndProgram runs first; std::exit then ends the process without returning to the
            // running exec().
            std::exit(0);
        }
        choice_ = errExit;
        gExitClicked = true;
        accept();
    });
}

int frmError::ShowError(const QString &text)
{
    txtError_->setPlainText(text);
    choice_ = errIgnore; // closing the window is Ignore, the Esc button
    CentreOnScreen(this);
    exec();
    return choice_;
}

// ---------------------------------------------------------------- provider

namespace {
// Watches every modal dialog of the program (the message box and its kin,
// and the dialogs that windows open themselves): when one is shown it is
// made transient for the window that was active, and when it closes that
// window gets the keyboard back.
class DialogOwnerKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on qApp, this filter sees Show and Hide events of every object, but acts only on
    // QDialogs that are modal top-level windows.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && watched->isWidgetType()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow() && dialog->isModal()) {
                if (e->type() == QEvent::Show) {
                    const QPointer<QWidget> owner = DialogOwner();
                    // The old entry is cleared first, so a dialog shown again with no owner does
                    // not keep a stale one.
                    owners_.erase(dialog);
                    // A dialog that is already the active window when its Show event arrives is
                    // not recorded as its own owner.
                    if (owner && owner != dialog) {
                        owners_[dialog] = owner;
                        OwnedBy(*dialog, owner);
                    }
                } else if (auto it = owners_.find(dialog); it != owners_.end()) {
                    const QPointer<QWidget> owner = it->second;
                    // The entry is removed before the keyboard is handed back, so each showing
                    // hands it back at most once.
                    owners_.erase(it);
                    GiveKeyboardBack(owner);
                }
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    // Keyed by the dialog and filled on Show, emptied on Hide. The QPointer becomes null if the
    // owner is destroyed, and GiveKeyboardBack checks for that.
    std::map<QObject *, QPointer<QWidget>> owners_;
};
} // namespace

void InstallDialogWindows()
{
    InstallButtonKeys();
    // A function-level static, so repeated calls install a single filter while the provider is set
    // again on each call.
    static DialogOwnerKeeper *keeper = nullptr;
    if (!keeper) {
        keeper = new DialogOwnerKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    // Each request gets its own window, so a second message (from a timer
    // while the first is on screen) returns its own answer, never the
    // first box's.
    SetDialogProvider([](const DialogRequest &r) {
        // Each window is a local object destroyed after it answers. Message and Error fill code;
        // Input and List fill text.
        DialogAnswer a;
        switch (r.kind) {
        case DialogRequest::Kind::Message: {
            frmMessageBox box;
            a.code = box.ShowMessageBox(r.text, r.buttons);
            break;
        }
        case DialogRequest::Kind::Input: {
            frmInput input;
            a.text = input.GetInput(r.text, r.defaultText, r.maxLength);
            break;
        }
        case DialogRequest::Kind::List: {
            frmList list;
            a.text = list.SelectionFromList(r.list, r.text);
            break;
        }
        case DialogRequest::Kind::Error: {
            frmError window;
            a.code = window.ShowError(r.text);
            break;
        }
        }
        return a;
    });
}

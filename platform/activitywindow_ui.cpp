/*
 * Supplies the behaviour every activity window shares: Return, Enter and F1 keys, sizing in twips,
 * centring and keeping on screen, modal showing, and ending the program. One event filter on the
 * whole application lets Return press the focused push button. Each window's own key handler
 * presses its default button when no control took the key. Closing only hides a window.
 * Non-spontaneous hides emit hidden, and that signal is what ends the nested loop of ShowModal.
 */
#include "platform/activitywindow_ui.h"

#include "platform/color_ui.h"
#include "platform/lifecycle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {
// Keypad Enter carries KeypadModifier, so that bit is masked out before checking that no other
// modifier is held. Shift+Return or Ctrl+Enter therefore does not count.
bool IsReturnKey(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every other event returns false and reaches its target unchanged.
        if (event->type() != QEvent::KeyPress || !IsReturnKey(static_cast<QKeyEvent *>(event)))
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // Only a focused, visible, enabled button takes the key. Anything else lets the event go
        // on to normal handling, such as the window's keyPressEvent.
        if (!button || button->window()->focusWidget() != button || !button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

std::function<void(const QString &)> g_helpOpener;
} // namespace

void InstallButtonKeys()
{
    // Every window constructor calls this, and the static flag installs the filter once. With no
    // application object yet it returns without setting the flag, so a later call can still
    // install it.
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    // Parented to the application, which owns the filter.
    qApp->installEventFilter(new ButtonKeys(qApp));
}

void SetHelpOpener(std::function<void(const QString &topic)> opener) { g_helpOpener = std::move(opener); }

ActivityWindow::ActivityWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Closing must hide rather than delete, because TheWindow keeps its one pointer for the whole
    // run.
    setAttribute(Qt::WA_DeleteOnClose, false);
    InstallButtonKeys();
}

void ActivityWindow::keyPressEvent(QKeyEvent *e)
{
    if (IsReturnKey(e)) {
        // The first default, visible, enabled descendant button in findChildren order is clicked.
        // With none, the key goes on to QWidget.
        for (QPushButton *b : findChildren<QPushButton *>())
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    } else if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && !helpTopic_.isEmpty() && g_helpOpener) {
        g_helpOpener(helpTopic_);
        return;
    }
    QWidget::keyPressEvent(e);
}

// The 8 is two 4 px side borders. The 31 is the 23 px title bar plus 4 px at top and bottom.
void ActivityWindow::SetOuterSizeTwips(double width, double height, bool fixed)
{
    // A fixed window's frame: 4 px each side, 23 px of title bar.
    SetClientSizeTwips(width - Tw(8), height - Tw(31), fixed);
}

void ActivityWindow::SetClientSizeTwips(double width, double height, bool fixed)
{
    // Clamped to at least one pixel, so a zero or negative size never gives an empty window.
    const QSize size(std::max(1, Px(width)), std::max(1, Px(height)));
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
    // A window that grows while on screen stays on it.
    if (isVisible())
        KeepOnScreen();
}

namespace {
// The screen the menu (or whichever window is active) is on.
QScreen *MenuScreen(const QWidget *self)
{
    // The active window counts only when it is another window with a screen. Otherwise this uses
    // the primary screen, which may be null.
    if (QWidget *active = QApplication::activeWindow(); active && active != self && active->screen())
        return active->screen();
    return QApplication::primaryScreen();
}
} // namespace

void ActivityWindow::CentreOnScreen()
{
    QScreen *screen = MenuScreen(this);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Centres the client size on the available area (which leaves out taskbars).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void ActivityWindow::KeepOnScreen()
{
    // A window not yet placed may have no screen; the menu's screen stands in.
    QScreen *on = screen() ? screen() : MenuScreen(this);
    if (!on)
        return;
    const QRect area = on->availableGeometry();
    // The frame as it will be: today's frame margins round the new size.
    const QRect frame = frameGeometry(), client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    // For a top-level window pos() is the frame's top-left, so wanted is the whole frame.
    QRect wanted = QRect(pos(), size().grownBy(margins));
    // Right and bottom are pulled in before left and top. A window bigger than the area therefore
    // keeps its top-left on screen. Example: area 0..1919, frame 2000 wide at x 100: moveRight
    // leaves left at -80, then moveLeft sets it to 0.
    if (wanted.right() > area.right())
        wanted.moveRight(area.right());
    if (wanted.bottom() > area.bottom())
        wanted.moveBottom(area.bottom());
    if (wanted.left() < area.left())
        wanted.moveLeft(area.left());
    if (wanted.top() < area.top())
        wanted.moveTop(area.top());
    // Moves only when the position changes.
    if (wanted.topLeft() != pos())
        move(wanted.topLeft());
}

void ActivityWindow::setVisible(bool visible)
{
    // Centres only on a first show of a top-level window nothing has moved. CentreOnScreen's own
    // move sets WA_Moved, so later shows keep the last place.
    if (visible && isWindow() && !isVisible() && !testAttribute(Qt::WA_Moved))
        CentreOnScreen();
    QWidget::setVisible(visible);
}

void ActivityWindow::SetBackColor(unsigned color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor(color));
    setPalette(pal);
    // Without autofill the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
}

void ActivityWindow::ShowModeless()
{
    // Raising and activating bring an already visible window to the front with focus.
    show();
    raise();
    activateWindow();
}

void ActivityWindow::ShowModal()
{
    // Blocks input to every other window while the nested loop runs.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // If the window did not appear, or the program is ending, it returns rather than start a loop
    // nothing would quit.
    if (!isVisible() || ProgramEnding())
        return;
    QEventLoop loop;
    // The loop quits on hidden. Modality is reset afterwards so a later ShowModeless does not
    // block other windows.
    QMetaObject::Connection c = connect(this, &ActivityWindow::hidden, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(c);
    setWindowModality(Qt::NonModal);
}

void ActivityWindow::closeEvent(QCloseEvent *e)
{
    // Accepting lets QWidget hide the window; with WA_DeleteOnClose off, the object survives for
    // the next launch.
    e->accept(); // hidden, never deleted
}

void ActivityWindow::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Spontaneous hides, such as minimising, come from the window system and must not end
    // ShowModal.
    if (!e->spontaneous())
        emit hidden();
}

namespace {
std::function<void()> g_endHook;
}

void SetEndProgramHookForTests(std::function<void()> hook) { g_endHook = std::move(hook); }

void EndProgram()
{
    // The flag is set before hiding. Hiding emits hidden and quits each open ShowModal loop, and
    // the flag keeps a new one from starting.
    SetProgramEnding(true);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    if (g_endHook) {
        g_endHook();
        return;
    }
    // Makes the main event loop return with code 0.
    QCoreApplication::exit(0);
}

#pragma once
// The base of every activity window: it exists once, is created on first
// launch, is hidden (never deleted) when closed, and is set up again on the
// next launch. Loops running inside handlers test IsShown() after each wait.
#include <QWidget>
#include <functional>

class ActivityWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityWindow(QWidget *parent = nullptr);

    bool IsShown() const { return isVisible(); }

    // Outer size in twips as the window tables give it (title bar and
    // borders included); the client area is what is left.
    void SetOuterSizeTwips(double width, double height, bool fixed = true);
    // Client size in twips.
    void SetClientSizeTwips(double width, double height, bool fixed = true);
    // Centres the window on the screen the menu is on (the active window's).
    void CentreOnScreen();
    // Moves the window up and left as far as needed (and the screen allows)
    // for all of it, frame included, to lie on its screen.
    void KeepOnScreen();
    void SetBackColor(unsigned color);

    // Shows the window without blocking.
    void ShowModeless();
    // Shows the window modally and returns when it has been hidden.
    void ShowModal();

    // The help topic F1 opens ("" for none). Each activity names its own.
    void SetHelpTopic(const QString &topic) { helpTopic_ = topic; }
    QString HelpTopic() const { return helpTopic_; }

    // A window shown before anything placed it opens centred on the menu's screen.
    void setVisible(bool visible) override;

signals:
    void hidden();

protected:
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    // Return and keypad Enter that no control took press the window's
    // default (Enter) button; F1 opens the help topic. Subclasses that
    // handle keys themselves pass the rest on here.
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString helpTopic_;
};

// Return and keypad Enter press the push button that has the focus, in
// every window and dialog of the program. Installed once for the whole
// application; every window's constructor makes sure it is.
void InstallButtonKeys();

// How F1 opens a help topic (the help window registers itself at startup).
void SetHelpOpener(std::function<void(const QString &topic)> opener);

// A flag that keeps a handler from being entered again while its own wait
// runs. `if (!guard) return;` after constructing it.
class ReentryGuard
{
public:
    explicit ReentryGuard(bool &flag) : flag_(flag), entered_(!flag) { if (entered_) flag_ = true; }
    ~ReentryGuard() { if (entered_) flag_ = false; }
    explicit operator bool() const { return entered_; }
    ReentryGuard(const ReentryGuard &) = delete;
    ReentryGuard &operator=(const ReentryGuard &) = delete;

private:
    bool &flag_;
    bool entered_;
};

// The one instance of a window class, made on first use.
template <class T> T &TheWindow()
{
    static T *window = new T();
    return *window;
}

// Ends the program from anywhere: hides every window, stops every event loop.
// Before the main loop has started (the "-o" switch) the program ends as
// soon as startup returns.
void EndProgram();
// Tests: EndProgram hides everything and calls this instead of stopping
// the event loops (pass {} to restore).
void SetEndProgramHookForTests(std::function<void()> hook);

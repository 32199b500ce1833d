#pragma once
// The program's own message box and small dialogs, reachable from any code.
// The windows install themselves as the provider at startup; tests install a
// responder that answers every dialog without showing anything.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Button sets of ShowMessage.
enum MessageButtons : int {
    mbOK = 0,
    mbOKCancel = 1,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbTryAgainModifyQuit = 128,
    mbCatsMouse = 129,
};
// Results of ShowMessage.
enum MessageResult : int {
    idOK = 1,
    idCancel = 2,
    idYes = 6,
    idNo = 7,
    idTryAgain = 192,
    idModify = 193,
    idQuit = 194,
    idCats = 195,
    idMouse = 196,
};

// Shows a message with a button set and returns the result of the button pressed.
int ShowMessage(const QString &message, int buttons = mbOK);
// The text typed, or the literal "cancel" for Cancel. With a maxLength
// above 0 the box takes no more than that many characters.
QString GetInputText(const QString &prompt, const QString &defaultText = QString(), int maxLength = 0);
// Entries separated by CR LF; returns the chosen entry, or "" for Cancel or an empty list.
QString SelectFromList(const QString &list, const QString &prompt);
// One of the thirty praise texts at random.
QString RandomPraise();
const QStringList &PraiseTexts();

// The entries of a CR LF separated list as the list dialog shows them: in
// sorted order, a trailing CR LF adding no empty entry.
QStringList ListDialogEntries(const QString &list);

// What a dialog asks, for providers and test responders.
struct DialogRequest {
    enum class Kind { Message, Input, List, Error } kind = Kind::Message;
    QString text;        // message, prompt, or the error window's text
    int buttons = 0;     // message box button set
    QString defaultText; // input box
    int maxLength = 0;   // input box: most characters it takes, 0 for no limit
    QString list;        // list dialog
};
struct DialogAnswer {
    int code = 0;  // message result or error-window choice
    QString text;  // input or list answer
};
using DialogProvider = std::function<DialogAnswer(const DialogRequest &)>;

// The real windows register here at startup.
void SetDialogProvider(DialogProvider provider);

// Tests: while one of these lives, every dialog goes to its function instead
// of the provider, and is recorded.
class ScopedDialogResponder
{
public:
    explicit ScopedDialogResponder(DialogProvider respond);
    ~ScopedDialogResponder();
    const std::vector<DialogRequest> &Seen() const { return seen_; }
    ScopedDialogResponder(const ScopedDialogResponder &) = delete;
    ScopedDialogResponder &operator=(const ScopedDialogResponder &) = delete;

private:
    friend DialogAnswer AskDialog(const DialogRequest &request);
    DialogProvider respond_;
    std::vector<DialogRequest> seen_;
    ScopedDialogResponder *previous_;
};

// Routes one request to the active responder or the provider.
DialogAnswer AskDialog(const DialogRequest &request);

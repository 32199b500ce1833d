/*
 * Sends every dialog request through AskDialog, which tries three answerers in turn: the newest
 * live ScopedDialogResponder, which answers and records it, then the registered provider, then a
 * fixed default answer for each kind. The wrappers ShowMessage, GetInputText and SelectFromList
 * build a DialogRequest and read either the code or the text of the answer. Responders stack
 * through previous_, so they must be destroyed in the reverse order of their construction.
 */
#include "common/dialogs.h"

#include "platform/random.h"

#include <algorithm>

namespace {
// Empty until SetDialogProvider is called; while empty, and with no responder, AskDialog returns
// the defaults below.
DialogProvider g_provider;
// Top of the responder stack, or null when no responder lives.
ScopedDialogResponder *g_responder = nullptr;
} // namespace

void SetDialogProvider(DialogProvider provider) { g_provider = std::move(provider); }

ScopedDialogResponder::ScopedDialogResponder(DialogProvider respond)
    : respond_(std::move(respond)), previous_(g_responder)
{
    // The destructor restores previous_ unconditionally, so an outer responder that dies first
    // would be put back by the inner one.
    g_responder = this;
}

ScopedDialogResponder::~ScopedDialogResponder() { g_responder = previous_; }

DialogAnswer AskDialog(const DialogRequest &request)
{
    // A responder takes precedence over the provider, so a test sees even the dialogs the real
    // windows would show.
    if (g_responder) {
        g_responder->seen_.push_back(request);
        return g_responder->respond_(request);
    }
    if (g_provider)
        return g_provider(request);
    // No windows (a command-line tool): the safe default of each dialog.
    DialogAnswer a;
    switch (request.kind) {
    // Only an OK-only box answers OK; any other button set answers idCancel, for example mbYesNo.
    case DialogRequest::Kind::Message: a.code = request.buttons == mbOK ? idOK : idCancel; break;
    case DialogRequest::Kind::Input: a.text = "cancel"; break;
    case DialogRequest::Kind::List: break;
    case DialogRequest::Kind::Error: a.code = 5; break;
    }
    return a;
}

int ShowMessage(const QString &message, int buttons)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::Message;
    r.text = message;
    r.buttons = buttons;
    return AskDialog(r).code;
}

QString GetInputText(const QString &prompt, const QString &defaultText, int maxLength)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::Input;
    r.text = prompt;
    r.defaultText = defaultText;
    r.maxLength = maxLength;
    return AskDialog(r).text;
}

QStringList ListDialogEntries(const QString &list)
{
    // Splitting "a\r\nb\r\n" gives "a", "b", "", and the trailing empty entry is dropped. An empty
    // string gives one empty entry, so the result is an empty list.
    QStringList entries = list.split("\r\n");
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    // The list box keeps its entries sorted without regard to case.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Being stable, the sort keeps entries equal without regard to case, such as "b" and "B", in
    // the order they were given.
    return entries;
}

QString SelectFromList(const QString &list, const QString &prompt)
{
    // An empty list returns "" without asking, so no responder or provider sees the request.
    if (ListDialogEntries(list).isEmpty())
        return QString();
    DialogRequest r;
    r.kind = DialogRequest::Kind::List;
    r.text = prompt;
    r.list = list;
    return AskDialog(r).text;
}

const QStringList &PraiseTexts()
{
    static const QStringList texts = {
        "Awesome!",  "Beautiful!", "Cool!",         "Excellent!", "Fabulous!",   "Fantastic!",
        "Good for you!", "Good going!", "Good job!", "Great!",    "Keep it up!", "Hooray!",
        "Look at you!", "Magnificent!", "Marvelous!", "Nice job!", "Nifty!",     "Oh yeah!",
        "Remarkable!", "Rock on!",   "Splendid!",   "Stupendous!", "Swell!",     "That's the stuff!",
        "Very cool!", "Wonderful!", "Wow!",         "Way to go!", "Yessiree!",   "You rock!"};
    return texts;
}

QString RandomPraise() { return PraiseTexts().at(RandomInt(30)); }

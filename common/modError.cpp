/*
 * Holds the process-wide error state: the ", "-joined call stack, the current error number and
 * description, and the installed exit handler. ProcGuard pushes and pops names. Step records a
 * caught exception through SetCurrentError, HandleError shows it in the Error dialog with the
 * stack, and Step then clears it.
 */
#include "common/modError.h"

#include "common/dialogs.h"

#include <new>

QString CallStack;

namespace {
int g_errorNumber = 0;
QString g_errorDescription;
std::function<void()> g_exitHandler;
} // namespace

void PushProcName(const QString &name)
{
    if (!CallStack.isEmpty())
        CallStack += ", ";
    CallStack += name;
}

void PopProcName()
{
    // Removes the last name by cutting at the last ", ", or clears the stack when only one name is
    // left.
    const qsizetype at = CallStack.lastIndexOf(", ");
    if (at < 0)
        CallStack.clear();
    else
        CallStack.truncate(at);
}

void SetCurrentError(int number, const QString &description)
{
    g_errorNumber = number;
    g_errorDescription = description;
}

void ClearCurrentError() { SetCurrentError(0, QString()); }
int CurrentErrorNumber() { return g_errorNumber; }

QString ErrorWindowText(int number, const QString &description, const QString &callHistory)
{
    return "Number: " + QString::number(number) + "\r\nDescription: " + description + "\r\nCall history: " + callHistory;
}

int HandleError()
{
    // A number of 0 or below means no error, so no window is shown.
    if (g_errorNumber <= 0)
        return errNoError;
    DialogRequest r;
    r.kind = DialogRequest::Kind::Error;
    r.text = ErrorWindowText(g_errorNumber, g_errorDescription, CallStack);
    const int choice = AskDialog(r).code;
    // Only the three choices of the window mean anything; a window that was
    // closed some other way counts as Ignore.
    if (choice == errExit || choice == errRetry || choice == errIgnore)
        return choice;
    return errIgnore;
}

void SetExitAfterErrorHandler(std::function<void()> handler) { g_exitHandler = std::move(handler); }

// Does nothing when no handler has been set.
void ExitAfterError()
{
    if (g_exitHandler)
        g_exitHandler();
}

// bad_alloc gives 7, out_of_range gives 9 and overflow_error gives 6, each with a fixed text;
// every other exception gives 5 with its own what() text.
void DescribeException(const std::exception &e, int &number, QString &description)
{
    if (dynamic_cast<const std::bad_alloc *>(&e)) {
        number = 7;
        description = "Out of memory";
    } else if (dynamic_cast<const std::out_of_range *>(&e)) {
        number = 9;
        description = "Subscript out of range";
    } else if (dynamic_cast<const std::overflow_error *>(&e)) {
        number = 6;
        description = "Overflow";
    } else if (dynamic_cast<const std::domain_error *>(&e) || dynamic_cast<const std::invalid_argument *>(&e)) {
        number = 5;
        description = QString::fromStdString(e.what());
    } else {
        number = 5;
        description = QString::fromStdString(e.what());
    }
}

// The constructor pushes and the destructor pops, so the name leaves the stack on every return and
// on every exception.
ProcGuard::ProcGuard(const QString &name) { PushProcName(name); }
ProcGuard::~ProcGuard() { PopProcName(); }

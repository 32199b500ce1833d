#pragma once
// Error reporting for the procedures that take part: a text call stack, and
// a window that offers Retry, Ignore and Exit.
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

// The participating procedures now running, oldest first, joined by ", ".
extern QString CallStack;
void PushProcName(const QString &name);
void PopProcName();

// Choice codes.
enum ErrorChoice : int { errNoError = 1, errExit = 3, errRetry = 4, errIgnore = 5 };

// The current run-time error (number 0: none).
void SetCurrentError(int number, const QString &description);
void ClearCurrentError();
int CurrentErrorNumber();

// A choice for the current error: 1 when there is none, else the error window's.
int HandleError();
// The error window's three lines.
QString ErrorWindowText(int number, const QString &description, const QString &callHistory);
// Starts the exit screen (installed by the menu; ends the program otherwise).
void ExitAfterError();
void SetExitAfterErrorHandler(std::function<void()> handler);

// A run-time error with the program's error number.
class QuilloryError : public std::runtime_error
{
public:
    QuilloryError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};
// The error number and description for an exception that escaped a step.
void DescribeException(const std::exception &e, int &number, QString &description);

// A participating procedure keeps one of these for its whole body: it pushes
// the name on entry and pops it on every way out. Each step that may fail
// runs through Step(): Retry runs it again, Ignore goes on with the next
// step, Exit (or anything else) makes Step return false, after which the
// procedure returns at once with what it has.
class ProcGuard
{
public:
    explicit ProcGuard(const QString &name);
    ~ProcGuard();
    ProcGuard(const ProcGuard &) = delete;
    ProcGuard &operator=(const ProcGuard &) = delete;

    template <class F> bool Step(F &&step)
    {
        for (;;) {
            try {
                step();
                return true;
            } catch (const QuilloryError &e) {
                SetCurrentError(e.Number(), QString::fromStdString(e.what()));
            } catch (const std::exception &e) {
                int number = 0;
                QString description;
                DescribeException(e, number, description);
                SetCurrentError(number, description);
            }
            const int choice = HandleError();
            ClearCurrentError();
            if (choice == errRetry)
                continue;
            if (choice == errIgnore)
                return true;
            if (choice == errExit)
                ExitAfterError();
            return false;
        }
    }

private:
};

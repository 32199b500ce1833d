/*
 * Tests the error helpers: the comma-separated call history kept by PushProcName and PopProcName,
 * the three-line error text, and ProcGuard. ProcGuard runs a procedure's steps, and when one
 * throws it shows the error dialog and acts on the answer. Retry runs the failed step again,
 * Ignore goes on to the next step, and Exit calls the exit handler and makes the procedure return
 * at once. The guard's name stays on the call history while the guard lives and is removed on
 * every way out.
 */
#include "common/dialogs.h"
#include "common/modError.h"

#include <gtest/gtest.h>

TEST(CallStackTest, PushAndPop)
{
    CallStack.clear();
    PushProcName("A");
    PushProcName("B");
    EXPECT_EQ(CallStack, "A, B");
    PopProcName();
    EXPECT_EQ(CallStack, "A");
    PopProcName();
    EXPECT_EQ(CallStack, "");
}

TEST(ErrorWindow, ThreeLines)
{
    EXPECT_EQ(ErrorWindowText(7, "Out of memory", "Outer, Inner"),
              "Number: 7\r\nDescription: Out of memory\r\nCall history: Outer, Inner");
}

TEST(ErrorWindow, NoErrorMeansNoWindow)
{
    ClearCurrentError();
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{errRetry, {}}; });
    EXPECT_EQ(HandleError(), errNoError);
    EXPECT_TRUE(r.Seen().empty());
}

namespace {
// A participating procedure: three steps, the second of which fails `failures` times.
int Guarded(int failures, int &stepsRun)
{
    // Puts "Guarded%" on CallStack for the error text and pops it when guard goes out of scope.
    ProcGuard guard("Guarded%");
    int result = 0;
    // Step returns false when the procedure must leave; result then holds the sum of the steps
    // that have completed.
    if (!guard.Step([&] { ++stepsRun; result += 1; }))
        return result;
    if (!guard.Step([&] {
            ++stepsRun;
            // failures counts down across retries, so the step throws that many times before it
            // adds 10.
            if (failures-- > 0)
                throw QuilloryError(7, "Out of memory");
            result += 10;
        }))
        return result;
    if (!guard.Step([&] { ++stepsRun; result += 100; }))
        return result;
    return result;
}
} // namespace

TEST(ErrorPattern, RetryIgnoreAndExit)
{
    bool exited = false;
    SetExitAfterErrorHandler([&] { exited = true; });
    CallStack = "Outer";
    {
        ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{errRetry, {}}; });
        int steps = 0;
        // Two failures with Retry run the steps 1, 2, 2, 2, 3, five runs in all, for a result of
        // 1+10+100 = 111.
        EXPECT_EQ(Guarded(2, steps), 111); // retried twice, then it worked
        EXPECT_EQ(steps, 5);
        ASSERT_EQ(r.Seen().size(), 2u);
        EXPECT_EQ(r.Seen()[0].kind, DialogRequest::Kind::Error);
        EXPECT_EQ(r.Seen()[0].text, "Number: 7\r\nDescription: Out of memory\r\nCall history: Outer, Guarded%");
    }
    {
        ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{errIgnore, {}}; });
        int steps = 0;
        // With Ignore, the failed step adds nothing: 1+100 = 101.
        EXPECT_EQ(Guarded(1, steps), 101); // the failed step skipped, the next one runs
    }
    {
        ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{errExit, {}}; });
        int steps = 0;
        EXPECT_EQ(Guarded(1, steps), 1); // returns at once with what it had
        EXPECT_TRUE(exited);
    }
    EXPECT_EQ(CallStack, "Outer"); // popped on every way out
    // No error is left pending once the guard has handled it.
    EXPECT_EQ(CurrentErrorNumber(), 0);
    // Removes the exit handler so later tests do not call into this test's lambda.
    SetExitAfterErrorHandler({});
    CallStack.clear();
}

TEST(ErrorPattern, StandardExceptionsGetNumbers)
{
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{errIgnore, {}}; });
    ProcGuard guard("Probe");
    // std::out_of_range is reported as number 9 with the description "Subscript out of range".
    guard.Step([] { throw std::out_of_range("index"); });
    ASSERT_EQ(r.Seen().size(), 1u);
    EXPECT_TRUE(r.Seen()[0].text.startsWith("Number: 9\r\nDescription: Subscript out of range"));
}

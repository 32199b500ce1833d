// The match's step timer must not fire under the error window that one of
// its steps opened (that window runs its own event loop).
#include "action/frmPong.h"
#include "common/dialogs.h"
#include "common/modError.h"
#include "platform/activitywindow_ui.h"
#include "tests/support/testsupport.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(PongErrors, AStepErrorIsReportedOnceWhileItsWindowIsOpen)
{
    HeldTimers held;
    frmPong &p = TheWindow<frmPong>();
    int depth = 0, deepest = 0, asked = 0;
    ScopedDialogResponder answers([&](const DialogRequest &) {
        ++asked;
        deepest = std::max(deepest, ++depth);
        StepTimers(5); // the user reads the error window while timers tick
        --depth;
        DialogAnswer a;
        a.code = errRetry;
        return a;
    });
    int thrown = 0;
    p.StartGame(PongComputerFast, PongComputerFast);
    p.stepHookForTests = [&] {
        // Fails the first time, and again whenever a step runs while the
        // error window is still open.
        if (thrown++ == 0 || depth > 0)
            throw QuilloryError(6, "Overflow");
    };
    StepTimers(5);
    p.stepHookForTests = {};
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(p.Running()); // retried, and the match goes on
    p.close();
}

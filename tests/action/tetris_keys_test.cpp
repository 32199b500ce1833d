// Up turns the falling piece and Space drops it, beside the keys of the
// table (R, E, Enter); the window says so in its key help.
#include "action/frmTetris.h"
#include "platform/activitywindow_ui.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

TEST(TetrisKeys, UpTurnsSpaceDropsAndTheHelpSaysSo)
{
    ScopedDialogResponder answers(AnswerEverything());
    frmTetris &t = TheWindow<frmTetris>();
    t.SetUpForm();
    t.VersionButton(0).click(); // "Tetris": tetrominoes only
    ASSERT_TRUE(t.Playing());
    bool helpShown = false;
    for (QLabel *l : t.findChildren<QLabel *>())
        helpShown |= l->isVisible() && l->text().contains("Up or R to rotate") && l->text().contains("SPACE");
    EXPECT_TRUE(helpShown);

    // Turn until the rotation changes (the square turns onto itself, and a
    // turn that does not fit is refused; both leave the rotation as it is).
    const int landedBefore = t.Counters().pieces;
    const FallingPiece before = t.Current();
    QTest::keyClick(&t, Qt::Key_Up);
    if (t.Counters().pieces == landedBefore && t.Current().piece != 10) // not the O tetromino
        EXPECT_NE(t.Current().rotation, before.rotation);

    QTest::keyClick(&t, Qt::Key_Space);
    // Slid to the floor of an empty well, or already landed there.
    EXPECT_TRUE(t.Counters().pieces > landedBefore || t.Current().row >= 17) << t.Current().row;
    t.close();
}

/*
 * Tests the modal message, input, list and error windows by operating them while they are on
 * screen. Each test first queues its clicks or keystrokes through WhenDialogShows, then calls the
 * blocking Show or Get method, which returns the button code or text that the queued action
 * produced. The module-level entry points, ShowMessage, SelectFromList and AskFameName, are
 * checked either through ScopedDialogResponder or through the real windows that
 * InstallDialogWindows puts in place.
 */
#include "common/dialogs.h"
#include "common/dialogs_ui.h"
#include "common/halloffame.h"
#include "tests/support/testsupport.h"
#include "platform/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs `act` on the active modal dialog as soon as it is up.
void WhenDialogShows(std::function<void(QDialog *)> act)
{
    // The timer has no parent and polls every 5 ms; it deletes itself with deleteLater once a
    // modal dialog is active.
    auto *poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so a nested modal loop started inside act cannot fire this
            // poll a second time.
            poll->stop();
            poll->deleteLater();
            act(d);
        }
    });
    poll->start();
}

std::vector<QString> VisibleButtons(frmMessageBox *box)
{
    std::vector<QString> out;
    // Buttons are read in this fixed result-code order and hidden ones are skipped, so the result
    // follows code order, not screen order.
    for (int r : {idOK, idCancel, idYes, idNo, idTryAgain, idModify, idQuit, idCats, idMouse})
        if (!box->Button(r)->isHidden())
            out.push_back(box->Button(r)->text());
    return out;
}
} // namespace

TEST(ListDialog, EntriesSortedWithoutEmptyLast)
{
    // Entries are split on CRLF and sorted, and a trailing CRLF adds no empty entry.
    EXPECT_EQ(ListDialogEntries("b\r\na"), (QStringList{"a", "b"}));
    EXPECT_EQ(ListDialogEntries("b\r\na\r\n"), (QStringList{"a", "b"}));
    EXPECT_TRUE(ListDialogEntries("").isEmpty());
    // An empty list returns at once, asking nobody.
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{0, "x"}; });
    // With no entries, SelectFromList returns an empty string without asking the responder.
    EXPECT_EQ(SelectFromList("", "Pick"), "");
    EXPECT_TRUE(r.Seen().empty());
}

TEST(Praise, ThirtyTexts)
{
    ASSERT_EQ(PraiseTexts().size(), 30);
    EXPECT_EQ(PraiseTexts().front(), "Awesome!");
    EXPECT_EQ(PraiseTexts().back(), "You rock!");
    // Fifty random picks only check that each one is among the thirty texts.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(PraiseTexts().contains(RandomPraise()));
}

TEST(MessageBoxWindow, ButtonSetsAndResults)
{
    struct Case {
        int set;
        std::vector<QString> buttons;
        int press;
        int okLeftTwips; // where OK stands when shown, -1 if not
    };
    // OK alone is centred at (4710-1575)/2 = 1567 twips; with mbOKCancel, and with any unlisted
    // code such as 2, it stands at 600.
    const Case cases[] = {
        {mbOK, {"&OK"}, idOK, (4710 - 1575) / 2},
        {mbOKCancel, {"&OK", "&Cancel"}, idCancel, 600},
        {2, {"&OK"}, idOK, 600}, // any other code: OK at its own place
        {mbYesNoCancel, {"&Cancel", "&Yes", "&No"}, idNo, -1},
        {mbYesNo, {"&Yes", "&No"}, idYes, -1},
        {mbTryAgainModifyQuit, {"Try Again", "Modify", "Quit"}, idModify, -1},
        {mbCatsMouse, {"Cats", "Mouse"}, idMouse, -1},
    };
    for (const Case &c : cases) {
        frmMessageBox box;
        std::vector<QString> seen;
        int okLeft = -1;
        WhenDialogShows([&](QDialog *) {
            seen = VisibleButtons(&box);
            // Both lists are sorted because VisibleButtons lists by code, not by the order on
            // screen.
            std::sort(seen.begin(), seen.end());
            if (!box.Button(idOK)->isHidden())
                okLeft = box.Button(idOK)->x();
            box.Button(c.press)->click();
        });
        // ShowMessageBox blocks until the queued callback presses c.press, then returns that code.
        EXPECT_EQ(box.ShowMessageBox("Hello", c.set), c.press) << c.set;
        auto want = c.buttons;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(seen, want) << c.set;
        if (c.okLeftTwips >= 0) {
            // The expected position is converted with Px before it is compared with the button's
            // x.
            EXPECT_EQ(okLeft, Px(c.okLeftTwips)) << c.set;
        }
        // The label holds the message with CRLF appended.
        EXPECT_EQ(box.MessageLabel()->text(), "Hello\r\n");
    }
}

TEST(MessageBoxWindow, EscWithoutCancelDoesNothing)
{
    frmMessageBox box;
    bool stillOpenAfterEsc = false;
    WhenDialogShows([&](QDialog *d) {
        QTest::keyClick(d, Qt::Key_Escape);
        // Esc leaves an mbYesNo box open because it has no Cancel button; Yes then ends it.
        stillOpenAfterEsc = d->isVisible();
        box.Button(idYes)->click();
    });
    EXPECT_EQ(box.ShowMessageBox("Sure?", mbYesNo), idYes);
    EXPECT_TRUE(stillOpenAfterEsc);
    frmMessageBox box2;
    WhenDialogShows([&](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
    // With a Cancel button, Esc returns idCancel.
    EXPECT_EQ(box2.ShowMessageBox("Go on?", mbOKCancel), idCancel);
}

TEST(MessageBoxWindow, SecondMessageGetsItsOwnAnswer)
{
    // ShowMessage now opens real frmMessageBox windows, which is why qobject_cast below finds
    // them.
    InstallDialogWindows();
    int inner = 0;
    // The first box is answered Yes only after a second message, raised by a
    // timer while the first is on screen, was answered No in its own box.
    WhenDialogShows([&](QDialog *first) {
        auto *firstBox = qobject_cast<frmMessageBox *>(first);
        // The second poll is armed inside the first callback, before the nested ShowMessage, so
        // the active modal widget it finds is the second box.
        WhenDialogShows([&](QDialog *second) {
            auto *secondBox = qobject_cast<frmMessageBox *>(second);
            ASSERT_NE(secondBox, firstBox);
            secondBox->Button(idNo)->click();
        });
        inner = ShowMessage("Second?", mbYesNo);
        firstBox->Button(idYes)->click();
    });
    EXPECT_EQ(ShowMessage("First?", mbYesNo), idYes);
    EXPECT_EQ(inner, idNo);
    // Replaces the dialog provider, so any further dialog request fails the test instead of
    // opening a window.
    SetDialogProvider([](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected dialog " << r.text.toStdString();
        return DialogAnswer{idCancel, "cancel"};
    });
}

TEST(InputWindow, OkCancelAndEmpty)
{
    {
        frmInput input;
        WhenDialogShows([&](QDialog *) {
            input.InputBox()->setPlainText("Ada");
            input.OKButton()->click();
        });
        EXPECT_EQ(input.GetInput("Name?", "x"), "Ada");
    }
    {
        frmInput input;
        WhenDialogShows([&](QDialog *) { input.CancelButton()->click(); });
        // Cancel returns the text "cancel", which keeps it apart from the empty string returned
        // for an emptied box below.
        EXPECT_EQ(input.GetInput("Name?", "x"), "cancel");
    }
    {
        frmInput input;
        WhenDialogShows([&](QDialog *) {
            EXPECT_EQ(input.InputBox()->toPlainText(), "default");
            input.InputBox()->clear();
            input.OKButton()->click();
        });
        EXPECT_EQ(input.GetInput("Name?", "default"), "");
    }
    {
        // Enter in the box is the OK button; Esc is Cancel.
        frmInput input;
        WhenDialogShows([&](QDialog *) {
            QTest::keyClicks(input.InputBox(), "Bo");
            QTest::keyClick(input.InputBox(), Qt::Key_Return);
        });
        EXPECT_EQ(input.GetInput("Name?", ""), "Bo");
        frmInput input2;
        WhenDialogShows([&](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        EXPECT_EQ(input2.GetInput("Name?", "x"), "cancel");
    }
}

TEST(InputWindow, TypingStopsAtTheLimit)
{
    frmInput input;
    WhenDialogShows([&](QDialog *) {
        QTest::keyClicks(input.InputBox(), "abcdefg");
        input.OKButton()->click();
    });
    // With a limit of 5, typing seven letters keeps only the first five.
    EXPECT_EQ(input.GetInput("Name?", "", 5), "abcde");
    // The halls of fame ask with their name limit.
    ScopedDialogResponder r(AnswerEverything(idOK, "Ada"));
    AskFameName();
    ASSERT_EQ(r.Seen().size(), 1u);
    // AskFameName passes FameNameMaxLength as the request's maxLength.
    EXPECT_EQ(r.Seen()[0].maxLength, FameNameMaxLength);
}

TEST(ListWindow, FirstSortedEntrySelected)
{
    frmList list;
    QString first;
    WhenDialogShows([&](QDialog *) {
        first = list.List()->currentItem()->text();
        list.OKButton()->click();
    });
    // The entries are sorted before they are shown and the first one is selected, so OK alone
    // returns "a".
    EXPECT_EQ(list.SelectionFromList("b\r\na\r\n", "Pick one"), "a");
    EXPECT_EQ(first, "a");
}

TEST(ErrorWindowTest, RetryAndIgnore)
{
    frmError w;
    WhenDialogShows([&](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
    // Return is answered with 4 and reject() with 5, so closing the window is never read as the
    // Return choice.
    EXPECT_EQ(w.ShowError("Number: 1"), 4);
    frmError w2;
    WhenDialogShows([&](QDialog *d) { d->reject(); });
    EXPECT_EQ(w2.ShowError("Number: 1"), 5);
}

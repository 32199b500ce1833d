// Pictures of the word-game windows for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "common/dialogs.h"
#include "games/frmBagels.h"
#include "games/frmHangman.h"
#include "games/frmPalindromes.h"
#include "games/frmPhoneSpell.h"
#include "games/frmSet.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(Screenshots, WordGames)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    ScopedDialogResponder answers(AnswerEverything(idNo));

    // Zavari Zidur, a few guesses in.
    frmBagels &b = TheWindow<frmBagels>();
    b.SetUpForm();
    b.SetSecretForTests("3816");
    for (const char *guess : {"1234", "5678", "3162", "3016"}) {
        b.GuessBox(b.GuessCount()).setText(guess);
        b.CheckGuess();
    }
    b.GuessBox(b.GuessCount()).setText("38");
    SaveScreenshot(b, "zavari-zidur.png");
    b.close();

    // Hangman: some letters found, five misses.
    frmHangman &h = TheWindow<frmHangman>();
    h.SetUpHangman();
    h.SetWordForTests("PUZZLES");
    for (QChar c : QString("ZEATRUIO"))
        h.LetterClicked(c.unicode() - 'A');
    SaveScreenshot(h, "hangman.png");
    h.close();

    // Divivezuza Riverazu, a piece selected.
    frmPalindromes &p = TheWindow<frmPalindromes>();
    p.StartGame();
    p.WordBox().setSelection(1, 1);
    p.WordBox().setFocus();
    SaveScreenshot(p, "divivezuza-riverazu.png");
    p.close();

    // Phone Spelling with a word half typed.
    frmPhoneSpell &s = TheWindow<frmPhoneSpell>();
    s.SetUpForm();
    s.SetPuzzleForTests("4663");
    s.WordBox(0).setText("go");
    SaveScreenshot(s, "phone-spelling.png");
    s.close();

    // Set in the middle of a claim: two cards framed.
    frmSet &t = TheWindow<frmSet>();
    t.SetUpForm(109);
    t.Deal();
    t.SetButton().click();
    const auto sets = FindSets(t.Board());
    const std::array<int, 3> pick = sets.empty() ? std::array<int, 3>{1, 2, 3} : sets[0];
    t.SlotClicked(pick[0]);
    t.SlotClicked(pick[1]);
    SaveScreenshot(t, "set.png");
    t.CancelButton().click();

    // Set Finder with a set listed and framed.
    t.SetUpForm(110);
    for (int slot : {1, 2, 3, 8}) {
        t.AddButton().click();
        t.SlotClicked(slot);
    }
    t.Attribute(1).button(1)->click();
    t.Attribute(3).button(2)->click();
    t.SlotClicked(3);
    t.Attribute(1).button(2)->click();
    t.Attribute(3).button(1)->click();
    t.SlotClicked(2);
    t.Attribute(0).button(2)->click();
    t.Attribute(2).button(1)->click();
    if (t.SetsList().count() > 0)
        t.SetsList().setCurrentRow(0);
    SaveScreenshot(t, "set-finder.png");
    t.close();
}

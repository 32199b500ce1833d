// Pictures of Shapes and Colors, Arithmetic Practice, Drawings and Bouncing
// Letters and Numbers for the documentation, drawn offscreen with a fixed
// seed. Runs only when QUILLORY_SCREENSHOT_DIR names a folder
// (scripts/screenshots.sh sets it).
#include "kids/frmArithmetic.h"
#include "kids/frmBouncingChars.h"
#include "kids/frmChooseDrawing.h"
#include "kids/frmDrawing.h"
#include "kids/frmShapesColors.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Sends a key press straight to the widget through the event system, with the given text as the
// typed character.
void Key(QWidget &w, int key, const QString &text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
}
} // namespace

TEST(Screenshots, KidsShapesAndColors)
{
    // The screenshots run only when QUILLORY_SCREENSHOT_DIR is set. Otherwise the test is skipped,
    // not failed.
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    // The timers are held so that only the keys sent below change the window before each picture
    // is taken.
    HeldTimers held;
    frmShapesColors &w = TheWindow<frmShapesColors>();
    w.SetUpForm();
    // PressKey takes the same keys as the keyboard handler. Each group of keys sets the count,
    // shape and colours for one picture.
    for (int key : {Qt::Key_9, Qt::Key_X, Qt::Key_Q, Qt::Key_J})
        w.PressKey(key);
    SaveScreenshot(w, "kids-shapes-hearts.png");
    for (int key : {Qt::Key_5, Qt::Key_Comma, Qt::Key_E, Qt::Key_G, Qt::Key_Minus})
        w.PressKey(key);
    SaveScreenshot(w, "kids-shapes-stars.png");
    w.close();
}

TEST(Screenshots, KidsArithmeticPractice)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    // A fixed seed gives the same question, and so the same picture, on every run.
    SeedRandom(21);
    frmArithmetic &w = TheWindow<frmArithmetic>();
    w.ChoosePractice();
    SaveScreenshot(w, "kids-arithmetic-choose.png");
    w.ChooserButton(2).click();
    // One more than the right answer gives the wrong-answer feedback for the second picture.
    w.AnswerBox().setText(QString::number(w.Run().Current().answer + 1));
    emit w.AnswerBox().returnPressed();
    SaveScreenshot(w, "kids-arithmetic-feedback.png");
    w.close();
}

TEST(Screenshots, KidsDrawings)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    // A temporary app folder holds a drawings.txt with two drawings, so the load dialog has
    // entries to show.
    TempAppFolder folder;
    folder.Write("drawings.txt", "House\r\nK88888866666622222244444U9G6666666R7\r\n2026-12-13\r\n2026-12-13\r\n"
                                 "Smile\r\nY666\r\n2025-06-01\r\n2026-01-20\r\n");
    HeldTimers held;
    frmDrawing &w = TheWindow<frmDrawing>();
    w.Start();
    const QString keys = "N22222224444U6666666666K888888R77777Y99999B3333G111117666666";
    for (QChar c : keys)
        Key(w, c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.unicode() - 'A'), QString(c));
    SaveScreenshot(w, "kids-drawing.png");
    ScopedDialogResponder messages(AnswerEverything());
    QTimer shoot;
    shoot.setInterval(5);
    // F8 opens the chooser as a modal dialog in its own event loop, so Key(F8) does not return
    // until the dialog closes. This 5 ms timer waits for the dialog, takes its picture, and
    // rejects it so that Key returns.
    QObject::connect(&shoot, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<frmChooseDrawing *>(QApplication::activeModalWidget())) {
            shoot.stop();
            SaveScreenshot(*d, "kids-drawing-load.png");
            d->reject();
        }
    });
    shoot.start();
    Key(w, Qt::Key_F8);
    w.close();
}

TEST(Screenshots, KidsBouncingLetters)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    SeedRandom(7);
    frmBouncingChars &w = TheWindow<frmBouncingChars>();
    w.SetUpForm();
    // These characters include the symbols shown in special fonts or as pictures.
    for (QChar c : QString("Kids7`[.\\,';]&/"))
        w.PressText(QString(c));
    // Twelve timer steps move the glyphs away from their starting places before the picture is
    // taken.
    StepTimers(12);
    SaveScreenshot(w, "kids-bouncing.png");
    w.close();
}

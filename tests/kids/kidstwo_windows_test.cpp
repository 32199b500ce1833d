// The wiring of the Shapes and Colors, Arithmetic Practice, Drawings and
// Bouncing Letters and Numbers windows: keys, timers stepped by the test,
// dialogs answered by a responder, closing in the middle.
#include "common/files.h"
#include "kids/frmArithmetic.h"
#include "kids/frmBouncingChars.h"
#include "kids/frmChooseDrawing.h"
#include "kids/frmDrawing.h"
#include "kids/frmShapesColors.h"
#include "platform/folders.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Delivers a key press with optional text and modifiers straight to the widget, without a real
// keyboard.
void Key(QWidget &w, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&w, &e);
}

// Answers inputs from a list (then "cancel") and messages with `code`.
struct Script {
    std::deque<QString> inputs;
    int code = idOK;
    // Input requests take the queued texts in order and get "cancel" once the queue is empty.
    // Every request is given `code`. The function refers to this Script, so the Script must
    // outlive the responder; each test declares it first.
    DialogProvider Provider()
    {
        return [this](const DialogRequest &r) {
            DialogAnswer a;
            a.code = code;
            if (r.kind == DialogRequest::Kind::Input) {
                a.text = inputs.empty() ? QString("cancel") : inputs.front();
                if (!inputs.empty())
                    inputs.pop_front();
            }
            return a;
        };
    }
};

TEST(KidsShapesWindow, KeysEraseRedrawAndRepaintTheBackgroundOnlyWhenItChanges)
{
    HeldTimers held;
    frmShapesColors &w = TheWindow<frmShapesColors>();
    w.SetUpForm();
    ASSERT_TRUE(w.isVisible());
    // A reference to the window's image, so later reads see each redraw.
    const QImage &img = w.Picture().Image();
    const auto [cx, cy] = w.State().Centres().at(0);
    EXPECT_EQ(img.pixelColor(cx, cy), QColor(Qt::red));
    // BackgroundPaints counts how often the whole background is painted. Setting up paints it
    // once.
    EXPECT_EQ(w.BackgroundPaints(), 1);
    w.PressKey(Qt::Key_T); // blue shapes: the background stays
    EXPECT_EQ(w.BackgroundPaints(), 1);
    EXPECT_EQ(img.pixelColor(cx, cy), QColor(Qt::blue));
    // K changes the background to black, so it is painted a second time. Pressing K again changes
    // nothing and paints nothing.
    w.PressKey(Qt::Key_K); // black background
    EXPECT_EQ(w.BackgroundPaints(), 2);
    w.PressKey(Qt::Key_K);
    EXPECT_EQ(w.BackgroundPaints(), 2);
    Key(w, Qt::Key_Period); // the pi glyph in its box
    const int r = w.State().Size();
    int blue = 0;
    // Counts pure blue pixels in the 2r × 2r square around the first centre. More than a tenth of
    // r² shows the glyph is drawn large in the shape colour.
    const QImage pi = w.Picture().Image().convertToFormat(QImage::Format_RGB32);
    for (int y = std::max(0, cy - r); y < std::min(pi.height(), cy + r); ++y)
        for (int x = std::max(0, cx - r); x < std::min(pi.width(), cx + r); ++x)
            blue += pi.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, r * r / 10);
    Key(w, Qt::Key_0); // no shapes at all
    const QImage now = w.Picture().Image().convertToFormat(QImage::Format_RGB32);
    bool allBackground = true;
    // Every third pixel in each direction is checked. With zero shapes they must all be the black
    // background.
    for (int y = 0; y < now.height() && allBackground; y += 3)
        for (int x = 0; x < now.width(); x += 3)
            if (now.pixel(x, y) != qRgb(0, 0, 0)) {
                allBackground = false;
                break;
            }
    EXPECT_TRUE(allBackground);
    Key(w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(KidsArithmeticWindow, FeedbackLocksTheAnswerAndClosingEndsTheRun)
{
    HeldTimers held;
    frmArithmetic &w = TheWindow<frmArithmetic>();
    w.ChoosePractice();
    w.ChooserButton(0).click(); // Addition
    ASSERT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Asking);
    const int answer = w.Run().Current().answer;
    w.AnswerBox().setText(QString::number(answer + 1));
    // returnPressed is emitted directly, as Enter would do, with an answer one too high.
    emit w.AnswerBox().returnPressed();
    emit w.AnswerBox().returnPressed(); // a second Enter counts nothing
    EXPECT_EQ(w.Run().Asked(), 1);
    EXPECT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Wrong);
    EXPECT_EQ(w.FeedbackLabel().text(), QString("Sorry, the correct answer is %1.  Press Enter.").arg(answer));
    // A wrong answer waits for Enter, so stepping timers must leave it in Wrong.
    StepTimers(5); // no time limit
    EXPECT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Wrong);
    // Closing the window ends the run as Done, and Enter after that counts nothing.
    w.close();
    EXPECT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Done);
    emit w.EnterBox().returnPressed();
    EXPECT_EQ(w.Run().Asked(), 1);
}

TEST(KidsArithmeticWindow, TypedKeysGoWhereTheFocusIs)
{
    HeldTimers held;
    frmArithmetic &w = TheWindow<frmArithmetic>();
    w.ChoosePractice();
    w.ChooserButton(3).click(); // Division
    EXPECT_EQ(w.focusWidget(), &w.AnswerBox());
    Key(w.AnswerBox(), Qt::Key_Return, "\r"); // empty: ignored
    EXPECT_EQ(w.Run().Asked(), 0);
    const int answer = w.Run().Current().answer;
    // Keeps the wrong answer a single digit, so that "7" makes two digits and "3" would be a
    // third. Division answers here are digits, so answer + 1 can be 10 only when the answer is 9.
    const QString wrong = QString::number(answer == 9 ? 8 : answer + 1);
    for (const QString &t : {QString("a"), QString("+"), wrong, QString("7"), QString("3")})
        Key(w.AnswerBox(), t == "+" ? Qt::Key_Plus : (t == "a" ? Qt::Key_A : Qt::Key_0 + t.toInt()), t);
    EXPECT_EQ(w.AnswerBox().text(), wrong + "7"); // digits only, two at most
    Key(w.AnswerBox(), Qt::Key_Backspace);
    EXPECT_EQ(w.AnswerBox().text(), wrong);
    Key(w.AnswerBox(), Qt::Key_Return, "\r");
    EXPECT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Wrong);
    // After an answer, the focus moves to the box that waits for Enter. After that Enter, it moves
    // back to an empty answer box for the next question.
    EXPECT_EQ(w.focusWidget(), &w.EnterBox());
    Key(w.EnterBox(), Qt::Key_Return, "\r");
    EXPECT_EQ(w.Run().CurrentState(), ArithmeticRun::State::Asking);
    EXPECT_EQ(w.Run().Asked(), 1);
    EXPECT_EQ(w.focusWidget(), &w.AnswerBox());
    EXPECT_TRUE(w.AnswerBox().text().isEmpty());
    w.close();
}

TEST(KidsArithmeticWindow, AWholeRunEndsWithTheScore)
{
    HeldTimers held;
    ScopedDialogResponder messages(AnswerEverything());
    frmArithmetic &w = TheWindow<frmArithmetic>();
    w.ChoosePractice();
    // Button 6 mixes all operations, and the fifty loop rounds cover the whole run.
    w.ChooserButton(6).click(); // Everything
    for (int i = 0; i < 50 && w.isVisible(); ++i) {
        // i = 0, 10, 20, 30 and 40 are wrong, the same pattern as in the rules test, so the score
        // is 45 of 50.
        const bool right = i % 10 != 0;
        w.AnswerBox().setText(QString::number(w.Run().Current().answer + (right ? 0 : 1)));
        emit w.AnswerBox().returnPressed();
        // A right answer waits only for the praise timer, and one step ends it. A wrong one waits
        // for Enter in the second box.
        if (right)
            StepTimers(1); // the two seconds of praise
        else
            emit w.EnterBox().returnPressed();
    }
    // After the last question the window closes itself and shows one message with the score and
    // praise.
    EXPECT_FALSE(w.isVisible());
    const auto seen = MessagesSeen(messages);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].startsWith("You got 45 out of 50.  That's 90%.  ")) << seen[0].toStdString();
}

// Members are set up in order. The temporary folder comes before the window, so the window's
// drawings.txt is read and written there.
struct KidsDrawingWindow : ::testing::Test {
    TempAppFolder folder;
    HeldTimers held;
    frmDrawing &w = TheWindow<frmDrawing>();
    void SetUp() override { w.Start(); }
    void TearDown() override { w.close(); }
    void Type(const QString &keys)
    {
        for (QChar c : keys)
            Key(w, c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.unicode() - 'A'), QString(c));
    }
};

TEST_F(KidsDrawingWindow, KeysPaintAndSaveAsRefusesDuplicatesAndBadNames)
{
    // R66 paints two cells red to the right. U2 moves down unpainted, G picks green, and the Left
    // arrow is recorded as a 4.
    Type("R66U2G");
    Key(w, Qt::Key_Left);
    const int x = w.Model().CursorX(), y = w.Model().CursorY();
    EXPECT_EQ(w.Model().Commands(), "R66U2G4");
    EXPECT_EQ(w.Model().Cell(x, y), 0x00FF00u);
    // Cells are 8 pixels square to the right of the legend, and +3 lands inside one. Cell (x+1,
    // y-1) is the last red cell, up and to the right of the cursor.
    EXPECT_EQ(w.Picture().Image().pixelColor(frmDrawing::LegendWidth + 8 * (x + 1) + 3, 8 * (y - 1) + 3),
              QColor(Qt::red));
    {
        // Cancel saves nothing.
        Script s;
        ScopedDialogResponder r(s.Provider());
        // With no inputs queued, the script answers the name prompt with "cancel". No file or name
        // must follow.
        Key(w, Qt::Key_F9);
        EXPECT_FALSE(FileExistsAt(DataPath("drawings.txt")));
        EXPECT_TRUE(w.DrawingName().isEmpty());
    }
    {
        Script s;
        s.inputs = {"House"};
        ScopedDialogResponder r(s.Provider());
        Key(w, Qt::Key_F9);
        EXPECT_EQ(w.DrawingName(), "House");
    }
    {
        // F7 forgets the name: the next save asks again, and the old name is taken.
        Script s;
        // idYes answers the question F7 asks. The queued names give in turn a duplicate, a line
        // break, an empty name and then the accepted name; each refusal asks again.
        s.code = idYes;
        s.inputs = {"House", "Two\nlines", "", "Barn"};
        ScopedDialogResponder r(s.Provider());
        Key(w, Qt::Key_F7);
        EXPECT_TRUE(w.Model().Commands().isEmpty());
        Type("B8");
        Key(w, Qt::Key_F9);
        EXPECT_EQ(w.DrawingName(), "Barn");
        const auto seen = MessagesSeen(r);
        EXPECT_NE(std::find(seen.begin(), seen.end(),
                            "There is already a drawing with that name.  Please choose a different name."),
                  seen.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Please choose a name without line breaks."), 1);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Please type a name for the drawing."), 1);
    }
    // Both saves went to the same file: House with the first drawing and Barn with the one after
    // F7.
    const auto records = ParseDrawingsFile(folder.Read("drawings.txt"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "House");
    EXPECT_EQ(records[0].commands, "R66U2G4");
    EXPECT_EQ(records[1].commands, "B8");
}

TEST_F(KidsDrawingWindow, LoadReplaysStepByStepIgnoringKeys)
{
    folder.Write("drawings.txt", "Snake\r\nG6666K3333\r\n2026-01-05\r\n1/6/2026\r\n");
    Script s;
    ScopedDialogResponder r(s.Provider());
    QString created;
    QTimer answer;
    answer.setInterval(5);
    // Polls every 5 ms for the modal chooser, which blocks inside Key(F8). It reads the created
    // date and presses OK to load.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<frmChooseDrawing *>(QApplication::activeModalWidget())) {
            created = d->CreatedLabel().text();
            d->OKButton().click();
        }
    });
    answer.start();
    Key(w, Qt::Key_F8);
    answer.stop();
    // The ISO date in the file is shown with the month name.
    EXPECT_EQ(created, "Created: January 5, 2026");
    EXPECT_EQ(w.DrawingName(), "Snake");
    ASSERT_TRUE(w.Replaying());
    // Three steps leave the replay part way through, and the keys typed now must not be recorded
    // or painted.
    StepTimers(3);
    Type("RRR"); // ignored while the replay runs
    Key(w, Qt::Key_D);
    // Stepping stops once the replay ends, with at most 100 steps.
    ASSERT_TRUE(StepUntil([&] { return !w.Replaying(); }, 100));
    EXPECT_EQ(w.Model().Commands(), "G6666K3333");
    // The grid after the timed replay must match one rebuilt at once from the same commands at the
    // same size.
    DrawingModel expected(w.Model().MaxColumn(), w.Model().MaxRow());
    expected.SetCommands("G6666K3333");
    expected.Replay();
    for (int y = 0; y <= expected.MaxRow(); ++y)
        for (int x = 0; x <= expected.MaxColumn(); ++x)
            ASSERT_EQ(w.Model().Cell(x, y), expected.Cell(x, y)) << x << "," << y;
    // Closing in the middle of a replay stops it.
    Key(w, Qt::Key_D);
    EXPECT_TRUE(w.Replaying());
    w.close();
    EXPECT_FALSE(w.Replaying());
}

TEST_F(KidsDrawingWindow, LoadWithNothingSaved)
{
    // In the fixture's empty temporary folder there is no drawings.txt, so F8 shows a single
    // message instead of the chooser.
    ScopedDialogResponder r(AnswerEverything());
    Key(w, Qt::Key_F8);
    const auto seen = MessagesSeen(r);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "There are no saved drawings yet.");
}

TEST(KidsBouncingWindow, KeysAddRemoveAndStartAgainAfterForty)
{
    HeldTimers held;
    frmBouncingChars &w = TheWindow<frmBouncingChars>();
    w.SetUpForm();
    // Backspace removes the last glyph. With none there is nothing to remove, and the help label
    // stays visible until the first glyph.
    Key(w, Qt::Key_Backspace); // nothing to remove
    EXPECT_EQ(w.Chars().Count(), 0);
    EXPECT_TRUE(w.ExplainLabel().isVisible());
    Key(w, Qt::Key_A, "a");
    EXPECT_FALSE(w.ExplainLabel().isVisible());
    EXPECT_EQ(w.CharLabel(0).text(), "A");
    const QPoint before = w.CharLabel(0).pos();
    StepTimers(3);
    // Three timer steps must move the label from where it appeared.
    EXPECT_NE(w.CharLabel(0).pos(), before);
    // The first glyph and these 39 fill all 40 places.
    for (int i = 1; i < 40; ++i)
        Key(w, Qt::Key_Semicolon, ";");
    EXPECT_EQ(w.Chars().Count(), 40);
    // A 41st key clears the screen and starts again with just this glyph, hiding the other 39
    // labels.
    Key(w, Qt::Key_7, "7");
    EXPECT_EQ(w.Chars().Count(), 1);
    int shown = 0;
    for (int i = 0; i < 40; ++i)
        shown += w.CharLabel(i).isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.CharLabel(0).text(), "7");
    // Space removes every glyph and hides their labels.
    Key(w, Qt::Key_Space, " ");
    EXPECT_EQ(w.Chars().Count(), 0);
    EXPECT_FALSE(w.CharLabel(0).isVisible());
    Key(w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(KidsBouncingWindow, EverySymbolShowsAsGlyphOrPicture)
{
    HeldTimers held;
    frmBouncingChars &w = TheWindow<frmBouncingChars>();
    w.SetUpForm();
    // Each symbol is pressed in turn, and the newest label, at Count() - 1, is checked.
    for (QChar c : QString("&`[.\\,';]/")) {
        w.PressText(QString(c));
        const QLabel &l = w.CharLabel(w.Chars().Count() - 1);
        // A symbol shows either as text or as a picture. Text must be in the label's font, checked
        // by its first full code point so that characters beyond 16 bits are tested whole.
        EXPECT_TRUE(!l.text().isEmpty() || !l.pixmap().isNull()) << QString(c).toStdString();
        if (!l.text().isEmpty()) {
            EXPECT_TRUE(QFontMetrics(l.font()).inFontUcs4(l.text().toUcs4().value(0))) << QString(c).toStdString();
        }
    }
    w.close();
}

} // namespace

// Every window and dialog of the program shows its texts whole: no caption
// cut short or wrapped out of its place, no label running into the control
// beside it, no button on the window's edge, no menu item below the bottom.
// A new window gets a row in the table below.
#include "action/blocklevels.h"
#include "action/blocktutorial.h"
#include "action/frmDoubleTrouble.h"
#include "action/frmPong.h"
#include "action/frmRoad.h"
#include "action/frmTetris.h"
#include "action/frmVezirir.h"
#include "action/frmViroBlocks.h"
#include "action/frmVudStartup.h"
#include "action/frmVudTutorial.h"
#include "action/frmWelltris.h"
#include "boardgames/frm3DTicTacToe.h"
#include "boardgames/frm5inARow.h"
#include "boardgames/frmCheckers.h"
#include "boardgames/frmChess.h"
#include "boardgames/frmChooseChessPiece.h"
#include "boardgames/frmChineseCheckers.h"
#include "boardgames/frmChineseCheckersStartup.h"
#include "boardgames/frmConnect4.h"
#include "boardgames/frmDots.h"
#include "boardgames/frmMancala.h"
#include "boardgames/frmOthello.h"
#include "boardgames/frmQuatro.h"
#include "boardgames/frmRodentRoundup.h"
#include "boardgames/frmStartGame.h"
#include "boardgames/frmTicTacToe.h"
#include "common/dialogs_ui.h"
#include "common/frmHallOfFame.h"
#include "common/frmHelp.h"
#include "fractals/frmComplex.h"
#include "games/frmChooseHelper.h"
#include "games/frmMazes.h"
#include "games/frmMinesweeper.h"
#include "games/frmMinesweeperSize.h"
#include "games/frmRobotMazes.h"
#include "kids/frmFindFirstSound.h"
#include "kids/frmLetterSounds.h"
#include "kids/frmLettersPictures.h"
#include "kids/frmLowerCase.h"
#include "fractals/frmLogistic.h"
#include "fractals/frmPentagram.h"
#include "occasions/frmEditAnniversary.h"
#include "occasions/frmEditOccasions.h"
#include "occasions/frmEditOtherOccasions.h"
#include "occasions/frmEditPerson.h"
#include "occasions/frmOccasions.h"
#include "occasions/frmSelectMonth.h"
#include "platform/activitywindow_ui.h"
#include "puzzles/frmGibberish.h"
#include "puzzles/frmBinary.h"
#include "puzzles/frmGridlock.h"
#include "games/frmBagels.h"
#include "games/frmBalance.h"
#include "games/frmHangman.h"
#include "games/frmPalindromes.h"
#include "games/frmPhoneSpell.h"
#include "games/frmPrimeOrdeal.h"
#include "games/frmSet.h"
#include "puzzles/frmHanoi.h"
#include "savers/frmScreenSaver.h"
#include "puzzles/frmNPuzzle.h"
#include "puzzles/frmNQueens.h"
#include "puzzles/frmNoMoreSquares.h"
#include "puzzles/frmNumberTrees.h"
#include "shell/catalogue.h"
#include "shell/frmAbout.h"
#include "shell/frmCredits.h"
#include "shell/frmExit.h"
#include "shell/frmMenu.h"
#include "kids/frmArithmetic.h"
#include "kids/frmBouncingChars.h"
#include "kids/frmChooseDrawing.h"
#include "kids/frmDrawing.h"
#include "kids/frmShapesColors.h"
#include "tests/support/testsupport.h"
#include "tools/frmSelectFolder.h"
#include "tools/frmSlideShow.h"
#include "tools/frmStereogram.h"
#include "tools/frmStereogramZoom.h"
#include "tools/frmCryptoquip.h"
#include "tools/frmSearchResults.h"
#include "tools/frmTyping.h"
#include "tools/frmWordFinder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
constexpr int kGap = 5;       // pixels between a text and the control beside it
constexpr int kEdgeGap = 4;   // pixels between a button and the window's edge

// Builds the failure message: the window's name, then the text in quotes.
std::string Name(const QString &window, const QString &text)
{
    return (window + ": \"" + text + "\"").toStdString();
}

// Where a label's text stands inside the label.
QRect InkRect(const QLabel *l)
{
    // Width is that of the widest line and height is the line height times the number of lines, so
    // a two-line label is as wide as its longer line and two lines high.
    const QStringList lines = l->text().split('\n');
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, l->fontMetrics().horizontalAdvance(line));
    const int height = l->fontMetrics().height() * int(lines.size());
    const QRect g = l->geometry();
    const Qt::Alignment a = l->alignment();
    int left = g.left();
    // QRect's right() is one less than left plus width, hence the + 1: in a label at x 0 and 100
    // wide, 60 pixels of right-aligned text start at x 40.
    if (a & Qt::AlignRight)
        left = g.right() + 1 - width;
    else if (a & Qt::AlignHCenter)
        left = g.left() + (g.width() - width) / 2;
    // With no vertical flag the text is taken as centred, as a QLabel does by default.
    int top = g.top() + (g.height() - height) / 2;
    if (a & Qt::AlignTop)
        top = g.top();
    else if (a & Qt::AlignBottom)
        top = g.bottom() + 1 - height;
    return QRect(left, top, width, height);
}

// Counts as a control: any button, combo box, line edit or scroll area, and any label with text
// and no picture; picture and empty labels are left out, so they may lie under or beside other
// controls.
bool IsControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           (qobject_cast<const QLabel *>(w) && !static_cast<const QLabel *>(w)->text().isEmpty() &&
            static_cast<const QLabel *>(w)->pixmap().isNull());
}

// A label that does not wrap is measured by its text, so empty space inside a wide label does not
// count as touching; everything else uses its whole geometry.
QRect ControlRect(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w); l && !l->wordWrap())
        return InkRect(l);
    return w->geometry();
}

void ExpectWholeTexts(QWidget &window, const QString &name)
{
    for (QLabel *l : window.findChildren<QLabel *>()) {
        // Empty labels and picture labels have no text to cut.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        if (l->wordWrap()) {
            // A wrapping label must have room for every line it wraps into at its present width.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << Name(name, l->text()) << " wraps out of its place";
            continue;
        }
        EXPECT_LE(l->sizeHint().width(), l->width()) << Name(name, l->text());
        // The number of lines comes from the line breaks in the text; 2 pixels of slack let a
        // label that is only just short enough pass.
        EXPECT_LE(l->fontMetrics().height() * (l->text().count('\n') + 1), l->height() + 2) << Name(name, l->text());
    }
    for (QRadioButton *b : window.findChildren<QRadioButton *>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << Name(name, b->text());
    for (QCheckBox *b : window.findChildren<QCheckBox *>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << Name(name, b->text());
    // The ampersand marks a shortcut and is not drawn, so it is removed before measuring; 8 pixels
    // are left for the button's own margins.
    for (QPushButton *b : window.findChildren<QPushButton *>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8, b->width())
            << Name(name, b->text());
    for (QGroupBox *g : window.findChildren<QGroupBox *>())
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width()) << Name(name, g->title());
    // An empty combo box has nothing to cut; the message names its last item.
    for (QComboBox *c : window.findChildren<QComboBox *>())
        if (c->count() > 0)
            EXPECT_LE(c->sizeHint().width(), c->width()) << Name(name, c->itemText(c->count() - 1));

    // Texts keep clear of the controls beside them; buttons keep clear of the edges.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // isHidden is true only for widgets hidden on purpose, so the children of a window not yet
        // shown on screen are still checked.
        if (w->isHidden() || !IsControl(w) || !w->parentWidget())
            continue;
        const QRect mine = ControlRect(w);
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // Only labels are checked against other controls, and only against controls sharing
            // their parent.
            for (QObject *o : w->parentWidget()->children()) {
                auto *other = qobject_cast<QWidget *>(o);
                if (!other || other == w || other->isHidden() || !IsControl(other))
                    continue;
                const QRect theirs = ControlRect(other);
                // The two must overlap vertically, so a label above or below a control may sit as
                // close to it as it likes.
                const bool sameBand = mine.top() < theirs.bottom() && theirs.top() < mine.bottom();
                // The label is widened by kGap on each side only: ink ending at x 99 with a
                // control starting at x 104 fails, one starting at x 105 passes.
                EXPECT_FALSE(sameBand && mine.adjusted(-kGap, 0, kGap, 0).intersects(theirs))
                    << Name(name, l->text()) << " touches " << ControlRect(other).x() << "," << theirs.y();
            }
        }
        // Only buttons placed straight on the window are held 4 pixels in from each edge; buttons
        // inside group boxes or other widgets are not.
        if (qobject_cast<QPushButton *>(w) && w->parentWidget() == &window) {
            const QRect inner = window.rect().adjusted(kEdgeGap, kEdgeGap, -kEdgeGap, -kEdgeGap);
            EXPECT_TRUE(inner.contains(w->geometry())) << Name(name, static_cast<QPushButton *>(w)->text())
                                                       << " is on the window's edge";
        }
    }
}

void CloseWindow(QWidget *w)
{
    // A dialog is rejected first, so a modal exec waiting inside a case's `open` returns.
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    w->close();
}

struct WindowCase {
    QString name;
    // The window to check once it is up (for a dialog made inside `open`,
    // the active modal window).
    std::function<QWidget *()> window;
    // Opens it; a modal window is checked and closed while this waits.
    std::function<void()> open;
};

QWidget *ActiveModal() { return QApplication::activeModalWidget(); }

// Checks the window once, either from a 5 ms poll while `open` is still waiting inside a modal
// loop, or straight after `open` returns for a window that stays up without blocking.
void Check(const WindowCase &c)
{
    bool checked = false;
    auto checkNow = [&] {
        QWidget *w = c.window();
        // `checked` stops a second check of a window the poll has already checked and closed.
        if (checked || !w || !w->isVisible())
            return;
        checked = true;
        ExpectWholeTexts(*w, c.name);
        CloseWindow(w);
    };
    // The poll fires only while some event loop runs, such as a modal dialog's loop inside `open`.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, checkNow);
    poll.start();
    c.open();
    checkNow();
    poll.stop();
    // A window that was never visible when polled fails here instead of passing unchecked.
    EXPECT_TRUE(checked) << c.name.toStdString() << " never showed";
}

// The window is fetched each time the getter is called, not when the case is built.
template <class W> std::function<QWidget *()> The()
{
    return [] { return static_cast<QWidget *>(&TheWindow<W>()); };
}

template <class W> WindowCase BoardWindow(const QString &name)
{
    // Board games are opened with both SetUpForm arguments 0.
    return {name, The<W>(), [] { TheWindow<W>().SetUpForm(0, 0); }};
}

WindowCase MessageBoxWith(int buttons)
{
    // The box lives on the stack of `open` and is found as the active modal window while
    // ShowMessageBox waits; the check rejects it, which lets ShowMessageBox return.
    return {QString("Message box, set %1").arg(buttons), ActiveModal, [buttons] {
                frmMessageBox box;
                box.ShowMessageBox("Are you sure you want to delete Bob?", buttons);
            }};
}
// Copies shipped content files into the test's folder.
void ShipContent(std::initializer_list<const char *> names)
{
    // QFile::copy leaves a file already there in place and returns false, which is not checked, so
    // shipping the same name again keeps the first copy.
    for (const char *name : names)
        QFile::copy(ShippedContentFolder() + "/" + name, ContentPath(name));
}
} // namespace

TEST(Captions, EveryWindowShowsItsTextsWhole)
{
    TempAppFolder folder;
    // This file is copied in before any case runs.
    ASSERT_TRUE(folder.CopyContent("Vezirir.txt"));
    ScopedDialogResponder messages(AnswerEverything());
    // The register and `today` are captured by reference by the editing dialogs below, so a fixed
    // day keeps their contents the same on every run.
    OccasionRegister reg;
    reg.people.push_back({1, QDate(1970, 3, 5), "Ann", "F", true, true, true});
    reg.people.push_back({2, QDate(1968, 8, 17), "Bob", "M", true, true, true});
    reg.anniversaries.push_back({2, 1, QDate(1992, 3, 5)});
    const QDate today(2026, 12, 13);

    // The cases run in this order and several use the same window, each opened afresh by its
    // `open`; BuildGoalDistances is called only in the first Chinese Checkers options case, which
    // runs before the six-sides case.
    const WindowCase cases[] = {
        // Shell
        {"About", The<frmAbout>(), [] { TheWindow<frmAbout>().SetUpForm(); }},
        {"Credits", The<frmCredits>(), [] { TheWindow<frmCredits>().ShowCredits(); }},
        {"Exit screen", [] { return static_cast<QWidget *>(&TheExitScreen()); },
         [] {
             frmExit &e = TheExitScreen();
             // The exit screen is shown without blocking, so it is checked straight after `open`
             // returns.
             e.show();
         }},
        // Message box and dialogs
        MessageBoxWith(mbOK),
        MessageBoxWith(mbOKCancel),
        MessageBoxWith(mbYesNoCancel),
        MessageBoxWith(mbYesNo),
        MessageBoxWith(mbTryAgainModifyQuit),
        MessageBoxWith(mbCatsMouse),
        {"Input", ActiveModal,
         [] {
             frmInput input;
             input.GetInput("You made it into the hall of fame!  Please enter your name:", "Ada");
         }},
        {"List", ActiveModal,
         [] {
             frmList list;
             list.SelectionFromList("Apple\r\nBanana\r\n", "Select something from this list:");
         }},
        {"Error", ActiveModal,
         [] {
             frmError error;
             error.ShowError("Number: 11\r\nDescription: Division by zero");
         }},
        {"Halls of Fame", The<frmHallOfFame>(), [] { TheWindow<frmHallOfFame>().ShowHallsOfFame(); }},
        {"Help", The<frmHelp>(), [] { TheWindow<frmHelp>().show(); }},
        // Board games
        {"Start game", The<frmStartGame>(),
         [] {
             frmStartGame &s = TheWindow<frmStartGame>();
             // Each of these four games is described and checked before the window is shown, which
             // works because hidden-ness is tested with isHidden; the last game set is left up for
             // the regular check.
             for (int game : {103, 105, 116, 117}) {
                 s.DescribeGame(game);
                 s.FillPlayerList(game);
                 ExpectWholeTexts(s, BoardGameCaption(game) + " Options");
             }
             s.show();
         }},
        BoardWindow<frmTicTacToe>("Tic Tac Toe"),
        BoardWindow<frm3DTicTacToe>("3-D Tic Tac Toe"),
        BoardWindow<frm5inARow>("Tic Tac Toc Tuc Toe"),
        BoardWindow<frmOthello>("Othello"),
        BoardWindow<frmCheckers>("Checkers"),
        {"Chess", The<frmChess>(), [] { TheWindow<frmChess>().SetUpForm(101, 0, 0); }},
        {"Suicide Chess", The<frmChess>(), [] { TheWindow<frmChess>().SetUpForm(106, 0, 0); }},
        {"Choose Chess Piece", The<frmChooseChessPiece>(),
         [] { TheWindow<frmChooseChessPiece>().ChosenReplacementPiece(10); }},
        BoardWindow<frmConnect4>("Connect Four"),
        BoardWindow<frmQuatro>("Quatro"),
        BoardWindow<frmMancala>("Mancala"),
        BoardWindow<frmRodentRoundup>("Divovo Zirarud"),
        {"Dots size", The<frmDots>(), [] { TheWindow<frmDots>().SelectBoardSize(0, 0); }},
        BoardWindow<frmDots>("Dots"),
        {"Chinese Checkers options, two sides", The<frmChineseCheckersStartup>(),
         [] {
             frmChineseCheckersStartup &d = TheWindow<frmChineseCheckersStartup>();
             BuildGoalDistances();
             // findText returns -1 for a name not in the list, and setCurrentIndex(-1) leaves the
             // combo box with no selection.
             d.opt2->click();
             d.cmbPlayer[1]->setCurrentIndex(d.cmbPlayer[1]->findText("Deep Ponderer"));
             d.show();
         }},
        {"Chinese Checkers options, six sides", The<frmChineseCheckersStartup>(),
         [] {
             frmChineseCheckersStartup &d = TheWindow<frmChineseCheckersStartup>();
             d.opt6->click();
             for (int i = 0; i < 6; ++i)
                 d.cmbPlayer[i]->setCurrentIndex(d.cmbPlayer[i]->findText("Gentleman"));
             d.show();
         }},
        {"Chinese Checkers", The<frmChineseCheckers>(),
         [] {
             // CurrentGame is set before SetUpForm; the two strings give one character and one
             // number for each of six sides.
             CurrentGame = 107;
             TheWindow<frmChineseCheckers>().SetUpForm("yyyyyy", "0 0 0 0 0 0 ");
         }},
        {"Chinese Checkers, Deep Ponderers", The<frmChineseCheckers>(),
         [] {
             CurrentGame = 118;
             TheWindow<frmChineseCheckers>().SetUpForm("ynnynn", "0 -1 -1 7 -1 -1 ");
         }},
        // Action games
        {"Vadazazudoruvadozuz versions", The<frmTetris>(), [] { TheWindow<frmTetris>().SetUpForm(); }},
        {"Vadazazudoruvadozuz game", The<frmTetris>(),
         [] {
             frmTetris &t = TheWindow<frmTetris>();
             t.SetUpForm();
             // The version button is clicked after SetUpForm, so the game screen, not the version
             // list, is checked.
             t.VersionButton(5).click();
         }},
        {"Welltris", The<frmWelltris>(), [] { TheWindow<frmWelltris>().SetUpForm(); }},
        {"Pong Setup", The<frmPongSetup>(), [] { TheWindow<frmPongSetup>().SetUpForPong(); }},
        {"Pong", The<frmPong>(), [] { TheWindow<frmPong>().show(); }},
        {"Varadu Vorudud", The<frmDoubleTrouble>(),
         [] {
             // After a game: the longest level label and the Start Game button.
             frmDoubleTrouble &w = TheWindow<frmDoubleTrouble>();
             w.SetUpForm();
             w.StartButton().click();
             w.LevelLabel().setText("Level 16");
             w.StartButton().show();
         }},
        {"The Long, Windy Road", The<frmRoad>(), [] { TheWindow<frmRoad>().SetUpForm(); }},
        {"Vezirir's Mission", The<frmVezirirMission>(),
         [] { TheWindow<frmVezirirMission>().ShowMission("numbers whose digits add up to 10"); }},
        {"Vezirir", The<frmVezirir>(),
         [] {
             TheWindow<frmVezirir>().SetUpForm();
             // The mission window is hidden after Vezirir's set-up; it is checked on its own in
             // the case before.
             TheWindow<frmVezirirMission>().hide();
         }},
        {"Vud's Blocks start", The<frmVudStartup>(),
         [] {
             ShipContent({"BOBLEVEL.TXT"});
             TheWindow<frmVudStartup>().SetUpForm();
         }},
        {"Vud's Blocks Tutorial", The<frmVudTutorial>(),
         [] {
             // The header and text for tutorial level 12 are passed to the tutorial screen as they
             // are.
             const vud::TutorialExplanation e = vud::ExplainTutorialLevel(12);
             TheWindow<frmVudTutorial>().SetUpTutorialScreen(e.block, e.header, e.text);
         }},
        {"Vud's Blocks, a regular level", The<frmViroBlocks>(),
         [] {
             ShipContent({"BOBLEVEL.TXT"});
             // These globals are read by PlayLevel, so they are set first.
             vud::LevelSet = vud::RegularSet;
             vud::LevelNumber = 100;
             vud::LivesLeft = 5;
             TheWindow<frmViroBlocks>().PlayLevel();
         }},
        {"Vud's Blocks editor", The<frmViroBlocks>(),
         [] {
             // The editor is opened on the level text set just before it.
             vud::NewLevelText = "/+-+2";
             TheWindow<frmViroBlocks>().CreateCustomLevel();
         }},
        // Other games
        {"Minesweeper", The<frmMinesweeper>(), [] { TheWindow<frmMinesweeper>().SetUpForm(); }},
        {"Minesweeper, Expert with two elves", The<frmMinesweeper>(),
         [] {
             frmMinesweeper &m = TheWindow<frmMinesweeper>();
             m.SetUpForm();
             // The settings are applied after SetUpForm and before any helper is added.
             m.SetSettings({16, 30, 99, 6});
             for (int elf : {2, 10}) {
                 // Before each helper the points are set to 3, and the chooser answers with a
                 // fixed elf, first 2 and then 10, so two helpers are added.
                 m.SetGamePointsForTests(3);
                 m.SetHelperChooser([elf](const QString &) { return elf; });
                 m.AddHelper();
             }
         }},
        {"Minesweeper: Choose Size", ActiveModal,
         [] {
             MineSettings s{5, 5, 15, 0};
             // SetFieldSize waits as a modal dialog, which the poll finds as the active modal
             // window.
             TheWindow<frmMinesweeperSize>().SetFieldSize(s);
         }},
        {"Choose a Helper Elf", ActiveModal, [] { TheWindow<frmChooseHelper>().ChooseHelperElf("AD"); }},
        {"Mazes, types", The<frmMazes>(), [] { TheWindow<frmMazes>().SelectMazeType(); }},
        {"Mazes, hexagon sizes", The<frmMazes>(),
         [] {
             frmMazes &m = TheWindow<frmMazes>();
             m.SelectMazeType();
             m.ChooseType(MazeType::Hexagon);
         }},
        {"Mazes, square sizes", The<frmMazes>(),
         [] {
             frmMazes &m = TheWindow<frmMazes>();
             m.SelectMazeType();
             m.ChooseType(MazeType::Square);
             // Size option 6 is checked after the square type has been chosen.
             m.SizeOption(6).setChecked(true);
         }},
        {"Mazes, a maze", The<frmMazes>(),
         [] {
             frmMazes &m = TheWindow<frmMazes>();
             m.SelectMazeType();
             m.ChooseType(MazeType::Triangle);
             m.OKButton().click();
         }},
        {"Robot Mazes", The<frmRobotMazes>(), [] { TheWindow<frmRobotMazes>().SetUpForm(); }},
        // Fractals
        {"Mandelbrot Set", The<frmComplex>(),
         [] {
             frmComplex &m = TheWindow<frmComplex>();
             m.SetUpForm();
             // A zoom gives the centre its longest numbers.
             m.Picture().onMouseDown(Qt::LeftButton, 137, 211);
             m.Picture().onMouseMove(Qt::LeftButton, 140, 215);
             m.Picture().onMouseUp(Qt::LeftButton, 140, 215);
         }},
        {"Logistic Function", The<frmLogistic>(), [] { TheWindow<frmLogistic>().SetUpForm(); }},
        {"Pentagram Fractal", The<frmPentagram>(), [] { TheWindow<frmPentagram>().SetOptions(); }},
        // Word games
        {"Zavari Zidur", The<frmBagels>(), [] { TheWindow<frmBagels>().SetUpForm(); }},
        {"Hangman", The<frmHangman>(),
         [] {
             ShipContent({"Typewrds.txt"});
             TheWindow<frmHangman>().SetUpHangman();
         }},
        {"Divivezuza Riverazu", The<frmPalindromes>(),
         [] {
             ShipContent({"Snatches.txt"});
             TheWindow<frmPalindromes>().StartGame();
         }},
        {"Phone Spelling", The<frmPhoneSpell>(),
         [] {
             ShipContent({"dictnary.txt", "minid.txt"});
             TheWindow<frmPhoneSpell>().SetUpForm();
         }},
        {"Set", The<frmSet>(), [] { TheWindow<frmSet>().SetUpForm(109); }},
        // Number games
        {"Weights and Balances", The<frmBalance>(), [] { TheWindow<frmBalance>().SetUpForm(); }},
        {"Weights and Balances, a game", The<frmBalance>(),
         [] {
             frmBalance &b = TheWindow<frmBalance>();
             b.SetUpForm();
             b.StartButton().click();
         }},
        {"Rediz Oradud", The<frmPrimeOrdeal>(),
         [] {
             frmPrimeOrdeal &r = TheWindow<frmPrimeOrdeal>();
             r.StartGame();
             r.Game().PutOnLine(9999, 180); // the widest number
         }},
        {"Set Finder", The<frmSet>(), [] { TheWindow<frmSet>().SetUpForm(110); }},
        {"Phone Spelling, two words", The<frmPhoneSpell>(),
         [] {
             ShipContent({"dictnary.txt", "minid.txt"});
             frmPhoneSpell &p = TheWindow<frmPhoneSpell>();
             p.SetUpForm();
             // The progress is set before the puzzle, and the puzzle is a nine-digit number.
             p.SetProgressForTests({9, 0, 2});
             p.SetPuzzleForTests("468368466");
         }},
        // Puzzles
        {"Towers of Hanoi", The<frmHanoi>(), [] { TheWindow<frmHanoi>().SetUpTowers(); }},
        {"Divoduru Revezeduz", The<frmGibberish>(),
         [] {
             frmGibberish &g = TheWindow<frmGibberish>();
             g.Start();
             // The statistics are opened after Start.
             g.StatsButton().click();
         }},
        {"N-Puzzle", The<frmNPuzzle>(), [] { TheWindow<frmNPuzzle>().SetUpForm(); }},
        {"Binary Bewilderment", The<frmBinary>(),
         [&folder] {
             // These copy into the temporary folder built at the start of the test, captured by
             // reference.
             folder.CopyContent("BinaryPuz.txt");
             TheWindow<frmBinary>().SetUpForm();
         }},
        {"Gridlock", The<frmGridlock>(),
         [&folder] {
             folder.CopyContent("gridlock.txt");
             TheWindow<frmGridlock>().SetUp();
         }},
        {"No More Squares!", The<frmNoMoreSquares>(), [] { TheWindow<frmNoMoreSquares>().SetUpForm(); }},
        {"Number Trees", The<frmNumberTrees>(),
         [&folder] {
             folder.CopyContent("NumberTrees.txt");
             TheWindow<frmNumberTrees>().SetUp();
         }},
        {"N-Queens, 4", The<frmNQueens>(), [] { TheWindow<frmNQueens>().SetUpForm(); }},
        {"N-Queens, 11", The<frmNQueens>(),
         [] {
             frmNQueens &q = TheWindow<frmNQueens>();
             q.SetUpForm();
             // The list starts at QueensMin, so this index selects 11 queens; one step of the
             // timers then runs what the change queued before the check.
             q.NumberList().setCurrentIndex(11 - QueensMin);
             StepTimers();
         }},
        // Screen savers
        {"Quillory Screen Saver, Gaussian Drops", The<frmScreenSaver>(),
         [] { TheWindow<frmScreenSaver>().DoScreenSaver(205); }},
        // For kids
        {"Lowercase Letters", The<frmLowerCase>(),
         [] {
             ShipContent({"rooster.bmp"});
             TheWindow<frmLowerCase>().LowerCaseLetters();
         }},
        {"Find a Letter, See a Picture", The<frmLettersPictures>(),
         [] {
             ShipContent({"LetterPics.txt"});
             TheWindow<frmLettersPictures>().SetUpForm();
         }},
        {"Find the First Sound You Hear", The<frmFindFirstSound>(), [] { TheWindow<frmFindFirstSound>().SetUpForm(); }},
        {"Letter Sounds", The<frmLetterSounds>(), [] { TheWindow<frmLetterSounds>().SetUpForm(); }},
        // Everything else
        {"Slide Show", The<frmSlideShow>(), [] { TheWindow<frmSlideShow>().SetUpForm(); }},
        {"Select a Folder", ActiveModal,
         [] {
             frmSelectFolder d;
             d.SelectFolder(QString());
         }},
        {"Stereograms", The<frmStereogram>(), [] { TheWindow<frmStereogram>().SetUpForm(); }},
        {"Stereogram Zoom", The<frmStereogramZoom>(), [] { TheWindow<frmStereogramZoom>().SetUpForm(8); }},
        {"Word Finder", The<frmWordFinder>(), [] { TheWindow<frmWordFinder>().SetUpForm(); }},
        {"Word Search Results", The<frmSearchResults>(),
         [] { TheWindow<frmSearchResults>().ShowResults(2, "abracadabra\r\nxylophone\r\n"); }},
        {"Cryptoquip Help", The<frmCryptoquip>(), [] { TheWindow<frmCryptoquip>().SetUpForm(); }},
        {"Typing Practice", The<frmTyping>(), [] { TheWindow<frmTyping>().TypingPractice(); }},
        {"Typing Practice, letters", The<frmTyping>(),
         [] {
             TheWindow<frmTyping>().TypingPractice();
             TheWindow<frmTyping>().Button("Practice Letters").click();
         }},
        {"Typing Practice, sentences", The<frmTyping>(),
         [] {
             ShipContent({"Sentence.txt"});
             TheWindow<frmTyping>().TypingPractice();
             TheWindow<frmTyping>().Button("Practice Sentences").click();
         }},
        {"Typing Practice, WPM", The<frmTyping>(),
         [] {
             TheWindow<frmTyping>().TypingPractice();
             TheWindow<frmTyping>().Button("Find Your WPM").click();
         }},
        // Special occasions
        {"Celebrations", The<frmOccasions>(),
         [] { TheWindow<frmOccasions>().ShowMajorCelebration("Happy Anniversary to Bob and Ann!", "Script MT Bold"); }},
        {"Upcoming Celebrations", The<frmOccasions>(),
         [] { TheWindow<frmOccasions>().ShowUpcoming("Upcoming Celebrations:\r\n\r\nMarch 9, 2026: Pancake Day\r\n"); }},
        {"Gee Whiz facts", The<frmOccasions>(),
         [] { TheWindow<frmOccasions>().ShowGeeWhizFacts("Ann is ~ years old!\r\nBob is 2~ years old!\r\n"); }},
        {"Edit Special Occasions Data", The<frmEditOccasions>(), [] { TheWindow<frmEditOccasions>().SetUpForm(); }},
        {"Add New Person", ActiveModal,
         [&] {
             // Each editing dialog is built on the shared register and fixed day, and waits in its
             // Add call until the check closes it.
             frmEditPerson d(reg, today);
             d.AddPerson();
         }},
        {"Add New Wedding Anniversary", ActiveModal,
         [&] {
             frmEditAnniversary d(reg, today);
             d.AddAnniversary();
         }},
        {"Add New Occasion", ActiveModal,
         [&] {
             frmEditOtherOccasions d(reg, today);
             d.AddOccasion();
         }},
        {"Select a Month", ActiveModal,
         [] {
             frmSelectMonth d;
             d.SelectMonth();
         }},
        // For kids
        {"Shapes and Colors", The<frmShapesColors>(), [] { TheWindow<frmShapesColors>().SetUpForm(); }},
        {"Arithmetic Practice", The<frmArithmetic>(), [] { TheWindow<frmArithmetic>().ChoosePractice(); }},
        {"Arithmetic Practice, a wrong answer", The<frmArithmetic>(),
         [] {
             frmArithmetic &a = TheWindow<frmArithmetic>();
             a.ChoosePractice();
             // Only the third practice choice is on; 99 is then entered and returnPressed emitted
             // as if Enter were pressed.
             a.StartPractice({false, false, true, false});
             a.AnswerBox().setText("99");
             emit a.AnswerBox().returnPressed();
         }},
        {"Drawings", The<frmDrawing>(), [] { TheWindow<frmDrawing>().Start(); }},
        {"Choose a Drawing", ActiveModal,
         [] {
             DrawingsList list;
             // Two drawings are saved, the first with the longest name, so the list shows it.
             list.SaveAs("The longest drawing name of all", "R66", QDate(2026, 9, 30));
             list.SaveAs("Boat", "B44", QDate(2025, 12, 24));
             frmChooseDrawing d;
             d.ChooseDrawing(list);
         }},
        {"Bouncing Letters and Numbers", The<frmBouncingChars>(),
         [] {
             frmBouncingChars &b = TheWindow<frmBouncingChars>();
             b.SetUpForm();
             // PressText sends w after set-up.
             b.PressText("w");
         }},
    };
    // Every case is opened, checked and closed in turn; a case that never shows its window fails
    // on its own without stopping the rest.
    for (const WindowCase &c : cases)
        Check(c);
}

TEST(Captions, EveryMenuItemShowsWhole)
{
    frmMenu &menu = MenuWindow();
    // The menu is only set up when it is not already on screen.
    if (!menu.isVisible())
        menu.SetUpMenu();
    for (const CatalogueCategory &category : MenuCatalogue()) {
        // The Exit category is passed over.
        if (category.caption == "Exit")
            continue;
        menu.ChooseCategory(category.caption);
        // An empty category would pass the check below without testing anything, so it stops the
        // test here.
        ASSERT_FALSE(menu.Model().Items().empty()) << category.caption.toStdString();
        // Each item's target height plus 315, converted by Px, must not be below the menu's bottom
        // edge.
        for (const MenuModel::Label &item : menu.Model().Items())
            EXPECT_LE(Px(item.targetY + 315), menu.height())
                << category.caption.toStdString() << ": " << item.caption.toStdString() << " below the bottom";
        // Going back each time means every ChooseCategory starts from the main menu.
        menu.ReturnToMainMenu();
    }
}

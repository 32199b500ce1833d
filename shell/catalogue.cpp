/*
 * Builds the main menu's fixed categories once and serves them by reference. Each item carries a
 * caption, a description, a position, a launch target and a number. The target matches a
 * registered activity name such as "frmScreenSaver.DoScreenSaver", and the number is passed to it.
 * Category appends a "Return to Main Menu" item to each list. Exit is built directly, with no
 * items at all. FindCategory looks a category up by its caption.
 */
#include "shell/catalogue.h"

namespace {

CatalogueItem Item(const char *caption, const char *description, const char *target, int number = 0)
{
    // left and top stay -1 until At sets them.
    return CatalogueItem{QString::fromUtf8(caption), QString::fromUtf8(description), -1, -1,
                         QString::fromUtf8(target), number};
}

// Takes the item by value and returns the positioned copy.
CatalogueItem At(int left, int top, CatalogueItem item)
{
    item.left = left;
    item.top = top;
    return item;
}

CatalogueCategory Category(const char *caption, std::vector<CatalogueItem> items)
{
    // Appended last, with an empty target and number 0, so it closes every category built here.
    items.push_back(Item("Return to Main Menu", "", ""));
    return CatalogueCategory{QString::fromUtf8(caption), std::move(items)};
}

std::vector<CatalogueCategory> Build()
{
    // The push order is the menu order.
    std::vector<CatalogueCategory> c;
    c.push_back(Category("Action Games", {
        At(3000, 1200, Item("Vud's Blocks", "Help Vud do a good job!", "frmVudStartup.SetUpForm")),
        Item("Varadu Vorudud", "Match them colored squares up!", "frmDoubleTrouble.SetUpForm"),
        Item("Long, Windy Road", "Watch out for pedestrians!", "frmRoad.SetUpForm"),
        Item("Vezirir", "How well do YOU know your numbers?", "frmVezirir.SetUpForm"),
        Item("Vadazazudoruvadozuz", "Tetris plus a few extra pieces!", "frmTetris.SetUpForm"),
        Item("Pong", "You know, like tennis, just on the computer!", "frmPongSetup.SetUpForPong"),
        Item("Welltris", "Don't fall in!", "frmWelltris.SetUpForm"),
    }));
    // Most board games share frmStartGame.StartGame and differ only by number, and the numbers are
    // not in menu order. Two items here carry positions: the first and the ninth.
    c.push_back(Category("Board Games", {
        At(1500, 1200, Item("Checkers", "Jump 'em.  King 'em.  Love 'em.", "frmStartGame.StartGame", 102)),
        Item("Chinese Checkers", "Chickety China the Chinese Checkers...", "frmChineseCheckersStartup.SelectOptions"),
        Item("Chess", "The age-old classic", "frmStartGame.StartGame", 101),
        Item("Connect Four", "Like tic-tac-toe except with gravity!", "frmStartGame.StartGame", 104),
        Item("Dots", "Connect 'em!", "frmStartGame.StartGame", 115),
        Item("Mancala", "The African stone game", "frmStartGame.StartGame", 108),
        Item("Othello", "O', hello!", "frmStartGame.StartGame", 103),
        Item("Quatro", "Which means 'four' in, uh, Japanese?", "frmStartGame.StartGame", 114),
        At(4200, 1200, Item("Divovo Zirarud", "That surpisingly complex simple game", "frmStartGame.StartGame", 113)),
        Item("Suicide Chess", "A fun variation on chess", "frmStartGame.StartGame", 106),
        Item("3-D Tic Tac Toe", "This one adds a whole new dimension to the game!", "frmStartGame.StartGame", 116),
        Item("Tic Tac Toc Tuc Toe", "That means 5 in a row!", "frmStartGame.StartGame", 105),
    }));
    // Set uses 109, and Set Finder under Everything Else reaches the same target with 110.
    c.push_back(Category("Other Games", {
        At(2400, 1200, Item("Zavari Zidur", "Complete with picos and fermis!", "frmBagels.SetUpForm")),
        Item("Hangman", "Guess the word and save the man!", "frmHangman.SetUpHangman"),
        Item("Mazes", "Can you find your way out?", "frmMazes.SelectMazeType"),
        Item("Minesweeper with Helper Elves", "Like Alfred, Bertha, Constance, Donald...", "frmMinesweeper.SetUpForm"),
        Item("Rediz Oradud", "Capture them numbers before they get away!", "frmPrimeOrdeal.StartGame"),
        Item("Divivezuza Riverazu", "Divide a word into its palindrome parts!", "frmPalindromes.StartGame"),
        Item("Phone Spelling", "1-800-SPELLING", "frmPhoneSpell.SetUpForm"),
        Item("Robot Mazes", "He's really smart!  Sometimes...", "frmRobotMazes.SetUpForm"),
        Item("Set", "The colorful card game", "frmSet.SetUpForm", 109),
        Item("Weights and Balances", "Use your powers to balance the scale!", "frmBalance.SetUpForm"),
    }));
    c.push_back(Category("Fractals", {
        At(3000, 1200, Item("Logistic Function", "Or, the 'Bifurcation Thingee'", "frmLogistic.SetUpForm")),
        Item("Mandelbrot Set", "It's colorful and amazing, a fractal!", "frmComplex.SetUpForm"),
        Item("Pentagram Fractal", "My gosh... it's full of stars!", "frmPentagram.SetOptions"),
    }));
    c.push_back(Category("Puzzles", {
        At(3000, 1200, Item("Binary Bewilderment", "One zero one one zero...", "frmBinary.SetUpForm")),
        Item("Divoduru Revezeduz", "How well do you babble?", "frmGibberish.Start"),
        Item("Gridlock", "Free the gridlocked red block!", "frmGridlock.SetUp"),
        Item("N-Puzzle", "Unscramble the numbers, or get the picture to look right!", "frmNPuzzle.SetUpForm"),
        Item("N-Queens Problem", "Her majesty must not be disturbed!", "frmNQueens.SetUpForm"),
        Item("Number Trees", "Or, 'Botanical Arithmetic'", "frmNumberTrees.SetUp"),
        Item("Towers of Hanoi", "It's harder than it looks!", "frmHanoi.SetUpTowers"),
        Item("No More Squares!", "Nine sticks, and not one square left!", "frmNoMoreSquares.SetUpForm"),
    }));
    // The numbers 200 to 208 are the ones MakeSaver accepts, though the menu lists 203 before 202.
    c.push_back(Category("Screen Savers", {
        At(3000, 1200, Item("Bouncing Circles", "With lots of colors!", "frmScreenSaver.DoScreenSaver", 200)),
        Item("Color Test", "Ooh pretty!", "frmScreenSaver.DoScreenSaver", 201),
        Item("Dragon Curves", "Or, paper-folding curves", "frmScreenSaver.DoScreenSaver", 203),
        Item("Radoz's Nifty Screen Saver", "Created by Radoz in 1995!", "frmScreenSaver.DoScreenSaver", 202),
        Item("Flying Ribbon", "Whoosh, swoosh!", "frmScreenSaver.DoScreenSaver", 204),
        Item("Gaussian Drops", "Ping, ping, ping!", "frmScreenSaver.DoScreenSaver", 205),
        Item("Hypercubes and Tesseracts", "Beyond the third dimension", "frmScreenSaver.DoScreenSaver", 206),
        Item("Pi Stampede", "Watch out!  They're coming!  AAAAAH!", "frmScreenSaver.DoScreenSaver", 207),
        Item("Towers of Hanoi", "Need some hints for the puzzle version?", "frmScreenSaver.DoScreenSaver", 208),
    }));
    // These targets carry no form prefix.
    c.push_back(Category("Special Occasions", {
        At(2100, 1200, Item("Celebrations for Today", "Happy birthday to... whom?", "ShowCelebrationsForDay")),
        Item("Edit Special Occasions", "Add new people, birthdays, anniversaries, etc.", "frmEditOccasions.SetUpForm"),
        Item("\"Gee Whiz\" Age Facts for Today", "More than you ever wanted to know", "ShowGeeWhizFactsForDay"),
        Item("\"Gee Whiz\" Age Facts for a Month", "In case you didn't want to miss 'em!", "ShowGeeWhizFactsForMonth"),
        Item("Upcoming Celebrations", "Don't forget them!", "ShowUpcomingCelebrations"),
    }));
    // Tic Tac Toe goes through the board games' StartGame with its own number, 117.
    c.push_back(Category("For Kids", {
        At(2700, 1200, Item("Arithmetic Practice", "Make math homework go faster... maybe!", "frmArithmetic.ChoosePractice")),
        Item("Bouncing Letters and Numbers", "In lots of colors!", "frmBouncingChars.SetUpForm"),
        Item("Drawings", "Make yourself a major motion picture", "frmDrawing.Start"),
        Item("Find a Letter, See a Picture", "Can you say its name?", "frmLettersPictures.SetUpForm"),
        Item("Find the First Sound You Hear", "", "frmFindFirstSound.SetUpForm"),
        // An entry of its own so that the Letter Sounds window can be reached from the menu.
        Item("Letter Sounds", "Which letter makes this sound?", "frmLetterSounds.SetUpForm"),
        Item("Lowercase Letters", "Find the big one for the little one!", "frmLowerCase.LowerCaseLetters"),
        Item("Shapes and Colors", "Watch what happens when you press the keys!", "frmShapesColors.SetUpForm"),
        Item("Tic Tac Toe", "Three in a row!", "frmStartGame.StartGame", 117),
    }));
    c.push_back(Category("Everything Else", {
        At(3000, 1200, Item("Credits", "Thanks for all the help!", "frmCredits.ShowCredits")),
        Item("Cryptoquip Help", "Maybe you can decipher a little faster now!", "frmCryptoquip.SetUpForm"),
        Item("Halls of Fame", "The champions!", "frmHallOfFame.ShowHallsOfFame"),
        Item("Set Finder", "If you can't find a set, maybe the computer can!", "frmSet.SetUpForm", 110),
        Item("Slide Show Creator", "Those are sure big trees!", "frmSlideShow.SetUpForm"),
        Item("Stereograms", "Wig your eyes out and see in 3D!", "frmStereogram.SetUpForm"),
        Item("Typing Practice", "Improve your typing speed!", "frmTyping.TypingPractice"),
        Item("Word Finder", "Search for that word you couldn't find!", "frmWordFinder.SetUpForm"),
        // An entry of its own so that the About window can be reached from the menu.
        Item("About Quillory", "When was this program built?", "frmAbout.SetUpForm"),
    }));
    // Exit bypasses Category, so it gets no Return item.
    c.push_back(CatalogueCategory{"Exit", {}});
    return c;
}
} // namespace

const std::vector<CatalogueCategory> &MenuCatalogue()
{
    // The function-local static is built on the first call, with thread-safe initialisation. The
    // reference stays valid for the rest of the run.
    static const std::vector<CatalogueCategory> catalogue = Build();
    return catalogue;
}

const CatalogueCategory *FindCategory(const QString &caption)
{
    // An exact, case-sensitive match, where the first match wins. The returned pointer stays valid
    // because the vector never changes.
    for (const CatalogueCategory &c : MenuCatalogue())
        if (c.caption == caption)
            return &c;
    // Null when no caption matches.
    return nullptr;
}

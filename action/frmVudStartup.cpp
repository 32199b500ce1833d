/*
 * The start window of Vud's Blocks. Its buttons start a series at level 1 of a set, two lists pick
 * a set and a starting level, and another button runs the draw, test and save loop for a new
 * custom level. Starting a series writes vud::LevelSet and vud::LevelNumber, and PlayLevelSeries
 * then plays frmViroBlocks level after level, reading vud::LevelOutcome after each one.
 * CreateCustomLevelLoop drives frmViroBlocks through the steps of vud::CustomLevelCreation. busy_
 * keeps either loop from starting while one runs, and both loops stop once this window is no
 * longer visible.
 */
#include "action/frmVudStartup.h"

#include "action/blockcustom.h"
#include "action/blocklevels.h"
#include "action/blocktutorial.h"
#include "action/frmViroBlocks.h"
#include "action/frmVudTutorial.h"
#include "action/vudpictures_ui.h"
#include "common/dialogs.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>

namespace {
// The level file is looked up in the content folder without regard to the case of its name, so it
// is found whatever case the file system gives it.
bool LevelFileThere() { return QFileInfo::exists(vud::FindFileNoCase(ContentFolder(), vud::LevelFileName)); }

// Custom levels are counted in the user data folder and every other set in the content folder. For
// the custom set the count is the highest custom number used, so a gap in the numbers still counts
// as a level.
int CountOf(int set) { return vud::LevelCount(set == vud::CustomSet ? DataFolder() : ContentFolder(), set); }
} // namespace

frmVudStartup::frmVudStartup()
{
    setWindowTitle("Vud's Blocks");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(VbFont("Verdana", 9.75, false));
    SetClientSizeTwips(8400, 7440);
    SetHelpTopic("ViroB");

    auto *welcome = new QLabel("Welcome to Vud's Blocks!", this);
    welcome->setFont(VbFont("Verdana", 18, true));
    welcome->setGeometry(PxRect(240, 180, 6000, 540));
    auto *vud = new QLabel(this);
    vud->setPixmap(QPixmap::fromImage(VudPicture(48)));
    vud->setGeometry(PxRect(6480, 120, 720, 720));
    auto *hi = new QLabel("Hi!  I'm Vud!", this);
    hi->setGeometry(PxRect(7080, 840, 1320, 300));

    // Builds one row of the top part: a wrapped caption on the left and its button on the right at
    // the same top. It returns the button so the caller can keep it and connect it.
    auto row = [this](double top, const QString &text, const QString &button) {
        auto *l = new QLabel(text, this);
        l->setWordWrap(true);
        l->setGeometry(PxRect(240, top, 5400, 480));
        auto *b = new QPushButton(button, this);
        b->setGeometry(PxRect(5880, top, 2280, 420));
        return b;
    };
    btnTutorial_ = row(1200, "If you haven't played with Vud's Blocks before, here's a tutorial to help you get started:",
                       "Start Tutorial");
    btnRegular_ = row(1800, "If you want to play the regular levels, press this button:", "Start Regular Levels");
    btnCustom_ = row(2400, "To play the custom levels, press this one:", "Start Custom Levels");

    auto *frame = new QGroupBox("To start at a specific level, select it here:", this);
    frame->setGeometry(PxRect(240, 3000, 7920, 3120));
    auto *setCaption = new QLabel("Select which set of levels you want to play:", frame);
    setCaption->setWordWrap(true);
    setCaption->setGeometry(PxRect(120, 300, 3600, 480));
    lstSet_ = new QListWidget(frame);
    lstSet_->setGeometry(PxRect(120, 840, 3600, 1200));
    lstSet_->addItems({"Tutorial", "Regular", "Custom"});
    auto *levelCaption = new QLabel("Select the level you want to start at:", frame);
    levelCaption->setWordWrap(true);
    levelCaption->setGeometry(PxRect(4080, 300, 3600, 480));
    lstLevel_ = new QListWidget(frame);
    lstLevel_->setGeometry(PxRect(4080, 840, 3600, 1680));
    btnStartPlaying_ = new QPushButton("Start Playing!", frame);
    btnStartPlaying_->setGeometry(PxRect(120, 2160, 3600, 420));

    btnCreate_ = new QPushButton("Create Custom Level", this);
    btnCreate_->setGeometry(PxRect(240, 6360, 3240, 480));
    btnExit_ = new QPushButton("Exit", this);
    btnExit_->setGeometry(PxRect(6000, 6360, 2160, 480));

    // Choosing another set refills the level list with that set's count.
    connect(lstSet_, &QListWidget::currentRowChanged, this, [this] { FillLevelList(); });
    connect(btnTutorial_, &QPushButton::clicked, this, [this] { StartSeries(vud::TutorialSet, 1); });
    connect(btnRegular_, &QPushButton::clicked, this, [this] { StartSeries(vud::RegularSet, 1); });
    // When no custom level has been saved (the highest custom number is 0), a message is shown
    // instead of starting a series with nothing to play.
    connect(btnCustom_, &QPushButton::clicked, this, [this] {
        if (CountOf(vud::CustomSet) == 0) {
            ShowMessage(vud::NoCustomLevelsMessage);
            return;
        }
        StartSeries(vud::CustomSet, 1);
    });
    // List rows start at 0 and sets and levels start at 1, so adding 1 to the row gives the
    // number; the list order must match the set numbers.
    connect(btnStartPlaying_, &QPushButton::clicked, this, [this] {
        if (lstLevel_->currentRow() < 0)
            return;
        StartSeries(lstSet_->currentRow() + 1, lstLevel_->currentRow() + 1);
    });
    connect(btnCreate_, &QPushButton::clicked, this, &frmVudStartup::CreateCustomLevelLoop);
    connect(btnExit_, &QPushButton::clicked, this, &QWidget::close);
}

void frmVudStartup::SetUpForm()
{
    // Without the level file nothing can be played, so the window closes and a message is shown
    // instead of the modal window.
    if (!LevelFileThere()) {
        close();
        ShowMessage(vud::MissingLevelFileMessage);
        return;
    }
    // FillLevelList is also called directly because currentRowChanged does not fire when row 0 is
    // already the current row.
    lstSet_->setCurrentRow(0);
    FillLevelList();
    CentreOnScreen();
    ShowModal();
}

void frmVudStartup::FillLevelList()
{
    lstLevel_->clear();
    const int set = lstSet_->currentRow() + 1;
    // A row outside the known sets, such as -1 when nothing is selected, gives no levels.
    const int count = set >= vud::TutorialSet && set <= vud::CustomSet ? CountOf(set) : 0;
    for (int n = 1; n <= count; ++n)
        lstLevel_->addItem(QString::number(n));
    if (count > 0)
        lstLevel_->setCurrentRow(0);
    btnStartPlaying_->setEnabled(count > 0);
}

void frmVudStartup::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

void frmVudStartup::StartSeries(int set, int number)
{
    // While a loop runs, a new start is ignored here, before the globals are overwritten;
    // otherwise a click during a level would change the level the running series reads.
    if (busy_)
        return;
    vud::LevelSet = set;
    vud::LevelNumber = number;
    PlayLevelSeries();
}

void frmVudStartup::PlayLevelSeries()
{
    // When the guard tests false, a loop is already under way and this call returns without
    // playing.
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    // The series starts with 1 life for the tutorial and 5 for the other sets, and the set's level
    // count bounds it.
    vud::LevelSeries series = vud::LevelSeries::Start(vud::LevelSet, vud::LevelNumber, CountOf(vud::LevelSet));
    // On each pass the series' set, number and lives are copied into the vud globals that
    // frmViroBlocks reads, one level is played modally, and its outcome is fed back. Closing this
    // window ends the loop.
    while (series.GoesOn() && isVisible()) {
        vud::LevelSet = series.set;
        vud::LevelNumber = series.number;
        vud::LivesLeft = series.lives;
        TheWindow<frmViroBlocks>().PlayLevel();
        series.After(vud::LevelOutcome);
    }
    // The remaining lives are written back, because the last outcome may have changed them after
    // the last copy.
    vud::LivesLeft = series.lives;
    // If the window was closed during the series, no closing message is shown.
    if (!isVisible())
        return;
    if (series.LostLastVud())
        ShowMessage("Game over.  Sorry, Vud!");
    else if (series.TutorialFinished()) {
        const vud::TutorialExplanation e = vud::TutorialFinishedExplanation();
        TheWindow<frmVudTutorial>().SetUpTutorialScreen(e.block, e.header, e.text);
    }
}

void frmVudStartup::CreateCustomLevelLoop()
{
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    // Every session starts from the empty level text. NewLevelText then carries the board from the
    // editing step to the testing step and on to saving.
    vud::NewLevelText = vud::EmptyLevelText;
    vud::CustomLevelCreation creation;
    // CreationStep's Edited, Tested and Answered choose the next step. The Save and Done steps
    // return, and so does closing this window.
    while (isVisible()) {
        switch (creation.step) {
        case vud::CustomLevelCreation::Step::Edit:
            TheWindow<frmViroBlocks>().CreateCustomLevel();
            // Closing the start window while the editor is open abandons the new level.
            if (!isVisible())
                return;
            ShowMessage("Now you'll need to prove your new level is passable by playing it!");
            creation.Edited();
            break;
        case vud::CustomLevelCreation::Step::Test:
            // The test plays NewLevelText as the only level of the Testing set.
            vud::LevelSet = vud::TestingSet;
            vud::LevelNumber = 1;
            TheWindow<frmViroBlocks>().PlayLevel();
            creation.Tested(vud::LevelOutcome);
            break;
        case vud::CustomLevelCreation::Step::Save: {
            const int number = vud::FirstFreeCustomNumber(DataFolder());
            // 0 means that every custom number is already taken.
            if (number == 0) {
                ShowMessage(vud::CustomNumbersFullMessage);
                return;
            }
            QString error;
            // The data folder and any missing parent folders are created before the save. mkpath
            // does nothing when the folder already exists.
            QDir().mkpath(DataFolder());
            if (!vud::SaveLevelText(vud::CustomSet, number, vud::NewLevelText, &error)) {
                ShowMessage("Your level could not be saved: " + error);
                return;
            }
            ShowMessage(QString("You passed!  Your level has been saved as Custom Level %1.").arg(number));
            // The level list is refilled so the new number appears if the Custom set is the one
            // chosen.
            FillLevelList();
            return;
        }
        case vud::CustomLevelCreation::Step::Ask:
            // The button the player picks is passed to Answered, which sets the next step:
            // editing, testing or done.
            creation.Answered(ShowMessage("You didn't pass the level.  You may try again, modify your level, or quit.",
                                          mbTryAgainModifyQuit));
            break;
        case vud::CustomLevelCreation::Step::Done: return;
        }
    }
}

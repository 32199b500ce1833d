/*
 * GUI tests that drive the stereogram editor, its zoom window, the slide show builder, the slide
 * player and the folder chooser through their own buttons, mouse and key events. Each test gets
 * its window from TheWindow, calls SetUpForm, acts on it, then checks the document's depth map,
 * pixels read back from Screen, and the dialogs the responder recorded. The fixture answers every
 * dialog from two fields, so a test changes answer_ or text_ before the click whose dialog needs a
 * different answer. The stereogram screen shows map cell (i, j) at (i + 80, j), so the checks on
 * map cells sit 80 left of the mouse positions.
 */
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/color_ui.h"
#include "tests/support/testsupport.h"
#include "tools/frmSelectFolder.h"
#include "tools/frmShowSlides.h"
#include "tools/frmSlideShow.h"
#include "tools/frmStereogram.h"
#include "tools/frmStereogramZoom.h"
#include "tools/slidepictures_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Held timers, a fresh folder, and dialogs answered from `answer_` (every
// message) and `text_` (every input); lists give their first entry.
class ToolsWindow : public ::testing::Test
{
protected:
    // Messages() returns the message texts the responder has recorded so far; tests read back()
    // after a click to get the dialog that click raised.
    std::vector<QString> Messages() const { return MessagesSeen(answers_); }

    HeldTimers held_;
    TempAppFolder folder_;
    // Goes to every Message dialog; other kinds always get idOK.
    int answer_ = idYes;
    // Typed into every input dialog, so the first stereogram Save writes Stroke.rsg and a later
    // Open finds it as the first list entry.
    QString text_ = "Stroke";
    // The lambda reads answer_ and text_ at each request, not when it is built, so a change takes
    // effect at the next dialog.
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        a.code = r.kind == DialogRequest::Kind::Message ? answer_ : idOK;
        // List dialogs take entry 0, and value(0) gives an empty string when the list is empty.
        a.text = r.kind == DialogRequest::Kind::List ? ListDialogEntries(r.list).value(0) : text_;
        return a;
    }};
};

// The pixel the editor should draw for a depth code; rgb() makes it comparable with QImage::pixel.
QRgb ShadePixel(int code) { return VbColor(ColorForCode(code)).rgb(); }

// Writes a few small pictures into a folder, of each kind the grid takes and
// some it leaves out.
void WritePictures(const QString &folder)
{
    // The two wide 160 by 120 pictures and the 60 by 120 tall one are the three the grid lists;
    // photo.jpeg and the empty file with no extension must stay out of it.
    QImage wide(160, 120, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    ASSERT_TRUE(wide.save(folder + "/hills.bmp"));
    ASSERT_TRUE(wide.save(folder + "/Trees.JPG", "JPG"));
    QImage tall(60, 120, QImage::Format_RGB32);
    tall.fill(Qt::darkYellow);
    ASSERT_TRUE(tall.save(folder + "/tall.bmp", "BMP"));
    ASSERT_TRUE(wide.save(folder + "/photo.jpeg", "JPG")); // not taken
    QFile notes(folder + "/GIF");
    // Opening for writing is enough to create the empty file.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
}
} // namespace

// Mouse (200, 100) to (260, 100) is cells (120, 100) to (180, 100); with radius 12 the square
// brush covers x from 108 to 192 and y from 88 to 112, so cell 193 stays 0 and screen x 400 (cell
// 320) stays blank.
TEST_F(ToolsWindow, StereogramStrokeSavedNewAndOpenedIsTheSameMap)
{
    frmStereogram &w = TheWindow<frmStereogram>();
    w.SetUpForm();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.ShadeCode(), 8);
    EXPECT_EQ(w.Radius(), 12);
    EXPECT_EQ(w.CurrentTool(), frmStereogram::Brush);
    // A stroke of the square brush from (200, 100) to (260, 100).
    w.MouseDown(Qt::LeftButton, 200, 100);
    for (int x = 205; x <= 260; x += 5)
        w.MouseMove(Qt::LeftButton, x, 100);
    w.MouseUp(Qt::LeftButton, 260, 100);
    const DepthMap painted = w.Document().Map();
    EXPECT_EQ(painted.At(120, 100), 8);
    EXPECT_EQ(painted.At(180, 112), 8);
    EXPECT_EQ(painted.At(192, 112), 8);
    EXPECT_EQ(painted.At(193, 100), 0);
    EXPECT_EQ(w.Screen().pixel(200, 100), ShadePixel(8));
    EXPECT_EQ(w.Screen().pixel(400, 100), ShadePixel(0));

    // Save takes the name "Stroke" from text_; New then clears the map and screen, and Open lists
    // the fresh folder's only picture first.
    w.SaveButton().click();
    EXPECT_TRUE(QFile::exists(folder_.File("Stroke.rsg")));
    w.NewButton().click();
    EXPECT_TRUE(w.Document().Map() == DepthMap());
    EXPECT_EQ(w.Screen().pixel(200, 100), ShadePixel(0));
    w.OpenButton().click();
    EXPECT_TRUE(w.Document().Map() == painted);
    EXPECT_EQ(w.Screen().pixel(200, 100), ShadePixel(8));
    w.CloseButton().click();
    EXPECT_FALSE(w.isVisible());
}

// The line tool commits a line only on MouseUp; during the drag it draws on the screen and leaves
// the map alone.
TEST_F(ToolsWindow, StereogramLineFillUndoAndConvert)
{
    frmStereogram &w = TheWindow<frmStereogram>();
    w.SetUpForm();
    // A click with the line tool marks the one cell.
    w.ToolButton(frmStereogram::LineTool).click();
    // Start and end coincide, so only cell (220, 300) changes.
    w.MouseDown(Qt::LeftButton, 300, 300);
    w.MouseUp(Qt::LeftButton, 300, 300);
    EXPECT_EQ(w.Document().Map().At(220, 300), 8);
    EXPECT_EQ(std::count(w.Document().Map().Cells().begin(), w.Document().Map().Cells().end(), 8), 1);
    // A rubber line dragged out and back leaves only the final line.
    w.MouseDown(Qt::LeftButton, 100, 50);
    // Screen (200, 150) is the midpoint of the drag from (100, 50), so the rubber line passes
    // through it.
    w.MouseMove(Qt::LeftButton, 300, 250);
    EXPECT_EQ(w.Screen().pixel(200, 150), qRgb(0, 0, 0)) << "the rubber line inverts white";
    EXPECT_EQ(w.Document().Map().At(120, 150), 0) << "the rubber line is not on the map";
    w.MouseMove(Qt::LeftButton, 100, 60);
    EXPECT_EQ(w.Screen().pixel(200, 150), ShadePixel(0)) << "restored when the line moves";
    // The committed line runs from cell (20, 50) to (20, 60); cell (20, 55) lies on it.
    w.MouseUp(Qt::LeftButton, 100, 60);
    EXPECT_EQ(w.Document().Map().At(20, 55), 8);
    // The shade 3 swatch, then a fill of the background.
    QTest::mouseClick(&w.ShadeSwatch(3), Qt::LeftButton);
    EXPECT_EQ(w.ShadeCode(), 3);
    // The fill starts at cell (620, 500) on the blank background; cell (220, 300) keeps 8 because
    // it is not the same shade as the region filled.
    w.ToolButton(frmStereogram::PaintTool).click();
    w.MouseDown(Qt::LeftButton, 700, 500);
    w.MouseUp(Qt::LeftButton, 700, 500);
    EXPECT_EQ(w.Document().Map().At(620, 500), 3);
    EXPECT_EQ(w.Document().Map().At(220, 300), 8);
    EXPECT_EQ(w.Screen().pixel(700, 500), ShadePixel(3));
    // Undo takes back only the fill; the earlier lines stay.
    w.UndoButton().click();
    EXPECT_EQ(w.Document().Map().At(620, 500), 0);
    EXPECT_EQ(w.Screen().pixel(700, 500), ShadePixel(0));

    // Convert hides the tools and shows dots; a key brings the map back.
    w.ConvertButton().click();
    EXPECT_TRUE(w.StereogramShown());
    EXPECT_FALSE(w.NewButton().isVisible());
    // The dots are random, so row 10 is checked only for a plausible count of black pixels,
    // neither blank nor solid.
    int black = 0;
    for (int x = 0; x < StereoWidth; ++x)
        black += w.Screen().pixel(x, 10) == qRgb(0, 0, 0);
    EXPECT_GT(black, 200);
    EXPECT_LT(black, 600);
    // Leaving the stereogram swallows this press: cell (320, 400) stays 0 though the paint tool is
    // chosen.
    w.MouseDown(Qt::LeftButton, 400, 400); // leaves the stereogram, paints nothing
    EXPECT_FALSE(w.StereogramShown());
    EXPECT_TRUE(w.NewButton().isVisible());
    EXPECT_EQ(w.Document().Map().At(320, 400), 0);
    w.ConvertButton().click();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&w, &key);
    EXPECT_FALSE(w.StereogramShown());
    // Screen (300, 300) is cell (220, 300), the single cell the line tool marked.
    EXPECT_EQ(w.Screen().pixel(300, 300), ShadePixel(8));
    w.close();
}

// ZoomButton's click returns only after the zoom window closes, so the zero-delay timer fires
// while it is open and does the edits; ASSERT_TRUE(edited) proves it ran.
TEST_F(ToolsWindow, StereogramZoomEditsCellsAndComesBack)
{
    frmStereogram &w = TheWindow<frmStereogram>();
    w.SetUpForm();
    bool edited = false;
    QTimer::singleShot(0, [&] {
        frmStereogramZoom &z = TheWindow<frmStereogramZoom>();
        EXPECT_TRUE(z.isVisible());
        EXPECT_EQ(z.ChosenCode(), 8);
        EXPECT_EQ(z.Left(), 320);
        EXPECT_EQ(z.Top(), 268);
        // Grid cells are 8 pixels square: (4, 4) is the first cell shown, (Left, Top) = (320,
        // 268), and column 79, row 63 is (399, 331).
        QTest::mouseClick(&z.Grid(), Qt::LeftButton, {}, QPoint(4, 4)); // cell (320, 268)
        QTest::mouseClick(&z.Grid(), Qt::LeftButton, {}, QPoint(8 * 79 + 4, 8 * 63 + 4));
        z.HorizontalBar().setValue(0);
        z.VerticalBar().setValue(0);
        QTest::mouseClick(&z.Grid(), Qt::LeftButton, {}, QPoint(4, 4)); // cell (0, 0)
        // A right click sets the cell back to 0, leaving three cells at 8 in all.
        QTest::mouseClick(&z.Grid(), Qt::RightButton, {}, QPoint(4, 4)); // and back to 0
        QTest::mouseClick(&z.Grid(), Qt::LeftButton, {}, QPoint(12, 4)); // cell (1, 0)
        edited = true;
        z.ZoomOutButton().click();
    });
    w.ZoomButton().click();
    ASSERT_TRUE(edited);
    const DepthMap &map = w.Document().Map();
    EXPECT_EQ(map.At(320, 268), 8);
    EXPECT_EQ(map.At(399, 331), 8);
    EXPECT_EQ(map.At(0, 0), 0);
    EXPECT_EQ(map.At(1, 0), 8);
    EXPECT_EQ(std::count(map.Cells().begin(), map.Cells().end(), 8), 3);
    // Screen x 81 shows cell (1, 0) through the 80-pixel offset.
    EXPECT_EQ(w.Screen().pixel(81, 0), ShadePixel(8));
    w.close();
}

// The builder runs from an empty picture list through adding a folder, picking slides, editing,
// playing and saving.
TEST_F(ToolsWindow, SlideShowBuildsSavesAndPlays)
{
    WritePictures(folder_.Path());
    ClearSlidePictures();
    frmSlideShow &w = TheWindow<frmSlideShow>();
    w.SetUpForm();
    EXPECT_EQ(w.TitleLabel().text(), "[UNTITLED SLIDE SHOW]");
    EXPECT_EQ(w.FolderList().count(), 1) << "the sample folder until one is added";

    // Start Show! with nothing to show.
    w.Button("Start Show!").click();
    EXPECT_EQ(Messages().back(), "There are no slides to show yet.");

    // Add the test folder through "Add...", then the same again: chosen, not rewritten.
    SetSelectFolderAnswerForTests([this] { return folder_.Path(); });
    w.Button("Add...").click();
    ASSERT_TRUE(QFile::exists(folder_.File("SlideFolders.txt")));
    const QByteArray list = folder_.Read("SlideFolders.txt");
    EXPECT_EQ(w.FolderList().currentText(), folder_.Path());
    EXPECT_EQ(w.Grid().Names(), (QStringList{"hills.bmp", "tall.bmp", "Trees.JPG"}));
    w.Button("Add...").click();
    EXPECT_EQ(folder_.Read("SlideFolders.txt"), list);
    SetSelectFolderAnswerForTests({});

    // Three slides from the grid; the rows show the pictures fitted.
    QTest::mouseClick(&w.Grid(), Qt::LeftButton, {}, PictureGrid::PictureRect(0).center());
    QTest::mouseClick(&w.Grid(), Qt::LeftButton, {}, PictureGrid::NameRect(1).center());
    QTest::mouseClick(&w.Grid(), Qt::LeftButton, {}, PictureGrid::PictureRect(2).center());
    ASSERT_EQ(w.Show().Count(), 3);
    EXPECT_TRUE(w.Show().Modified());
    EXPECT_EQ(w.Show().Slides()[1].picture, folder_.File("tall.bmp"));
    // The wide 4:3 picture fills 2100 by 1575; the 1:2 tall one keeps height 1575 and so is about
    // 788 wide, under 1000.
    EXPECT_EQ(w.RowPicture(0).geometry(), PxRect(720, 120, 2100, 1575));
    EXPECT_EQ(w.RowPicture(1).geometry().height(), Px(1575));
    EXPECT_LT(w.RowPicture(1).geometry().width(), Px(1000));

    // Typing a caption and moving slides decode no picture again.
    const int decodes = SlidePictureDecodes();
    w.SelectSlide(0);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&w.CaptionBoxAt(0), &focus);
    EXPECT_EQ(w.CaptionBoxAt(0).toPlainText(), "") << "the placeholder goes on focus";
    w.CaptionBoxAt(0).setPlainText("Green hills\nand more");
    EXPECT_EQ(w.Show().Slides()[0].caption, "Green hills\nand more");
    w.SelectSlide(0);
    // After the move, slide 0 is tall.bmp with no caption and slide 1 holds the caption.
    w.Button("Mv Down").click();
    EXPECT_EQ(w.Show().Selected(), 1);
    EXPECT_EQ(w.Show().Slides()[1].caption, "Green hills\nand more");
    EXPECT_EQ(SlidePictureDecodes(), decodes);

    // Delete the last of three: the new last is selected.
    w.SelectSlide(2);
    w.Button("Delete").click();
    EXPECT_EQ(w.Show().Count(), 2);
    EXPECT_EQ(w.Show().Selected(), 1);
    EXPECT_FALSE(w.RowShown(2));

    // The player: Right goes on, Left on the first slide closes it.
    w.Button("Start Show!").click();
    frmShowSlides &player = TheWindow<frmShowSlides>();
    ASSERT_TRUE(player.isVisible());
    EXPECT_EQ(player.Current(), 0);
    EXPECT_EQ(player.Count(), 2);
    EXPECT_TRUE(player.CaptionRect().isEmpty()) << "the first slide has no caption";
    QTest::keyClick(&player, Qt::Key_Right);
    EXPECT_EQ(player.Current(), 1);
    EXPECT_EQ(player.CaptionRect().height(), Px(1440)) << "two lines of caption, \"Green hills\" and \"and more\"";
    // The first Left goes back to slide 0; the second, on the first slide, closes the player.
    QTest::keyClick(&player, Qt::Key_Left);
    QTest::keyClick(&player, Qt::Key_Left);
    EXPECT_FALSE(player.isVisible());
    // The first click moves to slide 1, the second goes past the last.
    w.Button("Start Show!").click();
    QTest::mouseClick(&player, Qt::LeftButton);
    QTest::mouseClick(&player, Qt::LeftButton);
    EXPECT_FALSE(player.isVisible()) << "a click past the last slide closes it";

    // Save (untitled: the title first), then Close asks nothing.
    text_ = "Green";
    w.Button("Save").click();
    EXPECT_EQ(w.TitleLabel().text(), "Green");
    EXPECT_FALSE(w.Show().Modified());
    const auto saved = ReadShowFile(folder_.Read("Green.rss")).slides;
    EXPECT_EQ(saved, w.Show().Slides());
    // Close after a save must raise no dialog, so the count of requests seen stays the same.
    const size_t asked = answers_.Seen().size();
    w.Button("Close").click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(answers_.Seen().size(), asked);
}

TEST_F(ToolsWindow, SlideShowCloseWithChangesAndCancelStaysOpen)
{
    WritePictures(folder_.Path());
    frmSlideShow &w = TheWindow<frmSlideShow>();
    w.SetUpForm();
    w.AddSlideToShow(folder_.File("hills.bmp"));
    // A file that does not exist still becomes a slide, shown by its name.
    w.AddSlideToShow(folder_.File("missing.jpg"));
    EXPECT_EQ(w.RowPicture(1).text(), "missing.jpg") << "a picture that will not load shows its name";
    // Cancel on the save-changes question keeps the window open.
    answer_ = idCancel;
    w.Button("Close").click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Messages().back(), "Do you want to save your changes to [UNTITLED SLIDE SHOW]?");
    // Yes, then the title cancelled: still open, still modified.
    answer_ = idYes;
    // "cancel" typed as the title makes Save give up, so Close stops and the show stays modified.
    text_ = "cancel";
    w.Button("Close").click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Show().Modified());
    // No closes without saving, so no .rss file is written.
    answer_ = idNo;
    w.Button("Close").click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QDir(folder_.Path()).entryList({"*.rss"}).isEmpty());
}

TEST_F(ToolsWindow, SelectFolderOffersTheRootAndHome)
{
    // The chooser lists the root first and home second, unless home is the root itself.
    frmSelectFolder d;
    EXPECT_EQ(d.DriveList().itemText(0), "/");
    if (QDir::homePath() != "/")
        EXPECT_EQ(d.DriveList().itemText(1), QDir::homePath());
    // It opens in the pictures folder (or home), not at the root.
    EXPECT_EQ(d.DriveList().currentText(), FolderChooserStart());
    EXPECT_EQ(d.CurrentFolder(), FolderChooserStart());
    // SetFolder is called again after a.txt is created, so the file list is read afresh on each
    // call.
    d.SetFolder(folder_.Path());
    QFile(folder_.File("a.txt")).open(QIODevice::WriteOnly);
    d.SetFolder(folder_.Path());
    EXPECT_EQ(d.CurrentFolder(), folder_.Path());
    ASSERT_EQ(d.FileList().count(), 1);
    EXPECT_EQ(d.FileList().item(0)->text(), "a.txt");
}

TEST(ToolsContent, SampleShowPicturesAllLoad)
{
    // The shipped content folder is given for both program folders.
    ScopedProgramFolders folders({ShippedContentFolder(), ShippedContentFolder()});
    const QString path = FindShowFile("Sample Slide Show");
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ShowReadResult read = ReadShowFile(file.readAll());
    ASSERT_GE(read.slides.size(), 4u);
    // Every sample is sharp on a large screen: at least 1600 by 1200 pixels.
    for (const Slide &slide : read.slides) {
        // Each sample picture must be at least 1600 by 1200 and of a kind the grid accepts.
        const QSize size = SlidePictureSize(PictureFile(slide.picture));
        EXPECT_GE(size.width(), 1600) << slide.picture.toStdString();
        EXPECT_GE(size.height(), 1200) << slide.picture.toStdString();
        EXPECT_TRUE(IsPictureFile(slide.picture)) << slide.picture.toStdString();
    }
    // The grid's other kinds load as well.
    QTemporaryDir kinds;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Each kind is saved at 40 by 30 and must report that size back.
    for (const char *kind : {"BMP", "ICO", "JPG"}) {
        const QString file = kinds.filePath(QString("tree.") + kind);
        ASSERT_TRUE(picture.save(file, kind)) << kind;
        EXPECT_EQ(SlidePictureSize(file), QSize(40, 30)) << kind;
    }
    // The sample map: a square at depth 10 over a disc at depth 5.
    QFile mapFile(QDir(ShippedContentFolder()).filePath("Sample.rsg"));
    ASSERT_TRUE(mapFile.open(QIODevice::ReadOnly));
    const MapReadResult map = ReadMapFile(mapFile.readAll());
    ASSERT_TRUE(map.ok());
    // Cell (360, 300) lies inside the square and (360, 450) only inside the disc; (10, 10) is
    // background.
    EXPECT_EQ(map.map->At(360, 300), 10);
    EXPECT_EQ(map.map->At(360, 450), 5);
    EXPECT_EQ(map.map->At(10, 10), 0);
}

// Shape and tool are separate button groups: choosing one leaves the other group's choice alone.
TEST_F(ToolsWindow, StereogramShapeAndToolAreSeparateChoices)
{
    frmStereogram &w = TheWindow<frmStereogram>();
    w.SetUpForm();
    EXPECT_TRUE(w.ShapeButton(0).isChecked());
    EXPECT_TRUE(w.ToolButton(frmStereogram::Brush).isChecked());
    w.ShapeButton(1).click();
    w.ToolButton(frmStereogram::Spray).click();
    EXPECT_TRUE(w.ShapeButton(1).isChecked());
    EXPECT_FALSE(w.ShapeButton(0).isChecked());
    EXPECT_TRUE(w.ToolButton(frmStereogram::Spray).isChecked());
    EXPECT_FALSE(w.ToolButton(frmStereogram::Brush).isChecked());
    EXPECT_EQ(w.CurrentTool(), frmStereogram::Spray);
    // The largest size is a radius of 18; the round spray takes about 8 in 100 cells of its disc (1009).
    QTest::mouseClick(&w.SizeSwatch(6), Qt::LeftButton);
    EXPECT_EQ(w.Radius(), 18);
    w.MouseDown(Qt::LeftButton, 400, 300);
    w.MouseUp(Qt::LeftButton, 400, 300);
    const auto &cells = w.Document().Map().Cells();
    const auto painted = std::count(cells.begin(), cells.end(), 8);
    EXPECT_GT(painted, 30);
    EXPECT_LT(painted, 130);
    w.close();
}

// Choosing a folder only schedules the grid's reload; the grid fills once StepTimers runs the held
// timers.
TEST_F(ToolsWindow, SlideShowFolderChoiceShowsOnTheTimerAndHoverFrames)
{
    WritePictures(folder_.Path());
    ASSERT_TRUE(SaveFolderList({folder_.Path()}));
    frmSlideShow &w = TheWindow<frmSlideShow>();
    w.SetUpForm();
    ASSERT_EQ(w.FolderList().count(), 1);
    EXPECT_TRUE(w.Grid().Names().isEmpty());
    emit w.FolderList().activated(0);
    EXPECT_TRUE(w.Grid().Names().isEmpty()) << "shown once the list has closed";
    StepTimers();
    EXPECT_EQ(w.Grid().Names().size(), 3);
    auto move = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w.Grid(), &e);
    };
    move(PictureGrid::NameRect(2).center());
    EXPECT_EQ(w.Grid().Hovered(), 2);
    // Only three pictures load, so slot 5 is empty and hovering it clears Hovered to -1.
    move(PictureGrid::PictureRect(5).center()); // no picture there
    EXPECT_EQ(w.Grid().Hovered(), -1);
    w.close();
}

// Pictures of the Slide Show Creator and the stereogram maker for the
// documentation. Runs only when QUILLORY_SCREENSHOT_DIR names a folder
// (scripts/screenshots.sh sets it).
#include "common/dialogs.h"
#include "tests/support/testsupport.h"
#include "tools/frmShowSlides.h"
#include "tools/frmSlideShow.h"
#include "tools/frmStereogram.h"
#include "tools/frmStereogramZoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Screenshots, Tools)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    // The shipped samples, and nothing written beside them.
    QTemporaryDir data;
    ScopedProgramFolders folders({ShippedContentFolder(), data.path()});
    ScopedDialogResponder answers(AnswerEverything(idNo));

    // The editor with the sample show open and the sample pictures in the grid.
    frmSlideShow &s = TheWindow<frmSlideShow>();
    s.SetUpForm();
    s.Button("Open").click();
    ASSERT_EQ(s.TitleLabel().text(), "Sample Slide Show");
    s.ChooseFolder(ContentPath("SlidePictures"));
    s.SelectSlide(0);
    QMouseEvent hover(QEvent::MouseMove, QPointF(PictureGrid::PictureRect(1).center()),
                      QPointF(PictureGrid::PictureRect(1).center()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s.Grid(), &hover);
    SaveScreenshot(s, "slide-show-editor.png");

    // The player on the first slide.
    s.Button("Start Show!").click();
    frmShowSlides &player = TheWindow<frmShowSlides>();
    SaveScreenshot(player, "slide-show-player.png");
    player.close();
    s.close();

    // The sample depth map, its stereogram and the zoom window.
    frmStereogram &w = TheWindow<frmStereogram>();
    w.SetUpForm();
    w.OpenButton().click();
    ASSERT_EQ(w.Document().Name(), "Sample");
    SaveScreenshot(w, "stereogram-map.png");
    QTimer::singleShot(0, [] {
        frmStereogramZoom &z = TheWindow<frmStereogramZoom>();
        z.HorizontalBar().setValue(420);
        z.VerticalBar().setValue(150);
        SaveScreenshot(z, "stereogram-zoom.png");
        z.close();
    });
    w.ZoomButton().click();
    w.ConvertButton().click();
    SaveScreenshot(w, "stereogram.png");
    w.close();
}

/*
 * Shows a fixed-size white About window with the program picture, title, a short description and
 * the date the executable was last modified. The constructor lays the widgets out in twips;
 * SetUpForm fills in the build line and shows the window modelessly, and one of the listed keys or
 * a click closes it.
 */
#include "shell/frmAbout.h"

#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/artwork_ui.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>

frmAbout::frmAbout()
{
    setWindowTitle("About Quillory");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    SetBackColor(vbWhite);
    SetOuterSizeTwips(4680, 3195);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(ProgramPicture(Px(480))));
    picture->setGeometry(PxRect(240, 240, 480, 480));
    auto *title = new QLabel("Quillory", this);
    title->setFont(VbFont("Verdana", 18, true));
    title->setGeometry(PxRect(960, 240, 3360, 540));
    auto *words = new QLabel("A family suite of games, puzzles,\nfractals, screen savers and tools.", this);
    words->setFont(VbFont("Verdana", 9));
    words->setGeometry(PxRect(960, 840, 3360, 600));
    lblBuild_ = new QLabel(this);
    lblBuild_->setFont(VbFont("Verdana", 9));
    lblBuild_->setWordWrap(true);
    lblBuild_->setGeometry(PxRect(240, 1680, 4080, 720));
}

void frmAbout::SetUpForm()
{
    // The running executable itself: the program folder may be its parent.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // The executable's modification time serves as the build time; it is read on each SetUpForm
    // call, so each showing reports the file as it is now.
    const QDateTime built = exe.lastModified();
    lblBuild_->setText("Built " + QLocale::system().toString(built, QLocale::ShortFormat));
    CentreOnScreen();
    ShowModeless();
}

void frmAbout::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        close();
        break;
    default:
        ActivityWindow::keyPressEvent(e);
    }
}

// A press on one of the labels also reaches this handler, since a plain QLabel passes unhandled
// presses to its parent.
void frmAbout::mousePressEvent(QMouseEvent *) { close(); }

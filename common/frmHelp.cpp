/*
 * Shows an RTF help topic in a resizable window with a Close button. The layout is worked out in
 * twips of the outer window, so resizeEvent adds the frame back to the client size before placing
 * the view and the button.
 */
#include "common/frmHelp.h"

#include "common/dialogs.h"
#include "common/settings.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/folders.h"

#include <QKeyEvent>

namespace {
// The frame round a resizable window's client area, in twips.
const double kFrameWidth = Tw(8), kFrameHeight = Tw(31);
} // namespace

frmHelp::frmHelp()
{
    setWindowTitle("Quillory Help");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    rtxtHelp_ = new RichTextView(this);
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setFont(VbFont("Verdana", 9.75, true));
    btnClose_->setDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, [this] { close(); });
    // The smallest window is 2100 by 1800 twips.
    setMinimumSize(Px(2100 - kFrameWidth), Px(1800 - kFrameHeight));
    SetOuterSizeTwips(6720, 4545, false);
}

void frmHelp::resizeEvent(QResizeEvent *e)
{
    ActivityWindow::resizeEvent(e);
    // At the starting size of 6720 by 4545 twips the view gets 6375 by 3450 twips and the button's
    // top lies 3675 twips down.
    const double outerWidth = Tw(width()) + kFrameWidth, outerHeight = Tw(height()) + kFrameHeight;
    rtxtHelp_->setGeometry(PxRect(120, 120, std::max(0.0, outerWidth - 345), std::max(0.0, outerHeight - 1095)));
    const double buttonWidth = 1215, buttonHeight = 345; // clear of the bottom edge
    btnClose_->setGeometry(PxRect((Tw(width()) - buttonWidth) / 2, outerHeight - 870, buttonWidth, buttonHeight));
}

void frmHelp::keyPressEvent(QKeyEvent *e)
{
    // Return and Enter close the window as well as Escape, whatever widget has the focus.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        close();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

bool frmHelp::LoadHelpFile(const QString &path) { return rtxtHelp_->LoadRtfFile(path); }

void frmHelp::ShowHelpFile(const QString &path)
{
    if (!LoadHelpFile(path)) {
        ShowMessage("Sorry!  Help file " + path + " doesn't exist.");
        return;
    }
    CentreOnScreen();
    btnClose_->setFocus();
    ShowModal();
}

void ShowHelp(const QString &topic)
{
    const QString path = ContentPath(topic + ".rtf");
    // The file is checked here and again by loading, so one that vanishes between the two is
    // reported by ShowHelpFile with the same message.
    if (FileExists(path))
        TheWindow<frmHelp>().ShowHelpFile(path);
    else
        ShowMessage("Sorry!  Help file " + path + " doesn't exist.");
}

#pragma once
// The help window: a topic's RTF text with a Close button.
#include "common/richtextview_ui.h"
#include "platform/activitywindow_ui.h"

#include <QPushButton>

class frmHelp : public ActivityWindow
{
    Q_OBJECT
public:
    frmHelp();
    // Loads the RTF file into the view and shows the window modally.
    void ShowHelpFile(const QString &path);
    // Loads without showing (for pictures and tests).
    bool LoadHelpFile(const QString &path);

    RichTextView *View() const { return rtxtHelp_; }
    QPushButton *CloseButton() const { return btnClose_; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    RichTextView *rtxtHelp_;
    QPushButton *btnClose_;
};

// Shows the help topic "<topic>.rtf" of the content folder, or says that it is missing.
void ShowHelp(const QString &topic);

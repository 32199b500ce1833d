#pragma once
// Vud's Blocks' tutorial window: a block's picture, a header in large type
// and an explanation, shown modally until OK (or Enter) closes it.
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QPushButton>

class frmVudTutorial : public ActivityWindow
{
    Q_OBJECT
public:
    frmVudTutorial();
    void SetUpTutorialScreen(int block, const QString &header, const QString &explanation);

    QLabel &HeaderLabel() { return *lblHeader_; }
    QLabel &ExplanationLabel() { return *lblExplanation_; }
    QPushButton &OkButton() { return *btnOK_; }
    int Block() const { return block_; }

private:
    QLabel *imgBlock_, *lblHeader_, *lblExplanation_;
    QPushButton *btnOK_;
    int block_ = 0;
};

/*
 * One block's tutorial page. The constructor lays out a picture, a large bold header, a wrapped
 * explanation and a default OK button that closes the window. SetUpTutorialScreen fills these in,
 * centres the window and shows it modally.
 */
#include "action/frmVudTutorial.h"

#include "action/vudpictures_ui.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

frmVudTutorial::frmVudTutorial()
{
    setWindowTitle("Vud's Blocks Tutorial");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(VbFont("Verdana", 9.75, false));
    SetClientSizeTwips(7200, 3840);
    imgBlock_ = new QLabel(this);
    imgBlock_->setGeometry(PxRect(360, 360, 720, 720));
    lblHeader_ = new QLabel(this);
    lblHeader_->setFont(VbFont("Verdana", 18, true));
    lblHeader_->setGeometry(PxRect(1320, 420, 5640, 600));
    lblExplanation_ = new QLabel(this);
    lblExplanation_->setWordWrap(true);
    lblExplanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplanation_->setGeometry(PxRect(360, 1320, 6480, 1800));
    btnOK_ = new QPushButton("OK", this);
    btnOK_->setGeometry(PxRect(2880, 3240, 1440, 420));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QWidget::close);
}

void frmVudTutorial::SetUpTutorialScreen(int block, const QString &header, const QString &explanation)
{
    // The block is kept so Block() can report which block the page shows.
    block_ = block;
    imgBlock_->setPixmap(QPixmap::fromImage(VudBlockPicture(block, 48)));
    lblHeader_->setText(header);
    lblExplanation_->setText(explanation);
    CentreOnScreen();
    // Focus goes to OK, so Enter closes the page straight away.
    btnOK_->setFocus();
    ShowModal();
}

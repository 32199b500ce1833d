/*
 * Lets the player pick one of three preset field sizes or a custom height, width and mine count.
 * SetFieldSize loads the current settings into the radio buttons and boxes, shows the dialog
 * modally and, only if OK was clicked, copies Chosen() back. The three boxes are enabled only
 * while the Custom option is checked. Under Custom each box is clamped through ClampCustomSize
 * when it loses focus, and Chosen clamps once more, so text that never lost focus is still
 * bounded.
 */
#include "games/frmMinesweeperSize.h"

#include "platform/color_ui.h"

#include <QEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

frmMinesweeperSize::frmMinesweeperSize()
{
    setWindowTitle("Minesweeper: Choose Size");
    const char *captions[4] = {"Beginner  (1 game point)", "Intermediate  (3 game points)",
                               "Expert  (6 game points)", "Custom (0 game points)"};
    for (int i = 0; i < 4; ++i) {
        optSize_[i] = new QRadioButton(captions[i], this);
        optSize_[i]->setGeometry(PxRect(240, 240 + 420 * i, 3600, 330));
        // Every toggle, on or off, re-runs EnableBoxes, so the boxes' enabled state follows
        // whichever option ends up checked.
        connect(optSize_[i], &QRadioButton::toggled, this, [this] { EnableBoxes(); });
    }
    lblHeight_ = new QLabel("Height:", this);
    lblWidth_ = new QLabel("Width:", this);
    lblMines_ = new QLabel("Mines:", this);
    txtHeight_ = new QLineEdit(this);
    txtWidth_ = new QLineEdit(this);
    txtMines_ = new QLineEdit(this);
    QLabel *labels[3] = {lblHeight_, lblWidth_, lblMines_};
    QLineEdit *boxes[3] = {txtHeight_, txtWidth_, txtMines_};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setGeometry(PxRect(600, 2040 + 420 * i, 900, 300));
        boxes[i]->setGeometry(PxRect(1560, 2000 + 420 * i, 900, 360));
        // Digits only.
        boxes[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), boxes[i]));
        // The dialog watches each box's events so that losing focus can trigger ClampBoxes.
        boxes[i]->installEventFilter(this);
    }
    btnOK_ = new QPushButton("OK", this);
    btnCancel_ = new QPushButton("Cancel", this);
    btnOK_->setGeometry(PxRect(3000, 2000, 1200, 420));
    btnCancel_->setGeometry(PxRect(3000, 2580, 1200, 420));
    btnOK_->setDefault(true);
    SetOuterSizeTwips(4560, 3800);
    // Only this handler sets accepted_. Cancel, Esc and the close box just hide, so accepted_
    // keeps the false that Load gave it.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        hide();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QWidget::hide);
}

void frmMinesweeperSize::Load(const MineSettings &s)
{
    // Reset on every load, so an OK from an earlier showing cannot count for this one.
    accepted_ = false;
    const int option = MatchingSizeOption(s);
    // Settings that match no preset give a negative option and select Custom, index 3.
    optSize_[option < 0 ? 3 : option]->setChecked(true);
    txtHeight_->setText(QString::number(s.height));
    txtWidth_->setText(QString::number(s.width));
    txtMines_->setText(QString::number(s.mines));
    // Called directly because setChecked emits toggled only when the state changes, so an option
    // that was already checked would leave the boxes unset.
    EnableBoxes();
}

bool frmMinesweeperSize::SetFieldSize(MineSettings &settings)
{
    Load(settings);
    CentreOnScreen();
    ShowModal();
    if (!accepted_)
        return false;
    settings = Chosen();
    return true;
}

MineSettings frmMinesweeperSize::Chosen() const
{
    // A checked preset wins; the custom boxes are read only when none of the first three options
    // is checked.
    for (int i = 0; i < 3; ++i)
        if (optSize_[i]->isChecked())
            return SizeOptionSettings(i);
    return ClampCustomSize(txtHeight_->text(), txtWidth_->text(), txtMines_->text());
}

void frmMinesweeperSize::EnableBoxes()
{
    const bool custom = optSize_[3]->isChecked();
    for (QLineEdit *box : {txtHeight_, txtWidth_, txtMines_})
        box->setEnabled(custom);
}

void frmMinesweeperSize::ClampBoxes()
{
    // Passes the text through ClampCustomSize and writes the result back, so the boxes show the
    // numbers that would be used.
    const MineSettings s = ClampCustomSize(txtHeight_->text(), txtWidth_->text(), txtMines_->text());
    txtHeight_->setText(QString::number(s.height));
    txtWidth_->setText(QString::number(s.width));
    txtMines_->setText(QString::number(s.mines));
}

bool frmMinesweeperSize::eventFilter(QObject *watched, QEvent *e)
{
    // Clamping happens only under Custom. The base filter's result is returned, so the focus event
    // is never swallowed here.
    if (e->type() == QEvent::FocusOut && optSize_[3]->isChecked())
        ClampBoxes();
    return ActivityWindow::eventFilter(watched, e);
}

void frmMinesweeperSize::keyPressEvent(QKeyEvent *e)
{
    // Esc hides without setting accepted_, which has the same effect as Cancel.
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

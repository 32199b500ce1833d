#pragma once
// Minesweeper's size dialog: Beginner, Intermediate, Expert or a custom
// field typed into three boxes.
#include "games/minesweeper.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class frmMinesweeperSize : public ActivityWindow
{
    Q_OBJECT
public:
    frmMinesweeperSize();

    // Shows the dialog modally; on OK writes the chosen field back and
    // returns true. Cancel, Esc and the close box leave it unchanged.
    bool SetFieldSize(MineSettings &settings);

    // The dialog filled for these settings, not yet shown (tests).
    void Load(const MineSettings &settings);
    // What OK would write back (clamped again).
    MineSettings Chosen() const;

    QRadioButton &Option(int i) { return *optSize_[i]; }
    QLineEdit &HeightBox() { return *txtHeight_; }
    QLineEdit &WidthBox() { return *txtWidth_; }
    QLineEdit &MinesBox() { return *txtMines_; }
    QPushButton &OKButton() { return *btnOK_; }
    QPushButton &CancelButton() { return *btnCancel_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void EnableBoxes();
    void ClampBoxes();

    std::array<QRadioButton *, 4> optSize_{};
    QLabel *lblHeight_, *lblWidth_, *lblMines_;
    QLineEdit *txtHeight_, *txtWidth_, *txtMines_;
    QPushButton *btnOK_, *btnCancel_;
    bool accepted_ = false;
};

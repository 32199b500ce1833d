#pragma once
// The elf chooser: every elf's initial, name and description; the hired
// ones in grey and out of reach.
#include "games/minesweeper.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class frmChooseHelper;

// One elf's line; the pointer over it frames it in blue, a click chooses it.
class ElfLine : public QWidget
{
    Q_OBJECT
public:
    ElfLine(frmChooseHelper *chooser, int elf);
    void SetHired(bool hired);
    bool Framed() const { return framed_; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    frmChooseHelper *chooser_;
    int elf_;
    bool hired_ = false, framed_ = false;
    QLabel *lblInitial_, *lblName_, *lblDescription_;
};

class frmChooseHelper : public ActivityWindow
{
    Q_OBJECT
public:
    frmChooseHelper();

    // Given the initials of the elves already hired: the chosen elf's
    // index, or -1 for Cancel, Esc or the close box.
    int ChooseHelperElf(const QString &hired);
    // Fills the lines without showing the dialog (tests, screenshots).
    void Load(const QString &hired);
    void Choose(int elf);
    int Chosen() const { return chosen_; }

    ElfLine &Line(int elf) { return *lines_[elf]; }
    QPushButton &CancelButton() { return *btnCancel_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::array<ElfLine *, ElfCount> lines_{};
    std::array<bool, ElfCount> hired_{};
    QPushButton *btnCancel_;
    int chosen_ = -1;
};

/*
 * Shows one line per elf and returns the chosen index from a modal dialog. Each ElfLine turns grey
 * and ignores clicks once hired, frames itself while the pointer is over an unhired line, and
 * passes a click to frmChooseHelper::Choose. Cancel, Esc and Choose each set chosen_ and hide the
 * dialog, and ChooseHelperElf then returns chosen_.
 */
#include "games/frmChooseHelper.h"

#include "platform/color_ui.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr double LineHeight = 720, LineWidth = 9600;
}

ElfLine::ElfLine(frmChooseHelper *chooser, int elf) : QWidget(chooser), chooser_(chooser), elf_(elf)
{
    lblInitial_ = new QLabel(QString(ElfLetter(elf)), this);
    lblName_ = new QLabel(ElfName(elf), this);
    lblDescription_ = new QLabel(ElfDescription(elf), this);
    QFont big("Arial");
    big.setBold(true);
    big.setPixelSize(26);
    lblInitial_->setFont(big);
    lblInitial_->setAlignment(Qt::AlignCenter);
    QFont name("Arial");
    name.setBold(true);
    name.setPixelSize(13);
    lblName_->setFont(name);
    lblDescription_->setWordWrap(true);
    QFont small("MS Sans Serif");
    small.setPixelSize(11);
    lblDescription_->setFont(small);
    lblInitial_->setGeometry(PxRect(60, 60, 480, LineHeight - 120));
    lblName_->setGeometry(PxRect(600, 60, 1320, LineHeight - 120));
    lblDescription_->setGeometry(PxRect(1980, 30, LineWidth - 2040, LineHeight - 60));
    // The labels let mouse events through, so enter, leave and press reach the line itself.
    for (QLabel *l : {lblInitial_, lblName_, lblDescription_})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);
}

void ElfLine::SetHired(bool hired)
{
    hired_ = hired;
    // A line that becomes hired loses any frame the pointer gave it.
    framed_ = false;
    const QString colour = hired ? VbColor(0xC0C0C0).name() : QString("black");
    for (QLabel *l : {lblInitial_, lblName_, lblDescription_})
        l->setStyleSheet("color: " + colour + ";");
    update();
}

void ElfLine::enterEvent(QEnterEvent *)
{
    // Only unhired lines are framed on entry.
    framed_ = !hired_;
    update();
}

void ElfLine::leaveEvent(QEvent *)
{
    framed_ = false;
    update();
}

void ElfLine::mousePressEvent(QMouseEvent *)
{
    if (!hired_)
        chooser_->Choose(elf_);
}

void ElfLine::paintEvent(QPaintEvent *)
{
    if (!framed_)
        return;
    QPainter p(this);
    p.setPen(QPen(VbColor(0xFF0000), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

frmChooseHelper::frmChooseHelper()
{
    setWindowTitle("Choose a Helper Elf");
    SetBackColor(0xFFFFFF);
    for (int elf = 0; elf < ElfCount; ++elf) {
        lines_[elf] = new ElfLine(this, elf);
        // Lines stack 720 twips apart from a top of 120, and the window is sized to hold the last
        // one with Cancel below it.
        lines_[elf]->setGeometry(PxRect(120, 120 + LineHeight * elf, LineWidth, LineHeight));
    }
    btnCancel_ = new QPushButton("Cancel", this);
    const double below = 120 + LineHeight * ElfCount + 120;
    btnCancel_->setGeometry(PxRect(120 + LineWidth / 2 - 600, below, 1200, 420));
    SetClientSizeTwips(LineWidth + 240, below + 540);
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        chosen_ = -1;
        hide();
    });
}

void frmChooseHelper::Load(const QString &hired)
{
    chosen_ = -1;
    for (int elf = 0; elf < ElfCount; ++elf) {
        // An elf counts as hired if its letter appears anywhere in the string.
        hired_[elf] = hired.contains(ElfLetter(elf));
        lines_[elf]->SetHired(hired_[elf]);
    }
}

int frmChooseHelper::ChooseHelperElf(const QString &hired)
{
    Load(hired);
    CentreOnScreen();
    ShowModal();
    // Load reset chosen_ to -1, so it stays -1 unless Choose ran before the dialog closed.
    return chosen_;
}

void frmChooseHelper::Choose(int elf)
{
    // Out-of-range or hired elves are ignored, and the dialog stays open.
    if (elf < 0 || elf >= ElfCount || hired_[elf])
        return;
    chosen_ = elf;
    hide();
}

void frmChooseHelper::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        chosen_ = -1;
        hide();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

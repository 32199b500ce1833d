/*
 * Runs a vowel-sound game. A click on the speaker button plays the current vowel's sound, and
 * LetterSoundsRun judges the key pressed. A right key sends the letter labels flying
 * (Burst(false)), then ShowNextSound moves on. When no sound is left, Burst(true) flies the
 * smileys and the window closes. Burst takes Run() and checks Current(run) after each pause, so a
 * closed or relaunched window stops the old animation.
 */
#include "kids/frmLetterSounds.h"

#include "platform/fonts_ui.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/sound_ui.h"
#include "platform/tables.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// A loudspeaker with three sound waves, drawn for the sound button.
QPixmap SpeakerPicture(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn in a 100 by 100 space scaled to side pixels.
    p.scale(side / 100.0, side / 100.0);
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 90, 160));
    QPainterPath cone;
    cone.moveTo(12, 38);
    cone.lineTo(30, 38);
    cone.lineTo(52, 18);
    cone.lineTo(52, 82);
    cone.lineTo(30, 62);
    cone.lineTo(12, 62);
    cone.closeSubpath();
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const double r = 12 + 11 * k;
        // There are three arcs around (52, 50) with radii 12, 23 and 34, each spanning 90 degrees
        // from -45 degrees; Qt takes angles in sixteenths of a degree.
        p.drawArc(QRectF(52 - r, 50 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return pixmap;
}
} // namespace

frmLetterSounds::frmLetterSounds()
{
    setWindowTitle("Letter Sounds");
    const QFont question = VbFont("Verdana", 27.75);
    lblClick_ = MakeLabel(question, 0xFF0000);
    lblClick_->setText("Click to hear a sound");
    lblClick_->adjustSize();
    lblWhat_ = MakeLabel(question, 0xFF0000);
    lblWhat_->setText("What letter makes this sound?");
    lblWhat_->adjustSize();
    btnSound_ = new QPushButton(this);
    btnSound_->setFixedSize(120, 120);
    btnSound_->setIcon(SpeakerPicture(96));
    btnSound_->setIconSize(QSize(96, 96));
    btnSound_->setAccessibleName("Play the sound");
    btnSound_->hide();
    connect(btnSound_, &QPushButton::clicked, this, [this] {
        if (run_.Current() < 0)
            return;
        PlayWav(ContentPath("Sounds/" + VowelSounds()[run_.Current()].sound), false);
        lblWhat_->show();
        // Focus returns to the window so the next letter key reaches KioskKeyPress.
        setFocus();
    });
    for (int i = 0; i < LetterBurstCount; ++i)
        lblLetter_.push_back(MakeLabel(VbFont("Verdana", 72), 0xFF00FF));
    for (int i = 0; i < SmileyBurstCount; ++i) {
        QLabel *l = MakeLabel(SmileyFont(144), 0x0000FF);
        l->setText(SmileyText());
        l->adjustSize();
        lblHappy_.push_back(l);
    }
}

void frmLetterSounds::SetUpForm()
{
    NewRun();
    CoverScreen();
    const double SW = ScreenWidthTwips(), SH = ScreenHeightTwips();
    PlaceTwips(btnSound_, (SH - HeightTwips(btnSound_)) / 2, (SW - WidthTwips(btnSound_)) / 2);
    // The click label sits 20 twips above the button and the question label sits 40 twips below
    // it.
    PlaceTwips(lblClick_, TopTwips(btnSound_) - HeightTwips(lblClick_) - 20, (SW - WidthTwips(lblClick_)) / 2);
    PlaceTwips(lblWhat_, TopTwips(btnSound_) + HeightTwips(btnSound_) + 40, (SW - WidthTwips(lblWhat_)) / 2);
    btnSound_->hide();
    lblClick_->hide();
    lblWhat_->hide();
    for (QLabel *l : lblLetter_)
        l->hide();
    for (QLabel *l : lblHappy_)
        l->hide();
    bursting_ = false;
    run_.Start();
    ShowNextSound();
    ShowModeless();
    setFocus();
}

void frmLetterSounds::ShowNextSound()
{
    if (run_.NextSound(ProgramRandom()) < 0) {
        // The window closes only if the smiley burst ran to its end with this run still current.
        if (Burst(true))
            close();
        return;
    }
    lblClick_->show();
    btnSound_->show();
    lblWhat_->hide();
}

bool frmLetterSounds::Burst(bool smileys)
{
    const int run = Run();
    lblClick_->hide();
    btnSound_->hide();
    lblWhat_->hide();
    std::vector<QLabel *> &labels = smileys ? lblHappy_ : lblLetter_;
    if (!smileys) {
        // Every letter label gets the current vowel in capitals before the burst.
        const QString letter = QString(VowelSounds()[run_.Current()].letter).toUpper();
        for (QLabel *l : labels) {
            l->setText(letter);
            l->adjustSize();
        }
    }
    const double SW = ScreenWidthTwips(), SH = ScreenHeightTwips();
    // All labels in one burst share text and font, so the first label's size stands for all of
    // them.
    const double W = WidthTwips(labels[0]), H = HeightTwips(labels[0]);
    std::vector<BurstLabel> flying = MakeBurst(smileys, SW, SH, W, H, ProgramRandom());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SetLabelColor(labels[i], RainbowPalette[flying[i].colorIndex]);
        PlaceTwips(labels[i], flying[i].top, flying[i].left);
        labels[i]->show();
    }
    bursting_ = true;
    // Steps continue until every label has left the screen or the window is hidden, at 0.1 s per
    // step.
    while (AnyBurstLabelOnScreen(flying, SW, SH, W, H) && isVisible()) {
        StepBurst(flying, SW, SH, W, H);
        for (std::size_t i = 0; i < labels.size(); ++i)
            PlaceTwips(labels[i], flying[i].top, flying[i].left);
        if (!Pause(0.1) || !Current(run)) {
            bursting_ = false;
            return false;
        }
    }
    bursting_ = false;
    for (QLabel *l : labels)
        l->hide();
    return Current(run);
}

bool frmLetterSounds::KioskKeyPress(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    const int run = Run();
    const QString text = e->text();
    // Only single-character text is judged. A key the run does not accept returns false, so the
    // focused speaker button still gets it.
    if (text.size() != 1 || !run_.Key(text.at(0)))
        return false; // the focused button keeps its keys
    // The next sound comes only if the letter burst finished and the run is unchanged.
    if (Burst(false) && Current(run))
        ShowNextSound();
    return true;
}

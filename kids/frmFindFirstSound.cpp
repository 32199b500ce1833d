/*
 * Runs a first-sound game: a picture, a prompt button that replays the spoken instruction and
 * word, and three letter buttons. FirstSoundRun picks each word, holds the current one and judges
 * answers. Control runs SetUpForm → SetUpNextWord → PlayPrompt; then a click goes CheckAnswer →
 * FlySmiley → SetUpNextWord, until no word is left and GoodJobRing ends the window. Each method
 * that waits takes Run() on entry and checks Current(run) after each pause, so a window closed or
 * relaunched meanwhile stops the old flow.
 */
#include "kids/frmFindFirstSound.h"

#include "platform/fonts_ui.h"
#include "platform/folders.h"
#include "platform/pictures_ui.h"
#include "platform/random.h"
#include "platform/sound_ui.h"
#include "platform/tables.h"
#include "platform/units.h"

#include <QKeyEvent>

namespace {
QString SoundPath(const QString &name) { return ContentPath("Sounds/" + name); }
} // namespace

frmFindFirstSound::frmFindFirstSound()
{
    setWindowTitle("Find the First Sound You Hear");
    const QFont big = VbFont("Arial", 72, true);
    btnPrompt_ = new QPushButton("?", this);
    btnPrompt_->setFont(big);
    // The box of the prompt button, and so of the picture: 200 by 200 pixels,
    // the pictures' own size.
    btnPrompt_->setFixedSize(200, 200);
    connect(btnPrompt_, &QPushButton::clicked, this, [this] {
        // The prompt replays only once a word is current.
        if (run_.Current() >= 0)
            PlayPrompt();
    });
    imgPicture_ = MakeLabel(font(), 0);
    imgPicture_->setScaledContents(true);
    imgPicture_->setFixedSize(200, 200);
    const QFontMetrics m(big);
    // Every option button is sized to fit "Qu" in the big font, plus margins.
    const QSize option(m.horizontalAdvance("Qu") + 40, m.height() + 20);
    for (int i = 0; i < 3; ++i) {
        btnOption_[i] = new QPushButton(this);
        btnOption_[i]->setFont(big);
        btnOption_[i]->setFixedSize(option);
        // Answers are given by clicking only: no key may press a letter.
        btnOption_[i]->setFocusPolicy(Qt::NoFocus);
        QPushButton *b = btnOption_[i];
        connect(b, &QPushButton::clicked, this, [this, b] {
            // The smiley's landing point uses the clicked button's centre x, in twips, so the
            // smiley lands above that button.
            CheckAnswer(Tw(b->x() + b->width() / 2.0), CaptionLetter(b->text()));
        });
    }
    lblSmiley_ = MakeLabel(SmileyFont(144), 0);
    lblSmiley_->setText(SmileyText());
    lblSmiley_->adjustSize();
    for (QLabel *&l : lblGoodJob_) {
        l = MakeLabel(SmileyFont(144), 0);
        l->setText(SmileyText());
        l->adjustSize();
    }
}

void frmFindFirstSound::SetUpForm()
{
    NewRun();
    CoverScreen();
    const double SW = ScreenWidthTwips(), SH = ScreenHeightTwips();
    const double w = WidthTwips(btnPrompt_), h = HeightTwips(btnPrompt_);
    // This places the prompt and the picture side by side with a 0.5 w gap, centred on the screen.
    // The prompt's left is centre - 0.5 w - 0.75 w = centre - 1.25 w, and the picture's left is
    // that + 1.5 w = centre + 0.25 w.
    PlaceTwips(btnPrompt_, (SH - h) / 2 - h, (SW - w) / 2 - 0.75 * w);
    PlaceTwips(imgPicture_, TopTwips(btnPrompt_), LeftTwips(btnPrompt_) + 1.5 * w);
    const double bw = WidthTwips(btnOption_[1]), bh = HeightTwips(btnOption_[1]);
    const double top = (SH - bh) / 2 + 1.25 * bh, middle = (SW - bw) / 2;
    for (int i = 0; i < 3; ++i) {
        // The middle button is centred and the others sit 1.5 button widths to either side, 1.25
        // button heights below the vertical centre.
        PlaceTwips(btnOption_[i], top, middle + (i - 1) * 1.5 * bw);
        btnOption_[i]->show();
    }
    for (QLabel *l : lblGoodJob_)
        l->hide();
    lblSmiley_->hide();
    flying_ = false;
    run_.Start();
    ShowModeless();
    SetUpNextWord();
}

void frmFindFirstSound::SetUpNextWord()
{
    const int run = Run();
    lblSmiley_->hide();
    btnPrompt_->show();
    imgPicture_->show();
    // A negative index means every word has been used.
    if (run_.NextWord(ProgramRandom()) < 0) {
        GoodJobRing();
        return;
    }
    btnPrompt_->setFocus();
    const FirstSoundWord &word = FirstSoundWords()[run_.Current()];
    const std::array<QString, 3> captions = SetOptionCaptions(word, Rnd());
    for (int i = 0; i < 3; ++i)
        btnOption_[i]->setText(captions[i]);
    // The old picture is cleared and repainted at once, so it never shows beside the new word.
    imgPicture_->clear();
    imgPicture_->repaint();
    // A missing picture leaves the box empty.
    const QImage image = LoadPicture(ContentPath(word.picture + ".bmp"));
    if (!image.isNull())
        imgPicture_->setPixmap(QPixmap::fromImage(image));
    if (Current(run))
        PlayPrompt();
}

void frmFindFirstSound::PlayPrompt()
{
    const int run = Run();
    PlayWav(SoundPath("findfirst.wav"), true);
    // The run is checked between the two sounds, as the window may have closed or restarted while
    // the first one played.
    if (!Current(run) || run_.Current() < 0)
        return;
    PlayWav(SoundPath(FirstSoundWords()[run_.Current()].sound), false);
    if (isVisible())
        setFocus();
}

void frmFindFirstSound::CheckAnswer(double x, QChar letter)
{
    const int run = Run();
    switch (run_.Check(letter)) {
    case FirstSoundRun::Answer::Ignored: return;
    case FirstSoundRun::Answer::Wrong: PlayWav(SoundPath("wrong.wav"), true); return;
    case FirstSoundRun::Answer::Right: break;
    }
    SetLabelColor(lblSmiley_, RainbowPalette[RandomInt(256)]);
    btnPrompt_->hide();
    // The smiley lands just above the row of option buttons, centred on the clicked one.
    const double T = TopTwips(btnOption_[0]) - HeightTwips(lblSmiley_);
    const double L = x - WidthTwips(lblSmiley_) / 2;
    // An interrupted flight ends the answer here, without the next word.
    if (!FlySmiley(lblSmiley_, T, L))
        return;
    PlaceTwips(lblSmiley_, T, L);
    if (!Pause(2) || !Current(run))
        return;
    SetUpNextWord();
}

bool frmFindFirstSound::FlySmiley(QLabel *label, double T, double L)
{
    const int run = Run();
    label->show();
    const std::vector<TwipPoint> path =
        FlySmileyPath(RandomInt(FlySmileyPaths), T, L, WidthTwips(label), HeightTwips(label), ScreenWidthTwips(),
                      ScreenHeightTwips());
    // flying_ is true only while the path is walked, and it is reset on both exits.
    flying_ = true;
    for (const TwipPoint &p : path) {
        PlaceTwips(label, p.top, p.left);
        if (!Pause(0.05) || !Current(run)) {
            flying_ = false;
            return false;
        }
    }
    flying_ = false;
    return true;
}

void frmFindFirstSound::GoodJobRing()
{
    const int run = Run();
    btnPrompt_->hide();
    imgPicture_->hide();
    for (QPushButton *b : btnOption_)
        b->hide();
    const std::vector<TwipPoint> targets = GoodJobRingTargets(
        ScreenWidthTwips(), ScreenHeightTwips(), WidthTwips(lblGoodJob_[0]), HeightTwips(lblGoodJob_[0]));
    for (int i = 0; i < 9; ++i) {
        QLabel *l = lblGoodJob_[i];
        SetLabelColor(l, RainbowPalette[RandomInt(256)]);
        // Each ring smiley starts at the bottom-right corner of the screen before flying to its
        // place in the ring.
        PlaceTwips(l, ScreenHeightTwips(), ScreenWidthTwips());
        l->show();
        if (!FlySmiley(l, targets[i].top, targets[i].left))
            return;
        PlaceTwips(l, targets[i].top, targets[i].left);
        if (!Pause(1))
            return;
    }
    // The finished ring stays up for ten seconds before the window closes, unless the run has
    // changed by then.
    if (!Pause(10) || !Current(run))
        return;
    close();
}

bool frmFindFirstSound::KioskKeyPress(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Returning false passes other keys on.
    return false; // answers are clicks; Return and space still press the focused button
}

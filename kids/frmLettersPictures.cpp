/*
 * Runs a letter-finding game. An explanation comes first, then random capital letters.
 * FindLetterRun turns each key into an action: next letter, show picture, close or nothing. For a
 * picture, the letter shrinks and moves into the first place of a word whose other letters slide
 * in from the right, and the matching bitmap then appears in the middle. When the run has no
 * letters left, a smiley and "GOOD JOB!" show, and a five-second single-shot timer closes the
 * window.
 */
#include "kids/frmLettersPictures.h"

#include "common/dialogs.h"
#include "platform/fonts_ui.h"
#include "platform/folders.h"
#include "platform/pictures_ui.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QFileInfo>
#include <QKeyEvent>

frmLettersPictures::frmLettersPictures()
{
    setWindowTitle("Find a Letter, See a Picture");
    lblExplain_ = MakeLabel(VbFont("Verdana", 12), 0xFF0000);
    lblExplain_->setText("Look at the letter on the screen and find it on the keyboard.  Press it and a picture will "
                         "appear! Then press any key to see a new letter.  (Press the space bar now to begin.)");
    lblExplain_->setWordWrap(true);
    lblExplain_->setAlignment(Qt::AlignCenter);
    // The fixed width, in twips converted to pixels, makes the long text wrap into a centred
    // block.
    lblExplain_->setFixedWidth(Px(7200));
    lblExplain_->adjustSize();
    lblLetter_ = MakeLabel(VbFont("Verdana", 192), 0);
    lblWord_ = MakeLabel(VbFont("Verdana", 72), 0);
    imgPicture_ = MakeLabel(font(), 0);
    imgPicture_->setScaledContents(true);
    tmrClose_.setSingleShot(true);
    tmrClose_.setInterval(5000);
    connect(&tmrClose_, &StepTimer::timeout, this, [this] {
        // The timer closes the window only if it is still shown.
        if (isVisible())
            close();
    });
}

void frmLettersPictures::SetUpForm()
{
    NewRun();
    tmrClose_.stop();
    CoverScreen();
    lblExplain_->adjustSize();
    PlaceTwips(lblExplain_, (ScreenHeightTwips() - HeightTwips(lblExplain_)) / 2,
               (ScreenWidthTwips() - WidthTwips(lblExplain_)) / 2);
    lblExplain_->show();
    lblLetter_->hide();
    lblWord_->hide();
    imgPicture_->hide();
    word_.clear();
    // The picture list is loaded from the folder holding LetterPics.txt. Each message it reports
    // is shown in its own box before the window appears.
    list_ = LoadPictureList(QFileInfo(ContentPath("LetterPics.txt")).absolutePath());
    for (const QString &message : list_.messages)
        ShowMessage(message, mbOK);
    // The run is told which letters have no picture.
    run_.Start(list_.missingLetters);
    ShowModeless();
    setFocus();
}

void frmLettersPictures::ShowNextLetter()
{
    lblWord_->hide();
    imgPicture_->hide();
    const QChar letter = run_.NextLetter(ProgramRandom());
    // A null letter means the run is finished: the end screen replaces the letter.
    if (letter.isNull()) {
        lblLetter_->setFont(SmileyFont(240));
        lblLetter_->setText(SmileyText());
        SetLabelColor(lblLetter_, LetterColor(Rnd()));
        lblLetter_->adjustSize();
        PlaceTwips(lblLetter_, (ScreenHeightTwips() - HeightTwips(lblLetter_)) / 2,
                   (ScreenWidthTwips() - WidthTwips(lblLetter_)) / 2);
        lblLetter_->show();
        lblWord_->setText("GOOD JOB!");
        // "GOOD JOB!" takes the colour of the last letter shown.
        SetLabelColor(lblWord_, letterColor_);
        lblWord_->adjustSize();
        PlaceTwips(lblWord_, ScreenHeightTwips() - 1.5 * HeightTwips(lblWord_),
                   (ScreenWidthTwips() - WidthTwips(lblWord_)) / 2);
        lblWord_->show();
        tmrClose_.start();
        return;
    }
    lblLetter_->setFont(VbFont("Verdana", 192));
    lblLetter_->setText(QString(letter));
    letterColor_ = LetterColor(Rnd());
    SetLabelColor(lblLetter_, letterColor_);
    lblLetter_->adjustSize();
    PlaceTwips(lblLetter_, (ScreenHeightTwips() - HeightTwips(lblLetter_)) / 2,
               (ScreenWidthTwips() - WidthTwips(lblLetter_)) / 2);
    lblLetter_->show();
}

void frmLettersPictures::ShowPicture()
{
    const int run = Run();
    run_.PictureStarted();
    const QString name = PickWord(list_.names, run_.Letter(), ProgramRandom());
    word_ = name.toUpper();
    const QFont wordFont = VbFont("Verdana", 72);
    // The word's size is measured in the final 72-point font so the landing spots are known before
    // anything moves.
    const auto [wordW, wordH] = TextSizeTwips(wordFont, word_);
    const double letterW = TextSizeTwips(wordFont, word_.left(1)).first;
    const double targetTop = ScreenHeightTwips() - 1.5 * wordH;
    const double targetLeft = (ScreenWidthTwips() - wordW) / 2;
    SetLabelColor(lblWord_, letterColor_);
    // The word label holds every letter but the first. Its target left is targetLeft + letterW, so
    // with the shrunken capital it reads as the whole word, centred.
    lblWord_->setText(word_.mid(1));
    lblWord_->adjustSize();
    PlaceTwips(lblWord_, targetTop, ScreenWidthTwips());
    lblWord_->show();
    const double fromTop = TopTwips(lblLetter_), fromLeft = LeftTwips(lblLetter_);
    const double wordFrom = ScreenWidthTwips(), wordTo = targetLeft + letterW;
    // There are 26 steps, with c running from 0 to 1. At i = 5, c = 0.2, and the letter is 192 ×
    // 0.8 + 72 × 0.2 = 168 points, 20% of the way to its target.
    for (int i = 0; i <= 25; ++i) {
        const double c = i / 25.0;
        lblLetter_->setFont(VbFont("Verdana", 192 * (1 - c) + 72 * c));
        lblLetter_->adjustSize();
        PlaceTwips(lblLetter_, fromTop * (1 - c) + targetTop * c, fromLeft * (1 - c) + targetLeft * c);
        PlaceTwips(lblWord_, targetTop, wordFrom * (1 - c) + wordTo * c);
        // A closed or relaunched window returns before PictureShown, leaving the run in its
        // started state.
        if (!Pause(0.02) || run != Run())
            return;
    }
    // The bitmap by its name as listed: on Linux the case of a file name counts.
    const QImage image = LoadPicture(ContentPath(name + ".bmp"));
    if (!image.isNull()) {
        const auto [w, h] = PictureShowSize(image.width(), image.height());
        imgPicture_->setPixmap(QPixmap::fromImage(image));
        imgPicture_->resize(w, h);
        // The picture is centred at the size PictureShowSize gives.
        imgPicture_->move((ScreenWidth() - w) / 2, (ScreenHeight() - h) / 2);
        imgPicture_->show();
    }
    run_.PictureShown();
}

bool frmLettersPictures::KioskKeyPress(QKeyEvent *e)
{
    // Escape becomes 27 and space becomes ' '; any other key is judged by its text.
    const int key = e->key() == Qt::Key_Escape ? 27 : e->key() == Qt::Key_Space ? ' ' : 0;
    const QString text = e->text();
    if (key == 0 && text.isEmpty())
        return true; // Shift, Ctrl and the like alone are no character
    switch (run_.Key(key, text.size() == 1 ? text.at(0) : QChar())) {
    case FindLetterRun::Action::Close: close(); break;
    case FindLetterRun::Action::NextLetter:
        lblExplain_->hide();
        ShowNextLetter();
        break;
    case FindLetterRun::Action::ShowPicture: ShowPicture(); break;
    case FindLetterRun::Action::None: break;
    }
    // Every key is consumed here.
    return true;
}

void frmLettersPictures::mousePressEvent(QMouseEvent *) { close(); }

void frmLettersPictures::hideEvent(QHideEvent *e)
{
    tmrClose_.stop();
    KidsWindow::hideEvent(e);
}

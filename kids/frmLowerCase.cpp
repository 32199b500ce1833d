/*
 * Runs a staged lowercase lesson driven by LowerCaseRun. A stage shows either a small picture and
 * then its doubled copy entering from off-screen, or a lowercase letter whose capital flies in
 * beside it once the right key is pressed. The last stage is a shower of smileys. tmrEntry_ (50
 * ms) moves the entering item along the run's path and starts RunStage when the run says a stage
 * is due. tmrShower_ (10 ms) animates the shower and then closes the window. Each method runs
 * under a ProcGuard named for it, and LoadBitmap throws when a bitmap is missing, which
 * ShowSmallImage and IntroduceLargeImage catch through guard.Step.
 */
#include "kids/frmLowerCase.h"

#include "common/modError.h"
#include "platform/clock.h"
#include "platform/fonts_ui.h"
#include "platform/folders.h"
#include "platform/pictures_ui.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QKeyEvent>

frmLowerCase::frmLowerCase()
{
    setWindowTitle("Lowercase Letters");
    lblLower_ = MakeLabel(VbFont("Times New Roman", 120), 0x0000FF);
    lblUpper_ = MakeLabel(VbFont("Verdana", 144), 0x0000FF);
    imgSmall_ = MakeLabel(font(), 0);
    imgLarge_ = MakeLabel(font(), 0);
    imgLarge_->setScaledContents(true);
    tmrEntry_.setInterval(50);
    tmrShower_.setInterval(10);
    connect(&tmrEntry_, &StepTimer::timeout, this, &frmLowerCase::OnEntryTimer);
    connect(&tmrShower_, &StepTimer::timeout, this, &frmLowerCase::OnShowerTimer);
}

int frmLowerCase::SmileysShown() const
{
    int n = 0;
    for (const QLabel *s : smileys_)
        n += s->isVisible();
    return n;
}

QPixmap frmLowerCase::LoadBitmap(const QString &name)
{
    const QImage image = LoadPicture(ContentPath(name + ".bmp"));
    // Error 53 carries the missing file's name.
    if (image.isNull())
        throw QuilloryError(53, "File not found: " + name + ".bmp");
    return QPixmap::fromImage(image);
}

void frmLowerCase::LowerCaseLetters()
{
    ProcGuard guard("LowerCaseLetters");
    NewRun();
    const int run = Run();
    tmrEntry_.stop();
    tmrShower_.stop();
    // Smiley labels left from an earlier shower are hidden before the new run.
    for (QLabel *s : smileys_)
        s->hide();
    run_.Start(ProgramRandom());
    ClearImages();
    CoverScreen();
    ShowModeless();
    setFocus();
    ShowSmallImage("rooster");
    // There is a two-second pause before the large copy enters. If the window closed or restarted
    // meanwhile, nothing follows.
    WaitSeconds(2);
    if (!Current(run))
        return;
    IntroduceLargeImage("rooster");
}

void frmLowerCase::SetLetterColor()
{
    ProcGuard guard("SetLetterColor");
    const unsigned color = LetterColor(Rnd());
    SetLabelColor(lblLower_, color);
    SetLabelColor(lblUpper_, color);
}

void frmLowerCase::ClearImages()
{
    ProcGuard guard("ClearImages");
    lblLower_->hide();
    lblUpper_->hide();
    imgSmall_->hide();
    imgLarge_->hide();
}

void frmLowerCase::ShowLowerLetter(QChar letter, const QString &fontName)
{
    ProcGuard guard("ShowLowerLetter");
    // Only the font family changes; the label keeps its point size.
    QFont f = VbFont(fontName, lblLower_->font().pointSizeF());
    lblLower_->setFont(f);
    lblLower_->setText(QString(letter));
    lblLower_->adjustSize();
    // The letter sits 300 twips right of the horizontal centre, centred vertically.
    PlaceTwips(lblLower_, (ScreenHeightTwips() - HeightTwips(lblLower_)) / 2, ScreenWidthTwips() / 2 + 300);
    lblLower_->show();
}

void frmLowerCase::ShowSmallImage(const QString &name)
{
    ProcGuard guard("ShowSmallImage");
    guard.Step([&] {
        imgSmall_->setPixmap(LoadBitmap(name));
        imgSmall_->adjustSize();
        PlaceTwips(imgSmall_, (ScreenHeightTwips() - HeightTwips(imgSmall_)) / 2 + 300, ScreenWidthTwips() / 2 + 300);
        imgSmall_->show();
    });
}

void frmLowerCase::IntroduceUpperLetter(QChar letter, const QString &fontName)
{
    ProcGuard guard("IntroduceUpperLetter");
    lblUpper_->setFont(VbFont(fontName, lblUpper_->font().pointSizeF()));
    lblUpper_->setText(QString(letter));
    lblUpper_->adjustSize();
    const double width = TextSizeTwips(lblUpper_->font(), QString(letter)).first;
    // The capital's right edge meets the lowercase letter's left edge, 240 twips above the
    // vertical centre.
    const TwipPoint target{float((ScreenHeightTwips() - HeightTwips(lblUpper_)) / 2 - 240),
                           float(LeftTwips(lblLower_) - width)};
    // The start point is derived from the target, at a distance of 0.7 screen heights.
    const TwipPoint start = EntryStart(target, 0.7 * ScreenHeightTwips(), Rnd());
    run_.BeginPath(start, target, ClockReading());
    PlaceTwips(lblUpper_, start.top, start.left);
    lblUpper_->show();
    if (isVisible())
        tmrEntry_.start();
}

void frmLowerCase::IntroduceLargeImage(const QString &name)
{
    ProcGuard guard("IntroduceLargeImage");
    QPixmap picture;
    // A missing bitmap, reported through Step, ends the stage's entry here.
    if (!guard.Step([&] { picture = LoadBitmap(name); }))
        return;
    const QSize size = picture.isNull() ? QSize(0, 0) : picture.size() * 2;
    imgLarge_->setPixmap(picture);
    imgLarge_->resize(size);
    const double w = Tw(size.width()), h = Tw(size.height());
    // The large copy's right edge meets the small one's left. Its bottom is 240 twips below the
    // small one's bottom: with the small picture's top at 3000 and height 600, and h = 1200, its
    // top is 3600 - 1200 + 240 = 2640.
    const TwipPoint target{float(TopTwips(imgSmall_) + HeightTwips(imgSmall_) - h + 240),
                           float(LeftTwips(imgSmall_) - w)};
    const TwipPoint start = EntryStart(target, 1.4 * ScreenWidthTwips(), Rnd());
    run_.BeginPath(start, target, ClockReading());
    PlaceTwips(imgLarge_, start.top, start.left);
    imgLarge_->setVisible(!picture.isNull());
    // Never restarts the timer of a window closed during the wait before.
    if (isVisible())
        tmrEntry_.start();
}

void frmLowerCase::OnEntryTimer()
{
    // A stage's set-up waits two seconds with events running: the ticks
    // meanwhile do nothing.
    ReentryGuard reentry(inTick_);
    if (!reentry)
        return;
    ProcGuard guard("tmrEntry_Timer");
    const LowerCaseRun::Tick t = run_.OnTick(ClockReading(), SecondsSince);
    if (t.moved) {
        PlaceTwips(lblUpper_, t.point.top, t.point.left);
        // Both movers take the same point. ClearImages hid both at the stage start, so only the
        // one shown in this stage is seen to move.
        PlaceTwips(imgLarge_, t.point.top, t.point.left);
    }
    if (t.stageDue)
        RunStage();
}

void frmLowerCase::RunStage()
{
    const int run = Run();
    ClearImages();
    SetLetterColor();
    // The stage is looked up from run_.Stage() before BeginStage is called.
    const LowerCaseStage stage = LowerCaseStageAt(run_.Stage());
    const QChar letter = run_.BeginStage(ProgramRandom());
    switch (stage.kind) {
    case StageKind::Picture:
        ShowSmallImage(stage.smallPicture);
        WaitSeconds(2);
        if (!Current(run))
            return;
        IntroduceLargeImage(stage.largePicture);
        break;
    case StageKind::EasyLetter:
    case StageKind::HardLetter:
        if (!letter.isNull())
            ShowLowerLetter(letter, "Verdana");
        break;
    case StageKind::Smileys:
        // The entry timer stops so that no further stage comes due during the shower.
        tmrEntry_.stop();
        ShowSmileys();
        break;
    }
}

void frmLowerCase::ShowSmileys()
{
    ProcGuard guard("ShowSmileys");
    const double W = ScreenWidthTwips(), H = ScreenHeightTwips();
    shower_ = MakeSmileyShower(
        W, H, [](double points) { return TextSizeTwips(SmileyFont(points), SmileyText()); }, ProgramRandom());
    // Labels are reused across showers and only added when a shower needs more.
    while (smileys_.size() < shower_.size())
        smileys_.push_back(MakeLabel(SmileyFont(8), 0));
    for (std::size_t r = 0; r < shower_.size(); ++r) {
        QLabel *label = smileys_[r];
        label->setFont(SmileyFont(shower_[r].points));
        label->setText(SmileyText());
        SetLabelColor(label, shower_[r].color);
        label->resize(Px(shower_[r].width), Px(shower_[r].height));
        PlaceTwips(label, shower_[r].top, shower_[r].left);
        // Every smiley starts hidden; OnShowerTimer shows it once it starts moving.
        label->hide();
    }
    showerStart_ = ClockReading();
    tmrShower_.start();
}

void frmLowerCase::OnShowerTimer()
{
    if (!isVisible()) {
        tmrShower_.stop();
        return;
    }
    const double seconds = SecondsSince(showerStart_);
    for (std::size_t r = 0; r < shower_.size(); ++r) {
        // The loop stops at the first smiley not yet moving, so those after it stay still this
        // tick.
        if (!ShowerSmileyMoving(int(r), seconds))
            break;
        ShowerSmiley &s = shower_[r];
        // Each tick adds one step of dtop and dleft, so the speed follows the tick rate.
        s.top += s.dtop;
        s.left += s.dleft;
        PlaceTwips(smileys_[r], s.top, s.left);
        smileys_[r]->show();
    }
    if (seconds > ShowerSeconds) {
        tmrShower_.stop();
        close();
    }
}

bool frmLowerCase::KioskKeyPress(QKeyEvent *e)
{
    ProcGuard guard("frmLowerCase_KeyPress");
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    const QString text = e->text();
    // Only a key the run accepts starts the capital's flight; all keys are consumed.
    if (text.size() == 1 && run_.Key(text.at(0)))
        IntroduceUpperLetter(text.at(0).toUpper(), "Verdana");
    return true;
}


void frmLowerCase::mousePressEvent(QMouseEvent *)
{
    ProcGuard guard("frmLowerCase_Click");
    close();
}

void frmLowerCase::hideEvent(QHideEvent *e)
{
    tmrEntry_.stop();
    tmrShower_.stop();
    KidsWindow::hideEvent(e);
}

/*
 * Holds the models behind Lowercase Letters and Find a Letter, See a Picture. For Lowercase
 * Letters: LowerCaseStageAt says what each stage shows, and LetterPool draws unused easy or hard
 * letters. EntryStart and EntryPath give the straight line a label flies along. LowerCaseRun moves
 * one path point per tick, advances the stage when a path ends, and reports a stage as due once
 * more than three seconds have passed. For Find a Letter, the picture list is read from
 * LetterPics.txt, and FindLetterRun turns keys into actions and draws letters not yet shown.
 */
#include "kids/letters.h"
#include "common/lines.h"
#include "platform/units.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {
int LetterIndex(QChar c)
{
    // Case is ignored; anything outside a to z gives -1, e.g. 'C' gives 2 and '?' gives -1.
    const char16_t u = QChar(c).toLower().unicode();
    return u >= u'a' && u <= u'z' ? int(u - u'a') : -1;
}
} // namespace

std::uint32_t LetterColor(double u)
{
    static constexpr std::uint32_t colors[6] = {0x0000FF, 0x0060FF, 0x00C0C0, 0x008000, 0xFF0000, 0xFF00FF};
    // u from 0 up to 1 picks one of six colours in equal bands, e.g. u = 0.5 gives k = 3; the
    // clamp keeps u = 1 and negative values in range.
    const int k = static_cast<int>(std::floor(u * 6));
    return colors[std::clamp(k, 0, 5)];
}

// ---- Lowercase Letters ----------------------------------------------------

LowerCaseStage LowerCaseStageAt(int stage)
{
    // Stages 0-3, 8, 9, 13 and 17 are pictures with a small and a large image name. Any other
    // stage from LowerCaseLastStage on shows smileys. The rest are letters: easy on 4-7, 10-12,
    // 21, 22, 26 and 27, hard otherwise.
    auto picture = [](const char *small, const char *large) {
        return LowerCaseStage{StageKind::Picture, small, large};
    };
    switch (stage) {
    case 0: return picture("rooster", "rooster");
    case 1: return picture("ice cream", "ice cream");
    case 2: return picture("umbrella", "umbrella");
    case 3: return picture("lioncub", "lion");
    case 8: return picture("dolphin", "dolphin");
    case 9: return picture("lamp", "lamp");
    case 13: return picture("cake", "cake");
    case 17: return picture("house", "house");
    default: break;
    }
    if (stage >= LowerCaseLastStage)
        return {StageKind::Smileys, {}, {}};
    const bool easy = (stage >= 4 && stage <= 7) || (stage >= 10 && stage <= 12) || stage == 21 || stage == 22
                      || stage == 26 || stage == 27;
    return {easy ? StageKind::EasyLetter : StageKind::HardLetter, {}, {}};
}

void LetterPool::Reset()
{
    // Letters listed in HardLetters are marked hard; every other letter counts as easy.
    used_.fill(false);
    hard_.fill(false);
    for (const char *p = HardLetters; *p; ++p)
        hard_[*p - 'a'] = true;
}

bool LetterPool::Used(QChar letter) const
{
    const int i = LetterIndex(letter);
    return i >= 0 && used_[i];
}

QChar LetterPool::Draw(bool hard, const RandomFn &random)
{
    // First checks that an unused letter of the wanted kind exists. A null QChar then means either
    // none is left or all MaxDraws random tries hit used letters.
    bool any = false;
    for (int i = 0; i < 26; ++i)
        any = any || (!used_[i] && hard_[i] == hard);
    if (!any)
        return QChar();
    for (int draw = 0; draw < MaxDraws; ++draw) {
        // The clamp keeps an index of 26 from random() returning 1 within 25.
        const int i = std::clamp(static_cast<int>(std::floor(random() * 26)), 0, 25);
        if (!used_[i] && hard_[i] == hard) {
            used_[i] = true;
            return QChar(char16_t(u'a' + i));
        }
    }
    return QChar();
}

void EntryPath::Fill(TwipPoint start, TwipPoint target)
{
    Clear();
    for (int k = 0; k < Points; ++k) {
        // c runs from 0 to 1, so the first point is start and the last is target; with five points
        // c would be 0, 0.25, 0.5, 0.75 and 1.
        const float c = float(k) / float(Points - 1);
        AddEntryPoint(start.top * (1 - c) + target.top * c, start.left * (1 - c) + target.left * c);
    }
}

TwipPoint EntryStart(TwipPoint target, double distance, double u)
{
    // The angle goes from π/2 to 3π/2 as u goes from 0 to 1. With top growing downward, the start
    // moves around the left half circle: directly above the target at u = 0, directly left at u =
    // 0.5 and directly below at u = 1.
    const double a = Pi / 2 + Pi * u;
    return {float(target.top - distance * std::sin(a)), float(target.left + distance * std::cos(a))};
}

void LowerCaseRun::Start(const RandomFn &)
{
    // The run starts at stage 0 with pathEnded_ set, so OnTick advances no stage until BeginPath
    // has been called.
    pool_.Reset();
    path_.Clear();
    stage_ = 0;
    ready_ = false;
    pathEnded_ = true;
    waitingForKey_ = false;
    lastMove_ = 0;
    shown_ = QChar();
}

void LowerCaseRun::BeginPath(TwipPoint start, TwipPoint target, float now)
{
    path_.Fill(start, target);
    path_.Next(); // the first point is where the label is placed
    pathEnded_ = false;
    ready_ = false;
    lastMove_ = now;
}

LowerCaseRun::Tick LowerCaseRun::OnTick(float now, const std::function<float(float)> &secondsSince)
{
    Tick t;
    // Each tick moves one point along the path. The first tick after the last point ends the path,
    // advances the stage once and makes the run ready.
    if (path_.HasNext()) {
        t.moved = true;
        t.point = path_.Next();
        lastMove_ = now;
    } else if (!pathEnded_) {
        pathEnded_ = true;
        ++stage_;
        ready_ = true;
        lastMove_ = now;
    }
    // While ready, stageDue is reported on every tick more than 3 seconds after the last move,
    // until BeginStage clears ready_.
    if (ready_ && secondsSince(lastMove_) > 3)
        t.stageDue = true;
    return t;
}

QChar LowerCaseRun::BeginStage(const RandomFn &random)
{
    ready_ = false;
    const LowerCaseStage s = LowerCaseStageAt(stage_);
    if (s.kind == StageKind::EasyLetter || s.kind == StageKind::HardLetter) {
        // Letter stages draw from the pool, and no key is awaited when the pool returns the null
        // letter; picture and smiley stages return the null letter.
        shown_ = s.kind == StageKind::EasyLetter ? pool_.EasyLetter(random) : pool_.HardLetter(random);
        waitingForKey_ = !shown_.isNull();
        return shown_;
    }
    return QChar();
}

bool LowerCaseRun::Key(QChar typed)
{
    // The typed character must equal the shown letter exactly, with no case folding, and it counts
    // only once per stage.
    if (!waitingForKey_ || typed != shown_)
        return false;
    waitingForKey_ = false;
    return true;
}

double ShowerSmileySize(int r)
{
    // Sizes grow by 1 point per smiley up to r = 49 (57 points), then by 5 per smiley, so r = 50
    // gives 62.
    return r < 50 ? r + 8 : ShowerSmileySize(49) + 5.0 * (r - 49);
}

std::vector<ShowerSmiley> MakeSmileyShower(double screenW, double screenH,
                                           const std::function<std::pair<double, double>(double)> &measure,
                                           const RandomFn &random)
{
    std::vector<ShowerSmiley> smileys(ShowerSmileys);
    for (int r = 0; r < ShowerSmileys; ++r) {
        ShowerSmiley &s = smileys[r];
        s.color = LetterColor(random());
        s.points = ShowerSmileySize(r);
        std::tie(s.width, s.height) = measure(s.points);
        // Each smiley starts at a random angle on a circle of 0.6 screen widths around the centre
        // and moves back along that angle at speed 1.3r + 10. For t = 0 it starts to the right and
        // moves left.
        const double t = random() * 2 * Pi;
        s.left = float((screenW - s.width) / 2 + 0.6 * screenW * std::cos(t));
        s.top = float((screenH - s.height) / 2 - 0.6 * screenW * std::sin(t));
        const double speed = 1.3 * r + 10;
        s.dleft = float(-std::cos(t) * speed);
        s.dtop = float(std::sin(t) * speed);
    }
    return smileys;
}

// ---- Find a Letter, See a Picture --------------------------------------------

PictureList PictureListFromText(const QByteArray &bytes, const std::function<bool(const QString &)> &exists)
{
    PictureList list;
    // Blank lines are skipped, and a name whose .bmp is missing adds a message instead of an
    // entry.
    for (const QString &raw : ContentLines(bytes)) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        if (exists(name))
            list.names << name;
        else
            list.messages << "Couldn't find letter pic file " + name + ".bmp";
    }
    // Every letter A to Z that starts no listed name goes into missingLetters; the names are
    // non-empty here because blank lines were skipped.
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        bool found = false;
        for (const QString &n : list.names)
            found = found || n.at(0).toUpper() == QChar(c);
        if (!found)
            list.missingLetters += QChar(c);
    }
    return list;
}

PictureList LoadPictureList(const QString &folder)
{
    QFile file(folder + "/LetterPics.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        // Without the list file, every letter comes out missing, and a message is added.
        PictureList list = PictureListFromText({}, [](const QString &) { return false; });
        list.messages << "Couldn't find the list of letter pictures, LetterPics.txt";
        return list;
    }
    return PictureListFromText(file.readAll(),
                               [&folder](const QString &name) { return QFileInfo(folder + "/" + name + ".bmp").isFile(); });
}

QString PickWord(const QStringList &names, QChar letter, const RandomFn &random)
{
    // Returns an empty string when no name starts with the letter in either case, or when all
    // MaxDraws random picks miss.
    const QChar wanted = letter.toUpper();
    bool any = false;
    for (const QString &n : names)
        any = any || (!n.isEmpty() && n.at(0).toUpper() == wanted);
    if (!any)
        return QString();
    const int count = static_cast<int>(names.size());
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const int k = std::clamp(static_cast<int>(std::floor(random() * count)), 0, count - 1);
        const QString &n = names[k];
        if (!n.isEmpty() && n.at(0).toUpper() == wanted)
            return n;
    }
    return QString();
}

std::pair<int, int> PictureShowSize(int width, int height)
{
    // Widths up to 125, where width*15 is at most 1875, are doubled, e.g. 100x80 shows as 200x160;
    // a width of 126 keeps its size.
    if (width * 15 <= 1875)
        return {2 * width, 2 * height};
    return {width, height};
}

void FindLetterRun::Start(const QString &missingLetters)
{
    state_ = State::WaitingForSpace;
    used_.fill(false);
    // Letters that have no picture are marked used, so they are never drawn.
    for (QChar c : missingLetters) {
        const int i = LetterIndex(c);
        if (i >= 0)
            used_[i] = true;
    }
    letter_ = QChar();
    shown_ = 0;
}

FindLetterRun::Action FindLetterRun::Key(int key, QChar typed)
{
    // Key 27 closes the window in every state.
    if (key == 27)
        return Action::Close;
    switch (state_) {
    case State::WaitingForSpace:
        return key == ' ' ? Action::NextLetter : Action::None;
    case State::Letter:
        // The typed character is upper-cased before comparing, so either case matches the capital
        // letter_.
        return !typed.isNull() && typed.toUpper() == letter_ ? Action::ShowPicture : Action::None;
    case State::Picture:
        // Any key after a picture moves on to the next letter.
        return Action::NextLetter;
    case State::Busy:
    case State::GoodJob:
        return Action::None;
    }
    return Action::None;
}

QChar FindLetterRun::NextLetter(const RandomFn &random)
{
    bool any = false;
    for (bool u : used_)
        any = any || !u;
    if (!any) {
        state_ = State::GoodJob;
        letter_ = QChar();
        return QChar();
    }
    for (int draw = 0; draw < MaxDraws; ++draw) {
        // a runs from 1 to 26, and a + 64 gives the capital, e.g. a = 1 gives 'A'.
        const int a = std::clamp(static_cast<int>(std::floor(random() * 26)), 0, 25) + 1;
        if (!used_[a - 1]) {
            used_[a - 1] = true;
            letter_ = QChar(char16_t(a + 64));
            ++shown_;
            state_ = State::Letter;
            return letter_;
        }
    }
    // Running out of tries also ends the run in GoodJob with no letter.
    state_ = State::GoodJob;
    letter_ = QChar();
    return QChar();
}

#pragma once
// Lowercase Letters and Find a Letter, See a Picture without a display: the
// stage table, the letter draws, the entry path, the six letter colours, the
// smiley shower, the picture list and each activity's keys as a small state
// machine. Positions are twips (top, left).
#include "platform/random.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A random draw repeated until it hits a free choice gives up after this
// many tries (only a scripted source that never names one gets there) and
// answers as if none were left.
constexpr int MaxDraws = 1000000;

struct TwipPoint {
    float top = 0, left = 0;
};

// One of red, orange, dark yellow, green, blue, magenta (&H00BBGGRR) by floor(u*6).
std::uint32_t LetterColor(double u);

// ---- Lowercase Letters ----------------------------------------------------

// The letters whose lowercase form differs from the capital.
inline constexpr const char *HardLetters = "abdefghijlmnqrt";
constexpr int LowerCaseLastStage = 34;

enum class StageKind { Picture, EasyLetter, HardLetter, Smileys };
struct LowerCaseStage {
    StageKind kind = StageKind::Picture;
    QString smallPicture, largePicture; // picture stages only
};
// The action of stage 0 to 34.
LowerCaseStage LowerCaseStageAt(int stage);

// The letters a to z, each shown once: which were used, which are hard.
class LetterPool
{
public:
    LetterPool() { Reset(); }
    void Reset();
    // A letter of the kind not shown yet (drawn by floor(u*26) until one
    // fits), marked used; a null character when none of the kind is left.
    QChar EasyLetter(const RandomFn &random) { return Draw(false, random); }
    QChar HardLetter(const RandomFn &random) { return Draw(true, random); }
    bool Used(QChar letter) const;

private:
    QChar Draw(bool hard, const RandomFn &random);
    std::array<bool, 26> used_{}, hard_{};
};

// The path a big picture or capital letter flies in on.
class EntryPath
{
public:
    static constexpr int Points = 41;
    void Clear() { points_.clear(), next_ = 0; }
    void AddEntryPoint(float top, float left) { points_.push_back({top, left}); }
    // The 41 points start*(1 - k/40) + target*k/40, k = 0 to 40.
    void Fill(TwipPoint start, TwipPoint target);
    bool HasNext() const { return next_ < static_cast<int>(points_.size()); }
    TwipPoint Next() { return points_[next_++]; }
    const std::vector<TwipPoint> &AllPoints() const { return points_; }

private:
    std::vector<TwipPoint> points_;
    int next_ = 0;
};

// A start `distance` twips from the target in the direction a = pi/2 + pi*u
// (into the left half): top = T - d*sin a, left = L + d*cos a.
TwipPoint EntryStart(TwipPoint target, double distance, double u);

// The stage machine of Lowercase Letters, driven by the 50 ms timer and the
// keys. The window draws; this decides what happens when.
class LowerCaseRun
{
public:
    void Start(const RandomFn &random);
    // The path that starts now (a picture or the capital letter).
    void BeginPath(TwipPoint start, TwipPoint target, float now);

    struct Tick {
        bool moved = false;
        TwipPoint point;
        bool stageDue = false; // the stage() action should run now
    };
    Tick OnTick(float now, const std::function<float(float)> &secondsSince);
    // Marks the stage's action as started: a letter stage draws its letter
    // (returned) and waits for its key; a picture stage returns a null char.
    QChar BeginStage(const RandomFn &random);
    // A typed character: true when it is the shown letter while the key is
    // awaited (the capital should fly in now); the wait ends with it.
    bool Key(QChar typed);

    int Stage() const { return stage_; }
    bool Ready() const { return ready_; }
    bool WaitingForKey() const { return waitingForKey_; }
    QChar ShownLetter() const { return shown_; }
    const EntryPath &Path() const { return path_; }
    const LetterPool &Pool() const { return pool_; }

private:
    LetterPool pool_;
    EntryPath path_;
    int stage_ = 0;
    bool ready_ = false, pathEnded_ = true, waitingForKey_ = false;
    float lastMove_ = 0;
    QChar shown_;
};

// The smiley shower that ends Lowercase Letters.
struct ShowerSmiley {
    std::uint32_t color = 0;
    double points = 0;          // font size
    double width = 0, height = 0; // of the glyph, twips
    float top = 0, left = 0, dtop = 0, dleft = 0;
};
constexpr int ShowerSmileys = 101;
constexpr double ShowerSeconds = 72;
// The smiley sizes: r + 8 points below 50, then 5 more each.
double ShowerSmileySize(int r);
// All 101 smileys on a circle around the screen's centre, heading through
// it; `measure` gives a glyph's width and height in twips at a size.
std::vector<ShowerSmiley> MakeSmileyShower(double screenW, double screenH,
                                           const std::function<std::pair<double, double>(double points)> &measure,
                                           const RandomFn &random);
// Smiley r moves once 1.5 * seconds has passed r.
inline bool ShowerSmileyMoving(int r, double seconds) { return 1.5 * seconds > r; }

// ---- Find a Letter, See a Picture --------------------------------------------

struct PictureList {
    QStringList names;        // usable names, as listed
    QStringList messages;     // one per listed name without its bitmap
    QString missingLetters;   // A to Z letters no usable name begins with
};
// Reads FOLDER/LetterPics.txt: lines trimmed, empty ones skipped, a name kept
// when FOLDER/name.bmp exists.
PictureList LoadPictureList(const QString &folder);
// The same from the file's bytes, with `exists` telling whether name.bmp is there.
PictureList PictureListFromText(const QByteArray &bytes, const std::function<bool(const QString &)> &exists);
// The list joined with commas, as the program keeps it.
inline QString JoinedPictureList(const PictureList &list) { return list.names.join(','); }

// A random name of the list beginning (in upper case) with the letter:
// positions floor(u*count)+1 are drawn until one fits; empty when none can.
QString PickWord(const QStringList &names, QChar letter, const RandomFn &random);

// The size in pixels Find a Letter shows a picture at: doubled when its
// natural width is at most 1875 twips (125 pixels).
std::pair<int, int> PictureShowSize(int width, int height);

// Keys and letters of Find a Letter.
class FindLetterRun
{
public:
    enum class Action { None, Close, NextLetter, ShowPicture };
    enum class State { WaitingForSpace, Letter, Picture, Busy, GoodJob };

    // Starts waiting for the space bar; letters nothing in the list begins
    // with count as shown already.
    void Start(const QString &missingLetters);
    // Esc is key 27; `typed` is the key's character.
    Action Key(int key, QChar typed);
    // Draws the next letter (floor(u*26)+1 until unused); a null character
    // when every letter has been shown, which brings "GOOD JOB!".
    QChar NextLetter(const RandomFn &random);
    void PictureStarted() { state_ = State::Busy; }
    void PictureShown() { state_ = State::Picture; }

    State CurrentState() const { return state_; }
    QChar Letter() const { return letter_; }
    int Shown() const { return shown_; }

private:
    State state_ = State::WaitingForSpace;
    std::array<bool, 26> used_{};
    QChar letter_;
    int shown_ = 0;
};

#pragma once
// Find the First Sound You Hear and Letter Sounds without a display: the word
// table, the answer captions, the smiley flights and ring, the bursts of
// flying letters and smileys, and each activity's answers as a small state
// machine. Positions are twips (top, left).
#include "kids/letters.h"
#include "platform/random.h"

#include <QChar>
#include <QString>
#include <array>
#include <vector>

struct FirstSoundWord {
    QChar letter;
    QString sound;   // file in Sounds/
    QString picture; // base name of the bitmap
    QString others;  // the two other letters offered
};
// The 26 words, A to Z.
const std::vector<FirstSoundWord> &FirstSoundWords();

// The three button captions for k = floor(u*3): the right letter on button
// k + 1, the two others in order around it; "Q" reads "Qu".
std::array<QString, 3> SetOptionCaptions(const FirstSoundWord &word, double u);
// The letter a caption answers: its first character ("Qu" answers Q).
inline QChar CaptionLetter(const QString &caption) { return caption.isEmpty() ? QChar() : caption.at(0); }

// Every position of flight path 0 to 6 of a label W by H toward (T, L) on a
// screen SW by SH: three straight paths (t = 0, 0.03, ... while t <= 1) and
// four spirals (r from SH/2 down by SH/60 while r >= 0, angle +-0.3 a step).
constexpr int FlySmileyPaths = 7;
std::vector<TwipPoint> FlySmileyPath(int path, double T, double L, double W, double H, double SW, double SH);

// The nine targets of the good-job ring: eight on a circle of radius SH/3,
// the first straight above the centre, then clockwise by 45 degrees; the
// ninth in the centre.
std::vector<TwipPoint> GoodJobRingTargets(double SW, double SH, double W, double H);

// Words and answers of Find the First Sound.
// A round of draws of 0..n-1 without repeats: floor(u*n) until an unused
// one comes up (giving up after MaxDraws tries), the one in play, and
// whether answers are taken for it.
class DrawRound
{
public:
    explicit DrawRound(int n) : used_(n, false) {}
    void Start();
    // Marks the next unused item used and in play, and starts taking
    // answers; -1 when all are done.
    int Next(const RandomFn &random);
    // A right answer: no more answers until the next item is drawn.
    void StopTaking() { taking_ = false; }
    int Current() const { return current_; }
    int Done() const { return done_; }
    bool Taking() const { return taking_; }

private:
    std::vector<bool> used_;
    int current_ = -1, done_ = 0;
    bool taking_ = false;
};

class FirstSoundRun
{
public:
    enum class Answer { Ignored, Wrong, Right };
    void Start() { round_.Start(); }
    // Draws an unused word (floor(u*26) until unused), marks it used and
    // starts taking answers; -1 when all 26 are done.
    int NextWord(const RandomFn &random) { return round_.Next(random); }
    // A right answer stops the answers until the next word is set up.
    Answer Check(QChar letter);
    int Current() const { return round_.Current(); }
    int Done() const { return round_.Done(); }
    bool TakingAnswers() const { return round_.Taking(); }

private:
    DrawRound round_{26};
};

// ---- Letter Sounds ---------------------------------------------------------

// The five vowels with their sounds.
struct VowelSound {
    QChar letter;
    QString sound;
};
const std::array<VowelSound, 5> &VowelSounds();

class LetterSoundsRun
{
public:
    void Start() { round_.Start(); }
    // Draws an unused vowel (floor(u*5)), takes keys for it; -1 when all are done.
    int NextSound(const RandomFn &random) { return round_.Next(random); }
    // A key in either case matching the vowel while keys are taken: true,
    // and keys are ignored until the next sound.
    bool Key(QChar typed);
    int Current() const { return round_.Current(); }
    int Done() const { return round_.Done(); }
    bool TakingKeys() const { return round_.Taking(); }

private:
    DrawRound round_{5};
};

// One flying label of a burst (32-bit positions and velocities, as drawn).
struct BurstLabel {
    int colorIndex = 0; // RainbowPalette entry
    int edge = 0;       // 0 top, 1 bottom, 2 left, 3 right
    float top = 0, left = 0, dtop = 0, dleft = 0;
};
// Ten letters (or fifteen smileys) from random edges heading inward within
// 45 degrees, 300 twips a step. Draws per label: colour, edge, start, direction.
std::vector<BurstLabel> MakeBurst(bool smileys, double SW, double SH, double W, double H, const RandomFn &random);
constexpr int LetterBurstCount = 10;
constexpr int SmileyBurstCount = 15;
bool BurstLabelOffScreen(const BurstLabel &label, double SW, double SH, double W, double H);
// Moves every label one step; true while at least one is still on the screen.
bool StepBurst(std::vector<BurstLabel> &labels, double SW, double SH, double W, double H);
bool AnyBurstLabelOnScreen(const std::vector<BurstLabel> &labels, double SW, double SH, double W, double H);

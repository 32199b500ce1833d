/*
 * Holds the data and step logic of the sound activities. FirstSoundWords and VowelSounds are
 * tables built once on first use. DrawRound hands out their indices without repeats and tracks
 * whether an answer is being taken; FirstSoundRun and LetterSoundsRun check typed letters against
 * the drawn entry. The flight helpers produce top-left positions: FlySmileyPath for one smiley,
 * GoodJobRingTargets for the closing ring, and MakeBurst followed by repeated StepBurst calls
 * until no label is left on screen. Random indices go through SoundsFloor.
 */
#include "kids/sounds.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace {
// floor(u*n) clamped to 0..n-1, so u = 1.0 or a slightly negative u still gives a valid index; u =
// 0.999 with n = 26 gives 25.
int SoundsFloor(double u, int n) { return std::clamp(static_cast<int>(std::floor(u * n)), 0, n - 1); }
} // namespace

const std::vector<FirstSoundWord> &FirstSoundWords()
{
    // Built once on first call from the rows: the letter is the row's first character, and the
    // sound file is the word plus .wav.
    static const std::vector<FirstSoundWord> words = [] {
        struct Row {
            const char *letter, *sound, *picture, *others;
        };
        static const Row rows[] = {
            {"A", "apple", "apple", "EL"},       {"B", "baseball", "baseball", "DL"},
            {"C", "cat", "cat", "KT"},           {"D", "dog", "dog", "BG"},
            {"E", "egg", "eggs", "AG"},          {"F", "fish", "fish", "SV"},
            {"G", "gate", "gate", "TA"},         {"H", "hat", "hat", "AT"},
            {"I", "igloo", "igloo", "GU"},       {"J", "jet", "jet", "DT"},
            {"K", "kite", "kite", "TC"},         {"L", "lamp", "lamp", "MP"},
            {"M", "mouse", "mouse", "NS"},       {"N", "nose", "nose", "ZO"},
            {"O", "octopus", "octopus", "UC"},   {"P", "pencil", "pencil", "BL"},
            {"Q", "queen", "queen", "KN"},       {"R", "rat", "rat", "WT"},
            {"S", "snake", "snake", "ZK"},       {"T", "tiger", "tiger", "IR"},
            {"U", "umbrella", "umbrella", "OA"}, {"V", "van", "van", "FN"},
            {"W", "water", "water", "OR"},       {"X", "fox", "fox", "RM"},
            {"Y", "yellow", "yellow", "LO"},     {"Z", "zebra", "zebra", "SE"},
        };
        std::vector<FirstSoundWord> w;
        for (const Row &r : rows)
            w.push_back({QChar(r.letter[0]), QString(r.sound) + ".wav", r.picture, r.others});
        return w;
    }();
    return words;
}

std::array<QString, 3> SetOptionCaptions(const FirstSoundWord &word, double u)
{
    // others must hold at least two characters.
    const QString c(word.letter), o1(word.others.at(0)), o2(word.others.at(1));
    std::array<QString, 3> captions;
    // u = 0.5 gives k = 1, so the captions are O1, the letter, O2.
    switch (SoundsFloor(u, 3)) {
    case 0: captions = {c, o1, o2}; break;
    case 1: captions = {o1, c, o2}; break;
    default: captions = {o1, o2, c}; break;
    }
    // Any caption exactly Q becomes Qu, and CaptionLetter reads it back as Q.
    for (QString &caption : captions)
        if (caption == "Q")
            caption = "Qu";
    return captions;
}

std::vector<TwipPoint> FlySmileyPath(int path, double T, double L, double W, double H, double SW, double SH)
{
    std::vector<TwipPoint> points;
    // Paths 0 to 2 go straight from above the screen: 0 from above the middle, 1 from off the
    // top-left corner, 2 from off the top-right.
    if (path >= 0 && path <= 2) {
        double startTop = 0, startLeft = 0;
        if (path == 0) {
            startTop = -H;
            startLeft = (SW - W) / 2;
        } else if (path == 1) {
            startTop = -W;
            startLeft = -H;
        } else {
            startTop = -W;
            startLeft = SW;
        }
        // t runs 0, 0.03, ... with 1e-9 slack against rounding. That gives 34 points, the last at
        // t = 0.99, so the straight paths stop just short of (T, L).
        for (int i = 0;; ++i) {
            const double t = i * 0.03;
            if (t > 1 + 1e-9)
                break;
            points.push_back({float(startTop * (1 - t) + T * t), float(startLeft * (1 - t) + L * t)});
        }
        return points;
    }
    // Any other path number gives an empty list.
    if (path < 3 || path > 6)
        return points;
    // Spirals 3 and 4 start at angle 0, SH/2 left of the target; 5 and 6 start at pi, to its
    // right. Paths 3 and 5 turn by +0.3 a step, 4 and 6 by -0.3.
    const double start = path <= 4 ? 0 : Pi;
    const double turn = path == 3 || path == 5 ? 0.3 : -0.3;
    // The spiral has 31 points, with r shrinking by SH/60 a step to 0 at k = 30, so it ends
    // exactly on (T, L).
    for (int k = 0; k <= 30; ++k) {
        const double r = SH * (30 - k) / 60;
        const double theta = start + turn * k;
        points.push_back({float(T - r * std::sin(theta)), float(L - r * std::cos(theta))});
    }
    return points;
}

std::vector<TwipPoint> GoodJobRingTargets(double SW, double SH, double W, double H)
{
    std::vector<TwipPoint> targets;
    // Ring points are label centres; subtracting H/2 and W/2 turns them into top-left positions. a
    // = pi/2 puts the first point above the centre, and each -pi/4 step moves clockwise. SH = 900
    // gives radius 300.
    const double radius = SH / 3;
    for (int i = 0; i < 8; ++i) {
        const double a = Pi / 2 - i * Pi / 4;
        targets.push_back(
            {float(SH / 2 - radius * std::sin(a) - H / 2), float(SW / 2 + radius * std::cos(a) - W / 2)});
    }
    targets.push_back({float((SH - H) / 2), float((SW - W) / 2)});
    return targets;
}

void DrawRound::Start()
{
    std::fill(used_.begin(), used_.end(), false);
    current_ = -1;
    done_ = 0;
    taking_ = false;
}

int DrawRound::Next(const RandomFn &random)
{
    taking_ = false;
    const int n = static_cast<int>(used_.size());
    // A finished round returns -1 without drawing; taking_ is already cleared, so answers stay
    // off.
    if (done_ >= n)
        return -1;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const int k = SoundsFloor(random(), n);
        if (!used_[k]) {
            used_[k] = true;
            current_ = k;
            ++done_;
            taking_ = true;
            return k;
        }
    }
    // Out of tries: returns -1 with done_ unchanged.
    return -1;
}

FirstSoundRun::Answer FirstSoundRun::Check(QChar letter)
{
    // Ignored before any draw, after a right answer and after a round ends; a wrong letter leaves
    // answers open for another try.
    if (!round_.Taking() || round_.Current() < 0)
        return Answer::Ignored;
    // Compared in upper case, so a and A both answer A.
    if (letter.toUpper() != FirstSoundWords()[round_.Current()].letter)
        return Answer::Wrong;
    round_.StopTaking();
    return Answer::Right;
}

const std::array<VowelSound, 5> &VowelSounds()
{
    static const std::array<VowelSound, 5> vowels = {{
        {QChar('a'), "a.wav"},
        {QChar('e'), "e.wav"},
        {QChar('i'), "i.wav"},
        {QChar('o'), "o.wav"},
        {QChar('u'), "u.wav"},
    }};
    return vowels;
}

bool LetterSoundsRun::Key(QChar typed)
{
    // Both sides are upper-cased because the table holds lowercase vowels; a wrong key returns
    // false and keys stay open.
    if (!round_.Taking() || round_.Current() < 0 ||
        typed.toUpper() != VowelSounds()[round_.Current()].letter.toUpper())
        return false;
    round_.StopTaking();
    return true;
}

// Each label takes four draws in order: colour 0-255, edge, position along the edge, direction.
// Positions run to 1.2 times the edge length for smileys and 0.8 for letters, so some smileys
// start past the far end.
std::vector<BurstLabel> MakeBurst(bool smileys, double SW, double SH, double W, double H, const RandomFn &random)
{
    const double spread = smileys ? 1.2 : 0.8;
    std::vector<BurstLabel> labels(smileys ? SmileyBurstCount : LetterBurstCount);
    for (BurstLabel &b : labels) {
        b.colorIndex = SoundsFloor(random(), 256);
        b.edge = SoundsFloor(random(), 4);
        const double u = random();
        double beta = 0;
        // Edge 0 starts on the top moving down (beta pi/2), 1 at SH-H moving up, 2 on the left
        // moving right, and 3 at SW-W moving left.
        switch (b.edge) {
        case 0: b.left = float(u * SW * spread), b.top = 0, beta = Pi / 2; break;
        case 1: b.left = float(u * SW * spread), b.top = float(SH - H), beta = -Pi / 2; break;
        case 2: b.left = 0, b.top = float(u * SH * spread), beta = 0; break;
        default: b.left = float(SW - W), b.top = float(u * SH * spread), beta = Pi; break;
        }
        // alpha lies within pi/4 of beta: edge 2 with a draw of 0.5 gives alpha 0, so dleft is 300
        // and dtop 0.
        const double alpha = beta + random() * Pi / 2 - Pi / 4;
        b.dleft = float(300 * std::cos(alpha));
        b.dtop = float(300 * std::sin(alpha));
    }
    return labels;
}

bool BurstLabelOffScreen(const BurstLabel &b, double SW, double SH, double W, double H)
{
    // A label counts as off only when wholly outside: top below -H or left below -W means its far
    // edge has left, and top past SH or left past SW means its near edge has.
    return b.top < -H || b.left < -W || b.top > SH || b.left > SW;
}

bool AnyBurstLabelOnScreen(const std::vector<BurstLabel> &labels, double SW, double SH, double W, double H)
{
    return std::any_of(labels.begin(), labels.end(),
                       [&](const BurstLabel &b) { return !BurstLabelOffScreen(b, SW, SH, W, H); });
}

bool StepBurst(std::vector<BurstLabel> &labels, double SW, double SH, double W, double H)
{
    // Moves first and then checks, so the call that carries the last label out returns false.
    for (BurstLabel &b : labels) {
        b.top += b.dtop;
        b.left += b.dleft;
    }
    return AnyBurstLabelOnScreen(labels, SW, SH, W, H);
}

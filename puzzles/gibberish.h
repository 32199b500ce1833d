#pragma once
// Divoduru Revezeduz: type a ring of k^n symbols over a small alphabet that
// holds every n-letter word exactly once (a de Bruijn sequence). The level
// table, the text as a ring, the analysis behind the statistics boxes and
// the typing box's key rules.
#include <QString>

constexpr int GibberishLevels = 28;

struct GibberishLevel {
    QString alphabet;
    int wordLength;
    int fontPoints;
    int totalSymbols; // alphabet size to the power of the word length
};
// Levels 1 to 28; false for any other number.
bool GibberishLevelFor(int level, GibberishLevel &out);

// The text as analysed: as typed, and once it holds all its symbols, with
// its first n - 1 symbols again at the end, so words across the join count.
QString CyclicText(const QString &typed, int wordLength, int totalSymbols);

struct GibberishAnalysis {
    QString included;   // word CR LF, in odometer order
    QString left;       // word and a space
    QString duplicates; // word CR LF for each word found again later
    QString counts;     // the symbol counts box
    bool solved = false; // nothing left to include
};
GibberishAnalysis AnalyzeGibberish(const QString &cyclicText, const QString &alphabet, int wordLength,
                                   int totalSymbols);

// The typed text from a new text of the box: letters a to z upper-cased,
// line breaks dropped, cut to its first totalSymbols characters.
QString CleanGibberish(const QString &text, int totalSymbols);
// Whether a key reaches a box that holds `length` of `totalSymbols`: a key
// that inserts text is discarded when the box is full; Backspace, Delete,
// the arrows and the rest always work.
bool GibberishKeyTaken(bool insertsText, int length, int totalSymbols);

// The question after a solved level.
QString GibberishAdvanceQuestion(const QString &praise, int level);
inline const char *const GibberishNoLevel29 =
    "Wait!  There is no level 29!  You passed the highest level!  Aaaaauugghh!";

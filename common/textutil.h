#pragma once
// Words and items of separated texts, small text tests, and number helpers.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

// Words are separated by one or more spaces; n counts from 1 (n <= 1 is the first).
QString NthWord(const QString &text, int n);
int WordCount(const QString &text);
QString RandomWordOf(const QString &text);
bool HasWord(const QString &list, const QString &word);
bool WordInList(const QString &word, const QString &list);
QString DistinctWords(const QString &text);

// Items are separated by one or more copies of a one-character separator.
QString NthItem(const QString &text, int n, QChar separator);
int ItemCount(const QString &text, QChar separator);
QString RemoveItem(const QString &text, int n, QChar separator);
// caseFlag 0 compares without regard to case; the first of equal items wins.
QString SortItems(const QString &text, QChar separator, int caseFlag);

// The ordinary files of a folder (no folders, hidden files or links to folders),
// as a list so that names holding commas stay whole.
std::vector<QString> ListFolderFileNames(const QString &folder);
// The same names joined by "," for callers that want the one text.
QString ListFolderFiles(const QString &folder);

bool StartsWith(const QString &text, const QString &prefix);
bool EndsWith(const QString &text, const QString &suffix);
QString TrimSuffix(const QString &text, const QString &suffix);
QString PadRight(const QString &text, int width);
QString Capitalize(const QString &text);
bool IsPalindrome(const QString &text);
QString NormalizeWord(const QString &text);
QString SortLetters(const QString &text);

template <class T> T MaxOf(T a, T b) { return a > b ? a : b; }
template <class T> T MinOf(T a, T b) { return a < b ? a : b; }
float AngleOf(float y, float x);

// Rounds halves to the even neighbour, as every conversion to a whole number does.
int RoundHalfEven(double value);

extern std::vector<std::int32_t> Primes;
extern int PrimeCount;
void BuildPrimeTable();
bool IsPrime(std::int32_t n);

extern std::int16_t Permutations4[24][4];
void BuildPermutationTable();

// A forgiving conversion to a 16-bit integer: numbers (and numeric texts)
// rounded halves to even, 0 outside -32768..32767; "NONE".."SIX" by name;
// anything else 0.
std::int16_t SafeCInt(const QVariant &value);

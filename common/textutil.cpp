/*
 * String helpers that treat text as separator-delimited pieces numbered from 1, plus sorting,
 * folder listing, small numeric routines and two lookup tables. NthPiece and CountPieces underlie
 * the word and item functions: runs of separators count as one and leading or trailing ones are
 * ignored, so no piece is ever empty. IsPrime builds the prime table on its first call;
 * BuildPermutationTable fills the permutation table when called.
 */
#include "common/textutil.h"

#include "common/modError.h"
#include "platform/random.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

// After BuildPrimeTable, Primes holds every prime up to 40000 in ascending order and PrimeCount is
// its size.
std::vector<std::int32_t> Primes;
int PrimeCount = 0;
// Each of the 24 rows is one order of 0..3.
std::int16_t Permutations4[24][4];

namespace {
QString StripSeparators(const QString &text, QChar sep)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text[a] == sep)
        ++a;
    while (b > a && text[b - 1] == sep)
        --b;
    return text.mid(a, b - a);
}

// Repeatedly strips separators and drops the first piece until n reaches 1: NthPiece(" a  b c ",
// 2, ' ') strips to "a  b c", drops "a", strips to "b c" and returns "b". An n of 0 or less gives
// the first piece; an n past the last gives "".
QString NthPiece(QString text, int n, QChar sep)
{
    for (;;) {
        text = StripSeparators(text, sep);
        const qsizetype at = text.indexOf(sep);
        if (n <= 1)
            return at < 0 ? text : text.left(at);
        if (at < 0)
            return QString();
        text = text.mid(at + 1);
        --n;
    }
}

int CountPieces(const QString &text, QChar sep)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != sep && (i == 0 || text[i - 1] == sep))
            ++count;
    return count;
}
} // namespace

QString NthWord(const QString &text, int n) { return NthPiece(text, n, ' '); }
int WordCount(const QString &text) { return CountPieces(text, ' '); }

QString RandomWordOf(const QString &text)
{
    // Adds 1 because pieces are numbered from 1; empty text has no words and gives "".
    return NthWord(text, static_cast<int>(Rnd() * WordCount(text)) + 1);
}

bool HasWord(const QString &list, const QString &word)
{
    const int count = WordCount(list);
    for (int i = 1; i <= count; ++i)
        if (NthWord(list, i) == word)
            return true;
    return false;
}

bool WordInList(const QString &word, const QString &list) { return HasWord(list, word); }

QString DistinctWords(const QString &text)
{
    QString result;
    const int count = WordCount(text);
    for (int i = 1; i <= count; ++i) {
        const QString w = NthWord(text, i);
        if (!WordInList(w, result))
            result += w + ' ';
    }
    return result;
}

QString NthItem(const QString &text, int n, QChar separator) { return NthPiece(text, n, separator); }
int ItemCount(const QString &text, QChar separator) { return CountPieces(text, separator); }

QString RemoveItem(const QString &text, int n, QChar separator)
{
    QString result;
    const int count = ItemCount(text, separator);
    for (int i = 1; i <= count; ++i)
        if (i != n)
            result += NthItem(text, i, separator) + separator;
    // Example: RemoveItem("a,,b,c", 2, ',') gives "a,c", since empty pieces vanish and the
    // separator left by the loop is trimmed; an n outside 1..count returns all items rejoined.
    return TrimSuffix(result, QString(separator));
}

QString SortItems(const QString &text, QChar separator, int caseFlag)
{
    QStringList items;
    const int count = ItemCount(text, separator);
    for (int i = 1; i <= count; ++i)
        items << NthItem(text, i, separator);
    auto less = [caseFlag](const QString &a, const QString &b) {
        // A caseFlag of 0 compares lowercase copies; any other value compares exactly, by UTF-16
        // code units.
        return caseFlag == 0 ? a.toLower() < b.toLower() : a < b;
    };
    // A selection that keeps the first of equal items: a stable sort gives the same order.
    std::stable_sort(items.begin(), items.end(), less);
    return items.join(separator);
}

std::vector<QString> ListFolderFileNames(const QString &folder)
{
    std::vector<QString> names;
    QDir dir(folder);
    // Only files, hidden ones skipped, in the order the folder gives; callers sort if they need
    // to.
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
        if (!fi.isHidden())
            names.push_back(fi.fileName());
    return names;
}

QString ListFolderFiles(const QString &folder)
{
    QStringList names;
    for (const QString &n : ListFolderFileNames(folder))
        names << n;
    return names.join(',');
}

bool StartsWith(const QString &text, const QString &prefix) { return text.startsWith(prefix); }
bool EndsWith(const QString &text, const QString &suffix) { return text.endsWith(suffix); }

QString TrimSuffix(const QString &text, const QString &suffix)
{
    // An empty suffix leaves the text unchanged.
    return !suffix.isEmpty() && text.endsWith(suffix) ? text.left(text.size() - suffix.size()) : text;
}

QString PadRight(const QString &text, int width)
{
    if (width <= 0)
        return QString();
    // Pads with spaces and then cuts: PadRight("abc", 5) is "abc  " and PadRight("abcdef", 3) is
    // "abc".
    return (text + QString(width, ' ')).left(width);
}

QString Capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

bool IsPalindrome(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n / 2; ++i)
        if (text[i] != text[n - 1 - i])
            return false;
    return true;
}

QString NormalizeWord(const QString &text)
{
    QString s = text.toLower();
    // Example: "Don't-Stop" becomes "dontstop".
    s.remove('\'');
    s.remove('-');
    return s;
}

QString SortLetters(const QString &text)
{
    QString s = text;
    std::stable_sort(s.begin(), s.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    return s;
}

float AngleOf(float y, float x)
{
    // For x > 0 the result is atan(y/x), in (-π/2, π/2); for x < 0 it adds π, giving (π/2, 3π/2),
    // e.g. AngleOf(1, -1) is about 3π/4. The origin gives 0.
    if (x == 0.0f) {
        if (y > 0)
            return 1.5707964f;
        if (y < 0)
            return 4.712389f;
        return 0.0f;
    }
    const float t = std::atan(y / x);
    return x < 0 ? 3.14159265f + t : t;
}

// Under the default rounding mode, ties go to the even integer: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

void BuildPrimeTable()
{
    Primes.assign(1, 2);
    for (std::int32_t i = 3; i <= 40000; ++i) {
        bool prime = true;
        // Trial division by the primes found so far, stopping once p squared exceeds i, with the
        // product computed in 64 bits.
        for (std::int32_t p : Primes) {
            if (std::int64_t(p) * p > i)
                break;
            if (i % p == 0) {
                prime = false;
                break;
            }
        }
        if (prime)
            Primes.push_back(i);
    }
    PrimeCount = static_cast<int>(Primes.size());
}

bool IsPrime(std::int32_t n)
{
    if (n < 2)
        return false;
    if (Primes.empty())
        BuildPrimeTable();
    for (std::int32_t p : Primes) {
        // Once p squared exceeds n with no divisor found, n is prime; 64-bit arithmetic keeps p*p
        // from overflowing.
        if (std::int64_t(n) < std::int64_t(p) * p)
            return true;
        if (n % p == 0)
            return false;
    }
    return true;
}

void BuildPermutationTable()
{
    int row = 0;
    std::array<std::int16_t, 4> perm{0, 1, 2, 3};
    // Starting from sorted order, next_permutation steps through the 24 orders lexicographically
    // and returns false after the last, so the rows run from 0,1,2,3 to 3,2,1,0.
    do {
        for (int k = 0; k < 4; ++k)
            Permutations4[row][k] = perm[k];
        ++row;
    } while (std::next_permutation(perm.begin(), perm.end()));
}

std::int16_t SafeCInt(const QVariant &value)
{
    std::int16_t result = 0;
    ProcGuard guard("SafeCInt%");
    guard.Step([&] {
        // An invalid or null value gives 0.
        if (!value.isValid() || value.isNull()) {
            result = 0;
            return;
        }
        bool numeric = false;
        double d = 0;
        // Strings are trimmed before parsing, so " 2.5 " rounds to 2 under the default rounding
        // mode.
        if (value.typeId() == QMetaType::QString) {
            d = value.toString().trimmed().toDouble(&numeric);
        } else {
            d = value.toDouble(&numeric);
        }
        if (numeric) {
            const double r = std::nearbyint(d);
            // Rounded values outside the 16-bit range give 0 instead of wrapping: 40000 gives 0.
            result = (r >= -32768 && r <= 32767) ? static_cast<std::int16_t>(r) : 0;
            return;
        }
        // A non-numeric value is matched without regard to case against the words for 0 through 6,
        // so "three" gives 3; anything else gives 0.
        static const char *names[] = {"NONE", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
        const QString t = value.toString().trimmed().toUpper();
        for (int i = 0; i < 7; ++i)
            if (t == names[i]) {
                result = static_cast<std::int16_t>(i);
                return;
            }
        result = 0;
    });
    return result;
}

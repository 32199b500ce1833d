#pragma once
// The halls of fame: ranking scores, the scrambled file "4GP29T7.dat", and
// reading what can be read from a damaged one. No window here.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

constexpr int FameMaxEntries = 50;
constexpr int FameCategoryWidth = 50;
constexpr int FameMetricWidth = 20;
constexpr int FameScoreWidth = 7;
constexpr int FameDateWidth = 8;
// Names are one line of at most this many Latin-1 characters.
constexpr int FameNameMaxLength = 40;

// Scrambling: each character code c at position i of a line of length L
// becomes v = c * FameMultiplier + (L - i) + FameOffset, written as two
// printable characters (base 95). v must stay below 95 * 95 = 9025, so
// 255 * FameMultiplier + (FameMaxLineLength - 1) + FameOffset <= 9024.
constexpr int FameMultiplier = 35;
constexpr int FameOffset = 17;
constexpr int FameMaxLineLength = 83;
static_assert(255 * FameMultiplier + (FameMaxLineLength - 1) + FameOffset < 95 * 95);
// The longest lines written: a hall line is 50 + 20 + "-1" + " " + "50".
static_assert(FameCategoryWidth + FameMetricWidth + 5 <= FameMaxLineLength);
static_assert(1 + FameScoreWidth + FameDateWidth + FameNameMaxLength <= FameMaxLineLength);

extern const char *const FameFileName;   // "4GP29T7.dat"
extern const char *const FameMarkerLine; // the plain first line

struct FameEntry {
    QString score; // as the game passed it (the file keeps the first 7 characters)
    QString date;  // M/D/YY
    QString name;
};

struct FameHall {
    QString category;
    QString metric;
    bool descending = true; // a higher value is better
    std::vector<FameEntry> entries; // rank order; rank = index + 1
};

// The value a score ranks by: "m:ss" is seconds, anything else its leading number.
float FameScoreValue(const QString &score);
// The day as month/day/two-digit year without leading zeros (7/4/05).
QString FameDate(const QDate &day);
// A typed name made safe for the file: the first line only, control
// characters as spaces, trimmed, Latin-1 (accents dropped where that gives a
// Latin-1 letter, else '?'), at most FameNameMaxLength characters.
QString CleanFameName(const QString &typed);
// Any text made Latin-1 the same way.
QString ToLatin1Text(const QString &text);

QString ScrambleFameLine(const QString &line);
// The plain line, or false when the text is not a scrambled line.
bool UnscrambleFameLine(const QString &scrambled, QString *plain);

QString FormatHallLine(const FameHall &hall);
QString FormatEntryLine(int rank, const FameEntry &entry);

struct FameFile {
    std::vector<FameHall> halls;
    bool damaged = false;
    QStringList problems; // what was wrong, for the message
};
// Reads what can be read; never loops or throws on bad input.
FameFile ParseFameFile(const QByteArray &bytes);
QByteArray FormatFameFile(const std::vector<FameHall> &halls);

// The row a score would take in the hall, or -1 when it does not qualify
// (a tie ranks below the entries it ties with).
int FameInsertPlace(const FameHall &hall, const QString &score);
// Inserts at `place`, dropping the entry pushed past row 50.
void InsertFameEntry(FameHall &hall, int place, const FameEntry &entry);
// The index of the last hall with exactly this category (as the file keeps
// it), or -1.
int FindFameHall(const std::vector<FameHall> &halls, const QString &category);
// Categories sorted without regard to case, as the window's list shows them.
QStringList SortedFameCategories(const std::vector<FameHall> &halls);

// Enters a score: finds or creates the hall, asks the name (only when the
// score is entered) and inserts it. Returns the hall's index and the new
// entry's row (-1 when nothing was entered).
struct FameAddResult {
    int hall = -1;
    int row = -1;
};
FameAddResult AddScoreToHalls(std::vector<FameHall> &halls, const QString &category, const QString &metric,
                              bool descending, const QString &score, const QDate &today,
                              const std::function<QString()> &askName);

// The name prompt: GetInputText with the last name entered this run; an
// empty answer or "cancel" gives "(Anonymous)" and keeps the remembered name.
QString AskFameName();
QString &LastFameName();

// The halls file of the data folder.
struct FameLoad {
    std::vector<FameHall> halls;
    bool created = false;  // the file was missing and has been created
    bool canSave = true;   // false when the file exists but cannot be read
};
// Loads the file; a missing one is created with only the marker line. A
// damaged file is reported through ShowMessage and copied aside first
// (see DamagedFameCopyPath) so that saving over it loses nothing.
FameLoad LoadHallsOfFame();
bool SaveHallsOfFame(const std::vector<FameHall> &halls);
// Where the last damaged file was copied ("" when none).
QString DamagedFameCopyPath();

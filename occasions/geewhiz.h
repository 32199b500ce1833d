#pragma once
// "Gee Whiz" facts: amusing milestones in ages and marriages, the Christmas
// countdown and palindromic dates.
#include "occasions/register.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

bool IsRoundNumber(std::int64_t n);
QString FormatBigNumber(std::int64_t x);

// The age phrases ("100 days", "25 months", "1 billion seconds", ...) for a
// span from `start` to `day`. Only spans of at least one day have facts.
QStringList AgePhrases(const QDate &start, const QDate &day);
// "exactly", "2 times", "1/2", or "" for no fact: days married against days
// single (from birth to wedding).
QString MarriedAsSinglePhrase(std::int64_t daysMarried, std::int64_t daysSingle);
QStringList ChristmasPhrases(const QDate &day);
// The written forms of the day that read the same backwards, each once.
QStringList PalindromicForms(const QDate &day);

// Every fact line of the day (each ending with CR LF), in order.
QString GeeWhizFactLines(const OccasionRegister &reg, const QDate &day);
// The whole text shown: heading and facts, or "" when there are none.
QString GeeWhizText(const OccasionRegister &reg, const QDate &day);

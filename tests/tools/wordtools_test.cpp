// Word Finder's matcher and criteria, Cryptoquip Help's key, lines and
// suggestions, on small fixture lists.
#include "tools/wordfinder.h"

#include <gtest/gtest.h>

namespace {
// The expected lists below keep this order, so FindWords returns words in input order; the list
// mixes capitalised names, an apostrophe, five anagrams of one another and several palindromes.
const QStringList Fixture = {"abba", "Abe",   "ace",    "age",    "cab",   "cabs",  "deed",
                             "don't", "Ede",  "eke",    "enlist", "ewe",   "inlets", "level",
                             "listen", "Otto", "silent", "tinsel"};

// Results come back as one CRLF-separated string, and splitting it also checks that the reported
// count equals the number of lines.
QStringList Found(const FinderCriteria &c, const QStringList &words = Fixture)
{
    const FinderResult r = FindWords(words, c);
    QStringList found = r.results.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(found.size(), r.count);
    return found;
}

TEST(Like, WildcardsListsRangesAndCase)
{
    struct Case {
        const char *pattern, *text;
        bool ignoreCase, match;
    };
    // A "?" takes one character, "*" any run including none, "#" one digit, and "[..]" one of a
    // set or range, with "[!..]" taking anything outside it; a hyphen at either end of a list is
    // literal, and so is "]" outside one; "ca" against "cat" shows that the whole text must match.
    const Case cases[] = {
        {"c?t", "cat", true, true},      {"c?t", "ct", true, false},      {"c*t", "ct", true, true},
        {"c*t", "coconut", true, true},  {"c*t", "coconuts", true, false}, {"*a*a*", "banana", true, true},
        {"r#d", "r2d", true, true},      {"r#d", "rad", true, false},     {"[a-c]at", "bat", true, true},
        {"[a-c]at", "rat", true, false}, {"[!a]b", "cb", true, true},     {"[!a]b", "ab", true, false},
        {"[!a-y]", "z", true, true},     {"[-x]", "-", true, true},       {"[ab-]", "-", true, true},
        {"CAT", "cat", true, true},      {"CAT", "cat", false, false},    {"[A-C]", "b", true, true},
        {"[A-C]", "b", false, false},    {"ca", "cat", true, false},      {"", "", true, true},
        {"*", "", true, true},           {"a]", "a]", true, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Like(c.text, c.pattern, c.ignoreCase), c.match) << c.pattern << " " << c.text;
}

TEST(Like, InvalidPatternsMatchNothing)
{
    // An unclosed list, an empty list, an empty negated list and a reversed range all fail to
    // parse, and Like then returns false.
    for (const char *pattern : {"[abc", "[]", "[!]", "[z-a]", "a[b"}) {
        EXPECT_FALSE(LikePattern::Parse(pattern, true).Valid()) << pattern;
        EXPECT_FALSE(Like("a", pattern, true)) << pattern;
    }
    // FindWords reports a bad pattern as a zero count with the invalid-pattern message, rather
    // than as an empty search.
    FinderCriteria c;
    c.pattern = "[ab";
    const FinderResult r = FindWords(Fixture, c);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.message, InvalidPatternText());
}

TEST(Like, VowelAndConsonantMarks)
{
    // Outside a list a vowel or a consonant; inside, the letters join the list.
    EXPECT_TRUE(LikePattern::Parse("^$^", true, true).Matches("ace"));
    EXPECT_TRUE(LikePattern::Parse("^$^", true, true).Matches("aye")); // y is a consonant
    EXPECT_FALSE(LikePattern::Parse("^$^", true, true).Matches("odd"));
    // The third argument turns the marks on, so "$" rejects a vowel such as "a".
    EXPECT_FALSE(LikePattern::Parse("$", true, true).Matches("a"));
    EXPECT_TRUE(LikePattern::Parse("$", true, true).Matches("y"));
    EXPECT_TRUE(LikePattern::Parse("[^$]", true, true).Matches("q"));
    EXPECT_TRUE(LikePattern::Parse("[!^]", true, true).Matches("b"));
    EXPECT_FALSE(LikePattern::Parse("[!^]", true, true).Matches("e"));
    // Without the marks they are plain characters.
    EXPECT_TRUE(LikePattern::Parse("^", true).Matches("^"));
}

TEST(WordFinder, CriteriaOnTheFixture)
{
    struct Case {
        FinderCriteria criteria;
        QStringList expected;
    };
    // Each case starts from default criteria and changes only the fields its lambda sets.
    auto with = [](auto set) {
        FinderCriteria c;
        set(c);
        return c;
    };
    // Worked cases: "^$^" leaves out Abe and Ede until proper is set, and " ^$^ " still matches,
    // so the pattern is trimmed; chosenFrom "abc" keeps cab but not abba, so each letter can be
    // used only as often as it is given; mustInclude "ee" needs two e's, which drops ace; length 4
    // takes "don't", so the apostrophe is not counted, while Otto still needs proper; a length
    // that is not a whole number is ignored.
    const Case cases[] = {
        {with([](FinderCriteria &c) { c.pattern = "^$^"; }), {"ace", "age", "eke", "ewe"}},
        {with([](FinderCriteria &c) { c.pattern = " ^$^ "; c.proper = true; }),
         {"Abe", "ace", "age", "Ede", "eke", "ewe"}},
        {with([](FinderCriteria &c) { c.anagram = "Listen"; }), {"enlist", "inlets", "listen", "silent", "tinsel"}},
        {with([](FinderCriteria &c) { c.chosenFrom = "abc"; }), {"cab"}},
        {with([](FinderCriteria &c) { c.mustInclude = "ee"; }), {"deed", "eke", "ewe", "level"}},
        {with([](FinderCriteria &c) { c.palindromes = true; }), {"abba", "deed", "eke", "ewe", "level"}},
        {with([](FinderCriteria &c) { c.palindromes = true; c.proper = true; }),
         {"abba", "deed", "Ede", "eke", "ewe", "level", "Otto"}},
        {with([](FinderCriteria &c) { c.length = "4"; }), {"abba", "cabs", "deed", "don't"}},
        {with([](FinderCriteria &c) { c.length = " 4 "; c.starting = "D"; c.ending = "T"; }), {"don't"}},
        // Only a whole number counts as a length.
        {with([](FinderCriteria &c) { c.length = "4.5"; c.starting = "ab"; }), {"abba"}},
        {with([](FinderCriteria &c) { c.length = "-3"; c.ending = "ke"; }), {"eke"}},
        {with([](FinderCriteria &c) { c.anagram = "sletin"; c.starting = "s"; c.pattern = "*t"; }), {"silent"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Found(c.criteria), c.expected) << c.expected.join(' ').toStdString();
}

TEST(WordFinder, MessagesAndCountTexts)
{
    FinderCriteria c;
    // No fixture word has nine letters, so the count is zero and the message takes the place of a
    // list.
    c.length = "9";
    const FinderResult r = FindWords(Fixture, c);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.message, "No words match the selected criteria.");
    EXPECT_EQ(WordsFoundText(1), "1 word found:");
    EXPECT_EQ(WordsFoundText(4), "4 words found:");
    // LetterOccurrences is indexed from 0 for a; the capital L of "Level!" counts with the small
    // one, which gives 2.
    EXPECT_EQ(LetterOccurrences("Level!")[static_cast<int>('e' - 'a')], 2);
    EXPECT_EQ(LetterOccurrences("Level!")[static_cast<int>('l' - 'a')], 2);
}

TEST(WordFinder, ProgressEvery1024Words)
{
    QStringList words;
    // With 4096 words the callback reports 0, 25, 50 and 75, one report for each 1024 words, and
    // no report of 100.
    for (int i = 0; i < 4096; ++i)
        words << "word";
    std::vector<int> percents;
    FindWords(words, FinderCriteria{}, [&](int p) { percents.push_back(p); });
    EXPECT_EQ(percents, (std::vector<int>{0, 25, 50, 75}));
}

TEST(Cryptoquip, LinesSplitAtSpacesAndHyphens)
{
    // A line holds at most 25 characters: the first five words fill exactly 25, and adding " OVER"
    // would make 30.
    EXPECT_EQ(CryptoquipLines("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"),
              (QStringList{"THE QUICK BROWN FOX JUMPS", "OVER THE LAZY DOG"}));
    // A hyphen is also a break point, and it stays at the end of the first line.
    EXPECT_EQ(CryptoquipLines("ABCDEFGHIJ-KLMNOPQRSTUVWXYZ"), (QStringList{"ABCDEFGHIJ-", "KLMNOPQRSTUVWXYZ"}));
    // With no space or hyphen to break at, the text is cut after 25 characters.
    EXPECT_EQ(CryptoquipLines("ABCDEFGHIJKLMNOPQRSTUVWXYZAB"), (QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ZAB"}));
    EXPECT_EQ(CryptoquipLines("SHORT"), QStringList{"SHORT"});
    // Empty input still gives one empty line.
    EXPECT_EQ(CryptoquipLines(""), QStringList{""});
    // A line break or a tab is one space, so the words around it stay apart.
    EXPECT_EQ(CryptoquipMessage("ab\r\ncd\re\nf\tg"), "AB CD E F G");
}

TEST(Cryptoquip, KeyColoursAndDecoding)
{
    CryptoquipKey key;
    // The plain letter is stored in upper case, so Q and X share E and both count as orange; M
    // decodes to itself, which counts as green.
    key.Set('Q' - 'A', 'e');
    key.Set('X' - 'A', 'E');
    key.Set('M' - 'A', 'M');
    // Unset code letters decode to an underscore, while digits, hyphens and spaces pass through
    // unchanged.
    EXPECT_EQ(key.Decode("QXM-1 Z"), "EEM-1 _");
    EXPECT_TRUE(key.Orange('Q' - 'A'));
    EXPECT_TRUE(key.Orange('X' - 'A'));
    EXPECT_FALSE(key.Orange('M' - 'A'));
    EXPECT_TRUE(key.Green('M' - 'A'));
    EXPECT_TRUE(key.AnyGreen() && key.AnyOrange());
    // A key that is not a letter clears the entry.
    key.Set('Q' - 'A', '7');
    EXPECT_EQ(key.Plain('Q' - 'A'), '_');
    // Once Q is cleared only X maps to E, so no orange remains.
    EXPECT_FALSE(key.AnyOrange());
}

TEST(Cryptoquip, PartialWordsAndSuggestions)
{
    CryptoquipKey key;
    // A maps to itself, which makes AW decode to the whole word AL.
    for (auto [code, plain] : {std::pair{'X', 'P'}, {'Y', 'R'}, {'Z', 'T'}, {'W', 'L'}, {'A', 'A'}})
        key.Set(code - 'A', plain);
    // Whole words (AW = AL), empty ones (QQ) and repeats get no line;
    // punctuation and outer apostrophes and hyphens go first.
    EXPECT_EQ(key.PartialWords("XBYZCDW, QQ AW 'XBYZCDW' -XB. XB"), (QStringList{"P_RT__L", "P_"}));
    const QStringList words = {"partial", "pretzel", "portals", "Portal", "pa"};
    // Matching ignores case, and each suggestion is followed by a space; pretzel fails at the R
    // and portals ends in S rather than L.
    EXPECT_EQ(SuggestionsForPartial("P_RT__L", words), "partial ");
    // The line writes blanks as hyphens and ends with the number of suggestions.
    EXPECT_EQ(PartialLine("P_RT__L", SuggestionsForPartial("P_RT__L", words)), "P-RT--L: 1");
    // Capitalised words are offered here; partial and portals fail on length.
    EXPECT_EQ(SuggestionsForPartial("P_RT__", words), "Portal ");
    // Typed wildcards are literal: "A*B" does not stand for every word A...B.
    EXPECT_EQ(SuggestionsForPartial("A*_", {"a*b", "axxb", "a*"}), "a*b ");
    // A bracket and "#" are matched literally as well.
    EXPECT_EQ(SuggestionsForPartial("[_", {"[a", "ab"}), "[a ");
    EXPECT_EQ(SuggestionsForPartial("#_", {"1a", "#a"}), "#a ");
}
} // namespace

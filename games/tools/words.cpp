// quillory-words COMMAND ARGUMENTS...
//
// The word games' rules from the command line, with the same code their
// windows call, printing what they would show.
#include "common/harness.h"
#include "common/settings.h"
#include "games/guessing.h"
#include "games/palindromes.h"
#include "games/phonespell.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "tools/typing.h"
#include "tools/wordfinder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

namespace {
using harness::Print;
using harness::ReadInt;

const char *const UsageText =
    "usage: quillory-words COMMAND ARGUMENTS...\n"
    "  bagels SECRET GUESS     Zavari Zidur's answer to GUESS in double quotes, or\n"
    "                          the refusal (SECRET: four different digits)\n"
    "  snatches WORD           the least number of snatches that reduce WORD to nothing\n"
    "  phone DIGITS            the words DIGITS spell, space-separated\n"
    "  puzzles LENGTH MODE [--seed N] [--count K]\n"
    "                          K Phone Spelling puzzles (default 10) of LENGTH digits\n"
    "                          (2 to 9) for MODE 1 or 2 words, one a line\n"
    "  find [--length N] [--start T] [--end T] [--anagram T] [--from T] [--include T]\n"
    "       [--pattern T] [--proper] [--palindromes]\n"
    "                          Word Finder: \"N words found:\" and the words, or its message\n"
    "  like PATTERN TEXT [--case]   match, no match, or the invalid-pattern message\n"
    "  suggest PARTIAL         DISPLAY: N and the N words that fit (\"_\" unknown)\n"
    "  cryptoquip MESSAGE [--key XY,...]   the lines, decoded lines, colours and\n"
    "                          suggestions (code letter X means plain Y)\n"
    "  words-in TEXT           the number of words\n"
    "  practice-chars SETS N [--seed N | --u LIST]   the characters of N falling\n"
    "                          letters (SETS: lower,upper,numbers,punctuation)\n"
    "  sentence-speed TEXT SECONDS   N WPM, or too fast\n"
    "  --words FILE            the word list for find, suggest and cryptoquip\n"
    "                          (one word a line) in place of dictnary.txt\n";

// Forwards to harness::UsageError. Its return value becomes main's exit code.
int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// Wraps LoadWordLists and reports failure on stderr. Callers turn false into exit code 1.
bool LoadLists()
{
    if (LoadWordLists())
        return true;
    std::fprintf(stderr, "the word lists dictnary.txt and minid.txt were not found beside the program\n");
    return false;
}
// The dictionary, or the --words file; false with a message when missing.
bool DictionaryFrom(const QString &file, QStringList &words)
{
    // An empty file name selects the built-in dictionary. Otherwise the named file is read whole
    // and split by ParseWordList, and an unreadable file gives false.
    if (file.isEmpty()) {
        if (!LoadLists())
            return false;
        words = DictionaryWords;
        return true;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return false;
    }
    words = ParseWordList(f.readAll());
    return true;
}

// Practice sets by name, comma-separated; 0 for an unknown name.
int PracticeSets(const QString &names)
{
    // The named flags are ORed together, so duplicates do no harm. For example, "lower,numbers"
    // gives LowerCaseSet | NumberSet. Any unknown piece returns 0, and so does an empty piece from
    // "lower,," or an empty string, which callers treat as a bad argument.
    int sets = 0;
    for (const QString &n : names.split(',')) {
        if (n == "lower")
            sets |= LowerCaseSet;
        else if (n == "upper")
            sets |= UpperCaseSet;
        else if (n == "numbers")
            sets |= NumberSet;
        else if (n == "punctuation")
            sets |= PunctuationSet;
        else
            return 0;
    }
    return sets;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Folders are set up once, before any command loads word lists.
    InitializeFolders();
    QCommandLineParser parser;
    // Options may come after the positional arguments. For example, in "puzzles 5 1 --seed 3" the
    // seed is still read as an option.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption seedOption("seed", "random seed", "N", "1");
    const QCommandLineOption countOption("count", "puzzles", "K", "10");
    parser.addOption(seedOption);
    parser.addOption(countOption);
    // The word tools' options.
    const QCommandLineOption lengthOption("length", "letters", "N"), startOption("start", "start", "T"),
        endOption("end", "end", "T"), anagramOption("anagram", "anagram", "T"), fromOption("from", "from", "T"),
        includeOption("include", "include", "T"), patternOption("pattern", "pattern", "T"),
        properOption("proper", "proper nouns"), palindromesOption("palindromes", "palindromes only"),
        caseOption("case", "case counts"), keyOption("key", "key", "XY,..."), wordsOption("words", "word list", "FILE"),
        uOption("u", "random numbers", "LIST");
    // Every word-tool option is registered on the one parser, so each command accepts the others'
    // options without complaint.
    for (const QCommandLineOption *o : {&lengthOption, &startOption, &endOption, &anagramOption, &fromOption,
                                        &includeOption, &patternOption, &properOption, &palindromesOption,
                                        &caseOption, &keyOption, &wordsOption, &uOption})
        parser.addOption(*o);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    if (pos.isEmpty())
        return Usage();
    // The first positional argument is the command, and the rest are its arguments.
    const QString command = pos[0];
    const QStringList args = pos.mid(1);

    if (command == "bagels") {
        // The secret is checked in four ways. It must have exactly four characters,
        // BagelsGuessText must leave it unchanged, and guessing it against itself must count as
        // solved. Exactly one guess must follow it.
        if (args.size() != 2 || args[0].size() != 4 || BagelsGuessText(args[0]) != args[0]
            || !CheckBagelsGuess(args[0], args[0]).solved)
            return Usage("SECRET is four different digits, and one GUESS follows");
        const BagelsVerdict v = CheckBagelsGuess(args[0], args[1]);
        // An answer is printed in double quotes. A refusal of the guess is printed bare, and the
        // exit code is 0 either way.
        Print(v.refusal.isEmpty() ? "\"" + v.answer + "\"" : v.refusal);
        return 0;
    }
    if (command == "snatches") {
        // An empty word is refused before LeastSnatches sees it.
        if (args.size() != 1 || args[0].isEmpty())
            return Usage("one WORD");
        Print(QString::number(LeastSnatches(args[0])));
        return 0;
    }
    if (command == "phone") {
        if (args.size() != 1 || args[0].isEmpty())
            return Usage("one string of DIGITS");
        if (!LoadLists())
            return 1;
        const PhoneWords words(DictionaryWords, MiniWords);
        // Leading and trailing whitespace around the Answers text is dropped.
        Print(words.Answers(args[0]).trimmed());
        return 0;
    }
    if (command == "puzzles") {
        int length = 0, mode = 0, seed = 0, count = 0;
        // LENGTH must lie between PhoneFirstLength and PhoneLastLength, and MODE must be 1 or 2.
        if (args.size() != 2 || !ReadInt(args[0], PhoneFirstLength, PhoneLastLength, length)
            || !ReadInt(args[1], 1, 2, mode))
            return Usage("LENGTH is 2 to 9 and MODE 1 or 2");
        // The seed is capped at 2147483647, so its cast to uint32 below keeps the value. The count
        // may be 0, which prints nothing.
        if (!ReadInt(parser.value(seedOption), 0, 2147483647, seed)
            || !ReadInt(parser.value(countOption), 0, 1000000, count))
            return Usage("--seed and --count take whole numbers");
        if (!LoadLists())
            return 1;
        const PhoneWords words(DictionaryWords, MiniWords);
        // A length and mode with no puzzle are refused on stderr with exit code 1, before any
        // random draw.
        if (!words.Playable(length, mode)) {
            std::fprintf(stderr, "no puzzle has %d digits for %d words\n", length, mode);
            return 1;
        }
        // Every puzzle draws from the same seeded stream, so the K puzzles follow one another in
        // that stream.
        SeedRandom(static_cast<std::uint32_t>(seed));
        const RandomFn random = ProgramRandom();
        for (int i = 0; i < count; ++i)
            Print(words.NewPuzzle(length, mode, random));
        return 0;
    }
    if (command == "find") {
        // Positional words after "find" are refused. The criteria come only from options.
        if (!args.isEmpty())
            return Usage("find takes only options");
        QStringList words;
        if (!DictionaryFrom(parser.value(wordsOption), words))
            return 1;
        FinderCriteria c;
        // Options that are not given arrive as empty strings. The two flags arrive as booleans.
        c.length = parser.value(lengthOption);
        c.starting = parser.value(startOption);
        c.ending = parser.value(endOption);
        c.anagram = parser.value(anagramOption);
        c.chosenFrom = parser.value(fromOption);
        c.mustInclude = parser.value(includeOption);
        c.pattern = parser.value(patternOption);
        c.proper = parser.isSet(properOption);
        c.palindromes = parser.isSet(palindromesOption);
        const FinderResult r = FindWords(words, c);
        // A nonempty message replaces the word list, and the program still exits with 0.
        if (!r.message.isEmpty()) {
            Print(r.message);
            return 0;
        }
        Print(WordsFoundText(r.count));
        // The results are separated by CR LF, and empty pieces are skipped.
        for (const QString &w : r.results.split("\r\n", Qt::SkipEmptyParts))
            Print(w);
        return 0;
    }
    if (command == "like") {
        if (args.size() != 2)
            return Usage("like takes PATTERN and TEXT");
        // Matching ignores case unless --case is given.
        const LikePattern p = LikePattern::Parse(args[0], !parser.isSet(caseOption));
        // An invalid pattern prints its message whatever TEXT is.
        Print(!p.Valid() ? InvalidPatternText() : p.Matches(args[1]) ? "match" : "no match");
        return 0;
    }
    if (command == "suggest") {
        if (args.size() != 1)
            return Usage("suggest takes one PARTIAL word");
        QStringList words;
        if (!DictionaryFrom(parser.value(wordsOption), words))
            return 1;
        // The suggestions arrive as one space-separated string. The header line from PartialLine
        // comes first, then one word per line.
        const QString suggestions = SuggestionsForPartial(args[0], words);
        Print(PartialLine(args[0], suggestions));
        for (const QString &w : suggestions.split(' ', Qt::SkipEmptyParts))
            Print(w);
        return 0;
    }
    if (command == "cryptoquip") {
        if (args.size() != 1)
            return Usage("cryptoquip takes one MESSAGE");
        CryptoquipKey key;
        // Each pair must have exactly two characters, and its first character, once uppercased,
        // must be A to Z. For example, "qe" sets code letter index 16 (Q) to plain 'e'. The plain
        // letter is not checked here, and a later pair for the same code letter calls Set again.
        if (parser.isSet(keyOption))
            for (const QString &pair : parser.value(keyOption).split(',', Qt::SkipEmptyParts)) {
                const QChar code = pair.isEmpty() ? QChar() : pair[0].toUpper();
                if (pair.size() != 2 || code < 'A' || code > 'Z')
                    return Usage("--key takes pairs XY of a code letter and a plain letter");
                key.Set(code.unicode() - 'A', pair[1]);
            }
        // The key is parsed before the dictionary is loaded, so a bad key is reported even when
        // the word lists are missing.
        QStringList words;
        if (!DictionaryFrom(parser.value(wordsOption), words))
            return 1;
        const QString message = CryptoquipMessage(args[0]);
        const QStringList lines = CryptoquipLines(message);
        // Each line is printed twice, coded and then decoded through the key, numbered from 1.
        for (qsizetype k = 0; k < lines.size(); ++k) {
            Print(QString("code %1: ").arg(k + 1) + lines[k]);
            Print(QString("text %1: ").arg(k + 1) + key.Decode(lines[k]));
        }
        QString green = "green:", orange = "orange:";
        // Indices 0 to 25 stand for A to Z. A letter may appear in the green list, the orange
        // list, both or neither.
        for (int i = 0; i < 26; ++i) {
            if (key.Green(i))
                green += QString(" ") + QChar('A' + i);
            if (key.Orange(i))
                orange += QString(" ") + QChar('A' + i);
        }
        Print(green);
        Print(orange);
        // Each partial word the key leaves in the message gets its own suggestion line.
        for (const QString &partial : key.PartialWords(message))
            Print("suggest: " + PartialLine(partial, SuggestionsForPartial(partial, words)));
        return 0;
    }
    if (command == "words-in") {
        if (args.size() != 1)
            return Usage("words-in takes one TEXT");
        Print(QString::number(WordsIn(args[0])));
        return 0;
    }
    if (command == "practice-chars") {
        int count = 0, seed = 0;
        // The size check comes first. With a wrong number of arguments, sets is 0 and the ||
        // short-circuits before args[1] is read.
        const int sets = args.size() == 2 ? PracticeSets(args[0]) : 0;
        if (sets == 0 || !ReadInt(args[1], 0, 100000, count))
            return Usage("practice-chars takes SETS (lower,upper,numbers,punctuation) and a count N");
        RandomFn random;
        if (parser.isSet(uOption)) {
            auto values = std::make_shared<std::vector<double>>();
            for (const QString &v : parser.value(uOption).split(',')) {
                bool ok = false;
                const double u = v.toDouble(&ok);
                if (!ok || u < 0 || u >= 1)
                    return Usage("--u takes numbers from 0 up to (not including) 1");
                values->push_back(u);
            }
            auto next = std::make_shared<std::size_t>(0);
            random = [values, next] { return (*values)[(*next)++ % values->size()]; };
        } else {
            // Without --u, the seed is range-checked and seeds the shared generator, just as for
            // puzzles.
            if (!ReadInt(parser.value(seedOption), 0, 2147483647, seed))
                return Usage("--seed takes a whole number");
            SeedRandom(static_cast<std::uint32_t>(seed));
            random = ProgramRandom();
        }
        // The rain uses the typing window's size and the characters of the chosen sets.
        LetterRain rain(PracticeCharacters(sets), TypingWindowWidth, TypingWindowHeight);
        for (int i = 0; i < count; ++i) {
            // Spawn returns an index into Letters(). A caption of "&&", the escape that shows a
            // literal ampersand in a Qt label, is printed as a single "&".
            const QString caption = rain.Letters()[rain.Spawn(random)].caption;
            Print(caption == "&&" ? QString("&") : caption);
        }
        return 0;
    }
    if (command == "sentence-speed") {
        bool ok = false;
        // Two arguments are required, and SECONDS must parse as a number of 0 or more. Zero is
        // passed on to SentenceSpeed.
        const double seconds = args.size() == 2 ? args[1].toDouble(&ok) : 0;
        if (!ok || seconds < 0)
            return Usage("sentence-speed takes TEXT and SECONDS");
        const std::optional<int> speed = SentenceSpeed(args[0], seconds);
        // An empty optional prints "too fast" in place of a WPM figure.
        Print(speed ? QString::number(*speed) + " WPM" : QString("too fast"));
        return 0;
    }
    return Usage("unknown command: " + command);
}

// Typing Practice's rules: word counts, the character sets, the falling
// letters, the flying words and the speeds, with scripted random numbers.
#include "tools/typing.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <random>

namespace {
// Random numbers from a list, used in order, cyclically.
RandomFn Script(std::vector<double> values)
{
    auto next = std::make_shared<std::size_t>(0);
    return [values, next] { return values[(*next)++ % values.size()]; };
}

TEST(Typing, WordsAreRunsOfNonBlanks)
{
    EXPECT_EQ(WordsIn("a  b"), 2);
    EXPECT_EQ(WordsIn(" \r\n hi\tthere "), 2);
    EXPECT_EQ(WordsIn(""), 0);
    EXPECT_EQ(WordsIn("one,two three."), 2);
}

TEST(Typing, CharacterSets)
{
    EXPECT_EQ(PracticeCharacters(LowerCaseSet), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(PracticeCharacters(NumberSet | UpperCaseSet).size(), 36);
    const QString punctuation = PracticeCharacters(PunctuationSet);
    EXPECT_EQ(punctuation, "!\"#$%&'()*+,-./:;<=>?@[\\]^{}");
    EXPECT_EQ(punctuation.size(), 28);
}

TEST(Typing, PracticeCharsAvoidFallingOnesUntilTheSetIsNearlyUsed)
{
    // Numbers only: nine different digits fall, then the tenth spawn may repeat.
    LetterRain rain(PracticeCharacters(NumberSet), 7230, 1e9);
    const RandomFn random = Script({0.0});
    QSet<QString> seen;
    for (int i = 0; i < 9; ++i)
        seen.insert(rain.Letters()[rain.Spawn(random)].caption);
    EXPECT_EQ(seen.size(), 9);
    // Every draw gives "0", which is already falling: the rule now takes it anyway.
    EXPECT_EQ(rain.Letters()[rain.Spawn(random)].caption, "0");
    // "&" comes back doubled, and a "&&" caption counts two characters.
    EXPECT_EQ(RandomPracticeChar("&a", "", Script({0.0})), "&&");
    EXPECT_EQ(RandomPracticeChar("&ab", "x", Script({0.0, 0.5})), "&&");
    EXPECT_EQ(RandomPracticeChar("&ab", "&&", Script({0.0, 0.5})), "&&");
}

TEST(Typing, LettersSpawnFallSpeedUpAndLand)
{
    LetterRain rain("ab", 7230, 1000);
    const RandomFn random = Script({0.5});
    EXPECT_FALSE(rain.Tick(random)); // nothing showing: a letter spawns at once
    ASSERT_EQ(rain.Letters().size(), 1u);
    EXPECT_DOUBLE_EQ(rain.Letters()[0].top, -300 + 30);
    EXPECT_DOUBLE_EQ(rain.Letters()[0].left, 0.5 * (7230 - 1200) + 600);
    rain.Second();
    EXPECT_FLOAT_EQ(rain.Interval(), 1.5f * 0.996f);
    EXPECT_FLOAT_EQ(rain.Step(), 30.0f * 1.005f);
    EXPECT_EQ(rain.KeyTyped('b'), 1);
    EXPECT_EQ(rain.Score(), 1);
    EXPECT_EQ(rain.KeyTyped('b'), 0);
    // Falling on: the letter ends the exercise once it passes height - 300.
    int ticks = 0;
    while (!rain.Tick(random) && ticks < 1000)
        ++ticks;
    EXPECT_LT(ticks, 1000);
    bool below = false;
    for (const FallingLetter &l : rain.Letters())
        below = below || (l.shown && l.top > 700);
    EXPECT_TRUE(below);
    // Past the interval a second letter comes while the first still falls.
    LetterRain two("ab", 7230, 100000);
    for (int i = 0; i < 20; ++i)
        two.Tick(random);
    EXPECT_EQ(two.Letters().size(), 1u);
    for (int i = 0; i < 20; ++i)
        two.Tick(random);
    EXPECT_EQ(two.Letters().size(), 2u);
}

TEST(Typing, PickTypingWordSkipsUsedWords)
{
    const std::vector<QString> words = {"cat", "cats", "scat", "ca", "dog", "cat"};
    QString used = "cat ";
    // Drawn in order: "cat" is used, "cats" is 4 long, "ca" occurs in the used list.
    EXPECT_EQ(PickTypingWord(words, 4, used, Script({0.0, 0.2})), "cats");
    EXPECT_EQ(used, "cat cats ");
    QString used3 = "cat ";
    EXPECT_EQ(PickTypingWord(words, 3, used3, Script({0.0, 0.5, 0.7})), "dog");
    EXPECT_EQ(PickTypingWord(words, 3, used3, Script({0.0})), "");
    // "ca" is inside a used word, so it counts as used.
    QString used2 = "cat ";
    EXPECT_EQ(PickTypingWord(words, 2, used2, Script({0.5})), "");
}

TEST(Typing, FlyingWordsRunFiveOfEachLengthAndSkipShortLengths)
{
    std::vector<QString> words;
    for (int n = 3; n <= 18; ++n)
        for (int k = 0; k < 5; ++k)
            words.push_back(QString(n - 1, QChar('a' + k)) + QChar('a' + (n % 26)));
    // Length 7 has only four words: it is skipped.
    words.erase(std::remove(words.begin(), words.end(), QString(6, 'a') + QChar('a' + 7)), words.end());
    FlyingWords flying(words);
    EXPECT_FALSE(flying.Empty());
    std::vector<int> lengths;
    std::mt19937 engine(5);
    const RandomFn random = [&engine] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    for (QString w = flying.Next(random); !w.isEmpty(); w = flying.Next(random)) {
        lengths.push_back(static_cast<int>(w.size()));
        flying.Typed();
    }
    EXPECT_EQ(flying.Total(), 75);
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 3), 5);
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 7), 0);
    EXPECT_EQ(lengths.back(), 18);
    EXPECT_TRUE(FlyingWords({"ab", "cd"}).Empty());
}

TEST(Typing, SentenceColourAndSpeed)
{
    EXPECT_EQ(TypedColour("The q", "The quick"), SentenceColour::Blue);
    EXPECT_EQ(TypedColour("The x", "The quick"), SentenceColour::Red);
    EXPECT_EQ(TypedColour("The quick!", "The quick"), SentenceColour::Red);
    EXPECT_EQ(SentenceSpeed("a b c d e f g h i j k l", 30), 24);
    EXPECT_EQ(SentenceSpeed("a b c", 0), std::nullopt);
    EXPECT_EQ(SentenceSpeed("a b c", 0.99), std::nullopt);
    EXPECT_EQ(SentenceSpeed("a b c", 1.0), 180);
    EXPECT_EQ(WpmSecondsLeft(0), 60);
    EXPECT_EQ(WpmSecondsLeft(59.9), 1);
    EXPECT_EQ(WpmSecondsLeft(60.0), 0);
}

TEST(Typing, ReadersKeepTheLinesThatCount)
{
    EXPECT_EQ(ParseSentences("One sentence.\r\nx\r\n\r\nTwo sentences here.\n"),
              (std::vector<QString>{"One sentence.", "Two sentences here."}));
    EXPECT_EQ(ParseTypingWords("cat\r\ndog\r\n"), (std::vector<QString>{"cat", "dog"}));
}

TEST(TypingContent, SentencesAndWordsServeTheExercises)
{
    QFile s("Sentence.txt");
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray bytes = s.readAll();
    const std::vector<QString> sentences = ParseSentences(bytes);
    EXPECT_GE(sentences.size(), 90u);
    EXPECT_EQ(static_cast<qsizetype>(sentences.size()), bytes.count('\n'));
    for (const QString &line : sentences) {
        EXPECT_GE(line.size(), 30) << line.toStdString();
        EXPECT_LE(line.size(), 70) << line.toStdString();
        for (QChar c : line)
            EXPECT_TRUE(c.unicode() >= 32 && c.unicode() < 127) << line.toStdString();
    }
    QFile w("Typewrds.txt");
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    const std::vector<QString> words = ParseTypingWords(w.readAll());
    for (int n = TypingFirstLength; n <= TypingLastLength; ++n)
        EXPECT_TRUE(TypingLengthPlayable(words, n)) << n;
}
} // namespace

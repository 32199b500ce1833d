// The word files that ship for the word games, checked against what each
// game needs of them.
#include "games/guessing.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {
TEST(WordFiles, TypingWordsServeHangmanAndTypingPractice)
{
    QFile f("Typewrds.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const std::vector<QString> lines = ParseHangmanWords(bytes);
    // Hangman draws from the first 560 lines: the whole file must lie there.
    EXPECT_LE(bytes.count('\n'), HangmanDrawRange);
    std::map<int, QSet<QString>> byLength;
    for (const QString &w : lines) {
        EXPECT_EQ(w, w.toLower());
        EXPECT_TRUE(HangmanUsable(w, static_cast<int>(w.size()))) << w.toStdString();
        byLength[static_cast<int>(w.size())].insert(w);
    }
    for (int length = 3; length <= 18; ++length)
        EXPECT_EQ(byLength[length].size(), length == 18 ? 22 : 30) << length;
    EXPECT_EQ(byLength.size(), 16u);
    // Hangman: every length 5 to 18 has a word to draw, so the lengths run on.
    for (int length = HangmanFirstLength; length <= HangmanLastLength; ++length)
        EXPECT_EQ(HangmanLengthFrom(lines, length), length);
    // Typing practice: at least five different words of every length 3 to 18,
    // none contained in another of its length.
    for (int length = 3; length <= 18; ++length)
        EXPECT_GE(byLength[length].size(), 5) << length;
}
} // namespace

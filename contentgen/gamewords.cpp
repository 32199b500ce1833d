// quillory-game-words CONTENT_DIR SMALL_LIST: writes the word files of the
// word games into CONTENT_DIR from its dictnary.txt, preferring the words of
// SMALL_LIST (Debian's wamerican-small, /usr/share/dict/american-english-small),
// and taking the words of each length evenly spaced through the alphabetical
// list. Both files have CR LF line ends.
//   Typewrds.txt  30 lower-case words of each length 3 to 18 (all there are
//                 when fewer), one a line; Hangman draws from its first 560
//                 lines and Typing Practice from all of them.
//   Snatches.txt  "WORD N": 60 words of each length 5 to 16 that need at
//                 least two snatches fewer than their letters, N being the
//                 least number of snatches.
// contentgen/gamewords.sh builds and runs it.
#include "common/lines.h"
#include "games/palindromes.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {
QStringList ReadWords(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString &line : ContentLines(f.readAll())) {
        const QByteArray word = line.toLatin1().trimmed();
        if (!word.isEmpty())
            words << QString::fromLatin1(word);
    }
    return words;
}

QStringList EvenlySpaced(const QStringList &words, int n)
{
    if (words.size() <= n)
        return words;
    QStringList picked;
    for (int i = 0; i < n; ++i)
        picked << words[static_cast<qsizetype>(i) * words.size() / n];
    return picked;
}

// n words of the candidates (in alphabetical order), the preferred ones first.
QStringList Choose(const QStringList &candidates, const QSet<QString> &preferred, int n)
{
    QStringList first, rest;
    for (const QString &w : candidates)
        (preferred.contains(w) ? first : rest) << w;
    QStringList picked = EvenlySpaced(first, n);
    if (picked.size() < n)
        picked += EvenlySpaced(rest, n - static_cast<int>(picked.size()));
    std::sort(picked.begin(), picked.end());
    return picked;
}

bool Write(const QString &path, const QStringList &lines)
{
    QFile f(path + ".new");
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &l : lines)
        f.write(l.toLatin1() + "\r\n");
    f.close();
    QFile::remove(path);
    return QFile::rename(path + ".new", path);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-game-words CONTENT_DIR SMALL_LIST\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QStringList dictionary = ReadWords(dir + "/dictnary.txt");
    const QStringList small = ReadWords(QString::fromLocal8Bit(argv[2]));
    if (dictionary.isEmpty() || small.isEmpty()) {
        std::fprintf(stderr, "cannot read %s/dictnary.txt or %s\n", argv[1], argv[2]);
        return 1;
    }
    const QSet<QString> preferred(small.begin(), small.end());

    QStringList typing;
    for (int length = 3; length <= 18; ++length) {
        QStringList candidates;
        for (const QString &w : dictionary)
            if (w.size() == length)
                candidates << w;
        typing += Choose(candidates, preferred, 30);
    }

    QStringList snatches;
    for (int length = SnatchesFirstLength; length <= SnatchesLastLength; ++length) {
        QStringList candidates;
        for (const QString &w : dictionary)
            if (w.size() == length && LeastSnatches(w) <= length - 2)
                candidates << w;
        for (const QString &w : Choose(candidates, preferred, 60))
            snatches << w.toUpper() + " " + QString::number(LeastSnatches(w));
    }

    if (!Write(dir + "/Typewrds.txt", typing) || !Write(dir + "/Snatches.txt", snatches)) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("Typewrds.txt: %d words; Snatches.txt: %d words\n", static_cast<int>(typing.size()),
                static_cast<int>(snatches.size()));
    return 0;
}

#pragma once
// Word files of one entry per line (Typewrds.txt, read by Hangman and Typing
// Practice). The dictionary word lists, whose entries may also be separated
// by commas, are read by ParseWordList in common/settings.h.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

// A word file's lines (ContentLines, common/lines.h), one entry each, with
// every CR and space taken out; at most the first `maxLines`.
std::vector<QString> ParseWordFileLines(const QByteArray &bytes, std::size_t maxLines);

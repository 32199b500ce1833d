/*
 * Splits word-file bytes into content lines, strips every CR and space from each, and keeps at
 * most the first maxLines.
 */
#include "common/wordfile.h"

#include "common/lines.h"

std::vector<QString> ParseWordFileLines(const QByteArray &bytes, std::size_t maxLines)
{
    std::vector<QString> table;
    for (QString entry : ContentLines(bytes)) {
        if (table.size() >= maxLines)
            break;
        entry.remove('\r');
        entry.remove(' ');
        table.push_back(entry);
    }
    return table;
}

#include "puzzles/binary.h"

#include <algorithm>

QString BinaryToolName(int tool)
{
    static const char *const names[] = {"Toggle one bit",  "Add one (with carry)", "Subtract one (with borrow)",
                                        "Toggle all bits", "Rotate right",         "Rotate left",
                                        "Reverse bit order"};
    return tool >= 1 && tool <= 7 ? QString(names[tool - 1]) : QString();
}

int ValueOfBitString(const QString &bits)
{
    int value = 0;
    for (QChar c : bits)
        value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

QString ApplyToolToBitString(const QString &bits, int tool, int position)
{
    QString out = bits;
    const int n = int(bits.size());
    if (n == 0)
        return out;
    auto flip = [](QChar c) { return c == '1' ? QChar('0') : QChar('1'); };
    switch (tool) {
    case 1:
    case 2:
    case 3: {
        if (position < 1 || position > n)
            return out;
        int i = position - 1;
        if (tool == 1) {
            out[i] = flip(out[i]);
            break;
        }
        // Add or take one at this bit; the carry or borrow runs left.
        const QChar from = tool == 2 ? '1' : '0';
        while (i >= 0 && out[i] == from) {
            out[i] = flip(out[i]);
            --i;
        }
        if (i >= 0)
            out[i] = flip(out[i]);
        break;
    }
    case 4:
        for (QChar &c : out)
            c = flip(c);
        break;
    case 5:
        out = out.right(1) + out.left(n - 1);
        break;
    case 6:
        out = out.mid(1) + out.left(1);
        break;
    case 7:
        std::reverse(out.begin(), out.end());
        break;
    default:
        break;
    }
    return out;
}

int CostOfSolution(const QString &toolDigits, const BinaryCosts &costs)
{
    int total = 0;
    for (QChar c : toolDigits) {
        const int tool = c.digitValue();
        if (tool >= 1 && tool <= 7)
            total += costs[tool - 1];
    }
    return total;
}

QString EasiestSolution(int target, const QString &bits, int maxTools, const BinaryCosts &costs)
{
    if (ValueOfBitString(bits) == target)
        return QString();
    if (maxTools <= 0)
        return "[none]";
    QString best = "[none]";
    int bestCost = 0;
    auto consider = [&](int tool, int position) {
        const QString rest = EasiestSolution(target, ApplyToolToBitString(bits, tool, position), maxTools - 1, costs);
        if (rest == "[none]")
            return;
        const QString sequence = QString::number(tool) + rest;
        const int cost = CostOfSolution(sequence, costs);
        if (best == "[none]" || cost < bestCost) {
            best = sequence;
            bestCost = cost;
        }
    };
    for (int tool = 1; tool <= 3; ++tool)
        for (int position = 1; position <= bits.size(); ++position)
            consider(tool, position);
    for (int tool = 4; tool <= 7; ++tool)
        consider(tool, 0);
    return best;
}

int CostForNumBits(int bits)
{
    switch (bits) {
    case 3: return 10;
    case 4: return 15;
    case 5: return 22;
    case 6: return 33;
    case 7: return 50;
    case 8: return 75;
    case 9: return 112;
    case 10: return 218;
    default: return 0;
    }
}

namespace {
int Digit(const QString &s, int i) { return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i].digitValue() : -1; }
} // namespace

std::optional<BinaryPuzzle> ParseBinaryPuzzle(const QString &text)
{
    BinaryPuzzle p;
    p.width = Digit(text, 0);
    p.height = Digit(text, 1);
    p.startColumn = Digit(text, 2);
    p.startRow = Digit(text, 3);
    if (p.width < 1 || p.height < 1 || p.startColumn < 0 || p.startRow < 0 || p.startColumn >= p.width
        || p.startRow >= p.height || p.width * p.height < 2)
        return std::nullopt;
    int at = 4;
    auto readLock = [&](bool vertical, int c, int r) {
        if (at + 13 > text.size())
            return false;
        bool ok = false;
        const int target = text.mid(at, 3).trimmed().toInt(&ok);
        const QString bits = text.mid(at + 3, 10).trimmed();
        at += 13;
        if (!ok || target < 0 || bits.isEmpty() || text.mid(at - 10, bits.size()) != bits)
            return false;
        for (QChar b : bits)
            if (b != '0' && b != '1')
                return false;
        p.locks.push_back({vertical, c, r, std::min(target, 999), bits});
        return true;
    };
    for (int c = 1; c < p.width; ++c)
        for (int r = 0; r < p.height; ++r)
            if (!readLock(true, c, r))
                return std::nullopt;
    for (int c = 0; c < p.width; ++c)
        for (int r = 1; r < p.height; ++r)
            if (!readLock(false, c, r))
                return std::nullopt;
    const QString rest = text.mid(at).trimmed();
    if (rest.size() % 3 != 0)
        return std::nullopt;
    for (int i = 0; i < rest.size(); i += 3) {
        const BinaryTool t{Digit(rest, i), Digit(rest, i + 1), Digit(rest, i + 2)};
        if (t.column < 0 || t.column >= p.width || t.row < 0 || t.row >= p.height || t.tool < 1 || t.tool > 7)
            return std::nullopt;
        p.tools.push_back(t);
    }
    return p;
}

QString FormatBinaryPuzzle(const BinaryPuzzle &p)
{
    QString out = QString("%1%2%3%4").arg(p.width).arg(p.height).arg(p.startColumn).arg(p.startRow);
    for (const BinaryLock &l : p.locks)
        out += QString("%1").arg(std::min(l.target, 999), 3) + l.bits.leftJustified(10, ' ', true);
    for (const BinaryTool &t : p.tools)
        out += QString("%1%2%3").arg(t.column).arg(t.row).arg(t.tool);
    return out;
}

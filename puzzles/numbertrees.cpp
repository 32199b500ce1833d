#include "puzzles/numbertrees.h"

#include "common/files.h"
#include "common/lines.h"
#include "common/textutil.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>

namespace {
const QChar EnDash(0x2013), TimesSign(0x00D7), DivideSign(0x00F7);

bool Whole(float x) { return std::isfinite(x) && std::floor(x) == x; }
// A whole value whose printed form is shorter than 4 characters.
bool ShortWhole(float x) { return Whole(x) && x >= -99 && x <= 999; }
int PrintedLength(int n)
{
    int length = n < 0 ? 2 : 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        ++length;
    return length;
}

TreeValue Failure()
{
    TreeValue r;
    r.Unset = false;
    r.Failed = true;
    return r;
}

// The value of a op b without its text; the solver makes texts only for the
// trees it keeps.
TreeValue Combine(const TreeValue &a, const TreeValue &b, int op)
{
    TreeValue r;
    if (a.Unset || b.Unset || a.Failed || b.Failed || op < OpPlus || op > OpPower)
        return r;
    r.Unset = false;
    const float av = a.Value, bv = b.Value;
    const float na = a.Numerator, da = a.Denominator, nb = b.Numerator, db = b.Denominator;
    switch (op) {
    case OpPlus:
    case OpMinus: {
        const bool plus = op == OpPlus;
        r.Value = plus ? av + bv : av - bv;
        if (a.IsFraction && b.IsFraction) {
            r.Numerator = plus ? na * db + da * nb : na * db - da * nb;
            r.Denominator = da * db;
        } else if (a.IsFraction) {
            r.Numerator = plus ? na + bv * da : na - bv * da;
            r.Denominator = da;
        } else if (b.IsFraction) {
            r.Numerator = plus ? av * db + nb : av * db - nb;
            r.Denominator = db;
        }
        r.IsFraction = a.IsFraction || b.IsFraction;
        break;
    }
    case OpTimes:
        r.Value = av * bv;
        if (a.IsFraction && b.IsFraction) {
            r.Numerator = na * nb;
            r.Denominator = da * db;
        } else if (a.IsFraction) {
            r.Numerator = na * bv;
            r.Denominator = da;
        } else if (b.IsFraction) {
            r.Numerator = av * nb;
            r.Denominator = db;
        }
        r.IsFraction = a.IsFraction || b.IsFraction;
        break;
    case OpDivide:
        if (bv == 0)
            return Failure();
        r.Value = av / bv;
        r.IsFraction = true;
        if (a.IsFraction && b.IsFraction) {
            r.Numerator = na * db;
            r.Denominator = da * nb;
        } else if (a.IsFraction) {
            r.Numerator = na;
            r.Denominator = da * bv;
        } else if (b.IsFraction) {
            r.Numerator = av * db;
            r.Denominator = nb;
        } else {
            r.Numerator = av;
            r.Denominator = bv;
        }
        break;
    case OpPower:
        if (bv >= 0 && av < 0 && b.IsFraction && db == 2) {
            // An odd number of halves of a negative number: a^c × √(−a) times i.
            const int c = RoundHalfEven((double(nb) - 1) / 2);
            r.IsImaginary = true;
            r.Value = float(std::pow(double(av), c) * std::sqrt(-double(av)));
            break;
        }
        r.Value = float(std::pow(double(av), double(bv)));
        if (bv < 0) {
            r.IsFraction = true;
            if (a.IsFraction) {
                r.Numerator = float(std::pow(double(da), -double(bv)));
                r.Denominator = float(std::pow(double(na), -double(bv)));
            } else {
                r.Numerator = 1;
                r.Denominator = float(std::pow(double(av), -double(bv)));
            }
        } else if (a.IsFraction && !b.IsFraction) {
            r.IsFraction = true;
            r.Numerator = float(std::pow(double(na), double(bv)));
            r.Denominator = float(std::pow(double(da), double(bv)));
        }
        if (av != 0 && r.Value == 0)
            return Failure();
        break;
    }
    // C++ arithmetic raises nothing: a NaN or an infinity anywhere is the fault.
    if (!std::isfinite(r.Value) || (r.IsFraction && (!std::isfinite(r.Numerator) || !std::isfinite(r.Denominator))))
        return Failure();
    if (r.IsFraction) {
        if (ShortWhole(r.Numerator) && ShortWhole(r.Denominator) && r.Denominator != 0) {
            int n = int(r.Numerator), d = int(r.Denominator);
            if (d < 0) {
                n = -n;
                d = -d;
            }
            const int g = std::gcd(n < 0 ? -n : n, d);
            n /= g;
            d /= g;
            // The exact quotient, whether it stays a fraction or not.
            r.Value = float(n) / float(d);
            r.Numerator = float(n);
            r.Denominator = float(d);
            if (d == 1 || PrintedLength(n) + 1 + PrintedLength(d) > 5)
                r.IsFraction = false;
        } else {
            r.IsFraction = false;
        }
    }
    const float v = r.Value;
    if (v > 99999 || v < -9999 || (v > -0.01f && v < 0) || (v > 0 && v < 0.001f))
        return Failure();
    if (r.IsImaginary && PrintedValue(v).size() > 4)
        return Failure();
    return r;
}

QString TextOf(const TreeValue &v)
{
    if (v.Unset)
        return QString();
    if (v.Failed)
        return QStringLiteral("Error");
    if (v.IsFraction)
        return QString::number(int(v.Numerator)) + '/' + QString::number(int(v.Denominator));
    const QString printed = PrintedValue(v.Value);
    if (v.IsImaginary) {
        if (printed == "1")
            return QStringLiteral("i");
        if (printed == "-1")
            return QStringLiteral("-i");
        return printed.left(4) + 'i';
    }
    return printed.left(5);
}

TreeValue WithText(TreeValue v)
{
    v.Text = TextOf(v);
    return v;
}

// Which operands each node takes: a leaf index 0..3, or 4 for P, 5 for Q.
struct NumberTreesShape {
    int p[2], q[2], r[2];
};
constexpr int NodeP = 4, NodeQ = 5;
constexpr NumberTreesShape Shapes[NumberTreesStyles] = {
    {{0, 1}, {NodeP, 2}, {NodeQ, 3}},
    {{2, 3}, {1, NodeP}, {0, NodeQ}},
    {{1, 2}, {0, NodeP}, {NodeQ, 3}},
    {{1, 2}, {NodeP, 3}, {0, NodeQ}},
    {{0, 1}, {2, 3}, {NodeP, NodeQ}},
};

// Exact arithmetic over a tree, to tell a root whose text only looks like
// the goal (a value cut to five characters, a single-precision sum that
// rounds to a whole number) from one that is the goal. A value is a fraction
// in lowest terms with a positive denominator, both parts 64-bit; `ok` is
// false when the value is no rational number (an irrational or imaginary
// power, 0 raised to a power of 0 or less, a division by 0) or a part would
// not fit. A part that does not fit never belongs to a shown goal: the
// goals' parts have at most five digits.
struct Exact {
    bool ok = false;
    std::int64_t num = 0, den = 1;
};
using Wide = __int128;

bool Fits(Wide x) { return x >= Wide(INT64_MIN) + 1 && x <= Wide(INT64_MAX); }

Wide WideGcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Exact MakeExact(Wide num, Wide den)
{
    if (den == 0)
        return {};
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = WideGcd(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (!Fits(num) || !Fits(den))
        return {};
    return {true, std::int64_t(num), std::int64_t(den)};
}

// b raised to a whole power e >= 0, or nothing when a part would not fit.
std::optional<std::int64_t> WholePower(std::int64_t b, std::int64_t e)
{
    if (b == 0)
        return e == 0 ? 1 : 0;
    if (b == 1)
        return 1;
    if (b == -1)
        return e % 2 == 0 ? 1 : -1;
    Wide r = 1;
    for (std::int64_t k = 0; k < e; ++k) {
        r *= b;
        if (!Fits(r))
            return std::nullopt;
    }
    return std::int64_t(r);
}

// The whole q-th root of n >= 0, or nothing when n is not a q-th power.
std::optional<std::int64_t> WholeRoot(std::int64_t n, std::int64_t q)
{
    if (n <= 1)
        return n;
    if (q > 63)
        return std::nullopt; // 2 to the 64th already passes every part
    const auto guess = std::int64_t(std::llround(std::pow(double(n), 1.0 / double(q))));
    for (std::int64_t r = std::max<std::int64_t>(guess - 1, 1); r <= guess + 1; ++r)
        if (WholePower(r, q) == n)
            return r;
    return std::nullopt;
}

Exact ExactPower(const Exact &a, const Exact &b)
{
    // a^(p/q) = (q-th root of a)^p: real and rational only for a >= 0 whose
    // parts are q-th powers.
    if (b.den != 1 && a.num < 0)
        return {};
    const auto rootNum = WholeRoot(a.num < 0 ? -a.num : a.num, b.den), rootDen = WholeRoot(a.den, b.den);
    if (!rootNum || !rootDen)
        return {};
    const std::int64_t base = a.num < 0 ? -*rootNum : *rootNum;
    if (base == 0 && b.num <= 0)
        return {};
    const std::int64_t e = b.num < 0 ? -b.num : b.num;
    const auto n = WholePower(base, e), d = WholePower(*rootDen, e);
    if (!n || !d)
        return {};
    return b.num < 0 ? MakeExact(*d, *n) : MakeExact(*n, *d);
}

Exact ExactCombine(const Exact &a, const Exact &b, int op)
{
    if (!a.ok || !b.ok)
        return {};
    const Wide an = a.num, ad = a.den, bn = b.num, bd = b.den;
    switch (op) {
    case OpPlus:
        return MakeExact(an * bd + bn * ad, ad * bd);
    case OpMinus:
        return MakeExact(an * bd - bn * ad, ad * bd);
    case OpTimes:
        return MakeExact(an * bn, ad * bd);
    case OpDivide:
        return MakeExact(an * bd, ad * bn);
    case OpPower:
        return ExactPower(a, b);
    default:
        return {};
    }
}

// The root's exact value as "n" or "n/d", or empty when it is no rational number.
QString ExactRootText(int style, const std::array<int, 4> &leaves, const std::array<int, 3> &ops)
{
    const NumberTreesShape &s = Shapes[std::clamp(style, 0, NumberTreesStyles - 1)];
    Exact operand[6];
    for (int k = 0; k < 4; ++k)
        operand[k] = {true, leaves[k], 1};
    operand[NodeP] = ExactCombine(operand[s.p[0]], operand[s.p[1]], ops[0]);
    operand[NodeQ] = ExactCombine(operand[s.q[0]], operand[s.q[1]], ops[1]);
    const Exact root = ExactCombine(operand[s.r[0]], operand[s.r[1]], ops[2]);
    if (!root.ok)
        return QString();
    return root.den == 1 ? QString::number(root.num) : QString("%1/%2").arg(root.num).arg(root.den);
}

// A text read as a number from its start: sign, digits, a point and digits.
double NumberTreesLeadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

// What an operation alone raises a solution's rating to.
int OperationRating(int op) { return op == OpTimes ? 2 : op == OpDivide ? 3 : op == OpPower ? 4 : 1; }

bool DigitOneToNine(QChar c) { return c >= '1' && c <= '9'; }

struct SearchResult {
    int rating = -1;
    QString solution;
    // The tree of the solution: its shape, leaves left to right, operations of P, Q, R.
    int style = 0;
    std::array<int, 4> leaves{};
    std::array<int, 3> ops{};
};

// Every tree of four leaves in one order: each style, then each operation of
// P, Q and R, computing P and Q once for the operations above them. Calls
// visit(style, op0, op1, op2, operand, root) for each root that has a value
// (operand holds the leaves, P and Q); a visit returning false ends the walk,
// and then so does this, returning false.
template <class Visit>
bool ForEachRoot(const int *leaves, Visit &&visit)
{
    TreeValue operand[6];
    for (int k = 0; k < 4; ++k)
        operand[k] = TreeValue::Digit(leaves[k]);
    for (int style = 0; style < NumberTreesStyles; ++style) {
        const NumberTreesShape &s = Shapes[style];
        for (int op0 = 0; op0 <= OpPower; ++op0) {
            operand[NodeP] = Combine(operand[s.p[0]], operand[s.p[1]], op0);
            if (operand[NodeP].Unset || operand[NodeP].Failed)
                continue;
            for (int op1 = 0; op1 <= OpPower; ++op1) {
                operand[NodeQ] = Combine(operand[s.q[0]], operand[s.q[1]], op1);
                if (operand[NodeQ].Unset || operand[NodeQ].Failed)
                    continue;
                for (int op2 = 0; op2 <= OpPower; ++op2) {
                    const TreeValue root = Combine(operand[s.r[0]], operand[s.r[1]], op2);
                    if (root.Unset || root.Failed)
                        continue;
                    if (!visit(style, op0, op1, op2, static_cast<const TreeValue *>(operand), root))
                        return false;
                }
            }
        }
    }
    return true;
}

// Every tree of the digits in every order, style and operation, in the
// order the simplest solution is defined by; stops early at rating 1.
SearchResult NumberTreesSearch(const QString &line, bool wantSolution)
{
    SearchResult best;
    if (line.size() < 5)
        return best;
    int digits[4];
    for (int k = 0; k < 4; ++k) {
        if (!DigitOneToNine(line[k]))
            return best;
        digits[k] = line[k].digitValue();
    }
    const QString goal = line.mid(4);
    // A root shows a number (its first five characters), a fraction, an
    // imaginary number or "Error": a goal of any other form is shown by none,
    // and needs no search.
    static const QRegularExpression rootForm(QStringLiteral("^(Error|-?i|-?\\d+(\\.\\d*)?i?|-?\\d+/-?\\d+)$"));
    if (!rootForm.match(goal).hasMatch())
        return best;
    // A goal written as a number lets most roots be passed over by value: a
    // root shows the goal's text only when its value lies within one of it.
    static const QRegularExpression numberGoal(QStringLiteral("^-?\\d+(\\.\\d+)?(/\\d+)?$"));
    const bool byValue = numberGoal.match(goal).hasMatch();
    double goalValue = 0;
    if (byValue) {
        const int slash = int(goal.indexOf('/'));
        goalValue = slash < 0 ? goal.toDouble() : goal.left(slash).toDouble() / goal.mid(slash + 1).toDouble();
    }
    BuildPermutationTable();
    int orders[24], tried = 0;
    for (const auto &row : Permutations4) {
        const int e[4] = {digits[row[0]], digits[row[1]], digits[row[2]], digits[row[3]]};
        const int order = ((e[0] * 10 + e[1]) * 10 + e[2]) * 10 + e[3];
        if (std::find(orders, orders + tried, order) != orders + tried)
            continue; // the same digits in the same order were tried already
        orders[tried++] = order;
        const bool goOn = ForEachRoot(e, [&](int style, int op0, int op1, int op2, const TreeValue *operand,
                                            const TreeValue &root) {
            if (byValue && std::abs(double(root.Value) - goalValue) > 1.5)
                return true;
            // Only a strictly lower rating replaces the best; the
            // operations alone rate at least this.
            const int opRating = std::max({OperationRating(op0), OperationRating(op1), OperationRating(op2)});
            if (best.rating >= 0 && opRating >= best.rating)
                return true;
            const QString rootText = TextOf(root);
            if (rootText != goal)
                return true;
            const int rating = RateSolution(style, op0, op1, op2, TextOf(operand[NodeP]), TextOf(operand[NodeQ]),
                                            rootText);
            if (best.rating < 0 || rating < best.rating) {
                best.rating = rating;
                best.style = style;
                best.leaves = {e[0], e[1], e[2], e[3]};
                best.ops = {op0, op1, op2};
                if (wantSolution)
                    best.solution = FormatSolution(style, e[0], e[1], e[2], e[3], op0, op1, op2);
                if (rating == 1)
                    return false; // nothing rates lower
            }
            return true;
        });
        if (!goOn)
            return best;
    }
    return best;
}
} // namespace

TreeValue TreeValue::Digit(int digit)
{
    TreeValue v;
    v.Unset = false;
    v.Value = float(digit);
    v.Text = QString::number(digit);
    return v;
}

QString OperatorSymbol(int operation)
{
    switch (operation) {
    case OpUnset:
        return QStringLiteral(" ");
    case OpPlus:
        return QStringLiteral("+");
    case OpMinus:
        return QString(EnDash);
    case OpTimes:
        return QString(TimesSign);
    case OpDivide:
        return QString(DivideSign);
    case OpPower:
        return QStringLiteral("^");
    default:
        return QStringLiteral("?");
    }
}

int MaxOperationForLevel(int level) { return level <= 1 ? OpMinus : level == 2 ? OpTimes : level == 3 ? OpDivide : OpPower; }

bool PickDigitsLevel(int level) { return level >= 8 && level <= 10; }

const QStringList &NumberTreesLevelNames()
{
    static const QStringList names = {
        "Level 1: Just + and -",
        "Level 2: +, - and x",
        "Level 3: +, -, x and " + QString(DivideSign),
        "Level 4: +, -, x, " + QString(DivideSign) + " and ^",
        "Level 5: Some pretty hard ones",
        "Level 6: Some really hard ones",
        "Level 7: Some DANG hard ones",
        "Level 8: Pick your digits (easy)",
        "Level 9: Pick your digits (medium)",
        "Level 10: Pick your digits (hard)",
        "Level 11: All 24's",
    };
    return names;
}

QString PrintedValue(float value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6e", double(value));
    // buf: [-]d.dddddde[+-]xx
    const char *p = buf;
    QString sign;
    if (*p == '-') {
        sign = "-";
        ++p;
    }
    QString digits;
    digits += QChar(p[0]);
    for (int k = 2; k < 8; ++k)
        digits += QChar(p[k]);
    const int exponent = std::atoi(p + 9);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QString whole, fraction;
    if (exponent >= 0) {
        whole = digits.left(exponent + 1);
        while (whole.size() < exponent + 1)
            whole += '0';
        fraction = digits.mid(exponent + 1);
    } else {
        whole = "0";
        fraction = QString(-exponent - 1, '0') + digits;
    }
    return sign + whole + (fraction.isEmpty() ? QString() : "." + fraction);
}

TreeValue ApplyOperation(const TreeValue &a, const TreeValue &b, int operation)
{
    return WithText(Combine(a, b, operation));
}

std::array<int, 2> NodeOperands(int style, int node)
{
    const NumberTreesShape &s = Shapes[std::clamp(style, 0, NumberTreesStyles - 1)];
    const int *pair = node == 0 ? s.p : node == 1 ? s.q : s.r;
    return {pair[0], pair[1]};
}

TreeNodes ComputeTree(int style, const std::array<TreeValue, 4> &leaves, int op0, int op1, int op2)
{
    const NumberTreesShape &s = Shapes[std::clamp(style, 0, NumberTreesStyles - 1)];
    TreeValue operand[6];
    for (int k = 0; k < 4; ++k)
        operand[k] = leaves[k];
    operand[NodeP] = ApplyOperation(operand[s.p[0]], operand[s.p[1]], op0);
    operand[NodeQ] = ApplyOperation(operand[s.q[0]], operand[s.q[1]], op1);
    TreeNodes nodes;
    nodes.P = operand[NodeP];
    nodes.Q = operand[NodeQ];
    nodes.R = ApplyOperation(operand[s.r[0]], operand[s.r[1]], op2);
    return nodes;
}

TreeNodes TestTree(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2)
{
    return ComputeTree(style, {TreeValue::Digit(d0), TreeValue::Digit(d1), TreeValue::Digit(d2), TreeValue::Digit(d3)},
                       op0, op1, op2);
}

QString FormatSolution(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2)
{
    const QString a = QString::number(d0), b = QString::number(d1), c = QString::number(d2), d = QString::number(d3);
    const QString o0 = " " + OperatorSymbol(op0) + " ", o1 = " " + OperatorSymbol(op1) + " ",
                  o2 = " " + OperatorSymbol(op2) + " ";
    switch (style) {
    case 0:
        return "((" + a + o0 + b + ")" + o1 + c + ")" + o2 + d;
    case 1:
        return a + o2 + "(" + b + o1 + "(" + c + o0 + d + "))";
    case 2:
        return "(" + a + o1 + "(" + b + o0 + c + "))" + o2 + d;
    case 3:
        return a + o2 + "((" + b + o0 + c + ")" + o1 + d + ")";
    default:
        return "(" + a + o0 + b + ")" + o2 + "(" + c + o1 + d + ")";
    }
}

int RateOperation(const QString &left, const QString &right, int operation)
{
    if (operation == OpPower) {
        if (right.startsWith('-') || right.contains('/'))
            return 7;
        return left.startsWith('-') ? 6 : -1;
    }
    if (operation == OpPlus || operation == OpMinus)
        return left.contains('/') || right.contains('/') ? 6 : -1;
    return -1;
}

int RateSolution(int style, int op0, int op1, int op2, const QString &p, const QString &q, const QString &root)
{
    int rating = 1;
    const auto raise = [&rating](int to) { rating = std::max(rating, to); };
    for (int op : {op0, op1, op2})
        raise(OperationRating(op));
    const QString texts[3] = {p, q, root};
    for (const QString &t : texts) {
        const double v = NumberTreesLeadingNumber(t);
        if (v > 1000)
            raise(7);
        else if (v > 300)
            raise(6);
        else if (v > 150)
            raise(5);
        else if (v > 100)
            raise(4);
        else if (v > 50)
            raise(3);
        if (v < -100)
            raise(6);
        else if (v < 0)
            raise(5);
        if (t.contains('/')) {
            raise(5);
            if (v > 100 || NumberTreesLeadingNumber(t.mid(t.indexOf('/') + 1)) > 100)
                raise(7);
        }
        if (t.contains('.'))
            raise(8);
    }
    if ((p.contains('/') || q.contains('/')) && !root.contains('/'))
        raise(6);
    switch (style) {
    case 0:
        raise(RateOperation(p, "0", op1));
        raise(RateOperation(q, "0", op2));
        break;
    case 1:
        raise(RateOperation("0", p, op1));
        raise(RateOperation("0", q, op2));
        break;
    case 2:
        raise(RateOperation("0", p, op1));
        raise(RateOperation(q, "0", op2));
        break;
    case 3:
        raise(RateOperation(p, "0", op1));
        raise(RateOperation("0", q, op2));
        break;
    default:
        raise(RateOperation(p, q, op2));
        break;
    }
    return rating;
}

bool IsNumberTreesLine(const QString &line)
{
    static const QRegularExpression form(QStringLiteral("^[1-9]{4}-?\\d+(/\\d+)?$"));
    return form.match(line).hasMatch();
}

QString SimplestSolution(const QString &line) { return NumberTreesSearch(line, true).solution; }

QString ExactTreeValue(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2)
{
    return ExactRootText(style, {d0, d1, d2, d3}, {op0, op1, op2});
}

CheckedSolution CheckSimplestSolution(const QString &line)
{
    const SearchResult found = NumberTreesSearch(line, true);
    CheckedSolution checked;
    checked.rating = found.rating;
    checked.solution = found.solution;
    if (found.rating >= 0)
        checked.exactRoot = ExactRootText(found.style, found.leaves, found.ops);
    return checked;
}

bool SolvedExactly(const QString &line)
{
    const CheckedSolution checked = CheckSimplestSolution(line);
    return checked.rating >= 0 && checked.exactRoot == line.mid(4);
}

int RatePuzzle(const QString &line) { return NumberTreesSearch(line, false).rating; }

QString HintForPuzzle(const QString &line)
{
    const QString s = SimplestSolution(line);
    for (int i = 0; i + 7 <= s.size(); ++i)
        if (s[i] == '(' && DigitOneToNine(s[i + 1]) && s[i + 2] == ' ' && s[i + 4] == ' ' && DigitOneToNine(s[i + 5])
            && s[i + 6] == ')')
            return "Start with " + s.mid(i + 1, 5) + ".";
    return QString();
}

QString NumberTreesFile::GetPuzzle(int number) const
{
    const int level = LevelOfPuzzle(number), i = number % NumberTreesPerLevel;
    if (number < NumberTreesPerLevel || level > NumberTreesLevels || i >= int(levels[level - 1].size()))
        return QString();
    return levels[level - 1][i];
}

namespace {
QString Header(int level) { return "Level " + QString::number(level); }
} // namespace

NumberTreesFile ParseNumberTreesFile(const QByteArray &bytes)
{
    NumberTreesFile file;
    const QStringList lines = ContentLines(bytes, LineText::Utf8);
    int n = 0;
    for (int level = 1; level <= NumberTreesLevels; ++level) {
        if (n >= lines.size() || lines[n] != Header(level))
            return file;
        ++n;
        QStringList &puzzles = file.levels[level - 1];
        for (int i = 0; i < NumberTreesPerLevel; ++i, ++n) {
            if (n >= lines.size() || !IsNumberTreesLine(lines[n])) {
                puzzles.clear();
                return file;
            }
            puzzles << lines[n];
        }
    }
    file.good = true;
    return file;
}

void ShownPuzzles::Mark(int number)
{
    if (number >= 0 && number < int(shown_.size()))
        shown_[number] = true;
}

bool ShownPuzzles::Shown(int number) const { return number >= 0 && number < int(shown_.size()) && shown_[number]; }

void ShownPuzzles::ClearLevel(int level)
{
    for (int i = 0; i < NumberTreesPerLevel; ++i)
        shown_[level * NumberTreesPerLevel + i] = false;
}

bool ShownPuzzles::AllShown(int level) const
{
    for (int i = 0; i < NumberTreesPerLevel; ++i)
        if (!shown_[level * NumberTreesPerLevel + i])
            return false;
    return true;
}

int PickUnplayedPuzzle(int level, ShownPuzzles &shown, const RandomFn &random)
{
    level = std::clamp(level, 1, NumberTreesLevels);
    if (shown.AllShown(level))
        shown.ClearLevel(level);
    for (;;) {
        const int i = std::min(int(random() * NumberTreesPerLevel), NumberTreesPerLevel - 1);
        const int number = level * NumberTreesPerLevel + i;
        if (!shown.Shown(number))
            return number;
    }
}

RatingRange LevelRatings(int level)
{
    if (level >= 1 && level <= 6)
        return {level, level};
    switch (level) {
    case 7:
        return {7, 8};
    case 8:
        return {1, 3};
    case 9:
        return {4, 5};
    case 10:
        return {6, 8};
    default:
        return {1, 8};
    }
}

namespace {
// A text the puzzle file takes as a goal: a whole number or a fraction.
bool GoalText(const QString &text)
{
    qsizetype i = text.startsWith('-') ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i == digitsFrom)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '/' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i)
        if (!text[i].isDigit())
            return false;
    return true;
}

// Whether a root's text can be a goal without making it: a plain value
// that is not close to whole shows a point unless it is cut to five
// characters (10000 and more, -1000 and less).
bool MayShowGoal(const TreeValue &root)
{
    if (root.IsFraction)
        return true;
    const float v = root.Value;
    if (v <= -1000 || v >= 10000)
        return true;
    return std::abs(v - std::nearbyint(v)) <= std::abs(v) * 1e-6f;
}

// Every goal text that the four digits (in any order, shape and operation)
// show at the root, with the lowest rating of a tree showing it.
std::map<QString, int> ReachedGoals(const std::array<int, 4> &digits)
{
    std::map<QString, int> best;
    std::array<int, 4> e = digits;
    std::sort(e.begin(), e.end());
    do {
        ForEachRoot(e.data(), [&](int style, int op0, int op1, int op2, const TreeValue *operand,
                                  const TreeValue &root) {
            if (root.IsImaginary || !MayShowGoal(root))
                return true;
            const QString text = TextOf(root);
            if (!GoalText(text))
                return true;
            const int opRating = std::max({OperationRating(op0), OperationRating(op1), OperationRating(op2)});
            const auto it = best.find(text);
            if (it != best.end() && opRating >= it->second)
                return true;
            const int rating =
                RateSolution(style, op0, op1, op2, TextOf(operand[NodeP]), TextOf(operand[NodeQ]), text);
            if (it == best.end())
                best.emplace(text, rating);
            else
                it->second = std::min(it->second, rating);
            return true;
        });
    } while (std::next_permutation(e.begin(), e.end()));
    return best;
}

// The 495 multisets of four digits 1..9, each in ascending order.
std::vector<std::array<int, 4>> DigitMultisets()
{
    std::vector<std::array<int, 4>> sets;
    for (int a = 1; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            for (int c = b; c <= 9; ++c)
                for (int d = c; d <= 9; ++d)
                    sets.push_back({a, b, c, d});
    return sets;
}

QString DigitText(const std::array<int, 4> &digits)
{
    QString text;
    for (int d : digits)
        text += QChar('0' + d);
    return text;
}

// A group of puzzles that look alike to the player: one goal (with any
// digits), or one digit multiset (with the goal 24). Its lines come one
// digit multiset after another in a random order, each in a random digit
// order; a multiset comes again, in another order, only after all have
// come once.
class LookAlikes
{
public:
    void Add(const std::array<int, 4> &digits) { sets_.push_back(digits); }
    // Shuffles the multisets and gives each its digit orders, shuffled.
    void Deal(const std::function<int(int)> &below)
    {
        for (std::size_t k = sets_.size(); k > 1; --k)
            std::swap(sets_[k - 1], sets_[below(int(k))]);
        for (const auto &digits : sets_) {
            std::vector<QString> orders;
            std::array<int, 4> e = digits;
            do
                orders.push_back(DigitText(e));
            while (std::next_permutation(e.begin(), e.end()));
            for (std::size_t k = orders.size(); k > 1; --k)
                std::swap(orders[k - 1], orders[below(int(k))]);
            orders_.push_back(std::move(orders));
        }
    }
    // The next digits in turn, or empty when every order has come.
    QString Next()
    {
        while (!sets_.empty() && round_ < 24) {
            const std::size_t k = next_;
            const int round = round_;
            if (++next_ == sets_.size()) {
                next_ = 0;
                ++round_;
            }
            if (std::size_t(round) < orders_[k].size())
                return orders_[k][round];
        }
        return QString();
    }

private:
    std::vector<std::array<int, 4>> sets_;
    std::vector<std::vector<QString>> orders_;
    std::size_t next_ = 0;
    int round_ = 0;
};

// `count` puzzles taken from the groups in turns (the groups in a random
// order): every group gives a puzzle before any gives a second one, so the
// look-alikes are spread as evenly as the groups allow. A line already used,
// rated outside the range or not solved exactly is passed over.
QStringList TakeInTurns(std::vector<std::pair<QString, LookAlikes>> &groups, int count, RatingRange range,
                        std::set<QString> &used, const std::function<int(int)> &below)
{
    for (std::size_t k = groups.size(); k > 1; --k)
        std::swap(groups[k - 1], groups[below(int(k))]);
    for (auto &group : groups)
        group.second.Deal(below);
    QStringList lines;
    std::vector<bool> exhausted(groups.size(), false);
    bool any = true;
    while (int(lines.size()) < count && any) {
        any = false;
        for (std::size_t g = 0; g < groups.size() && int(lines.size()) < count; ++g) {
            while (!exhausted[g]) {
                const QString digits = groups[g].second.Next();
                if (digits.isEmpty()) {
                    exhausted[g] = true;
                    break;
                }
                const QString line = digits + groups[g].first;
                if (used.count(line))
                    continue;
                const CheckedSolution checked = CheckSimplestSolution(line);
                if (checked.rating < range.low || checked.rating > range.high || checked.exactRoot != groups[g].first)
                    continue;
                used.insert(line);
                lines << line;
                any = true;
                break;
            }
        }
    }
    return lines;
}
} // namespace

QStringList GenerateNumberTreesFile(std::uint32_t seed)
{
    std::mt19937 rng(seed);
    const std::function<int(int)> below = [&rng](int n) { return int(rng() % std::uint32_t(n)); };
    std::set<QString> used;
    QStringList out;
    // Levels 1 to 7 show the digits and the goal: random trees whose root
    // is exact, filed by the puzzle's rating.
    for (int level = 1; level <= 7; ++level) {
        out << Header(level);
        const RatingRange range = LevelRatings(level);
        const int maxOp = MaxOperationForLevel(level);
        int count = 0;
        while (count < NumberTreesPerLevel) {
            int d[4];
            QString line;
            for (int &digit : d) {
                digit = 1 + below(9);
                line += QString::number(digit);
            }
            const int style = below(NumberTreesStyles);
            const int op0 = below(maxOp + 1), op1 = below(maxOp + 1), op2 = below(maxOp + 1);
            const TreeValue root = TestTree(style, d[0], d[1], d[2], d[3], op0, op1, op2).R;
            // Only exact roots: a whole number or a kept fraction.
            if (root.Unset || root.Failed || root.IsImaginary || root.Text.contains('.'))
                continue;
            line += root.Text;
            if (used.count(line))
                continue;
            const CheckedSolution checked = CheckSimplestSolution(line);
            if (checked.rating < range.low || checked.rating > range.high || checked.exactRoot != root.Text)
                continue;
            used.insert(line);
            out << line;
            ++count;
        }
    }
    // Levels 8 to 11 show only the goal (8 to 10) or only the digits (11):
    // every goal the rating range allows in 8 to 10, every digit multiset
    // that makes 24 in 11, in turns.
    std::vector<std::pair<std::array<int, 4>, std::map<QString, int>>> reached;
    for (const auto &digits : DigitMultisets())
        reached.emplace_back(digits, ReachedGoals(digits));
    for (int level = 8; level <= NumberTreesLevels; ++level) {
        out << Header(level);
        const RatingRange range = LevelRatings(level);
        std::map<QString, LookAlikes> byGoal;
        std::vector<std::pair<QString, LookAlikes>> groups;
        for (const auto &[digits, goals] : reached) {
            if (level == NumberTreesLevels) {
                const auto it = goals.find("24");
                if (it != goals.end() && it->second >= range.low && it->second <= range.high) {
                    groups.emplace_back("24", LookAlikes());
                    groups.back().second.Add(digits);
                }
                continue;
            }
            for (const auto &[goal, rating] : goals)
                if (rating >= range.low && rating <= range.high)
                    byGoal[goal].Add(digits);
        }
        for (auto &[goal, group] : byGoal)
            groups.emplace_back(goal, std::move(group));
        QStringList lines = TakeInTurns(groups, NumberTreesPerLevel, range, used, below);
        for (qsizetype k = lines.size(); k > 1; --k)
            lines.swapItemsAt(k - 1, below(int(k)));
        out << lines;
    }
    return out;
}

PuzzleCheck CheckNumberTreesFile(const QByteArray &bytes, const QString &fileName)
{
    PuzzleCheck check;
    auto fault = [&](int number, const QString &text, const QString &reason) {
        check.lines << QString("line %1: %2: %3").arg(number).arg(text, reason);
        check.ok = false;
    };
    const QStringList lines = ContentLines(bytes, LineText::Utf8);
    std::map<QString, int> firstLine;
    QStringList summary;
    int n = 0, good = 0;
    for (int level = 1; level <= NumberTreesLevels && n < lines.size(); ++level) {
        if (lines[n] != Header(level))
            fault(n + 1, lines[n], "not \"" + Header(level) + "\"");
        ++n;
        const RatingRange range = LevelRatings(level);
        int low = 9, high = 0, count = 0;
        std::set<QString> goals, digitSets;
        for (int i = 0; i < NumberTreesPerLevel && n < lines.size(); ++i, ++n) {
            const QString &text = lines[n];
            if (!IsNumberTreesLine(text)) {
                fault(n + 1, text, "not a puzzle line");
                continue;
            }
            goals.insert(text.mid(4));
            QString digits = text.left(4);
            std::sort(digits.begin(), digits.end());
            digitSets.insert(digits);
            const auto [it, fresh] = firstLine.emplace(text, n + 1);
            if (!fresh) {
                fault(n + 1, text, QString("duplicate of line %1").arg(it->second));
                continue;
            }
            if (level == NumberTreesLevels && text.mid(4) != "24") {
                fault(n + 1, text, "goal " + text.mid(4) + ", not 24");
                continue;
            }
            const CheckedSolution checked = CheckSimplestSolution(text);
            const int rating = checked.rating;
            if (rating < 0) {
                fault(n + 1, text, "unsolvable");
                continue;
            }
            if (checked.exactRoot != text.mid(4)) {
                fault(n + 1, text,
                      "the simplest solution " + checked.solution
                          + (checked.exactRoot.isEmpty() ? " is not a whole number or a fraction"
                                                         : " is exactly " + checked.exactRoot));
                continue;
            }
            if (rating < range.low || rating > range.high) {
                fault(n + 1, text, QString("rated %1, outside %2 to %3").arg(rating).arg(range.low).arg(range.high));
                continue;
            }
            low = std::min(low, rating);
            high = std::max(high, rating);
            ++count;
        }
        good += count;
        if (count) {
            summary << QString("%1: %2 puzzles, rated %3 to %4").arg(Header(level)).arg(count).arg(low).arg(high);
            summary << QString("%1: %2 different %3, %4 different digit %5")
                           .arg(Header(level))
                           .arg(goals.size())
                           .arg(goals.size() == 1 ? "goal" : "goals")
                           .arg(digitSets.size())
                           .arg(digitSets.size() == 1 ? "set" : "sets");
        }
    }
    const int needed = NumberTreesLevels * NumberTreesPerLevel;
    if (check.ok && (good != needed || n != lines.size())) {
        check.lines << QString("%1: %2 puzzles in %3 lines, %4 puzzles in %5 lines needed")
                           .arg(fileName)
                           .arg(good)
                           .arg(lines.size())
                           .arg(needed)
                           .arg(needed + NumberTreesLevels);
        check.ok = false;
    }
    if (check.ok)
        check.lines = summary << QString("%1: %2 puzzles, all solved").arg(fileName).arg(good);
    return check;
}

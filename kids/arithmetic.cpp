/*
 * Builds the 55 one-digit fact pairs, turns an operation and a pair into a problem text and its
 * answer, and drives ArithmeticRun through a run of fifty problems. Start resets the used table
 * and draws the first problem through Next. Answer moves Asking to Right or Wrong, and then
 * PraiseOver or Acknowledge calls Next, which sets Done once fifty answers have been counted. Each
 * operation and pair is drawn at most once per run, and division's pair (0,0) is marked used from
 * the start.
 */
#include "kids/arithmetic.h"

#include <cmath>

const std::vector<std::pair<int, int>> &FactPairs()
{
    // Built once, on the first call. For i from 0 to 9 there are i+1 values of j, giving
    // 1+2+...+10 = 55 pairs. Index 0 is (0,0) and index 2 is (1,1).
    static const std::vector<std::pair<int, int>> pairs = [] {
        std::vector<std::pair<int, int>> p;
        for (int i = 0; i <= 9; ++i)
            for (int j = 0; j <= i; ++j)
                p.push_back({i, j});
        return p;
    }();
    return pairs;
}

namespace {
Problem Make(int op, int a, int b, bool swapped)
{
    // Subtraction and division are asked backwards from the sum or product. With a=7, b=3 and no
    // swap, the problem reads "10-7=" with answer 3. Swapped, it reads "10-3=" with answer 7.
    const int x = swapped ? b : a;
    const int y = swapped ? a : b;
    const int other = swapped ? a : b; // the number of the pair that is not x
    const QString X = QString::number(x), Y = QString::number(y);
    switch (op) {
    case ArithAdd: return {X + "+" + Y + "=", a + b};
    case ArithSubtract: return {QString::number(a + b) + "-" + X + "=", other};
    case ArithMultiply: return {X + QChar(0x00D7) + Y + "=", a * b};
    // For a=6, b=2 and no swap, division reads "12÷6=" with answer 2.
    default: return {QString::number(a * b) + QChar(0x00F7) + X + "=", other};
    }
}
} // namespace

Problem ProblemText(int op, int a, int b, bool swapped)
{
    Problem p = Make(op, a, b, swapped);
    // Take a=5, b=0: swapped gives x=0 and "0÷0=", so it is remade unswapped as "0÷5=" with answer
    // 0. For (0,0), both orders give "0÷0=".
    if (p.text == QString("0") + QChar(0x00F7) + "0=")
        p = Make(op, a, b, !swapped);
    return p;
}

void ArithmeticRun::Start(const std::array<bool, 4> &enabled, RandomFn random)
{
    random_ = std::move(random);
    enabled_ = enabled;
    for (auto &row : used_)
        row.fill(false);
    // Pair index 0 is (0,0), which reads "0÷0=" in either order, so it is never drawn for
    // division.
    used_[ArithDivide][0] = true;
    asked_ = correct_ = 0;
    bool any = false;
    for (bool e : enabled_)
        any = any || e;
    // With no operation enabled, the run ends at once without drawing. Otherwise the retry loop in
    // Next would find no candidate.
    if (!any) {
        state_ = State::Done;
        return;
    }
    Next();
}

void ArithmeticRun::Next()
{
    if (asked_ >= ProblemsPerRun) {
        state_ = State::Done;
        return;
    }
    // Turns a draw from [0,1) into 0 to n-1. The min keeps floor(u*n) below n if u*n reaches n.
    auto draw = [this](int n) { return std::min(n - 1, int(std::floor(random_() * n))); };
    // Draws are retried until the operation is enabled and the pair is unused. Even with only
    // division enabled, 54 pairs remain for at most 50 problems, so a candidate always exists.
    do {
        op_ = draw(4);
        pair_ = draw(55);
    } while (!enabled_[op_] || used_[op_][pair_]);
    // The order is swapped when the draw is 0.5 or more.
    const bool swapped = !(random_() < 0.5);
    const auto [a, b] = FactPairs()[pair_];
    problem_ = ProblemText(op_, a, b, swapped);
    used_[op_][pair_] = true;
    state_ = State::Asking;
}

bool ArithmeticRun::Answer(int typed)
{
    if (state_ != State::Asking)
        return false;
    // Every answer counts toward the fifty, right or wrong.
    ++asked_;
    const bool right = typed == problem_.answer;
    state_ = right ? State::Right : State::Wrong;
    return right;
}

void ArithmeticRun::Acknowledge()
{
    // Acts only after a wrong answer.
    if (state_ == State::Wrong)
        Next();
}

void ArithmeticRun::PraiseOver()
{
    if (state_ != State::Right)
        return;
    // A right answer is counted only when its praise pause ends, so stopping during the pause
    // leaves it uncounted.
    ++correct_;
    Next();
}

QString ArithmeticRun::FinalMessage(int correct, const QString &praise)
{
    // Doubling gives the percentage because a run has fifty problems. For example, 37 right gives
    // 74%.
    return QString("You got %1 out of 50.  That's %2%.  ").arg(correct).arg(2 * correct) + praise;
}

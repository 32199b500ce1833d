#pragma once
// Arithmetic Practice: the one-digit facts, a run of fifty problems drawn
// without repeats, and the run's states from question to final score.
#include "platform/random.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

enum ArithmeticOp { ArithAdd = 0, ArithSubtract = 1, ArithMultiply = 2, ArithDivide = 3 };

// The 55 pairs (i, j), 0 <= j <= i <= 9, for i = 0 to 9 and j = 0 to i.
const std::vector<std::pair<int, int>> &FactPairs();

struct Problem {
    QString text; // "3+4=", "12÷3=", ...
    int answer = 0;
};
// The problem of an operation for the pair (a, b), a >= b; `swapped` puts
// b first. A text that would read "0÷0=" is made with the other order.
Problem ProblemText(int op, int a, int b, bool swapped);

class ArithmeticRun
{
public:
    static constexpr int ProblemsPerRun = 50;
    enum class State { Asking, Wrong, Right, Done };

    // Starts a run with the given operations enabled and draws the first problem.
    void Start(const std::array<bool, 4> &enabled, RandomFn random);

    State CurrentState() const { return state_; }
    const Problem &Current() const { return problem_; }
    int CurrentOp() const { return op_; }
    int CurrentPair() const { return pair_; }
    int Asked() const { return asked_; }
    int Correct() const { return correct_; }
    bool Used(int op, int pair) const { return used_[op][pair]; }

    // An answer typed while asking: true when it was right. Ignored in
    // every other state.
    bool Answer(int typed);
    // Enter after a wrong answer: the next problem.
    void Acknowledge();
    // The pause after a right answer is over: counted, then the next problem.
    void PraiseOver();
    // Closing the window ends the run where it stands.
    void Stop() { state_ = State::Done; }

    // "You got C out of 50.  That's P%.  " followed by the praise.
    static QString FinalMessage(int correct, const QString &praise);

private:
    void Next();

    RandomFn random_;
    std::array<bool, 4> enabled_{};
    std::array<std::array<bool, 55>, 4> used_{};
    State state_ = State::Done;
    Problem problem_;
    int op_ = 0, pair_ = 0, asked_ = 0, correct_ = 0;
};

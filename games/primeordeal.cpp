/*
 * Builds the random sequence of numbers that travel along the line and runs one game of capturing
 * them. A prime on the line is claimed into the collection. Primes taken from the collection
 * through the queue are multiplied in the working area until the product matches a number on the
 * line. Each tick runs MoveLine then SortPass. Clicks go through NumbersNearBox and ClaimPrime, or
 * through QueueFromCollection, TakeQueued and MultiplyIntoWorkArea. The place helpers turn places
 * and counts into twips.
 */
#include "games/primeordeal.h"

#include "common/textutil.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::vector<int> CreateSequence(const RandomFn &random)
{
    BuildPrimeTable();
    // top = 3009 + 2 = 3011, above the largest possible draw of 8 + 1.5 × 2000 = 3008, so used[a]
    // stays in range.
    const int top = static_cast<int>(8 + 1.5 * PrimeOrdealLength) + 2;
    std::vector<bool> used(top + 1, false);
    std::vector<int> sequence;
    sequence.reserve(PrimeOrdealLength);
    for (int i = 0; i < PrimeOrdealLength; ++i) {
        for (;;) {
            const int a = static_cast<int>(std::floor((8 + 1.5 * i) * random()));
            if (a < 2 || used[a])
                continue;
            bool passes = true;
            // A draw is refused while a prime dividing it has not yet appeared. For example, 6 as
            // the first number is drawn again because 2 is unused.
            for (std::int32_t p : Primes) {
                if (a < 2 * p)
                    break;
                if (a % p == 0 && !used[p]) {
                    passes = false;
                    break;
                }
            }
            if (!passes)
                continue;
            used[a] = true;
            sequence.push_back(a);
            break;
        }
    }
    return sequence;
}

std::uint32_t OrdealColor(int value)
{
    static const std::uint32_t colours[9] = {0xFF00FF, 0xC0C0C0, 0x00FFFF, 0x0060FF, 0x0000FF,
                                             0xFF8080, 0xFFFF00, 0x00FF00, 0x00C0C0};
    // Adding 9 before the second % keeps a negative value in 0..8: −1 gives 8.
    return colours[((value % 9) + 9) % 9];
}

int CollectionLeft(int place) { return 180 + 540 * (place % OrdealRowLength); }
int CollectionTop(int place) { return 2520 + 540 * (place / OrdealRowLength); }

int CollectionShift(int count)
{
    const int rows = (count + OrdealRowLength - 1) / OrdealRowLength;
    // With 63 primes there are three rows and no shift; 64 need a fourth row and shift 540.
    return 540 * std::max(0, rows - 3);
}

// With n = 3, factor 0 sits at 4845, factor 1 at 5595 and factor 2, the newest, at 6345.
int FactorLeft(int k, int n) { return OrdealFactorLeft - 375 * (n - 1) + 750 * k; }

QString NotPrimeText(int value) { return "Sorry, " + QString::number(value) + " isn't prime!"; }
QString PrimeOrdealOverText(int score, const QString &praise)
{
    return "Game over!  Your score was " + QString::number(score) + ".  " + praise;
}

PrimeOrdealGame::PrimeOrdealGame(std::vector<int> sequence) : sequence_(std::move(sequence)) {}

void PrimeOrdealGame::MoveLine(int rightEdge)
{
    if (over_)
        return;
    if (!line_.empty()) {
        int leftmost = line_.front().left;
        for (const LineNumber &n : line_)
            leftmost = std::min(leftmost, n.left);
        // While the leftmost number is right of 11205, the line jumps there in one step. Every
        // number moves by the same step, so spacing is kept. For example, a number sent at 12000
        // reaches 11205 on the next tick and then moves 30 a tick.
        const int step = leftmost > OrdealLineStart ? leftmost - OrdealLineStart : OrdealStep;
        for (LineNumber &n : line_) {
            n.left -= step;
            if (n.left < OrdealEscape)
                over_ = true;
        }
        if (over_)
            return;
    } else {
        if (next_ >= static_cast<int>(sequence_.size())) {
            over_ = true; // every number has come and gone
            return;
        }
        // Setting the counter to its limit makes the increment below send the next number on this
        // same tick.
        counter_ = OrdealSendEvery;
    }
    if (++counter_ > OrdealSendEvery) {
        if (next_ < static_cast<int>(sequence_.size()))
            line_.push_back({sequence_[next_++], rightEdge});
        // The counter restarts at 0, so the next number comes 31 ticks later.
        counter_ = 0;
    }
}

void PrimeOrdealGame::SortPass()
{
    // One pass per tick lets the collection settle over several ticks. A place clicked refers to
    // the order at that moment.
    for (std::size_t i = 0; i + 1 < collection_.size(); ++i)
        if (collection_[i] > collection_[i + 1])
            std::swap(collection_[i], collection_[i + 1]);
}

std::vector<int> PrimeOrdealGame::NumbersNearBox(int boxLeft, int boxTop) const
{
    std::vector<int> near;
    for (const LineNumber &n : line_) {
        // Every number is measured from the line's top.
        const double dx = n.left - boxLeft, dy = OrdealLineTop - boxTop;
        if (dx * dx + dy * dy < 4.5e5)
            near.push_back(n.value);
    }
    return near;
}

QString PrimeOrdealGame::ClaimPrime(int value)
{
    const auto at = std::find_if(line_.begin(), line_.end(), [value](const LineNumber &n) { return n.value == value; });
    if (over_ || at == line_.end())
        return QString();
    if (IsPrime(value)) {
        line_.erase(at);
        collection_.push_back(value);
        score_ += value;
        return QString();
    }
    // Starting from 10, the 11th wrong claim ends the game, and its refusal is still returned.
    if (--errorsAllowed_ < 0)
        over_ = true;
    return NotPrimeText(value);
}

void PrimeOrdealGame::QueueFromCollection(int place)
{
    if (!over_ && place >= 0 && place < static_cast<int>(collection_.size()))
        queue_.push_back(collection_[place]);
}

std::optional<int> PrimeOrdealGame::TakeQueued()
{
    if (queue_.empty())
        return std::nullopt;
    const int v = queue_.front();
    queue_.pop_front();
    return v;
}

PrimeOrdealGame::Multiplied PrimeOrdealGame::MultiplyIntoWorkArea(int prime)
{
    Multiplied m;
    if (over_)
        return m;
    factors_.push_back(prime);
    // The first factor starts the product afresh.
    product_ = factors_.size() == 1 ? prime : product_ * prime;
    m.product = product_;
    const auto at =
        std::find_if(line_.begin(), line_.end(), [this](const LineNumber &n) { return n.value == product_; });
    if (at != line_.end()) {
        m.captured = true;
        // The number is copied and scored before erase, which invalidates at.
        m.number = *at;
        score_ += at->value;
        line_.erase(at);
        ClearWorkArea();
        m.cleared = true;
    } else if (product_ > OrdealMaxProduct) {
        ClearWorkArea();
        m.cleared = true;
    }
    return m;
}

void PrimeOrdealGame::ClearWorkArea()
{
    factors_.clear();
    product_ = 0;
}

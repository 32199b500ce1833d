#pragma once
// Rediz Oradud: the numbers that travel along the line, the collection of
// primes, the working area where primes are multiplied, the score and the
// errors, without a display. Places are in twips.
#include "platform/random.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

constexpr int PrimeOrdealLength = 2001; // numbers 0 to 2000

// Number i is floor((8 + 1.5 i) r), drawn again until it is at least 2,
// unused, and has no prime factor that has not appeared yet (a check that
// stops at the first prime p with a < 2p).
std::vector<int> CreateSequence(const RandomFn &random);

// The scene's measures.
constexpr int OrdealDisc = 495;          // a number's disc
constexpr int OrdealLineTop = 600;       // the moving line
constexpr int OrdealLineStart = 11205;   // where the first number of an empty line stops
constexpr int OrdealStep = 30;           // twips a number moves per tick
constexpr int OrdealEscape = -450;       // a number whose left passes this escapes
constexpr int OrdealSendEvery = 30;      // a new number when the counter passes this
constexpr int OrdealRowLength = 21;      // collection places per row
constexpr int OrdealWorkTop = 5100;      // the working area's discs, before rows are added
constexpr int OrdealFactorLeft = 5595;   // the first factor's left
constexpr int OrdealMaxProduct = 9999;   // a larger product clears the working area

// A disc's colour (&H00BBGGRR) by value mod 9.
std::uint32_t OrdealColor(int value);
// Where collection place p is: rows of 21 from top 2520, 540 twips apart.
int CollectionLeft(int place);
int CollectionTop(int place);
// How far the working area, its labels and the window's bottom move down
// for a collection of `count` primes: one row of 540 twips per row past three.
int CollectionShift(int count);
// Left of factor k (0-based) when the working area holds n factors: the
// newest at 5595 + 375 (n − 1), the others 750 apart to its left.
int FactorLeft(int k, int n);

// Every text the game shows.
QString NotPrimeText(int value);
QString PrimeOrdealOverText(int score, const QString &praise);

struct LineNumber {
    int value;
    int left;
};

class PrimeOrdealGame
{
public:
    PrimeOrdealGame() = default;
    explicit PrimeOrdealGame(std::vector<int> sequence);

    // Steps 1 and 2 of a tick: the line moves (a number past the left edge
    // ends the game; an empty line sends the next number at once), the
    // counter goes up and every 31st tick the next number enters at the
    // right edge. After the last number of the sequence nothing more comes;
    // the game ends when the line is then empty.
    void MoveLine(int rightEdge);
    // Step 3: one pass of a bubble sort over the collection.
    void SortPass();

    // The values on the line whose top-left corner lies within about 671
    // twips of the prime box's (squared distance below 450000).
    std::vector<int> NumbersNearBox(int boxLeft, int boxTop) const;
    // Judges one number on the line: a prime joins the collection and
    // scores its value (returns ""); any other number costs an error and
    // stays (returns the refusal). Below 0 errors allowed the game is over.
    QString ClaimPrime(int value);

    // A collection place clicked: its prime waits in the queue.
    void QueueFromCollection(int place);
    std::optional<int> TakeQueued();

    // A prime joins the working area. When the product equals a number on
    // the line, that number is captured: it scores its value, leaves the
    // line and the working area is cleared. A product past 9999 clears it.
    struct Multiplied {
        int product = 0;
        bool captured = false;
        LineNumber number{}; // the captured number where it was
        bool cleared = false;
    };
    Multiplied MultiplyIntoWorkArea(int prime);
    void ClearWorkArea();

    void EndGame() { over_ = true; }
    // Tests and the window's fixtures: a number placed on the line.
    void PutOnLine(int value, int left) { line_.push_back({value, left}); }

    const std::vector<LineNumber> &Line() const { return line_; }
    const std::vector<int> &Collection() const { return collection_; }
    const std::deque<int> &Queue() const { return queue_; }
    const std::vector<int> &Factors() const { return factors_; }
    int Product() const { return product_; }
    int Score() const { return score_; }
    int ErrorsAllowed() const { return errorsAllowed_; }
    bool Over() const { return over_; }
    int NextIndex() const { return next_; }
    int Counter() const { return counter_; }

private:
    std::vector<int> sequence_;
    std::vector<LineNumber> line_;
    std::vector<int> collection_;
    std::deque<int> queue_;
    std::vector<int> factors_;
    int product_ = 0;
    std::int32_t score_ = 0;
    int errorsAllowed_ = 10;
    int counter_ = OrdealSendEvery; // the first number goes at once
    int next_ = 0;
    bool over_ = false;
};

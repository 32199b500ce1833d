// quillory-vezirir-content FILE: writes Vezirir's problems (content/Vezirir.txt).
//
// Fifteen levels, each with versions A to D. A level's missions are used in
// turn (A the first, B the second, and round again); each version draws, from
// its own seed, 7 to 12 different numbers of the range that fit the mission
// and 6 to 12 different ones that do not, at least half of those within 2 of
// a number that fits. Lines end in CR LF. contentgen/vezirir.sh runs it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {
// A mission is its wording, written into the output, and the test a number must pass to fit it.
struct Mission {
    std::string text;
    std::function<bool(int)> fits;
};
// The missions are used in turn by the versions. Numbers are drawn from low through high,
// inclusive.
struct Level {
    std::vector<Mission> missions;
    int low, high;
};

bool IsPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}
bool IsSquare(int n)
{
    int r = 0;
    // Counts r up to the floor of the square root, then checks it exactly. IsCube does the same
    // with cubes.
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r * r == n;
}
bool IsCube(int n)
{
    int r = 0;
    while ((r + 1) * (r + 1) * (r + 1) <= n)
        ++r;
    return r * r * r == n;
}
// Divides out every factor of base. 1 counts as a power (base to the zeroth). Example: 48 goes to
// 24, 12, 6, 3; 3 is not 1, so it is not a power of 2.
bool IsPowerOf(int n, int base)
{
    if (n < 1)
        return false;
    while (n % base == 0)
        n /= base;
    return n == 1;
}
bool IsTriangular(int n)
{
    int t = 0;
    // Adds 1, 2, 3, ... until the sum reaches n. For 10 the sums are 1, 3, 6, 10, a match.
    for (int k = 1; t < n; ++k)
        t += k;
    return t == n;
}
bool IsFibonacci(int n)
{
    // Walks the sequence 1, 2, 3, 5, 8, ... until it reaches n. The value 1 is answered before the
    // walk.
    int a = 1, b = 2;
    if (n == 1)
        return true;
    while (b < n) {
        const int c = a + b;
        a = b;
        b = c;
    }
    return b == n;
}
bool IsPalindrome(int n)
{
    const std::string s = std::to_string(n);
    return std::equal(s.begin(), s.end(), s.rbegin());
}
int DigitSum(int n)
{
    int s = 0;
    for (; n > 0; n /= 10)
        s += n % 10;
    return s;
}
Mission Multiples(int k) { return {"multiples of " + std::to_string(k), [k](int n) { return n % k == 0; }}; }
// A number fits when it divides k exactly.
Mission Factors(int k) { return {"factors of " + std::to_string(k), [k](int n) { return k % n == 0; }}; }

std::vector<Level> Levels()
{
    const Mission primes{"prime numbers", IsPrime};
    return {
        {{{"even numbers", [](int n) { return n % 2 == 0; }}, {"odd numbers", [](int n) { return n % 2 != 0; }}}, 1, 30},
        {{Multiples(3), Multiples(4), Multiples(5)}, 1, 60},
        {{Multiples(6), Multiples(7), Multiples(8), Multiples(9)}, 1, 99},
        {{{"square numbers", IsSquare}, {"cube numbers", IsCube}}, 1, 999},
        {{primes}, 2, 60},
        {{Factors(36), Factors(48), Factors(60)}, 1, 60},
        {{{"triangular numbers", IsTriangular}}, 1, 120},
        {{{"powers of 2", [](int n) { return IsPowerOf(n, 2); }}, {"powers of 3", [](int n) { return IsPowerOf(n, 3); }}},
         1, 999},
        {{{"Fibonacci numbers", IsFibonacci}}, 1, 999},
        {{Multiples(11), Multiples(12), Multiples(15)}, 1, 200},
        {{primes}, 60, 200},
        {{{"palindromes", IsPalindrome}}, 10, 999},
        {{{"numbers whose digits add up to 10", [](int n) { return DigitSum(n) == 10; }}}, 10, 999},
        {{Factors(120), Factors(180)}, 1, 180},
        {{primes}, 200, 999},
    };
}

// A small generator of our own, so the file is the same on every machine.
class Draw
{
public:
    // Each step of Below is a xorshift of the 32-bit state, and the result is the state modulo n.
    // The same seed always gives the same sequence.
    explicit Draw(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int Below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }
    // k different items of a pool, in drawn order.
    std::vector<int> Pick(std::vector<int> pool, int k)
    {
        std::vector<int> out;
        for (int i = 0; i < k && !pool.empty(); ++i) {
            const int j = Below(static_cast<int>(pool.size()));
            out.push_back(pool[j]);
            pool.erase(pool.begin() + j);
        }
        return out;
    }

private:
    std::uint32_t state_;
};

std::string Join(const std::vector<int> &numbers)
{
    std::string s;
    for (int n : numbers)
        s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillory-vezirir-content FILE\n");
        return 2;
    }
    std::string out;
    const std::vector<Level> levels = Levels();
    for (size_t l = 0; l < levels.size(); ++l) {
        const Level &level = levels[l];
        for (int v = 0; v < 4; ++v) {
            // Versions cycle through the level's missions. With three missions, D reuses the
            // first.
            const Mission &m = level.missions[v % level.missions.size()];
            std::vector<int> fitting, near, far;
            for (int n = level.low; n <= level.high; ++n)
                if (m.fits(n))
                    fitting.push_back(n);
            // Non-fitting numbers count as near when some fitting number within 2 lies inside the
            // range. Everything else is far.
            for (int n = level.low; n <= level.high; ++n) {
                if (m.fits(n))
                    continue;
                bool close = false;
                for (int d = -2; d <= 2; ++d)
                    close = close || (n + d >= level.low && n + d <= level.high && m.fits(n + d));
                (close ? near : far).push_back(n);
            }
            // Seeds run 100 * level + version, so level 1 uses 100 to 103. Every draw of one
            // version comes from its own generator.
            Draw draw(static_cast<std::uint32_t>(100 * (l + 1) + v));
            // 7 to 12 fitting numbers, capped at as many as the range holds. 6 to 12 wrong
            // numbers.
            const int rightCount = std::min(7 + draw.Below(6), static_cast<int>(fitting.size()));
            const int wrongCount = 6 + draw.Below(7);
            const int half = (wrongCount + 1) / 2;
            // Between half (rounded up) and all of the wrong numbers are near. For 7 wrong, half
            // is 4 and the near count is 4 to 7. The max then takes more near numbers when there
            // are too few far ones to make up the rest.
            int nearCount = std::min(half + draw.Below(wrongCount - half + 1), static_cast<int>(near.size()));
            nearCount = std::max(nearCount, wrongCount - static_cast<int>(far.size()));
            std::vector<int> right = draw.Pick(fitting, rightCount);
            std::vector<int> wrong = draw.Pick(near, nearCount);
            for (int n : draw.Pick(far, wrongCount - nearCount))
                wrong.push_back(n);
            char key[8];
            // Formats the two-digit level followed by a letter, then replaces the letter with the
            // version. Level 1, version C gives "01C".
            std::snprintf(key, sizeof key, "%02dA", static_cast<int>(l + 1));
            key[2] = static_cast<char>('A' + v);
            out += std::string(key) + " " + m.text + "\r\n" + Join(right) + "\r\n" + Join(wrong) + "\r\n";
        }
    }
    // Opening in binary keeps the CR LF line ends exactly as built.
    std::FILE *f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

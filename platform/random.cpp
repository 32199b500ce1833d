/*
 * Every function here draws from one shared engine, so reseeding affects all of them, including
 * any RandomFn already handed out: ProgramRandom's function calls Rnd on each use.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 &Engine()
{
    // Fixed seed until SeedRandom or SeedRandomFromClock replaces it.
    static std::mt19937 engine(12345u);
    return engine;
}
} // namespace

double Rnd()
{
    // 53 random bits, strictly below 1.
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    double r = dist(Engine());
    return r < 1.0 ? r : 0.0;
}

int RandomInt(int n)
{
    if (n <= 0)
        return 0;
    int k = static_cast<int>(Rnd() * n);
    // Guards against floating rounding: for example, a value just below 1 times a large n could
    // round up to n, and this clamps it to n-1.
    return k < n ? k : n - 1;
}

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

void SeedRandomFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedRandom(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

RandomFn ProgramRandom() { return [] { return Rnd(); }; }

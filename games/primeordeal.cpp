#include "games/primeordeal.h"

#include "common/textutil.h"

#include <cmath>
#include <vector>

std::vector<int> CreateSequence(const RandomFn &random)
{
    BuildPrimeTable();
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

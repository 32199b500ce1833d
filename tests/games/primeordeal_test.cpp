#include "games/primeordeal.h"

#include "common/textutil.h"

#include <gtest/gtest.h>
#include <set>

namespace {
TEST(PrimeOrdeal, SequenceInvariantsOverSeeds)
{
    for (std::uint32_t seed : {1u, 2u, 77u, 20261213u}) {
        SeedRandom(seed);
        const std::vector<int> s = CreateSequence(ProgramRandom());
        ASSERT_EQ(s.size(), std::size_t(PrimeOrdealLength));
        std::set<int> seen;
        for (int i = 0; i < PrimeOrdealLength; ++i) {
            const int a = s[i];
            EXPECT_GE(a, 2);
            EXPECT_LT(a, 8 + 1.5 * i) << i;
            EXPECT_FALSE(seen.count(a)) << a;
            // Every prime factor arrived earlier.
            int rest = a;
            for (int p = 2; p * p <= rest; ++p)
                while (rest % p == 0) {
                    if (p != a)
                        EXPECT_TRUE(seen.count(p)) << a << " before " << p;
                    rest /= p;
                }
            if (rest > 1 && rest != a)
                EXPECT_TRUE(seen.count(rest)) << a << " before " << rest;
            seen.insert(a);
        }
    }
}
} // namespace

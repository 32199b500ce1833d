#pragma once
// Rediz Oradud: the numbers that travel along the line. Every composite
// number arrives only after all of its prime factors have.
#include "platform/random.h"

#include <vector>

constexpr int PrimeOrdealLength = 2001; // numbers 0 to 2000

// Number i is floor((8 + 1.5 i) r), drawn again until it is at least 2,
// unused, and has no prime factor that has not appeared yet (a check that
// stops at the first prime p with a < 2p).
std::vector<int> CreateSequence(const RandomFn &random);

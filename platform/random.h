#pragma once
// The program's one pseudo-random generator, seeded from the clock at startup.
#include <cstdint>
#include <functional>

// A number in [0, 1).
double Rnd();
// A whole number in 0 .. n-1: the whole part of Rnd() * n.
int RandomInt(int n);
// Seeds the generator (startup seeds it from the clock; tests seed it fixed).
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();

// Rules code takes its random numbers as a function, so tests can script them.
using RandomFn = std::function<double()>;
RandomFn ProgramRandom();

#pragma once
// What every fuzz target shares: the input as bytes, and a check that stops
// the run with a message (libFuzzer keeps the input that caused it).
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray FuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

#define FUZZ_CHECK(condition, what)                                                    \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition);  \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

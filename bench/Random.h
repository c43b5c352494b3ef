#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// A seeded pseudo-random source whose sequence is fixed by its own arithmetic (splitmix64), so the
/// same seed yields the same project on every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A value in [low, high], both ends included; needs low <= high.
    std::size_t Between(std::size_t low, std::size_t high) {
        return low + static_cast<std::size_t>(Next() % (high - low + 1));
    }

    /// True with the given chance in percent.
    bool Percent(unsigned chance) { return Next() % 100 < chance; }

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Between(0, items.size() - 1)];
    }

private:
    std::uint64_t state;
};

#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace Chess {

/// The one source of chance, seeded in tests. Not for secrets.
class Random {
public:
    Random() : Random(std::random_device()()) {}
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// From `min` up to but not including `max`; `min` if there is no such number.
    int Range(int min, int max) {
        return max <= min ? min : std::uniform_int_distribution(min, max - 1)(_generator);
    }
    double Range(double min, double max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    double Value() { return std::uniform_real_distribution()(_generator); }
    /// For seeding another generator, such as one on a pool thread.
    std::uint64_t NextSeed() { return _generator(); }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        std::shuffle(std::begin(list), std::end(list), _generator);
    }

private:
    std::mt19937_64 _generator;
};

} // namespace Chess

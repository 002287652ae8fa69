#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A generator that gives the same draws for a seed on every platform, which the standard distributions
/// don't.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    std::uint64_t Next() { return _generator(); }

    /// A number from `first` up to, but not including, `end`.
    int Next(int first, int end) {
        return first + static_cast<int>(Next() % static_cast<std::uint64_t>(end - first));
    }

private:
    std::mt19937_64 _generator;
};

} // namespace Engine

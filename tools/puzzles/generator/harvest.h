#pragma once

#include <array>
#include <string>
#include <vector>

namespace Puzzles {

inline constexpr int LongestMate = 3;

/// A value for mates in one, in two and in three.
template <class T>
using ByMateLength = std::array<T, LongestMate>;

struct Puzzle {
    std::string Fen;
    int Moves = 0;
    int Player = 0;
    /// Orders puzzles of the same length.
    int Difficulty = 0;
};

/// Lets the engine play itself until its games have yielded the `wanted` puzzles, each from another game and
/// half of them for each colour. Each list comes easiest first. The result is the same on every run.
ByMateLength<std::vector<Puzzle>> Harvest(const ByMateLength<int>& wanted);

} // namespace Puzzles

#pragma once

#include <string>
#include <string_view>

/// Squares are numbered from a1 = 0 to h8 = 63, rank by rank.
namespace Engine::Square {

// clang-format off
enum : int {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
};
// clang-format on

inline constexpr int Count = 64;
inline constexpr int None = 64;

constexpr int FileOf(int square) {
    return square & 7;
}
constexpr int RankOf(int square) {
    return square >> 3;
}
constexpr int At(int file, int rank) {
    return rank * 8 + file;
}

/// The same file on the mirrored rank.
constexpr int Invert(int square) {
    return square ^ 56;
}

/// One of White's squares as it lies for `color`: e1 is e8 for Black.
constexpr int Relative(int color, int square) {
    return square ^ (color * 56);
}

/// The number that squares of one a1-h8 diagonal share.
constexpr int Diag(int square) {
    return FileOf(square) - RankOf(square) + 7;
}

/// The number that squares of one a8-h1 diagonal share.
constexpr int Adiag(int square) {
    return 14 - FileOf(square) - RankOf(square);
}

/// "a1" to "h8"; throws `std::out_of_range` for anything else.
std::string ToString(int square);

/// The square with that name, or `None`.
int Parse(std::string_view name);

} // namespace Engine::Square

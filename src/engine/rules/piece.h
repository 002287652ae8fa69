#pragma once

#include <array>
#include <string_view>

namespace Engine::Color {

inline constexpr int White = 0;
inline constexpr int Black = 1;
/// The colour of an empty square.
inline constexpr int None = 2;

constexpr int Other(int color) {
    return 1 - color;
}
constexpr std::string_view NameColor(int color) {
    return color == White ? "White" : "Black";
}

} // namespace Engine::Color

/// Piece types, and the piece codes that join a type with a colour.
namespace Engine::Piece {

inline constexpr int Pawn = 0;
inline constexpr int Knight = 1;
inline constexpr int Bishop = 2;
inline constexpr int Rook = 3;
inline constexpr int Queen = 4;
inline constexpr int King = 5;
/// The type on an empty square.
inline constexpr int None = 6;

/// The code of an empty square; those of pieces lie below it.
inline constexpr int Empty = 12;

/// A value for each piece type, `None` included.
using ByType = std::array<int, None + 1>;

constexpr int CreatePiece(int color, int type) {
    return color | type << 1;
}
constexpr int GetColorOfPiece(int code) {
    return code & 1;
}
constexpr int GetTypeOfPiece(int code) {
    return code >> 1;
}

/// The type's upper-case letter; throws `std::out_of_range` for a number that is no type.
constexpr std::string_view NamePiece(int type) {
    constexpr std::array<std::string_view, None + 1> Names = {"P", "N", "B", "R", "Q", "K", "rubbish"};
    return Names.at(static_cast<std::size_t>(type));
}

/// The letter of a piece code in diagrams: upper case for White, a dot for an empty square.
constexpr char LetterOfPiece(int code) {
    return "PpNnBbRrQqKk."[code];
}

} // namespace Engine::Piece

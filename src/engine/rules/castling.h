#pragma once

#include "engine/rules/bitboard.h"
#include "engine/rules/move_decoder.h"

/// The castling rights, and what each of the four castlings needs.
namespace Engine::Castling {

inline constexpr int WhiteShort = 1;
inline constexpr int WhiteLong = 2;
inline constexpr int BlackShort = 4;
inline constexpr int BlackLong = 8;
inline constexpr int AllRights = 15;

struct Rule {
    int right;
    Move move;
    int rookSquare;
    SquareSet mustBeEmpty;
    SquareSet mustBeSafe;
};

/// By colour: short, then long.
inline constexpr auto rules = [] {
    using namespace Square;
    using Bitboard::Paint;
    const auto king = [](int from, int to) { return MoveDecoder::CreateMove(from, to, MoveFlag::Castling); };
    return std::array<std::array<Rule, 2>, 2>{{
        {{{WhiteShort, king(E1, G1), H1, Paint(F1, G1), Paint(E1, F1, G1)},
          {WhiteLong, king(E1, C1), A1, Paint(B1, C1, D1), Paint(C1, D1, E1)}}},
        {{{BlackShort, king(E8, G8), H8, Paint(F8, G8), Paint(E8, F8, G8)},
          {BlackLong, king(E8, C8), A8, Paint(B8, C8, D8), Paint(C8, D8, E8)}}},
    }};
}();

/// By square: the rights that survive a move from or to it.
inline constexpr auto castleMask = Bitboard::Tabulate([](int square) {
    int rights = AllRights;
    for (const auto& rulesOfColor : rules) {
        for (const Rule& rule : rulesOfColor) {
            if (square == rule.rookSquare || square == MoveDecoder::GetFromSquare(rule.move)) {
                rights &= ~rule.right;
            }
        }
    }
    return static_cast<std::uint8_t>(rights);
});

} // namespace Engine::Castling

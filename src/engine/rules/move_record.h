#pragma once

#include "engine/base/text.h"

/// A game's record, called LEN throughout: its move texts separated by single blanks.
namespace Engine::MoveRecord {

/// The length of a move text without a promotion letter.
inline constexpr std::size_t PlainMoveLength = 4;

/// A record too short for one move counts as empty.
inline bool HasMoves(std::string_view len) {
    return Trim(len).size() >= PlainMoveLength;
}

inline std::string_view LastMove(std::string_view len) {
    len = Trim(len);
    const auto blank = len.rfind(' ');
    return blank == std::string_view::npos ? len : len.substr(blank + 1);
}

inline std::string_view WithoutLastMove(std::string_view len) {
    len = Trim(len);
    const auto blank = len.rfind(' ');
    return len.substr(0, blank == std::string_view::npos ? 0 : blank);
}

} // namespace Engine::MoveRecord

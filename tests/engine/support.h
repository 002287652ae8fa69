#pragma once

#include "engine/base/environment.h"
#include "engine/rules/toolbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {

/// A middle game with castling on both wings, pins, and en passant and promotion close at hand.
inline constexpr std::string_view BusyFen =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

struct RecordingPrinter final : IPrinter {
    void WriteLine(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

/// A silent environment whose clock advances by `tick` at each reading, which a search takes every 101 nodes.
inline Environment TestEnvironment(std::uint64_t seed = 1, std::chrono::microseconds tick = {}) {
    const auto clock = [now = std::chrono::microseconds(), tick]() mutable {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now += tick);
    };
    return {clock, seed, std::make_shared<DummyPrinter>()};
}

inline Board Position(std::string_view fen, std::string_view len = "") {
    Toolbox game;
    game.SetPosition(fen, len);
    return game.board;
}

/// The texts of some moves, joined as in a record.
inline std::string Texts(const auto& moves) {
    std::string texts;
    for (const Move move : moves) {
        texts += (texts.empty() ? "" : " ") + MoveDecoder::MoveToString(move);
    }
    return texts;
}

/// The first `plies` moves of `moves` played over and over.
inline std::string Repeated(const std::vector<std::string>& moves, int plies) {
    std::string len;
    for (int ply = 0; ply < plies; ++ply) {
        len += (ply == 0 ? "" : " ") + moves[ply % moves.size()];
    }
    return len;
}

inline std::string KnightShuffle(int plies) {
    return Repeated({"g1f3", "g8f6", "f3g1", "f6g8"}, plies);
}

template <typename Error>
auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace Engine

#pragma once

#include "engine/rules/hash_keys.h"
#include "engine/rules/move_decoder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Search results by position. A position sits in its home slot or in the one after it.
class Transposition {
public:
    /// What a stored score says of the true one.
    enum Bound : std::uint8_t {
        TT_ALPHA = 1, ///< at most this
        TT_BETA = 2,  ///< at least this
        TT_EXACT = TT_ALPHA | TT_BETA,
    };

    struct Probe {
        /// Present when it can replace the search.
        std::optional<int> score;
        Move move = NoMove;
    };

    Transposition();

    void Clear();
    /// Starts a generation; entries of older ones are replaced first.
    void AdvanceAge() { ++_age; }

    void Save(Key key, int depth, Move move, int score, Bound bound, int ply);
    /// Finds nothing at the root.
    Probe Read(Key key, int depth, int ply, int alpha, int beta) const;
    Move GetMoveFromHashtable(Key key) const;

private:
    struct Entry {
        Key key = 0;
        std::int16_t move = NoMove;
        std::int16_t score = 0;
        std::uint8_t depth = 0;
        std::uint8_t bound = 0;
        std::uint8_t age = 0;
    };

    int Staleness(const Entry& entry) const;

    std::vector<Entry> _table;
    std::uint8_t _age = 0;
};

} // namespace Engine

#pragma once

#include "engine/base/random.h"
#include "engine/rules/board.h"

#include <span>
#include <vector>

namespace Engine {

/// Opening moves by position, so that it doesn't matter by which order of moves a position was reached.
class Book {
public:
    static constexpr std::size_t Capacity = 8192;

    /// In the position with this key, this move is played this often.
    struct Record {
        Key key;
        Move move;
        int frequency;
    };

    /// Reads lines of play in the format that resources/openings/README.md describes. Throws
    /// `std::invalid_argument`, quoting the line, for one that is malformed or illegal.
    explicit Book(std::string_view text);

    /// One of the position's moves, the frequent ones more often; `NoMove` for a position that isn't in the
    /// book.
    Move GetBookMove(const Board& board, Random& random) const;
    bool IsBookMove(const Board& board, Move move) const;

    std::span<const Record> GetRecords(const Board& board) const;
    std::size_t GetRecordCount() const { return _records.size(); }

private:
    /// Sorted by key.
    std::vector<Record> _records;
};

} // namespace Engine

#pragma once

#include "engine/rules/move_object.h"

#include <string>
#include <vector>

namespace Engine {

/// Answers the one question of the knight puzzles: where can the knight go.
class IMultiBoard {
public:
    virtual ~IMultiBoard() = default;
    virtual std::vector<MoveObject> GetAvailableMovesAsObject(int knightSquare) const = 0;
};

/// An empty board of 4x4 to 10x10 squares. Unlike the chess board's, they are numbered from the top left, row
/// by row.
class MultiBoard final : public IMultiBoard {
public:
    /// `size` is the number of squares; throws `std::invalid_argument` unless it is 16, 25, 36, 49, 64, 81 or
    /// 100.
    explicit MultiBoard(int size);

    /// Throws `std::out_of_range` for a square that is not on the board, as `GetName` does.
    std::vector<MoveObject> GetAvailableMovesAsObject(int knightSquare) const override;

    int GetWidth() const { return _width; }
    /// "a4" for square 0 of the smallest board.
    std::string GetName(int square) const;
    /// The file letters, separated by blanks.
    std::string GetLetterString() const;

private:
    void RequireOnBoard(int square) const;

    int _width;
};

} // namespace Engine

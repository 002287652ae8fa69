#pragma once

#include "engine/rules/move_decoder.h"

#include <string>

namespace Engine {

/// A move as it travels between the game and the engine.
struct MoveObject {
    MoveObject() = default;
    MoveObject(int squareFrom, int squareTo, int promotion = 0)
        : firstSquare(squareFrom), secondSquare(squareTo), promotedPiece(promotion) {}

    static MoveObject FromMove(Move move);

    /// The move text that `PlayMove` accepts and the record holds: "e2e4", "e7e8Q".
    std::string ToString() const;

    bool operator==(const MoveObject&) const = default;

    int firstSquare = 0;
    int secondSquare = 0;
    /// The piece type that a promotion makes, otherwise 0.
    int promotedPiece = 0;
    /// Set on a best move when the engine judges that its opponent needs help.
    bool isHintUndoCombo = false;
};

} // namespace Engine

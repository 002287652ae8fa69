#pragma once

#include "online/match/types/piece.h"

#include <optional>
#include <vector>

namespace Chess::Online {

/// A move as the steps that show it on a board.
struct Move {
    struct Step {
        enum class StepType {
            /// `FieldIndex` is the path of the moving piece.
            Jumps = 1,
            /// The piece on the one field is removed.
            Capture,
            /// The piece on the one field becomes `Piece`.
            Replace,
            /// `Piece` is put on the one field.
            Add,
            /// `Branches` are the whole moves, one for each promotion choice.
            Split,
        };

        StepType Type = StepType::Jumps;
        std::vector<int> FieldIndex;
        std::optional<Online::Piece> Piece;
        std::vector<Move> Branches;
        /// What a capture or a replacement took off the board; whoever shows the step notes it for
        /// `ToOpposite`.
        Online::Piece AffectedPiece;

        Step ToOpposite() const;
        bool operator==(const Step&) const;
    };

    Move() = default;
    Move(QString code, std::vector<Step> steps);

    QString Code;
    std::vector<Step> Steps;
    /// Of the first jump that the move was made with; -1 without one.
    int StartFieldIndex = -1;
    int EndFieldIndex = -1;

    bool IsPromoting() const;
    /// The branch that promotes to that kind, if there is one.
    std::optional<Move> WithPromotionToPiece(Piece::PieceKind pieceKind) const;
    /// The steps that take the move back. It has no code, start or end.
    Move ToOpposite() const;

    bool operator==(const Move&) const = default;
};

struct MovesList {
    std::vector<Move> Moves;

    std::vector<Move> GetMovesAtFieldIndex(int fieldIndex) const;
    bool operator==(const MovesList&) const = default;
};

struct ShowHint {
    int StartFieldIndex = -1;
    int EndFieldIndex = -1;

    bool operator==(const ShowHint&) const = default;
};

} // namespace Chess::Online

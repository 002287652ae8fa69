#pragma once

// What the server says of a running game, besides its moves and clocks.

#include "online/match/types/piece.h"

#include <QString>

#include <vector>

namespace Chess::Online {

struct InitBoard {
    int BoardId = 0;
    std::vector<Piece::Location> Pieces;
    Color StartingColor = Color::White;
    std::vector<int> PlayableFieldIndexes;
    Color ZeroFieldColor = Color::White;
};

struct SideToMove {
    /// The player's own colour.
    Online::Color PlayerColor = Online::Color::White;
    Online::Color Color = Online::Color::White;

    bool IsPlayerTurn() const { return PlayerColor == Color; }
};

struct DrawState {
    bool CanProposeDraw = false;
    bool CanAcceptOrRejectDraw = false;
    bool ShouldInformAboutProposalRejection = false;

    bool operator==(const DrawState&) const = default;
};

/// The moves so far, and the position they started from.
struct UpdateSave {
    QString Len;
    QString Fen;
};

struct Highlight {
    enum class HighlightKind { Check = 1 };

    HighlightKind Kind = HighlightKind::Check;
    std::vector<int> FieldIndexes;
    int Importance = 0;
};

struct RevokeHighlight {
    Highlight::HighlightKind Kind = Highlight::HighlightKind::Check;
};

} // namespace Chess::Online

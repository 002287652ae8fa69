#pragma once

#include "core/player/player_types.h"

#include <QString>

namespace Chess::Online {

using Color = PlayerColor;

struct Piece {
    enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King, NoPiece };
    struct Location;

    Online::Color Color = Online::Color::White;
    PieceKind Kind = PieceKind::Pawn;

    /// "P", "N", "B", "R", "Q" or "K". Both throw `std::invalid_argument` for anything else.
    static QString KindToCode(PieceKind kind);
    static PieceKind CodeToKind(const QString& code);

    bool operator==(const Piece&) const = default;
};

struct Piece::Location {
    int FieldIndex = 0;
    Online::Piece Piece;

    bool operator==(const Location&) const = default;
};

} // namespace Chess::Online

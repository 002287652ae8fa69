#pragma once

#include "online/match/types/move.h"

#include <QStringList>

#include <map>

namespace Chess::Online {

/// A game's move string played out on its first board. The string is the truth: the moves that this device
/// saw lack those made while it was offline.
class GameRecord {
public:
    /// It ends before a move that can't be read, or that starts on an empty square.
    GameRecord(const std::vector<Piece::Location>& start, const QString& len);

    /// Each step knows the piece that it took off the board, so `ToOpposite` takes a move back.
    const std::vector<Move>& Moves() const { return _moves; }
    std::vector<Piece::Location> PositionAfter(int moveCount) const;

    static int CountMoves(const QString& len) {
        return static_cast<int>(len.split(' ', Qt::SkipEmptyParts).size());
    }

private:
    using Position = std::map<int, Piece>;

    static std::optional<Move> Play(const QString& code, Position& position);

    std::vector<Move> _moves;
    /// The start, and then one for each move.
    std::vector<Position> _positions;
};

} // namespace Chess::Online

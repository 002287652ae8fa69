/*
 * Replays a move string from a starting position and stores the position after each move, so that
 * a jump to some point of the game is a lookup. `Play` changes the working position in place and
 * returns the move as steps, and the constructor stops at the first code it refuses. `_positions`
 * therefore has one entry more than `_moves`.
 */
#include "online/screens/game/board/game_record.h"

#include <QRegularExpression>

namespace Chess::Online {

namespace {

constexpr int Files = 8;

// Counts from a1 as 0, rank by rank: e4 is 3 * 8 + 4 = 28, and h8 is 63. The square must have
// passed the pattern in `Play`.
int FieldOf(const QString& square) {
    return (square[1].unicode() - '1') * Files + square[0].unicode() - 'a';
}

} // namespace

GameRecord::GameRecord(const std::vector<Piece::Location>& start, const QString& len) {
    Position position;
    for (const auto& [field, piece] : start) {
        position[field] = piece;
    }
    _positions.push_back(position);
    for (const QString& code : len.split(' ', Qt::SkipEmptyParts)) {
        std::optional<Move> move = Play(code, position);
        if (!move) {
            break;
        }
        _moves.push_back(std::move(*move));
        _positions.push_back(position);
    }
}

std::vector<Piece::Location> GameRecord::PositionAfter(int moveCount) const {
    std::vector<Piece::Location> pieces;
    // The upper bound is a valid index because the start position comes before those of the moves.
    for (const auto& [field, piece] : _positions[std::clamp<int>(moveCount, 0, _moves.size())]) {
        pieces.push_back({field, piece});
    }
    return pieces;
}

std::optional<Move> GameRecord::Play(const QString& code, Position& position) {
    using enum Move::Step::StepType;
    static const QRegularExpression pattern("^([a-h][1-8])([a-h][1-8])([QRNBqrnb]?)$");
    const QRegularExpressionMatch parts = pattern.match(code);
    // Refused before anything is changed, so the position stays that of the last good move.
    if (!parts.hasMatch() || !position.contains(FieldOf(parts.captured(1)))) {
        return std::nullopt;
    }
    const int from = FieldOf(parts.captured(1));
    const int to = FieldOf(parts.captured(2));
    const int sideways = to % Files - from % Files;
    const Piece mover = position[from];

    std::vector<Move::Step> steps;
    const auto jump = [&](int start, int end) {
        if (auto lifted = position.extract(start)) {
            position[end] = lifted.mapped();
            steps.push_back({Jumps, {start, end}});
        }
    };
    // A pawn that changes file to an empty square takes the piece beside it. For e5d6, `from` is
    // 36 and `sideways` is -1, so the victim stands on 35, d5.
    const bool isEnPassant = mover.Kind == Piece::PieceKind::Pawn && sideways != 0 && !position.contains(to);
    // The capture comes before the jump, which would overwrite the victim and lose it for the
    // step.
    if (const auto victim = position.extract(isEnPassant ? from + sideways : to)) {
        steps.push_back({.Type = Capture, .FieldIndex = {victim.key()}, .AffectedPiece = victim.mapped()});
    }
    jump(from, to);
    // A king that moves two files brings its rook along. For e1g1, from 4 to 6, the rook goes from
    // 7 to 5; for e1c1, from 0 to 3.
    if (mover.Kind == Piece::PieceKind::King && std::abs(sideways) == 2) {
        jump(from - from % Files + (sideways > 0 ? Files - 1 : 0), (from + to) / 2);
    }
    if (const QString promotion = parts.captured(3); !promotion.isEmpty()) {
        // The pawn has already jumped to `to`. It is kept as `AffectedPiece`, so that the step can
        // be reversed.
        position[to] = {mover.Color, Piece::CodeToKind(promotion)};
        steps.push_back({.Type = Replace, .FieldIndex = {to}, .Piece = position[to], .AffectedPiece = mover});
    }
    return Move(code, std::move(steps));
}

} // namespace Chess::Online

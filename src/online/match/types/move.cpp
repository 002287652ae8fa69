/*
 * Derives a move's start, end and promotion choices from its steps, and builds the steps that take
 * it back. Undoing is exact only if `AffectedPiece` was noted on captures and replacements while
 * they were shown.
 */
#include "online/match/types/move.h"

namespace Chess::Online {

using enum Move::Step::StepType;

bool Move::Step::operator==(const Step&) const = default;

Move::Step Move::Step::ToOpposite() const {
    // `AffectedPiece` isn't carried over, so an opposite replacement must itself be shown before
    // it can be reversed again.
    Step opposite{Type, FieldIndex, Piece, Branches};
    switch (Type) {
    case Jumps:
        // The path {12, 28} becomes {28, 12}.
        std::ranges::reverse(opposite.FieldIndex);
        break;
    case Capture:
        opposite.Type = Add;
        opposite.Piece = AffectedPiece;
        break;
    case Add:
        opposite.Type = Capture;
        break;
    case Replace:
        opposite.Piece = AffectedPiece;
        break;
    default:
        break;
    }
    return opposite;
}

Move::Move(QString code, std::vector<Step> steps) : Code(std::move(code)), Steps(std::move(steps)) {
    // Searches the member, as the parameter has been moved from. A first jump along {12, 28} gives
    // start 12 and end 28; with a shorter path both stay -1. Steps changed later don't update
    // them.
    const auto jump = std::ranges::find(Steps, Jumps, &Step::Type);
    if (jump != Steps.end() && jump->FieldIndex.size() >= 2) {
        StartFieldIndex = jump->FieldIndex[0];
        EndFieldIndex = jump->FieldIndex[1];
    }
}

bool Move::IsPromoting() const {
    return std::ranges::count(Steps, Split, &Step::Type) > 0;
}

std::optional<Move> Move::WithPromotionToPiece(Piece::PieceKind pieceKind) const {
    const auto split = std::ranges::find(Steps, Split, &Step::Type);
    if (split == Steps.end()) {
        return std::nullopt;
    }
    // A branch's code is this move's code plus the piece letter, so "e7e8" and Queen look for
    // "e7e8Q". `NoPiece` throws here, but only if the move has a split.
    const auto branch = std::ranges::find(split->Branches, Code + Piece::KindToCode(pieceKind), &Move::Code);
    return branch == split->Branches.end() ? std::nullopt : std::optional(*branch);
}

Move Move::ToOpposite() const {
    Move opposite;
    // The last step is undone first: a capture followed by a jump becomes the jump back, then the
    // captured piece put back on its field.
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        opposite.Steps.push_back(step->ToOpposite());
    }
    return opposite;
}

std::vector<Move> MovesList::GetMovesAtFieldIndex(int fieldIndex) const {
    std::vector<Move> moves;
    std::ranges::copy_if(Moves, std::back_inserter(moves),
                         [=](const Move& move) { return move.StartFieldIndex == fieldIndex; });
    return moves;
}

} // namespace Chess::Online

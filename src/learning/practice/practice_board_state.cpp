/*
 * Turns an opening's moves into the steps that show them, by playing them once on a small board.
 * Of reads the placement, keeps it as the start position and then sends each move through
 * SetupMoveList, which changes the board and stores the steps. From then on the board holds the
 * final position, and GetSteps only reads what was stored. A move that doesn't fit the board
 * throws, and Of turns that into an empty result.
 */
#include "learning/practice/practice_board_state.h"

#include "core/log/log.h"
#include "runtime/format.h"

namespace Chess::Learning {
namespace {

using Online::Piece;
using OpeningBoardFieldMapper::GetFieldIndex;
using enum PracticeBoardState::Step::StepType;

constexpr int FilesInARank = 8;

Piece PieceOf(QChar letter) {
    return {letter.isUpper() ? Online::Color::White : Online::Color::Black, Piece::CodeToKind(letter)};
}

} // namespace

std::optional<PracticeBoardState> PracticeBoardState::Of(const OpeningPractice& practice) {
    if (practice.Moves.empty()) {
        return std::nullopt;
    }
    try {
        PracticeBoardState state;
        state.ReadPlacement(practice.Fen);
        // Copied before the moves are played, since they change the same board.
        state._startPosition = state.EndPosition();
        for (const PracticeMove& move : practice.Moves) {
            state.SetupMoveList(move);
        }
        return state;
    } catch (const std::logic_error& error) {
        Log::Error(error.what(), "PracticeBoardState");
        return std::nullopt;
    }
}

PracticeBoardState::Position PracticeBoardState::EndPosition() const {
    Position position;
    for (int field = 0; field < FieldLimit; ++field) {
        if (_pieces[field]) {
            position.push_back({field, *_pieces[field]});
        }
    }
    return position;
}

std::vector<PracticeBoardState::Step> PracticeBoardState::GetSteps(int moveIndex, bool reversed) const {
    if (!CanGetSteps(moveIndex)) {
        throw std::out_of_range(
            fmt::format("[{0}] GetSteps => step index: {1} is not valid", "PracticeBoardState", moveIndex));
    }
    if (moveIndex == ZeroStep) {
        return {_moves.front().Steps.front().ToOpposite()};
    }
    std::vector<Step> steps = _moves[moveIndex].Steps;
    // This is a copy, so reversing it leaves the stored order alone.
    if (reversed) {
        std::ranges::reverse(steps);
    }
    return steps;
}

// Reads only the placement part of the FEN. The first rank written takes fields 0 to 7: in "8/P7",
// the 8 moves on to field 8, the pawn goes there, and the 7 ends at 16. Pieces past field 63 are
// dropped.
void PracticeBoardState::ReadPlacement(const QString& fen) {
    int field = 0;
    for (const QChar letter : fen.section(' ', 0, 0)) {
        if (letter.isDigit()) {
            field += letter.digitValue();
        } else if (letter != '/' && field < FieldLimit) {
            _pieces[field++] = PieceOf(letter);
        }
    }
}

void PracticeBoardState::SetupMoveList(const PracticeMove& move) {
    const auto [fromName, toName, promotion] = move.GetFieldsFromCode();
    const int from = GetFieldIndex(fromName);
    const int to = GetFieldIndex(toName);
    const int victimField = VictimOf(from, to);
    // The victim must be lifted before the jump, which overwrites the target field. VictimOf also
    // needs the mover still on its own field.
    const std::optional<Piece> victim = std::exchange(_pieces[victimField], std::nullopt);

    std::vector<Step> steps{Jump(from, to)};
    if (move.Castling == PracticeMove::CastlingType::Short) {
        // The king has already jumped, so the rook is found from the king's target. With the
        // target 62, the rook goes from 63 to 61; on the long side, with 58, from 56 to 59.
        steps.push_back(Jump(to + 1, to - 1));
    } else if (move.Castling == PracticeMove::CastlingType::Long) {
        steps.push_back(Jump(to - 2, to + 1));
    }
    if (victim) {
        steps.push_back(
            {.Type = Capture, .FieldIndex = {victimField}, .Piece = victim, .AffectedPiece = *victim});
    }
    if (!promotion.isEmpty()) {
        const Piece promoted = PieceOf(promotion[0]);
        // The jump has just filled this field, so there is a pawn to take out. Both pieces are
        // stored, which lets the step be undone.
        const Piece pawn = *std::exchange(_pieces[to], promoted);
        steps.push_back({.Type = Replace, .FieldIndex = {to}, .Piece = promoted, .AffectedPiece = pawn});
    }
    _moves.emplace_back(move.Code, std::move(steps));
}

PracticeBoardState::Step PracticeBoardState::Jump(int from, int to) {
    const std::optional<Piece> piece = std::exchange(_pieces.at(from), std::nullopt);
    if (!piece) {
        throw std::invalid_argument(fmt::format("There is no piece on field {}", from));
    }
    _pieces.at(to) = piece;
    return {.Type = Jumps, .FieldIndex = {from, to}, .Piece = piece};
}

// A pawn that changes its file onto an empty square takes en passant. The pawn it takes stands beside
// the target, and it must leave the board too, or the lesson would show it there until the end.
int PracticeBoardState::VictimOf(int from, int to) const {
    const bool isPawn = _pieces[from] && _pieces[from]->Kind == Piece::PieceKind::Pawn;
    const int filesCrossed = to % FilesInARank - from % FilesInARank;
    // For a pawn going from 28 to the empty field 19, the files are 4 and 3, so -1 is crossed and
    // the victim stands on 27. In other cases it is the target, which may be empty.
    return isPawn && filesCrossed != 0 && !_pieces[to] ? from + filesCrossed : to;
}

} // namespace Chess::Learning

/*
 * Generates moves by computing sets of target squares and turning each square into a move.
 * Tactical and quiet generation share the piece generator and differ in the targets they give it:
 * enemy pieces or empty squares. Pawns have their own code, compiled once per side. Every move
 * ends up in `SerializeMoves`, which guards the capacity.
 */
#include "engine/rules/move_list.h"

#include "engine/rules/arbiter.h"
#include "engine/rules/castling.h"

#include <stdexcept>

namespace Engine {
namespace {

using namespace Bitboard;
using MoveDecoder::CreateMove;

/// What a push adds to the square number of `Side`'s pawn.
template <int Side>
constexpr int PushStep = Side == Color::White ? 8 : -8;

} // namespace

// The size is stored at the end, so a batch that doesn't fit throws before the list has changed.
// Up to size 192 even 64 more moves fit into 256, so counting starts at 193.
inline void MoveList::SerializeMoves(SquareSet targets, auto moveTo) {
    int size = _size;
    // A set holds at most 64 squares, so only a nearly full list needs them counted.
    if (size > Capacity - Square::Count && size + PopCnt(targets) > Capacity) [[unlikely]] {
        throw std::out_of_range("Too many moves in one position");
    }
    for (const int to : Squares(targets)) {
        _moves[size] = moveTo(to);
        // With score 0 the rank depends on the place alone: entry 0 gets 255, entry 1 gets 254.
        // Unscored moves thus come out in the order of generation.
        _ranks[size] = Rank(0, size);
        ++size;
    }
    _size = size;
}

inline void MoveList::Add(Move move) {
    SerializeMoves(Paint(MoveDecoder::GetToSquare(move)), [move](int) { return move; });
}

// All targets of one call lie `step` away from their pawns, so going back finds the from-square: a
// white capture on d5 (35) with step 7 comes from e4 (28).
inline void MoveList::AddPawnMoves(SquareSet targets, int step, int flag) {
    SerializeMoves(targets, [=](int to) { return CreateMove(to - step, to, flag); });
}

void MoveList::AddPromotions(SquareSet targets, int step) {
    for (const int to : Squares(targets)) {
        for (const int type : {Piece::Queen, Piece::Knight, Piece::Rook, Piece::Bishop}) {
            Add(CreateMove(to - step, to, MoveFlag::PromotionTo(type)));
        }
    }
}

// Moves all pawns one rank ahead first; the squares west and east of the result are their
// captures. Promotions disregard `prey`: they may take any enemy piece or simply push.
template <int Side>
void MoveList::GeneratePawnTactics(const Board& board, SquareSet prey) {
    constexpr int WestStep = PushStep<Side> - 1;
    constexpr int EastStep = PushStep<Side> + 1;
    constexpr SquareSet LastRank = RelativeRank(Side, 7);
    const SquareSet ahead = FwdOf(board.GetMap(Side, Piece::Pawn), Side);

    if (const SquareSet promoting = ahead & LastRank; promoting != 0) {
        const SquareSet enemy = board.GetMap(Color::Other(Side));
        AddPromotions(WestOf(promoting) & enemy, WestStep);
        AddPromotions(EastOf(promoting) & enemy, EastStep);
        AddPromotions(promoting & board.GetEmpty(), PushStep<Side>);
    }

    // Pawns that reach the last rank are left out, or they would be added again as ordinary
    // captures.
    const SquareSet west = WestOf(ahead & ~LastRank);
    const SquareSet east = EastOf(ahead & ~LastRank);
    AddPawnMoves(west & prey, WestStep, MoveFlag::Ordinary);
    AddPawnMoves(east & prey, EastStep, MoveFlag::Ordinary);

    if (const int passed = board.GetEnPassantSquare();
        passed != Square::None && board.CanCaptureEnPassantOn(passed)) {
        // The target square is empty and the victim stands behind it, so `prey` has no say in this
        // capture.
        AddPawnMoves(west & Paint(passed), WestStep, MoveFlag::EnPassant);
        AddPawnMoves(east & Paint(passed), EastStep, MoveFlag::EnPassant);
    }
}

template <int Side>
void MoveList::GeneratePawnPushes(const Board& board) {
    const SquareSet empty = board.GetEmpty();
    const SquareSet oneStep = FwdOf(board.GetMap(Side, Piece::Pawn), Side) & empty;
    // Starting from `oneStep` makes sure that both squares are empty: a pawn on e2 (12) passes e3
    // (20) to reach e4 (28), and 28 - 16 leads back to 12.
    AddPawnMoves(FwdOf(oneStep & RelativeRank(Side, 2), Side) & empty, 2 * PushStep<Side>,
                 MoveFlag::DoubleStep);
    // Pushes to the last rank belong to the tactical moves; adding them here would give a pawn
    // move without a promotion.
    AddPawnMoves(oneStep & ~RelativeRank(Side, 7), PushStep<Side>, MoveFlag::Ordinary);
}

template <int Type>
inline void MoveList::GenerateMovesOf(const Board& board, SquareSet targets) {
    for (const int from : Squares(board.GetMap(board.GetSideToMove(), Type))) {
        SerializeMoves(Bitgen::PieceAttacks(Type, board.GetFilled(), from) & targets,
                       [from](int to) { return CreateMove(from, to); });
    }
}

void MoveList::GeneratePieceMoves(const Board& board, SquareSet targets) {
    GenerateMovesOf<Piece::Knight>(board, targets);
    GenerateMovesOf<Piece::Bishop>(board, targets);
    GenerateMovesOf<Piece::Rook>(board, targets);
    GenerateMovesOf<Piece::Queen>(board, targets);
    GenerateMovesOf<Piece::King>(board, targets);
}

void MoveList::GenerateAllMoves(const Board& board) {
    GenerateTacticalMoves(board);
    GenerateQuietMoves(board);
}

void MoveList::GenerateTacticalMoves(const Board& board) {
    GenerateTacticalMoves(board, board.GetMap(Color::Other(board.GetSideToMove())));
}

void MoveList::GenerateTacticalMoves(const Board& board, SquareSet prey) {
    if (board.GetSideToMove() == Color::White) {
        GeneratePawnTactics<Color::White>(board, prey);
    } else {
        GeneratePawnTactics<Color::Black>(board, prey);
    }
    GeneratePieceMoves(board, prey);
}

void MoveList::GenerateQuietMoves(const Board& board) {
    // Castling comes ahead of the other quiet moves, short before long as in the rules. Changing
    // this order changes which of two equal scores is handed out first.
    for (const Castling::Rule& rule : Castling::rules[board.GetSideToMove()]) {
        if ((board.GetCastleFlags() & rule.right) != 0 && Arbiter::CanCastle(board, rule)) {
            Add(rule.move);
        }
    }
    if (board.GetSideToMove() == Color::White) {
        GeneratePawnPushes<Color::White>(board);
    } else {
        GeneratePawnPushes<Color::Black>(board);
    }
    GeneratePieceMoves(board, board.GetEmpty());
}

} // namespace Engine

#include "engine/rules/board.h"

#include <algorithm>

namespace Engine {

using namespace Bitboard;

Board::Board() = default;

Board::Board(std::string_view fen) {
    Set(fen);
}

void Board::Clear() {
    _pieces = {};
    _state = {};
    _head = 0;
}

bool Board::operator==(const Board& other) const {
    return _pieces == other._pieces && _state == other._state && _head == other._head;
}

bool Board::CanCaptureEnPassantOn(int square) const {
    return square == _state.enPassantSquare && square != Square::None &&
           Contains(RelativeRank(_state.sideToMove, 5), square) && IsEmpty(square) &&
           IsOnSq(Color::Other(_state.sideToMove), Piece::Pawn, square ^ 8);
}

bool Board::IsInsufficientMaterial() const {
    return (GetTypeMap(Piece::Pawn) | GetStr8Map()) == 0 &&
           PopCnt(GetTypeMap(Piece::Knight) | GetTypeMap(Piece::Bishop)) < 2;
}

bool Board::IsAnyRepetition() const {
    const int oldest = std::max(1, _head - _state.reversibleMovesCounter);
    for (int index = _head - 4; index >= oldest; index -= 2) {
        if (_repetitionList[index] == _state.key) {
            return true;
        }
    }
    return false;
}

bool Board::IsDeclarableRepetition() const {
    // Counts the earlier occurrences and adds the current one. The slot at `_head` is not read: it holds the
    // key written by the last move made from this depth, which may belong to a line since taken back, and
    // the arbiter's outcome tests make no trial moves that would fill it with this position's key.
    const auto end = _repetitionList.begin() + _head;
    return std::count(end - std::min(_head, _state.reversibleMovesCounter), end, _state.key) >= 2;
}

bool Board::IsEndgameDraw() const {
    const SquareSet pawns = GetTypeMap(Piece::Pawn);
    return GetGamePhase() == 0 && PopCnt(pawns) == 1 && IsKPKdraw(GetColorOnSquare(FirstOne(pawns)));
}

bool Board::IsKPKdraw(int stronger) const {
    const int weaker = Color::Other(stronger);
    const SquareSet pawn = GetMap(stronger, Piece::Pawn);
    const SquareSet strongKing = Paint(GetKingSquare(stronger));
    const SquareSet weakKing = Paint(GetKingSquare(weaker));
    const SquareSet weakKingReach = GetKingMap(GetKingSquare(weaker));
    const bool isKingBehindPawn = strongKing == FwdOf(pawn, weaker);

    if (_state.sideToMove == stronger) {
        const bool isBlocked = weakKing == FwdOf(pawn, stronger) && isKingBehindPawn;
        const bool isOpposed = IsIntersecting(strongKing, SidesOf(pawn)) &&
                               IsIntersecting(FwdOf(FwdOf(strongKing, stronger), stronger), weakKingReach);
        return isBlocked || isOpposed;
    }
    const SquareSet attacked = GetPawnAttack(pawn, stronger) | Bitgen::KingAttacks(GetKingSquare(stronger));
    return isKingBehindPawn && IsIntersecting(weakKingReach, FwdOf(pawn, stronger)) &&
           !IsIntersecting(weakKing, attacked);
}

} // namespace Engine

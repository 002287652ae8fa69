/*
 * Unpacks an encoded move into squares and a promotion type, and spells that as move text.
 */
#include "engine/rules/move_object.h"

#include "engine/rules/piece.h"
#include "engine/rules/square.h"

namespace Engine {

MoveObject MoveObject::FromMove(Move move) {
    using namespace MoveDecoder;
    return {GetFromSquare(move), GetToSquare(move), IsPromotion(move) ? GetPromotedPiece(move) : 0};
}

std::string MoveObject::ToString() const {
    std::string text = Square::ToString(firstSquare) + Square::ToString(secondSquare);
    // Zero is also the pawn's type, which no promotion makes, so it can stand for none.
    if (promotedPiece != 0) {
        text += Piece::NamePiece(promotedPiece);
    }
    return text;
}

} // namespace Engine

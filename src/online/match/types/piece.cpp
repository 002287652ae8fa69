/*
 * Translates between piece kinds and their letters through one list, used in both directions.
 */
#include "online/match/types/piece.h"

namespace Chess::Online {
namespace {

// The order must match `PieceKind`, since the position is the enum's value: "Q" at 4 is Queen.
const QStringList Codes = {"P", "N", "B", "R", "Q", "K"};

} // namespace

QString Piece::KindToCode(PieceKind kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= Codes.size()) {
        throw std::invalid_argument("Unhandled piece kind: " +
                                    (kind == PieceKind::NoPiece ? "NoPiece" : std::to_string(index)));
    }
    return Codes[index];
}

Piece::PieceKind Piece::CodeToKind(const QString& code) {
    // Lower case is accepted too: "q" also gives Queen.
    const auto index = Codes.indexOf(code.toUpper());
    if (index < 0) {
        throw std::invalid_argument("Unhandled piece code: " + code.toStdString());
    }
    return static_cast<PieceKind>(index);
}

} // namespace Chess::Online

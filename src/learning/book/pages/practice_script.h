#pragma once

#include <QStringList>

#include <array>
#include <vector>

namespace Chess::Learning {

struct PracticeMove {
    enum class HighlightType { Danger };
    enum class CastlingType { None, Short, Long };
    using HighlightMap = std::vector<std::pair<QString, HighlightType>>;

    bool IsPlayerMove = false;
    /// "e2e4"; a promotion adds its piece's letter, a capital one for white.
    QString Code;
    QStringList Comments;
    /// By square name, in the script's order.
    HighlightMap Highlights;
    CastlingType Castling = CastlingType::None;

    /// The start square, the target square, and the promotion letter or nothing.
    std::array<QString, 3> GetFieldsFromCode() const {
        return {Code.left(2), Code.mid(2, 2), Code.mid(4, 1)};
    }
};

/// The lesson of an opening.
struct OpeningPractice {
    QString Fen;
    QString Len;
    /// Empty if the script didn't parse.
    std::vector<PracticeMove> Moves;
};

/// Reads a practice script: a position, then a block for each move whose other lines are its comments.
///
///     #FEN rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
///     #MOVE e1g1                  or #AUTOMOVE, for the opponent's
///     #CASTLING O-O               or O-O-O; without it the rook stays
///     #HIGHLIGHT d5, f7 danger
///     The king is safe now.
namespace PracticeParser {
/// A faulty script is logged and gives an empty practice.
OpeningPractice Parse(const QString& script);
} // namespace PracticeParser

/// Lessons number the squares as they are read, from a8 = 0 to h1 = 63.
namespace OpeningBoardFieldMapper {
constexpr int InvalidField = 0;
int GetFieldIndex(const QString& name);
/// The board's tile of a field; the board counts from a1.
constexpr int ToTile(int fieldIndex) {
    return fieldIndex ^ 56;
}
} // namespace OpeningBoardFieldMapper

} // namespace Chess::Learning

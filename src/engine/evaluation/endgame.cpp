/*
 * Corrects a score for what is known of endings: a lead that is hard to win shrinks, and a side
 * facing a bare king gains by hemming it in. The sign of the score decides whose winning chances
 * are looked up, as a multiplier in 64ths. The mating bonus is separate, and the evaluation adds
 * it after the scaling, so it is never shrunk.
 */
#include "engine/evaluation/endgame.h"

#include "engine/evaluation/terms.h"

namespace Engine::Endgame {
namespace {

constexpr int LastEndgamePhase = 13;

constexpr int Unwinnable = 0;
constexpr int Drawish = 16;
constexpr int Unscaled = 64;
constexpr int ExtraPawnInPawnEnding = 80;

struct Army {
    int queens = 0;
    int rooks = 0;
    int minors = 0;
    // Compares the whole set: a field left out of an `Army{...}` is 0 and has to match as well.
    bool operator==(const Army&) const = default;
};

Army ArmyOf(const Board& board, int color) {
    return {board.GetCount(color, Piece::Queen), board.GetCount(color, Piece::Rook),
            board.GetCount(color, Piece::Knight) + board.GetCount(color, Piece::Bishop)};
}

int MultiplierWithoutPawns(const Board& board, int strongSide) {
    const Army strong = ArmyOf(board, strongSide);
    const Army weak = ArmyOf(board, Color::Other(strongSide));
    if (strong == Army{.minors = 1}) {
        return Unwinnable;
    }
    // Of two minor pieces exactly one is a knight, so the other is a bishop.
    const bool hasBishopAndKnight =
        strong == Army{.minors = 2} && board.GetCount(strongSide, Piece::Knight) == 1;
    const bool isDrawish =
        (weak == Army{.minors = 1} && (strong == Army{.rooks = 1} || hasBishopAndKnight)) ||
        (weak == Army{.rooks = 1} && strong == Army{.rooks = 1, .minors = 1}) ||
        (weak == Army{.queens = 1} && strong == Army{.queens = 1, .minors = 1});
    return isDrawish ? Drawish : Unscaled;
}

int MatingProgress(const Board& board, int strongSide) {
    const int weakSide = Color::Other(strongSide);
    if (!board.HasNothing(weakSide) ||
        (board.GetStr8Map(strongSide) == 0 && board.GetCount(strongSide, Piece::Bishop) < 2)) {
        return 0;
    }
    const int bareKing = board.GetKingSquare(weakSide);
    const int centrality = PieceSquare::Get(weakSide, Piece::King, bareKing).eg;
    // Falls by 10 for each step between the kings, so the stronger king is drawn nearer; 4 steps
    // apart on a square worth 0 gives 160.
    return 200 - 10 * GridDistance(bareKing, board.GetKingSquare(strongSide)) - 5 * centrality;
}

} // namespace

int GetDrawMultiplier(const Board& board, int strongSide) {
    const int pawns = board.GetCount(strongSide, Piece::Pawn);
    if (pawns == 0) {
        return MultiplierWithoutPawns(board, strongSide);
    }
    const bool isAPawnUp = pawns > board.GetCount(Color::Other(strongSide), Piece::Pawn);
    // With phase 0, an extra pawn raises the score: 100 becomes 80 * 100 / 64 = 125.
    return board.GetGamePhase() == 0 && isAPawnUp ? ExtraPawnInPawnEnding : Unscaled;
}

int ReduceEndgameScore(const Board& board, int score) {
    if (board.GetGamePhase() > LastEndgamePhase) {
        return score;
    }
    // Multiplies before dividing, or 16 / 64 would round to 0; -100 at `Drawish` gives -25. A
    // score of 0 goes to Black's branch, but stays 0 under either multiplier.
    return GetDrawMultiplier(board, score > 0 ? Color::White : Color::Black) * score / Unscaled;
}

int CheckmateHelper(const Board& board) {
    return MatingProgress(board, Color::White) - MatingProgress(board, Color::Black);
}

} // namespace Engine::Endgame

/*
 * Weighs each side's terms, blends the middlegame and endgame halves of the difference, and
 * adjusts the result for endings. A request tries the score cache first and computes only on a
 * miss, where the pawn terms have a second cache. The costly piece terms are left out when a quick
 * count of material and squares already shows a big lead. All of it works from White's point of
 * view; the sign is turned for the side to move only at the way out.
 */
#include "engine/evaluation/eval.h"

#include "engine/evaluation/endgame.h"

namespace Engine {
namespace {

/// With one side this far ahead, the pieces' activity is not worth its cost.
constexpr int LazyMargin = 500;
constexpr Tapered BishopPair = {50, 50};
constexpr int QUEEN_CONTEMPT = 10;
constexpr int AllPawnsContempt = -10;

int ForSideToMove(const Board& board, int whiteScore) {
    return board.GetSideToMove() == Color::White ? whiteScore : -whiteScore;
}

/// Blends White's lead by the game phase, then applies what is known of endings.
int Conclude(const Board& board, Tapered lead) {
    using PieceSquare::FullPhase;
    // Above `FullPhase` the endgame half would get a negative weight.
    const int phase = std::min(board.GetGamePhase(), FullPhase);
    const int score = (phase * lead.mg + (FullPhase - phase) * lead.eg) / FullPhase;
    return Endgame::ReduceEndgameScore(board, score) + Endgame::CheckmateHelper(board);
}

/// The engine likes to keep its queens, and to open the position.
Tapered Contempt(const Board& board, int programSide) {
    const int queens = QUEEN_CONTEMPT * board.GetCount(programSide, Piece::Queen);
    // All sixteen pawns are still on the board; the first pawn capture or promotion ends this
    // malus, which counts in the middlegame half only.
    const bool isClosed = Bitboard::PopCnt(board.GetTypeMap(Piece::Pawn)) == 16;
    return {queens + (isClosed ? AllPawnsContempt : 0), queens};
}

Tapered WeightedSum(const Terms& terms, const TermWeights& weights) {
    Tapered sum;
    for (int term = 0; term < Term::Count; ++term) {
        // Each half of each term is rounded towards zero by itself: 120 percent of 33 gives 39.
        sum += {weights[term] * terms[term].mg / 100, weights[term] * terms[term].eg / 100};
    }
    return sum;
}

/// Lopsided, since the remainder takes the sign of the bits; the weak levels are tuned with it so.
int Blur(const Board& board, const EvalSettings& settings) {
    // A width of 0 has to be caught before the remainder is taken. With 10, the remainder runs
    // from -9 to 9 and the blur from -14 to 4.
    const int width = settings.evalDisturbance;
    return width == 0 ? 0
                      : static_cast<std::int32_t>(settings.gameKey ^ board.GetHashKey()) % width - width / 2;
}

} // namespace

Eval::Eval() : _scores(CacheSize), _pawns(CacheSize) {}

int Eval::Return(const Board& board, bool useHash, int programSide, const EvalSettings& settings) {
    return ForSideToMove(board, GetScoreFromWhitePOV(board, useHash, programSide, settings));
}

int Eval::ReturnSimple(const Board& board) {
    return ForSideToMove(board, Conclude(board, board.GetScore(Color::White) - board.GetScore(Color::Black)));
}

int Eval::GetScoreFromWhitePOV(const Board& board, bool useHash, int programSide,
                               const EvalSettings& settings) {
    const Key key = board.GetHashKey();
    // Key 0 marks an empty slot, so a position that hashes to 0 must bypass the cache or it would
    // match one and score 0.
    if (!useHash || key == 0) {
        return Compute(board, useHash, programSide, settings);
    }
    ScoreSlot& slot = _scores[key % CacheSize];
    if (slot.key == key) {
        return slot.score;
    }
    if (slot.backKey == key) {
        return slot.backScore;
    }
    const int score = Compute(board, useHash, programSide, settings);
    // The right side is built from the old slot before the assignment, so the former newest entry
    // moves to the back and the former back entry is lost. Scores have to fit in 16 bits.
    slot = {
        .key = key, .backKey = slot.key, .score = static_cast<std::int16_t>(score), .backScore = slot.score};
    return score;
}

int Eval::Compute(const Board& board, bool useHash, int programSide, const EvalSettings& settings) {
    const std::array<PawnTerms, 2> pawns = GetPawnTerms(board, useHash);
    const bool isBalanced = std::abs(ReturnSimple(board)) < LazyMargin;

    const auto sumOf = [&](int color) {
        Terms terms{};
        terms[Term::Material] =
            board.GetScore(color) + (board.GetCount(color, Piece::Bishop) >= 2 ? BishopPair : Tapered{});
        terms[Term::PawnStructure] = pawns[color].structure;
        terms[Term::PassedPawns] = pawns[color].passers;
        terms[Term::KingShelter].mg = pawns[color].shelter;
        terms[Term::Patterns] = EvaluatePatterns(board, color);
        // Has to follow the assignments above, since the pieces add to `Material` and `Patterns`,
        // which an assignment would overwrite.
        if (isBalanced) {
            EvaluatePieces(board, color, terms);
        }
        if (color != programSide) {
            return WeightedSum(terms, settings.options.opponentWeights);
        }
        // Only the engine's own side gets contempt, and it is scaled by the weight of `Patterns`.
        terms[Term::Patterns] += Contempt(board, programSide);
        return WeightedSum(terms, settings.options.programWeights);
    };
    return Conclude(board, sumOf(Color::White) - sumOf(Color::Black)) + Blur(board, settings);
}

std::array<PawnTerms, 2> Eval::GetPawnTerms(const Board& board, bool useHash) {
    PawnSlot& slot = _pawns[board.GetPawnKey() % CacheSize];
    if (useHash && slot.key == board.GetPawnKey()) {
        return slot.terms;
    }
    const std::array terms = {EvaluatePawnStructure(board, Color::White),
                              EvaluatePawnStructure(board, Color::Black)};
    if (useHash) {
        slot = {board.GetPawnKey(), terms};
    }
    return terms;
}

} // namespace Engine

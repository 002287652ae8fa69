/*
 * Resolves captures until the position is quiet, with one template that is compiled into three
 * variants. Each call takes the static evaluation as a score the side may settle for, then tries
 * captures that might improve on it. The selective variants drop captures that can't make up the
 * deficit to alpha or that lose material, and they stop when the toolbox aborts.
 */
#include "engine/search/quiescence.h"

#include "engine/rules/arbiter.h"
#include "engine/search/move_evaluator.h"

namespace Engine::Quiescence {
namespace {

using namespace MoveDecoder;

/// What tells the three searches apart.
struct Variant {
    /// Whether it is part of a real search: counted, limited and pruned.
    bool isSelective;
    // Takes the simple evaluation and lifts the node limit.
    bool isMateSearch;
    /// From this many captures on, only recaptures are tried.
    int recapturesOnlyFrom;
};
constexpr Variant Normal = {.isSelective = true, .isMateSearch = false, .recapturesOnlyFrom = 10};
// The ply limit is hit before MaxPly captures can be, so Fast never narrows to recaptures.
constexpr Variant Fast = {.isSelective = true, .isMateSearch = true, .recapturesOnlyFrom = MaxPly};
constexpr Variant Plain = {.isSelective = false, .isMateSearch = false, .recapturesOnlyFrom = 7};

/// The most that taking a piece of each type is believed to gain.
constexpr Piece::ByType Margin = {375, 635, 655, 835, 1445, 0, 0};

/// The enemy pieces big enough to make up a deficit.
SquareSet WorthwhilePrey(const Board& board, int deficit) {
    // With a best of 100 and an alpha of 900 the deficit is 800, which rules out pawns, knights
    // and bishops.
    SquareSet prey = board.GetMap(Color::Other(board.GetSideToMove()));
    if (deficit > 475) {
        prey &= ~board.GetTypeMap(Piece::Pawn);
    }
    if (deficit > 700) {
        prey &= ~(board.GetTypeMap(Piece::Knight) | board.GetTypeMap(Piece::Bishop));
    }
    if (deficit > 900) {
        prey &= ~board.GetTypeMap(Piece::Rook);
    }
    return prey;
}

bool IsCaptureBad(const Board& board, int deficit, Move move) {
    // An en passant capture lands on an empty square, where the exchange count would miss the pawn
    // taken.
    return Margin[board.GetTypeOnSquare(GetToSquare(move))] < deficit ||
           (!IsEnPassant(move) && MoveEvaluator::IsLosingCapture(board, move));
}

template <Variant Kind>
int Quiesce(EngineToolbox& toolbox, int ply, int alpha, int beta, int captures = 0,
            int lastSquare = Square::None) {
    const Board& board = toolbox.board;
    if constexpr (Kind.isSelective) {
        if (toolbox.CheckForTimeout(Kind.isMateSearch)) {
            return 0;
        }
        ++toolbox.nodes;
        if (Arbiter::IsDraw(board)) {
            return Score::Draw;
        }
    }

    int best = Kind.isMateSearch ? Eval::ReturnSimple(board) : toolbox.GetEval(Kind.isSelective);
    if (ply >= MaxPly || best >= beta) {
        return best;
    }

    // Measured once, against the evaluation before any capture; Plain uses 0, so that it keeps all
    // prey.
    const int deficit = Kind.isSelective ? alpha - best : 0;
    MoveList& moves = toolbox.GenerateOrderedTactics(ply, WorthwhilePrey(board, deficit));
    while (const Move move = moves.GetNext()) {
        const int to = GetToSquare(move);
        const bool isSkipped = (captures >= Kind.recapturesOnlyFrom && to != lastSquare) ||
                               (Kind.isSelective && IsCaptureBad(board, deficit, move));
        if (isSkipped || !toolbox.TryMakeMove(move, ply)) {
            continue;
        }
        // Being able to settle for `best` raises the lower bound that a capture must beat.
        const int score = -Quiesce<Kind>(toolbox, ply + 1, -beta, -std::max(alpha, best), captures + 1, to);
        toolbox.UnmakeMove(move, ply);
        // Plain ignores the flag, because its calls return real scores even while it is set.
        if (Kind.isSelective && toolbox.isAborting) {
            return 0;
        }
        if (score >= beta) {
            return score;
        }
        best = std::max(best, score);
    }
    return best;
}

} // namespace

int QuiescenceNormal(EngineToolbox& toolbox, int ply, int alpha, int beta) {
    return Quiesce<Normal>(toolbox, ply, alpha, beta);
}

int QuiescenceFast(EngineToolbox& toolbox, int ply, int alpha, int beta) {
    return Quiesce<Fast>(toolbox, ply, alpha, beta);
}

int QuiescenceValue(EngineToolbox& toolbox, int ply, int alpha, int beta) {
    return Quiesce<Plain>(toolbox, ply, alpha, beta);
}

} // namespace Engine::Quiescence

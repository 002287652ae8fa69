/*
 * Scores moves for ordering and judges captures by static exchange. In a full list each move falls
 * into a band of scores, with captures ranked inside theirs by victim and attacker; the quiescence
 * list uses that ranking without the bands. Swap plays out the trades on one square through the
 * recursive GainOfRecapture, and IsLosingCapture calls it only when the outcome is in doubt.
 */
#include "engine/search/move_evaluator.h"

#include "engine/rules/logic.h"

namespace Engine::MoveEvaluator {
namespace {

using namespace MoveDecoder;

constexpr Piece::ByType StaticPieceValue = {1, 3, 3, 5, 9, 99, 0};

constexpr int BestMoveScore = MoveList::MaxScore;
constexpr int PromotionScore = 65536;
// The 10 outweighs the largest deduction for an attacker, so a sound capture stays above a plain
// promotion.
constexpr int SoundCaptureScore = PromotionScore + 10;
constexpr int FirstKillerScore = History::Max;
constexpr int SecondKillerScore = History::Max - 1;
// This is -32668, below the quiet moves, as history scores are never negative.
constexpr int LosingCaptureScore = 100 - History::Max;

/// A king that takes a defended piece.
constexpr int IllegalExchange = -32000;

int VictimAndAttackerScore(const Board& board, Move move) {
    return 5 * board.GetTypeOnSquare(GetToSquare(move)) - board.GetTypeOnSquare(GetFromSquare(move));
}

int ScoreSingleMove(const Board& board, const History& history, Move move, int ply) {
    if (board.IsFilled(GetToSquare(move))) {
        return VictimAndAttackerScore(board, move) +
               (IsLosingCapture(board, move) ? LosingCaptureScore : SoundCaptureScore);
    }
    if (IsPromotion(move)) {
        return PromotionScore;
    }
    if (IsEnPassant(move)) {
        return SoundCaptureScore;
    }
    if (move == history.GetFirstKiller(ply)) {
        return FirstKillerScore;
    }
    return move == history.GetSecondKiller(ply) ? SecondKillerScore : history.GetScore(board, move);
}

int ScoreSingleMoveQs(const Board& board, Move move) {
    if (board.IsFilled(GetToSquare(move))) {
        return VictimAndAttackerScore(board, move);
    }
    return 5 + (IsPromotion(move) ? GetPromotedPiece(move) : 0);
}

/// The square of the least valuable of `attackers`, which must not be empty.
int LowestAttacker(const Board& board, SquareSet attackers) {
    int type = Piece::Pawn;
    while (!Bitboard::IsIntersecting(attackers, board.GetTypeMap(type))) {
        ++type;
    }
    return Bitboard::FirstOne(attackers & board.GetTypeMap(type));
}

/// What `side` gains by recapturing a piece worth `onSquare`; it may also decline.
int GainOfRecapture(const Board& board, int square, SquareSet occupied, int side, int onSquare) {
    // Pieces that have already captured are gone from `occupied`, which uncovers sliders behind
    // them and keeps the used ones out.
    const SquareSet attackers = Logic::AttacksTo(board, square, occupied) & occupied & board.GetMap(side);
    if (attackers == 0) {
        return 0;
    }
    const int from = LowestAttacker(board, attackers);
    const int risked = StaticPieceValue[board.GetTypeOnSquare(from)];
    // Declining is the 0. A king, worth 99, that could be retaken after winning a knight gives 3 -
    // 99, hence 0, so it doesn't capture into a defence.
    return std::max(0, onSquare - GainOfRecapture(board, square, occupied ^ Bitboard::Paint(from),
                                                  Color::Other(side), risked));
}

} // namespace

void ScoreMovesOnTheList(MoveList& moves, const Board& board, const History& history, Move bestMove,
                         int ply) {
    moves.AssignScores([&](Move move) {
        return move == bestMove ? BestMoveScore : ScoreSingleMove(board, history, move, ply);
    });
}

void ScoreMovesOnQuiescenceList(MoveList& moves, const Board& board) {
    moves.AssignScores([&](Move move) { return ScoreSingleMoveQs(board, move); });
}

bool IsLosingCapture(const Board& board, Move move) {
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    // Taking a piece of at least equal value can't lose, since the most that can be lost is the
    // attacker; Swap is spared for these.
    return StaticPieceValue[board.GetTypeOnSquare(to)] < StaticPieceValue[board.GetTypeOnSquare(from)] &&
           Swap(board, from, to) < 0;
}

int Swap(const Board& board, int from, int to) {
    const int hunter = board.GetTypeOnSquare(from);
    const int other = Color::Other(board.GetSideToMove());
    const SquareSet occupied = board.GetFilled() ^ Bitboard::Paint(from);
    if (hunter == Piece::King &&
        Bitboard::IsIntersecting(Logic::AttacksTo(board, to, occupied), board.GetMap(other))) {
        return IllegalExchange;
    }
    // A rook that takes a pawn defended by a pawn gives 1 - 5 = -4.
    return StaticPieceValue[board.GetTypeOnSquare(to)] -
           GainOfRecapture(board, to, occupied, other, StaticPieceValue[hunter]);
}

} // namespace Engine::MoveEvaluator

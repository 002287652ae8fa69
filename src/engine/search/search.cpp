/*
 * Finds the engine's move by iterative deepening over a principal variation search. Iterate calls
 * Widen for each depth, which from depth 7 tries narrow windows around the last score before
 * giving RootAlphaBeta a full one. Below the root, AlphaBeta settles what the table or PruneNode
 * can answer and passes the rest to SearchMoves, which calls AlphaBeta again for moves that
 * survive pruning. The main line, the capture squares and the move lists are indexed by ply and
 * shared by all nodes, so an entry holds only until another node at that ply replaces it.
 */
#include "engine/search/search.h"

#include "engine/base/glob.h"
#include "engine/rules/arbiter.h"
#include "engine/search/lmr.h"
#include "engine/search/quiescence.h"

namespace Engine {
namespace {

using namespace MoveDecoder;

constexpr int FirstAspirationDepth = 7;
constexpr int FirstAspirationMargin = 10;
constexpr int AspirationMarginLimit = 500;

/// Reverse futility, razoring and late-move pruning act only this close to the leaves.
constexpr int ShallowDepth = 3;
constexpr int FutilityDepth = 6;
constexpr int FutilityMarginPerPly = 70;
constexpr int ReverseFutilityMarginPerPly = 120;
constexpr int QuietMovesPerPly = 4;
constexpr int FirstNullMoveDepth = 3;
constexpr int FirstReducedMove = 4;

// The last level that goes without each extension.
constexpr int LastLevelWithoutCheckExtension = 3;
constexpr int LastLevelWithoutRecaptureExtension = 5;
constexpr int LastLevelWithoutPawnExtension = 6;

/// With fewer pieces, passing might be better than any move.
bool MayNull(const Board& board) {
    return Bitboard::PopCnt(board.GetOfficers(board.GetSideToMove())) >= 2;
}

bool HasPawnAboutToPromote(const Board& board) {
    const int side = board.GetSideToMove();
    return Bitboard::IsIntersecting(board.GetMap(side, Piece::Pawn), Bitboard::RelativeRank(side, 6));
}

// At depth 12 with a surplus of 200 this is 25 / 4 = 6 plus 1, so passing is searched to depth 5.
int NullMoveReduction(int depth, int surplus) {
    return (depth + 13) / 4 + std::min(3, surplus / 185);
}

int RazorMargin(int depth) {
    return 360 - 60 * depth;
}

/// Searches the move that has been made with `scoreFor(depth, alpha, beta)`. A late move that seems dull is
/// first tried at a reduced depth, and dropped when that confirms it.
int SearchWithReduction(const Node& node, int newDepth, int movesTried, bool isDull, bool isPv,
                        auto scoreFor) {
    // At depth 10, the tenth move of a non-PV node is first searched to 9 - 3 = 6 plies. If that
    // beats alpha, SearchMove repeats it at full depth.
    if (isDull && movesTried >= FirstReducedMove && node.depth >= 2 && node.IsFarFromMate()) {
        if (const int reduction = GetLmrValue(node.depth, movesTried, isPv); reduction > 0) {
            if (const int score = scoreFor(newDepth - reduction, node.alpha, node.alpha + 1);
                score <= node.alpha) {
                return score;
            }
        }
    }
    return node.SearchMove([&](int alpha, int beta) { return scoreFor(newDepth, alpha, beta); });
}

} // namespace

struct Search::InnerNode : Node {
    bool startsInCheck = false;
    Move ttMove = NoMove;
    int movesTried = 0;
    int quietTried = 0;
    /// The position is so far below beta that no quiet move is expected to reach it.
    bool isFutile = false;

    // At depth 2 the limit is 8 quiet moves; above ShallowDepth there is none.
    bool HasTriedEnoughQuietMoves() const {
        return depth <= ShallowDepth && quietTried >= QuietMovesPerPly * depth;
    }
};

/// What is known of a move before it is made.
struct Search::Candidate {
    Move move;
    /// Neither tactical nor the table's move.
    bool isQuiet;
    // A killer, the table's move or castling, which neither late-move pruning nor reduction
    // touches.
    bool isSpecial;
    bool isRecapture;
    // A pawn reaching rank 2 or 7, which can only be the last square before promotion because
    // pawns never return to their starting rank; unset at levels 1 to 6.
    bool isPawnPush;
};

void Search::Iterate(int maxDepth) {
    lastSearchScore = thisSearchScore;
    _toolbox.OnNewSearch();
    _toolbox.trans.AdvanceAge();
    _toolbox.programSide = _board.GetSideToMove();
    _mainLine.Clear();

    // A matching key doesn't prove that the stored move fits this board, hence the test before it
    // becomes the move to fall back on.
    if (const Move stored = _toolbox.trans.GetMoveFromHashtable(_board.GetHashKey());
        Arbiter::IsMovePseudoLegal(_board, stored)) {
        engineMove = stored;
    }

    int score = 0;
    for (int depth = 1; depth <= std::min(maxDepth, MaxPly); ++depth) {
        score = Widen(depth, score);
        // Every deeper iteration would return at once, and counting them would claim depths never searched.
        if (_toolbox.isAborting) {
            return;
        }
        _toolbox.rootDepthCompleted = depth;
        // An aborted depth leaves this score alone, though ChangeMainLine may already have moved
        // engineMove on.
        thisSearchScore = score;
    }
}

int Search::Widen(int depth, int lastScore) {
    if (depth >= FirstAspirationDepth && lastScore < Score::MaxEval) {
        // Margins run 10, 20, 40, 80, 160, 320 around the same centre. A score on or outside the
        // edge is only a bound, so the next try is wider; a winning mate goes straight to the full
        // window.
        for (int margin = FirstAspirationMargin; margin < AspirationMarginLimit; margin *= 2) {
            const int score = RootAlphaBeta(depth, lastScore - margin, lastScore + margin);
            if (_toolbox.isAborting || std::abs(score - lastScore) < margin) {
                return score;
            }
            if (score > Score::MaxEval) {
                break;
            }
        }
    }
    return RootAlphaBeta(depth, -Score::Infinite, Score::Infinite);
}

// The root skips the draw test, the table's score and node pruning, so that each completed pass
// yields a move if a legal one exists.
int Search::RootAlphaBeta(int depth, int alpha, int beta) {
    if (_toolbox.CheckForTimeout(false)) {
        return 0;
    }
    _mainLine.SetPly(0);
    ++_toolbox.nodes;

    InnerNode node{{depth, 0, alpha, beta}, _toolbox.IsInCheck()};
    MoveList& moves = _toolbox.GenerateOrderedMoves(0, depth == 1 ? NoMove : engineMove);
    for (Move move; !node.IsCutOff() && (move = moves.GetNext()) != NoMove;) {
        const Candidate candidate = Classify(node, move);
        if (!_toolbox.TryMakeMove(move, 0)) {
            continue;
        }
        // RecordReply files the answers found at ply 1 under this move, so it must be set before
        // the search goes down.
        _currentRootMove = move;
        const bool givesCheck = _toolbox.IsInCheck();
        const bool isDull = candidate.isQuiet && !candidate.isSpecial && !node.startsInCheck && !givesCheck;
        const int score =
            SearchWithReduction(node, depth - 1 + givesCheck, ++node.movesTried, isDull,
                                node.alpha + 1 < beta, [&](int newDepth, int low, int high) {
                                    return -AlphaBeta(newDepth, 1, -high, -low, false, givesCheck) *
                                           _toolbox.levels.rootMultiplier;
                                });
        _toolbox.UnmakeMove(move, 0);
        if (_toolbox.isAborting) {
            return 0;
        }
        if (node.Offer(move, score)) {
            ChangeMainLine(depth, move, score);
        }
    }
    return _toolbox.Conclude(node);
}

int Search::AlphaBeta(int depth, int ply, int alpha, int beta, bool wasNull, bool startsInCheck) {
    if (_toolbox.CheckForTimeout(false)) {
        return 0;
    }
    // Done before any usable score is returned; otherwise the parent could copy the line of an
    // earlier sibling.
    _mainLine.SetPly(ply);
    if (ply >= MaxPly) {
        return _toolbox.GetEval();
    }
    if (depth <= 0) {
        return Quiescence::QuiescenceNormal(_toolbox, ply, alpha, beta);
    }
    // QuiescenceNormal counts its own nodes, so leaves handed to it must not be counted here.
    ++_toolbox.nodes;

    if (Arbiter::IsDraw(_board)) {
        // A mate on the hundredth ply beats the fifty-move rule.
        const bool isMate = startsInCheck && _board.IsDrawBy50Moves() && Arbiter::IsCheckmate(_board);
        return Score::WithoutMoves(isMate, ply);
    }

    InnerNode node{{depth, ply, alpha, beta}, startsInCheck};
    const Transposition::Probe probe = _toolbox.Recall(node);
    node.ttMove = probe.move;
    // A PV node takes only the move from the table, since an early score would cut its line short.
    if (!node.isPv) {
        if (const auto score = probe.score ? probe.score : PruneNode(node, wasNull)) {
            return *score;
        }
    }
    return SearchMoves(node);
}

/// A score, when the position is so good or so bad that its moves need not be searched.
std::optional<int> Search::PruneNode(const InnerNode& node, bool wasNull) {
    // Static evaluation is a poor guide in check, and with few officers all the pruning below is
    // off, not just the null move.
    if (node.startsInCheck || !MayNull(_board)) {
        return std::nullopt;
    }
    const int eval = _toolbox.GetEval();
    const bool isShallow = node.depth <= ShallowDepth;

    // At depth 2 with a beta of 50, an evaluation of 300 leaves a floor of 60, which is returned.
    if (const int floor = eval - ReverseFutilityMarginPerPly * node.depth; isShallow && floor > node.beta) {
        return floor;
    }
    if (node.depth >= FirstNullMoveDepth && eval > node.beta && !wasNull) {
        if (const auto score = TryNullMove(node, eval)) {
            return score;
        }
    }
    // At depth 1 with a beta of 100, an evaluation below -200 is verified by quiescence before the
    // node is given up.
    const int razor = node.beta - RazorMargin(node.depth);
    if (isShallow && eval < razor && node.ttMove == NoMove && !HasPawnAboutToPromote(_board)) {
        if (const int score = Quiescence::QuiescenceNormal(_toolbox, node.ply, node.alpha, node.beta);
            score < razor) {
            return score;
        }
    }
    return std::nullopt;
}

std::optional<int> Search::TryNullMove(const Node& node, int eval) {
    const int depth = node.depth - NullMoveReduction(node.depth, eval - node.beta);
    const auto stored =
        _toolbox.trans.Read(_board.GetHashKey(), depth, node.ply, node.alpha, node.beta).score;
    // The table already puts the position under beta at this depth, so passing is unlikely to
    // reach it.
    if (stored && *stored < node.beta) {
        return std::nullopt;
    }

    _toolbox.MakeNullMove(node.ply);
    // The opponent can't be in check while this side is to move, hence the false; the true forbids
    // a second pass in a row.
    const int score = -AlphaBeta(depth, node.ply + 1, -node.beta, -node.beta + 1, true, false);
    _toolbox.UnmakeNullMove(node.ply);
    if (_toolbox.isAborting) {
        // A value rather than nullopt makes PruneNode return at once instead of searching on.
        return 0;
    }
    // At ply 1 passing leaves no move to expect, so an older reply is wiped; SearchMoves records a
    // new one if the node goes on.
    RecordReply(node.ply, NoMove);
    return score >= node.beta ? std::optional(score) : std::nullopt;
}

int Search::SearchMoves(InnerNode& node) {
    MoveList& moves = _toolbox.GenerateOrderedMoves(node.ply, node.ttMove);
    for (Move move; !node.IsCutOff() && (move = moves.GetNext()) != NoMove;) {
        const Candidate candidate = Classify(node, move);
        if (IsPrunedUnmade(node, candidate) || !_toolbox.TryMakeMove(move, node.ply)) {
            continue;
        }
        const std::optional<int> score = SearchMadeMove(node, candidate);
        _toolbox.UnmakeMove(move, node.ply);
        if (_toolbox.isAborting) {
            return 0;
        }
        // The move was dropped unsearched, so there is no score to offer. The first legal move
        // always gets one, as both pruning tests need earlier moves.
        if (!score) {
            continue;
        }
        // Compared before Offer, which raises alpha to this score.
        if (*score > node.alpha) {
            _mainLine.Build(node.ply, move);
        }
        if (node.Offer(move, *score)) {
            RecordReply(node.ply, move);
        }
    }
    return _toolbox.Conclude(node);
}

/// Also notes where the move captures, for the next ply to tell a recapture.
inline Search::Candidate Search::Classify(const InnerNode& node, Move move) {
    const int to = GetToSquare(move);
    const bool isTactical = _board.IsMoveTactical(move);
    _captureSquare[node.ply] = isTactical ? to : Square::None;
    return {
        .move = move,
        .isQuiet = !isTactical && move != node.ttMove,
        .isSpecial = IsMoveSpecial(node.ply, move, node.ttMove),
        .isRecapture = node.ply > 0 && to == _captureSquare[node.ply - 1],
        .isPawnPush = Bitboard::Contains(Bitboard::bbRank2 | Bitboard::bbRank7, to) &&
                      _board.GetTypeOnSquare(GetFromSquare(move)) == Piece::Pawn &&
                      _toolbox.levels.IsUsedAboveLevel(LastLevelWithoutPawnExtension),
    };
}

inline bool Search::IsPrunedUnmade(InnerNode& node, const Candidate& candidate) {
    if (!candidate.isQuiet || node.isPv || node.startsInCheck || !node.IsFarFromMate()) {
        return false;
    }
    // Asks for the evaluation only up to the first quiet move. At depth 3 the margin is 210, so
    // 100 against a beta of 320 is futile.
    if (node.quietTried == 0 && node.depth <= FutilityDepth && !node.isFutile) {
        node.isFutile = _toolbox.GetEval() + FutilityMarginPerPly * node.depth < node.beta;
    }
    const bool isLate = node.HasTriedEnoughQuietMoves() || (node.isFutile && node.movesTried > 1);
    return isLate && !candidate.isSpecial && !candidate.isPawnPush && !candidate.isRecapture &&
           !_board.MightGiveCheck(candidate.move);
}

/// The move's score, or nothing when it turns out to be prunable after all.
inline std::optional<int> Search::SearchMadeMove(InnerNode& node, const Candidate& candidate) {
    const Levels& levels = _toolbox.levels;
    const bool givesCheck = _toolbox.IsInCheck();
    const bool isExtended =
        (givesCheck && levels.IsUsedAboveLevel(LastLevelWithoutCheckExtension)) ||
        (candidate.isRecapture && levels.IsUsedAboveLevel(LastLevelWithoutRecaptureExtension)) ||
        candidate.isPawnPush;
    ++node.movesTried;
    node.quietTried += candidate.isQuiet;

    const bool isDull =
        candidate.isQuiet && !candidate.isSpecial && !node.startsInCheck && !givesCheck && !isExtended;
    const bool isLate =
        (node.HasTriedEnoughQuietMoves() && node.IsFarFromMate()) || (node.isFutile && node.movesTried > 1);
    // The move now counts itself, so in a futile node the second made move can already be dropped
    // here, against the third in IsPrunedUnmade.
    if (isDull && isLate && !node.isPv) {
        return std::nullopt;
    }
    return SearchWithReduction(node, node.depth - 1 + isExtended, node.movesTried, isDull, node.isPv,
                               [&](int depth, int alpha, int beta) {
                                   return -AlphaBeta(depth, node.ply + 1, -beta, -alpha, false, givesCheck);
                               });
}

bool Search::IsMoveSpecial(int ply, Move move, Move ttMove) const {
    const History& history = _toolbox.history;
    return move == history.GetFirstKiller(ply) || move == history.GetSecondKiller(ply) || move == ttMove ||
           IsCastling(move);
}

void Search::RecordReply(int ply, Move reply) {
    if (ply == 1) {
        _toolbox.history.SetReplyToRootMove(_currentRootMove, reply);
    }
}

void Search::ChangeMainLine(int depth, Move move, int score) {
    engineMove = move;
    // The order matters: this looks at the previous principal variation, and Build then copies the
    // line from ply 1 with the supplied reply in it.
    _mainLine.FixHintIfNeeded(move, _toolbox.history.GetReplyToRootMove(move));
    _mainLine.Build(0, move);
    if (Glob::isReporting && consolePrinter != nullptr) {
        Report(depth, score);
    }
}

void Search::Report(int depth, int score) const {
    using std::to_string;
    const std::uint64_t milliseconds = _toolbox.GetElapsedTime().count() + 1;
    const std::string nodes = to_string(_toolbox.nodes);
    const std::string speed = to_string(_toolbox.nodes * 1000 / milliseconds);
    if (isUci) {
        consolePrinter->WriteLine("info depth " + to_string(depth) + " score cp " + to_string(score) +
                                  " nodes " + nodes + " nps " + speed + " pv " + _mainLine.Get());
        return;
    }
    const std::string yellow = "\x1b[33m";
    const std::string plain = "\x1b[0m";
    // Adding 1000 and dropping the first digit keeps leading zeros: 2045 ms becomes 2.045.
    const std::string seconds =
        to_string(milliseconds / 1000) + "." + to_string(1000 + milliseconds % 1000).substr(1);
    consolePrinter->WriteLine(yellow + to_string(depth) + " " + _mainLine.Get() + " " + to_string(score) +
                              " (" + nodes + " in " + seconds + " seconds: speed " + speed + plain);
}

} // namespace Engine

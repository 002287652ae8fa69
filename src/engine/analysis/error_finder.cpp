/*
 * Turns the raw scores of an analysed table into verdicts and statistics. Scores are first
 * converted to the mover's view, so that a positive fall means a worse position for whoever moved.
 * The error search tunes one threshold for the whole game and then labels the plies that exceed
 * it, while the two statistics go over one colour's plies and use no threshold.
 */
#include "engine/analysis/error_finder.h"

#include "engine/search/score.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

using Ply = AnalysisTable::Ply;
using std::to_string;

constexpr int PliesPerError = 10;
constexpr int MaxTargetErrors = 12;
// Bounds the search for a threshold, as some targets can't be met, for instance when a game has
// too few bad moves.
constexpr int MaxPasses = 500;
// Unequal steps, so that the threshold doesn't swing between two values.
constexpr int ThresholdStepDown = 10;
constexpr int ThresholdStepUp = 9;
/// A smaller fall is never an error, however low the threshold.
constexpr int NegligibleFall = 25;
// Scores this far from zero count as a forced mate and are kept out of the ordinary errors.
constexpr int MateInSight = 20000;

/// A ply's two scores as its mover sees them.
struct Change {
    // With both sides judged, the score after the move is the opponent's view, so only it is
    // negated: 40 before and 60 after become 40 and -60, a fall of 100. With one side judged, both
    // scores share that side's view, so both are negated for the other colour's moves.
    Change(const AnalysisTable& table, const Ply& ply) : pre(ply.preMoveScore), post(ply.postMoveScore) {
        if (table.sideToAnalyse == AnalysisTable::BothSides) {
            post = -post;
        } else if (ply.sideToMove != table.sideToAnalyse) {
            pre = -pre;
            post = -post;
        }
    }

    int Fall() const { return pre - post; }
    bool IsError() const {
        return std::abs(pre) < MateInSight && std::abs(post) < MateInSight && Fall() > NegligibleFall;
    }

    int pre;
    int post;
};

/// Only a fall of the mover's own score makes a ply suspect. Judged by the sum of the two scores instead, a
/// move that improves a lost position would be marked as an error, a blunder in a won one would pass
/// unmarked, and escaping a mate would read as missing one.
bool IsSuspect(const AnalysisTable& table, const Ply& ply, int threshold) {
    const bool isJudged =
        ply.sideToMove == table.sideToAnalyse || table.sideToAnalyse == AnalysisTable::BothSides;
    // The threshold can sink below zero while it is being settled; the floor of 0 keeps improving
    // moves from becoming suspect.
    return isJudged && ply.gameMove != ply.engineMove && Change(table, ply).Fall() > std::max(threshold, 0);
}

// Lowers the threshold while there are too few errors and raises it while there are too many. From
// 100, one step down and one up give 90 and then 99, so the values drift instead of repeating. If
// no pass hits the target, the last value is used as it is.
int SettleThreshold(const AnalysisTable& table, int threshold, int target) {
    for (int pass = 1; pass < MaxPasses; ++pass) {
        const auto errors = std::ranges::count_if(table.plies, [&](const Ply& ply) {
            return IsSuspect(table, ply, threshold) && Change(table, ply).IsError();
        });
        if (errors == target) {
            break;
        }
        threshold += errors < target ? -ThresholdStepDown : ThresholdStepUp;
    }
    return threshold;
}

std::string Label(const Change& change) {
    // The change is printed with its sign: 50 before and -120 after give " ERROR -170  50 -120".
    if (change.IsError()) {
        return " ERROR " + to_string(-change.Fall()) + "  " + to_string(change.pre) + " " +
               to_string(change.post);
    }
    // The mover now gets mated and wasn't being mated before. This is tested ahead of the missed
    // mate, so throwing away a win and walking into a mate reads as a blunder.
    if (change.post <= -MateInSight && change.pre > -MateInSight) {
        return " BLUNDERED MATE IN " + to_string(Score::GetMateScore(-change.post));
    }
    if (change.pre >= MateInSight && change.post < MateInSight) {
        return " FAILED TO MATE IN " + to_string(Score::GetMateScore(change.pre));
    }
    // Reached by small falls and by plies that were already lost to a mate, or still win by one.
    return {};
}

std::vector<Ply> PliesOf(const AnalysisTable& table, int side) {
    std::vector<Ply> plies = table.plies;
    std::erase_if(plies, [side](const Ply& ply) { return ply.sideToMove != side; });
    return plies;
}

} // namespace

std::vector<AnalysisInfo> FindErrors(const AnalysisTable& table, int delta, int targetErrors,
                                     IPrinter* verbose) {
    // A game of 60 plies with 3 errors asked for aims at 6; one of 200 plies would aim at 20 and
    // is held to 12.
    const int target =
        std::min(std::max(targetErrors, table.GetMoveCount() / PliesPerError), MaxTargetErrors);
    const int threshold = SettleThreshold(table, delta, target);

    std::vector<AnalysisInfo> result;
    for (const Ply& ply : table.plies) {
        // The entry keeps the table's own scores, so their signs can differ from the mover's view
        // in the label.
        result.push_back({IsSuspect(table, ply, threshold) ? Label(Change(table, ply)) : "",
                          MoveObject::FromMove(ply.gameMove), MoveObject::FromMove(ply.engineMove),
                          ply.preMoveScore, ply.postMoveScore});
        if (verbose != nullptr) {
            result.back().Print(*verbose);
        }
    }
    return result;
}

int GetMatchedMoves(const AnalysisTable& table, int side, IPrinter* verbose) {
    const std::vector<Ply> plies = PliesOf(table, side);
    int matched = 0;
    int streak = 0;
    int bestStreak = 0;
    for (const Ply& ply : plies) {
        const bool isMatch = ply.gameMove == ply.engineMove;
        matched += isMatch;
        // A single miss restarts the streak, and the plies of the other colour, already filtered
        // out, don't interrupt it.
        streak = isMatch ? streak + 1 : 0;
        bestStreak = std::max(bestStreak, streak);
    }
    if (verbose != nullptr) {
        verbose->WriteLine("Best streak of matched moves is " + to_string(bestStreak));
    }
    // Whole percent, rounded down: 7 of 9 gives 77. A side without plies gets 0 instead of a
    // division by zero.
    return plies.empty() ? 0 : matched * 100 / static_cast<int>(plies.size());
}

int GetCentipawnLoss(const AnalysisTable& table, int side, IPrinter* verbose) {
    const std::vector<Ply> plies = PliesOf(table, side);
    int total = 0;
    for (const Ply& ply : plies) {
        // Negative when the score rose, so gains offset losses in the total. Mate scores aren't
        // left out and can dominate the average.
        const int loss = Change(table, ply).Fall();
        total += loss;
        if (verbose != nullptr) {
            verbose->WriteLine(to_string(loss) + " " + MoveDecoder::MoveToString(ply.engineMove));
        }
    }
    // Integer division drops the fraction: losses of 30, -5 and 10 average 35 / 3 = 11.
    return plies.empty() ? 0 : total / static_cast<int>(plies.size());
}

} // namespace Engine

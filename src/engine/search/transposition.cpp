/*
 * Keeps search results in a fixed table of Glob::hashSize entries, with two candidate slots for a
 * key. Save overwrites the staler of the two, as Staleness ranks them, and the lookups try the
 * home slot first. Mate scores are shifted by the ply when saved and shifted back when read.
 */
#include "engine/search/transposition.h"

#include "engine/base/glob.h"
#include "engine/search/score.h"

#include <algorithm>

namespace Engine {
namespace {

std::size_t HomeSlot(Key key) {
    return key % Glob::hashSize;
}

/// The last slot has no partner, and stands in for it.
std::size_t PartnerSlot(Key key) {
    return std::min<std::size_t>(HomeSlot(key) + 1, Glob::hashSize - 1);
}

/// Mates are stored as their distance from the node, since it may be reached at another ply.
int ShortenMate(int score, int plies) {
    // A mate score S saved at ply 4 is stored as S + 4, and read at ply 6 it comes back as S - 2.
    if (score > Score::MaxEval) {
        return score + plies;
    }
    return score < -Score::MaxEval ? score - plies : score;
}

// With a window of 20 to 50, an upper bound of 10 or a lower bound of 60 will do, but an exact 30
// lies inside and is refused.
bool AreBoundsAcceptable(int bound, int score, int alpha, int beta) {
    return (score <= alpha && (bound & Transposition::TT_ALPHA) != 0) ||
           (score >= beta && (bound & Transposition::TT_BETA) != 0);
}

} // namespace

Transposition::Transposition() : _table(Glob::hashSize) {}

void Transposition::Clear() {
    std::ranges::fill(_table, Entry{});
    _age = 0;
}

int Transposition::Staleness(const Entry& entry) const {
    // The cast lets the age wrap from 255 to 0. An entry one generation old at depth 10 gives 256
    // + 245 = 501, a current one at depth 0 only 255, so age outweighs depth.
    return static_cast<std::uint8_t>(_age - entry.age) * 256 + (255 - entry.depth);
}

void Transposition::Save(Key key, int depth, Move move, int score, Bound bound, int ply) {
    Entry& home = _table[HomeSlot(key)];
    Entry& partner = _table[PartnerSlot(key)];
    Entry& entry = Staleness(partner) > Staleness(home) ? partner : home;

    const bool knowsMore =
        entry.depth > depth || (entry.depth == depth && entry.move != NoMove && move == NoMove);
    if (entry.key == key && knowsMore) {
        return;
    }
    entry = {key,
             static_cast<std::int16_t>(move),
             static_cast<std::int16_t>(ShortenMate(score, ply)),
             static_cast<std::uint8_t>(depth),
             bound,
             _age};
}

Transposition::Probe Transposition::Read(Key key, int depth, int ply, int alpha, int beta) const {
    Probe probe;
    if (ply == 0) {
        return probe;
    }
    for (const std::size_t slot : {HomeSlot(key), PartnerSlot(key)}) {
        const Entry& entry = _table[slot];
        if (entry.key == 0) {
            break;
        }
        if (entry.key == key) {
            probe.move = entry.move;
            if (entry.depth >= depth && AreBoundsAcceptable(entry.bound, entry.score, alpha, beta)) {
                probe.score = ShortenMate(entry.score, -ply);
                break;
            }
        }
    }
    return probe;
}

Move Transposition::GetMoveFromHashtable(Key key) const {
    for (const std::size_t slot : {HomeSlot(key), PartnerSlot(key)}) {
        if (_table[slot].key == key) {
            return _table[slot].move;
        }
    }
    return NoMove;
}

} // namespace Engine

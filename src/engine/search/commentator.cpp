/*
 * Grades the score before the player's move, and how far it then fell, on a common scale from 0 to
 * 4, and looks up the verdict for that pair in a table. The grades are cast straight to
 * enumerators, which in turn index the name arrays. So the order of the enumerators, the table's
 * rows and columns, and the names must change together.
 */
#include "engine/search/commentator.h"

#include <array>
#include <cstdlib>

namespace Engine::Commentator {
namespace {

using enum Comment;

// `Grade` treats its limits as exclusive: a score of 50 is still equal, 51 is not.
constexpr int EqualLimit = 50;
constexpr int ClearLimit = 150;
constexpr int SmallChangeLimit = 125;
constexpr int BigChangeLimit = 300;
constexpr int NoCommentAbove = 1200;
constexpr int NoCommentBelow = -500;

/// By `ScoreDelta`, then by the `PosValue` before the move.
constexpr std::array<std::array<Comment, 5>, 5> Comments = {{
    {NEED_HELP, NEED_HELP, NEED_HELP, NEED_HELP, NEED_HELP},
    {SLACKING_OFF, SLACKING_OFF, SLACKING_OFF, NEED_HELP, NEED_HELP},
    {KEEP_IT_UP, KEEP_IT_UP, NO_COMMENT, NO_COMMENT, NO_COMMENT},
    {GOOD_MOVE, GOOD_MOVE, GOOD_MOVE, FIGHTING_SPIRIT, FIGHTING_SPIRIT},
    {KILLER_MOVE, KILLER_MOVE, GREAT_MOVE, GREAT_MOVE, COMEBACK},
}};

constexpr std::array PosValueNames = {"POSITION_BETTER", "POSITION_PLEASANT", "POSITION_EQUAL",
                                      "POSITION_UNPLEASANT", "POSITION_WORSE"};
constexpr std::array DeltaNames = {"DELTA_BIG_DROP", "DELTA_SMALL_DROP", "DELTA_NEUTRAL", "DELTA_SMALL_GAIN",
                                   "DELTA_BIG_GAIN"};
constexpr std::array CommentNames = {"NEED_HELP",  "SLACKING_OFF",    "",
                                     "KEEP_IT_UP", "FIGHTING_SPIRIT", "GOOD_MOVE",
                                     "COMEBACK",   "GREAT_MOVE",      "KILLER_MOVE"};

/// 0 to 4, from far below zero to far above it.
int Grade(int value, int smallLimit, int bigLimit) {
    // The comparisons add up to 0, 1 or 2 steps away from the middle grade 2, provided the small
    // limit is below the big one. With limits 50 and 150, -200 gives 2 - 2 = 0 and 100 gives 2 + 1
    // = 3.
    const int steps = (std::abs(value) > smallLimit) + (std::abs(value) > bigLimit);
    return value < 0 ? 2 - steps : 2 + steps;
}

} // namespace

PosValue GetValueComment(int val) {
    return static_cast<PosValue>(Grade(val, EqualLimit, ClearLimit));
}

// Old minus new, because a fall in the engine's score is the player's gain: from 100 to -100 is
// +200, a small gain.
ScoreDelta GetDeltaComment(int oldVal, int newVal) {
    return static_cast<ScoreDelta>(Grade(oldVal - newVal, SmallChangeLimit, BigChangeLimit));
}

Comment GetFullComment(int oldVal, int newVal) {
    // Only the old score decides whether to stay silent; both bounds themselves still get a
    // verdict. From 200 to -150 the gain is 350, so row 4 and column 4 give `COMEBACK`.
    if (oldVal > NoCommentAbove || oldVal < NoCommentBelow) {
        return NO_COMMENT;
    }
    return Comments[static_cast<int>(GetDeltaComment(oldVal, newVal))]
                   [static_cast<int>(GetValueComment(oldVal))];
}

std::string_view GetPosValueString(int val) {
    return PosValueNames[static_cast<int>(GetValueComment(val))];
}

std::string_view GetDeltaString(int oldVal, int newVal) {
    return DeltaNames[static_cast<int>(GetDeltaComment(oldVal, newVal))];
}

std::string_view GetCommentString(int oldVal, int newVal) {
    return CommentNames[static_cast<int>(GetFullComment(oldVal, newVal))];
}

} // namespace Engine::Commentator

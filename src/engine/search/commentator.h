#pragma once

#include <string_view>

/// Judges the player's last move by how the engine's own score changed, so a lower score is better for the
/// player.
namespace Engine::Commentator {

enum class PosValue {
    POSITION_BETTER,
    POSITION_PLEASANT,
    POSITION_EQUAL,
    POSITION_UNPLEASANT,
    POSITION_WORSE
};
enum class ScoreDelta { DELTA_BIG_DROP, DELTA_SMALL_DROP, DELTA_NEUTRAL, DELTA_SMALL_GAIN, DELTA_BIG_GAIN };
enum class Comment {
    NEED_HELP,
    SLACKING_OFF,
    NO_COMMENT,
    KEEP_IT_UP,
    FIGHTING_SPIRIT,
    GOOD_MOVE,
    COMEBACK,
    GREAT_MOVE,
    KILLER_MOVE
};

PosValue GetValueComment(int val);
ScoreDelta GetDeltaComment(int oldVal, int newVal);
/// `NO_COMMENT` when the game was already decided.
Comment GetFullComment(int oldVal, int newVal);

// The names of the three verdicts; that of `NO_COMMENT` is empty.
std::string_view GetPosValueString(int val);
std::string_view GetDeltaString(int oldVal, int newVal);
std::string_view GetCommentString(int oldVal, int newVal);

} // namespace Engine::Commentator

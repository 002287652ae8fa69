/*
 * Works out a room's time control from its modifiers, whose parameters travel as texts that
 * NumberOf turns into numbers.
 */
#include "online/protocol/room_records.h"

namespace Chess::Online::OnlineExtensions {
namespace {

std::optional<int> NumberOf(const OnlineRoomGameModifier& modifier, const QString& parameter) {
    const auto found = modifier.Params.find(parameter);
    bool isNumber = false;
    const int number = found == modifier.Params.end() ? 0 : found->second.toInt(&isNumber);
    // None for a missing parameter as well as for a text that isn't an integer, so a sent "0"
    // stays a real value.
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

bool IsRapid(const OnlineRoomGame& game) {
    return std::ranges::any_of(game.Modifiers, [](const auto& modifier) { return modifier.Id == RAPID; });
}

std::pair<int, int> MatchTime(const OnlineRoomGame& game) {
    for (const auto& modifier : game.Modifiers) {
        const auto turnTime = NumberOf(modifier, "turn_time");
        if (modifier.Id == ROOMS && turnTime) {
            return {*turnTime, 0};
        }
        // A ROOMS modifier without a usable limit gets here too, matches neither case and is
        // passed over. RAPID with "600" and "5" gives (600, 5).
        const auto totalTime = NumberOf(modifier, "player_total_time");
        const auto bonus = NumberOf(modifier, "bonus_for_move");
        if (modifier.Id == RAPID && totalTime && bonus) {
            return {*totalTime, *bonus};
        }
    }
    return {0, 0};
}

} // namespace Chess::Online::OnlineExtensions

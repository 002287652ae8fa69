#pragma once

#include "core/json/lenient_json.h"
#include "runtime/random.h"

namespace Chess::LiveOps {

/// The player, or one of the simulated rivals.
struct Participant {
    static constexpr int MinAvatarId = 1;
    /// Not itself drawn.
    static constexpr int MaxAvatarId = 74;

    int DrawnAvatarId = 0;
    bool IsPlayer = false;
    /// The one to show: for the player that of the profile.
    int AvatarId = 0;

    /// The stored object, with the members of the event between those that all participants have.
    Json ToJson(const Json& members) const {
        Json json = {{"avatar_id", DrawnAvatarId}, {"is_player", IsPlayer}};
        json.update(members);
        json["AvatarId"] = AvatarId;
        return json;
    }

    void Read(const Json& json) {
        ReadMember(json, "avatar_id", DrawnAvatarId);
        ReadMember(json, "is_player", IsPlayer);
        ReadMember(json, "AvatarId", DrawnAvatarId);
        AvatarId = DrawnAvatarId;
    }
};

/// A field of that size, with the player anywhere in it.
template <std::derived_from<Participant> T>
std::vector<T> DrawParticipants(int count, Random& random) {
    const int player = random.Range(0, count);
    std::vector<T> field(count);
    for (T& entry : field) {
        entry.AvatarId = entry.DrawnAvatarId =
            random.Range(Participant::MinAvatarId, Participant::MaxAvatarId);
    }
    field.at(player).IsPlayer = true;
    return field;
}

} // namespace Chess::LiveOps

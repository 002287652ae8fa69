#include "backend/users/user.h"

namespace Chess::Backend {

Online::UserProfileDto User::ToProfile() const {
    return {.Fruid = Id,
            .NakamaId = GameId,
            .Name = Name,
            .AvatarId = AvatarId,
            .CountryCode = CountryCode,
            .Vip = IsVip,
            .GoldenFrame = GoldenFrame};
}

Online::ServerUser User::ToServerUser(bool isOnline) const {
    Json metadata{{"fruid", Id}, {"avatar_id", AvatarId}, {"vip", IsVip}};
    if (GoldenFrame) {
        metadata["golden_frame"] = *GoldenFrame;
    }
    return {.Id = GameId,
            .Username = Username,
            .DisplayName = Name,
            .AvatarUrl = AvatarUrl,
            .LangTag = LangTag,
            .Location = CountryCode,
            .Metadata = ToText(metadata),
            .Online = isOnline};
}

} // namespace Chess::Backend

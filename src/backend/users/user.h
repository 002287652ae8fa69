#pragma once

#include "online/protocol/server_records.h"
#include "online/protocol/user_records.h"

namespace Chess::Backend {

/// A registered player, person or computer: the one record behind both APIs.
struct User {
    /// At the identity service and the REST API, and the key that other tables refer to.
    QString Id;
    /// At the game server.
    QString GameId;
    QString Username;

    QString Name;
    int AvatarId = 0;
    QString CountryCode;
    bool IsVip = false;
    std::optional<Online::UserGoldenFrameDto> GoldenFrame;
    Online::HighlightsDto Highlights;
    QString AvatarUrl;
    QString LangTag;

    /// None until onboarding has ended, since the game takes any rating for its end.
    std::optional<int> Elo;
    int Xp = 0;
    bool IsComputer = false;

    /// As the REST API shows the user.
    Online::UserProfileDto ToProfile() const;
    /// As the game server shows the user.
    Online::ServerUser ToServerUser(bool isOnline) const;
};

} // namespace Chess::Backend

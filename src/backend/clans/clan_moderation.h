#pragma once

#include "backend/clans/clan_news.h"
#include "backend/clans/clan_store.h"
#include "backend/game_server/game_api.h"

namespace Chess::Backend {

/// The founding of clans. A malformed or taken name is refused at once; any other waits for the moderator,
/// who turns down names that insult or pose as staff.
class ClanModeration : public LifetimeOwner {
public:
    /// Never at once: the game must have the reply, and charge the fee, before it hears the verdict.
    static constexpr Duration ReviewTime = 15s;

    ClanModeration(GameApi& api, Database& database, ClanStore& clans, ClanNews& news, Clock& clock);

    bool IsWaiting(const QString& userId) const { return ProposalOf(userId).has_value(); }

private:
    std::optional<Online::ClanCreatePayload> ProposalOf(const QString& userId) const;
    Json Propose(const User& caller, const Json& payload);
    Task<> ReviewLater(QString userId);
    void Review(const QString& userId);

    Database& _database;
    ClanStore& _clans;
    ClanNews& _news;
    Clock& _clock;
};

} // namespace Chess::Backend

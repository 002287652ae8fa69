// The clan that awaits moderation, which only the founder's device knows.
#include "account/signed_in/account.h"
#include "account/unix_time.h"
#include "clans/model/clan.h"
#include "core/log/log.h"

namespace Chess::Clans {

namespace {

constexpr auto Prefix = "Clan";

/// The account is a service, so the pointer doesn't own it.
Accounts::UserPtr PlayerOf(ClanServices& services) {
    // This shared pointer points to the account but shares an empty owner, so releasing it never
    // deletes the account. It doesn't keep the account alive either, which must therefore outlive
    // the clan.
    return {Accounts::UserPtr(), &services.Account};
}

template <class T>
Json Stored(const T& value) {
    // A null text is written as JSON null and an empty one as "", so the stored record tells
    // absent from empty.
    if constexpr (std::is_same_v<T, QString>) {
        return value.isNull() ? Json() : Json(value);
    } else {
        return value;
    }
}

} // namespace

// Saving and loading both go through this list, which keeps their keys alike. The visitor gets
// references, so it can read a field or assign it. A renamed key would no longer match records
// already stored on a device.
void Clan::VisitStoredMembers(auto visit) {
    visit("is_awaiting_moderation", _isAwaitingModeration);
    visit("membership_state", MembershipState);
    visit("xp_score", XpScore);
    visit("moderation_expire_time", _moderationExpireUnixSeconds);
    visit("id", _group.Id);
    visit("name", _group.Name);
    visit("description", _group.Description);
    visit("avatar_url", _group.AvatarUrl);
    visit("is_open", _group.Open);
    visit("edge_count", _group.EdgeCount);
    visit("max_count", _group.MaxCount);
    visit("lang_tag", _group.LangTag);
}

ClanPtr Clan::CreateFromData(const ClanDraft& draft, ClansRepository& repository, ClanServices& services) {
    const auto clan = std::make_shared<Clan>(repository, services);
    clan->UpdateFromApi({.Id = ClanInModerationId,
                         .Name = draft.Name,
                         .LangTag = draft.CountryCode,
                         .AvatarUrl = draft.AvatarUrl,
                         .Open = draft.IsOpen,
                         .MaxCount = DefaultMaxCount},
                        ClanMembershipState::Request);
    clan->SetOwner(PlayerOf(services));
    // The flag alone isn't enough: the expiry is still 0, which counts as long past, until
    // SaveForModeration sets it.
    clan->_isAwaitingModeration = true;
    return clan;
}

ClanPtr Clan::CreateFromSerialized(const QString& text, ClansRepository& repository, ClanServices& services) {
    if (text.isEmpty()) {
        return nullptr;
    }
    const auto clan = std::make_shared<Clan>(repository, services);
    try {
        const Json stored = TryParseJson(text.toUtf8()).value();
        clan->VisitStoredMembers(
            [&]<class T>(const char* key, T& field) { field = MemberOr<T>(stored, key); });
    } catch (const std::exception&) {
        // Passed on, a damaged record would fail every listing of the player's clans for good, since
        // nothing would ever remove it.
        Log::Warning("Clan in moderation: damaged", Prefix);
        return nullptr;
    }
    // The expiry is itself a stored field, so it can be checked only after the record has been
    // read.
    if (clan->HasExpired()) {
        Log::Warning("Clan in moderation: expired", Prefix);
        return nullptr;
    }
    // The owner isn't part of the record. It is the signed-in player again.
    clan->SetOwner(PlayerOf(services));
    return clan;
}

QString Clan::SaveForModeration(std::chrono::seconds validFor) {
    // Set before the fields are visited, or the record would carry the old expiry. Saving again
    // starts the period afresh.
    _moderationExpireUnixSeconds = Accounts::UnixSeconds(_services.Time.UtcNow() + validFor);
    Json stored;
    VisitStoredMembers([&](const char* key, const auto& field) { stored[key] = Stored(field); });
    return ToText(stored);
}

bool Clan::HasExpired() const {
    // Saved at second 1000 for 60 seconds, the clan expires at 1060: it still counts at 1060 and
    // has expired at 1061.
    return _moderationExpireUnixSeconds < Accounts::UnixSeconds(_services.Time.UtcNow());
}

} // namespace Chess::Clans

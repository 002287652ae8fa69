/*
 * Translates between a clan logo's id, its picture and the URL that stands for it. Parsing takes
 * the id out of the URL and then looks it up in the list that GetAll builds anew on each call, so
 * there is no state to keep in step.
 */
#include "clans/model/clan_avatar.h"

#include "runtime/format.h"
#include "ui/kit/pictures.h"

namespace Chess::Clans {

namespace {

constexpr int AvatarIDURLSection = 4;

std::optional<int> IdIn(const QString& url) {
    bool isNumber = false;
    const int id = url.split('/').value(AvatarIDURLSection).toInt(&isNumber);
    return isNumber ? std::optional(id) : std::nullopt;
}

} // namespace

std::vector<ClanAvatar> ClanAvatarProvider::GetAll() {
    std::vector<ClanAvatar> avatars;
    // Ids start at 1 and include the count itself, so 0 is unknown.
    for (int id = 1; id <= Pictures::ClanLogoCount; ++id) {
        avatars.push_back({id, Pictures::clanLogo(id)});
    }
    return avatars;
}

std::optional<ClanAvatar> ClanAvatarProvider::GetClanAvatar(int avatarId) {
    const std::vector<ClanAvatar> avatars = GetAll();
    const auto found = std::ranges::find(avatars, avatarId, &ClanAvatar::AvatarID);
    return found == avatars.end() ? std::nullopt : std::optional(*found);
}

QString ClanAvatarProvider::GetClanAvatarSprite(int avatarId) {
    const auto avatar = GetClanAvatar(avatarId);
    // Needs at least one logo, since front() of an empty list is undefined.
    return avatar ? avatar->Sprite : GetAll().front().Sprite;
}

QString ClanAvatarParser::GetAvatarURL(int avatarId) {
    return Format("chess://avatars/clans/{0}", avatarId);
}

std::optional<ClanAvatar> ClanAvatarParser::GetParsedAvatar(const QString& url) {
    const auto id = IdIn(url);
    return id ? ClanAvatarProvider::GetClanAvatar(*id) : std::nullopt;
}

QString ClanAvatarParser::GetParsedAvatarSprite(const QString& url) {
    const auto id = IdIn(url);
    return id ? ClanAvatarProvider::GetClanAvatarSprite(*id) : QString();
}

} // namespace Chess::Clans

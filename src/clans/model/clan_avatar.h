#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace Chess::Clans {

struct ClanAvatar {
    int AvatarID = -1;
    /// A picture.
    QString Sprite;
};

/// The logos that a clan can have.
namespace ClanAvatarProvider {
constexpr int DefaultClanAvatarID = 1;

/// In the order they are offered.
std::vector<ClanAvatar> GetAll();
std::optional<ClanAvatar> GetClanAvatar(int avatarId);
/// The first logo's picture for an unknown id.
QString GetClanAvatarSprite(int avatarId);
} // namespace ClanAvatarProvider

/// The server names a logo by a URL such as "chess://avatars/clans/7".
namespace ClanAvatarParser {
QString GetAvatarURL(int avatarId);
/// None if the URL can't be read or its id is unknown.
std::optional<ClanAvatar> GetParsedAvatar(const QString& url);
/// Empty if the URL can't be read; the first logo's picture if its id is unknown.
QString GetParsedAvatarSprite(const QString& url);
} // namespace ClanAvatarParser

} // namespace Chess::Clans

/*
 * Maps ids and names to picture names, captions and animations, keeping no state between calls.
 * Avatars are checked against the bundled files, clan logos and medals only against a range of
 * numbers.
 */
#include "ui/kit/pictures.h"

#include "core/avatars/avatar_provider.h"
#include "core/countries/countries.h"
#include "core/rooms/room_pictures.h"

#include <QFile>

namespace Chess {

QString Pictures::avatar(int avatarId) {
    // Avatar 7 is looked up as ":/art/avatars/7.svg" but returned as "avatars/7". An id of 1 or
    // more without a file gives an empty string, not the fallback.
    const QString name = "avatars/" + (avatarId < 1 ? "fallback" : QString::number(avatarId));
    return QFile::exists(":/art/" + name + ".svg") ? name : QString();
}

QString Pictures::avatarAnimation(int avatarId) {
    return AvatarProvider::ProvideAvatarAnimationTemplate(avatarId);
}

QString Pictures::clanLogo(int logoId) {
    // Ids 1 to 12 give a name; 0 and 13 give an empty string.
    return logoId >= 1 && logoId <= ClanLogoCount ? "clans/" + QString::number(logoId) : QString();
}

QString Pictures::roomLogo(const QString& roomId) {
    return OnlineRoomLogoProvider::ProvideRoomLogo(roomId).toString();
}

QString Pictures::countryName(const QString& countryCode) {
    return CountryNameProvider::ProvideCountryName(countryCode);
}

QString Pictures::rankingPosition(int position) {
    constexpr int Medals = 3;
    return position >= 1 && position <= Medals ? "icons/medal_" + QString::number(position) : QString();
}

QString Pictures::onlineStatus(const QString& name) {
    static const QHash<QString, QString> icons{{"Default", "icons/status_online"},
                                               {"Online", "icons/status_online"},
                                               {"Playing", "icons/status_playing"},
                                               {"DoNotDisturb", "icons/status_do_not_disturb"}};
    // A name outside the table, even an empty one, shows as offline.
    return icons.value(name, "icons/status_offline");
}

} // namespace Chess

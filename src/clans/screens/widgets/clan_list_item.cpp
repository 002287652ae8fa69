/*
 * Turns a clan into the plain values a row shows, finding its flag by the language tag and its
 * picture by the avatar's address.
 */
#include "clans/screens/widgets/clan_list_item.h"

#include "clans/model/clan.h"
#include "clans/model/clan_avatar.h"
#include "core/countries/countries.h"
#include "runtime/format.h"

namespace Chess::Clans {

ClanListItem ClanListItem::Of(const Clan& clan, const CountryFlags& flags) {
    return {.Id = clan.Id(),
            .Name = clan.Name(),
            .Flag = flags.GetFlag(clan.LangTag()).toString(),
            .Avatar = ClanAvatarParser::GetParsedAvatarSprite(clan.AvatarUrl()),
            .ClanXp = clan.XpScore,
            .Capacity = OutOf(clan.EdgeCount(), clan.MaxCount())};
}

// The limit does not cap the count: 51 of 50 gives "51/50".
QString OutOf(qsizetype count, int limit) {
    return Format("{0}/{1}", count, limit);
}

} // namespace Chess::Clans

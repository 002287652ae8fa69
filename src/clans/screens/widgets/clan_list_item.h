#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {
class CountryFlags;
}

namespace Chess::Clans {

class Clan;

enum class ClanListTab { List, Create, Chat, Ranking };

/// A clan as every row and heading shows it.
struct ClanListItem {
    QString Id;
    QString Name;
    /// Pictures; empty where there is none.
    QString Flag;
    QString Avatar;
    int ClanXp = 0;
    /// "12/50"
    QString Capacity;

    static ClanListItem Of(const Clan& clan, const CountryFlags& flags);

    VIEW_FIELDS(Id, Name, Flag, Avatar, ClanXp, Capacity)
};

/// "3/7"
QString OutOf(qsizetype count, int limit);

} // namespace Chess::Clans

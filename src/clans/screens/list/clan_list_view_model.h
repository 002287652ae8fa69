#pragma once

#include "clans/screens/widgets/clan_list_item.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Clans {

struct ClanListViewState {
    ClanListTab CurrentTab = ClanListTab::List;
    VIEW_FIELDS(CurrentTab)
};

/// What a player without a clan sees: the clans to join, or the form to found one. The hidden one lives on.
class ClanListViewModel : public ViewModel<ClanListViewState> {
    Q_OBJECT

public:
    Q_INVOKABLE void RequestChangeTab(const QString& tab) { SetState({EnumFromName<ClanListTab>(tab)}); }

private:
    ClanListViewState InitState(const HandOver&) override { return {}; }
};

} // namespace Chess::Clans

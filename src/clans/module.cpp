/*
 * Wires the clan feature into the service container: first the shared services and the repository,
 * then a view model for each clan screen, and last the entry for the clans tab in the home
 * registry. The view models take their dependencies from the container, so the screens share what
 * is registered here.
 */
#include "clans/module.h"

#include "clans/model/clans_repository.h"
#include "clans/screens/chat/clan_chat_view_model.h"
#include "clans/screens/create/clan_create_view_model.h"
#include "clans/screens/info/clan_info_view_model.h"
#include "clans/screens/list/clan_join_view_model.h"
#include "clans/screens/list/clan_list_view_model.h"
#include "clans/screens/ranking/clan_ranking_view_model.h"
#include "clans/screens/tab/clans_view_model.h"
#include "clans/screens/unlock/clan_unlock_panel_view_model.h"
#include "clans/screens/user_panel/clan_user_panel_view_model.h"
#include "social/chat/chats_repository.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Clans {

void RegisterClans(Services& services) {
    services.Add<ClanServices>();
    services.Add<ClansRepository>();
    services.Add<ClanScreenServices>();

    AddView<ClansViewModel>(services);
    AddView<ClanUnlockPanelViewModel>(services);
    AddView<ClanListViewModel>(services);
    AddView<ClanJoinViewModel>(services);
    AddView<ClanCreateViewModel>(services);
    AddView<ClanUserPanelViewModel>(services);
    AddView<ClanChatViewModel>(services);
    AddView<ClanRankingViewModel>(services);
    AddView<ClanInfoViewModel>(services);

    // The unread check looks up the chats repository when it is called, not now. It keeps a
    // reference to the container, which must therefore outlive the tab entry.
    services.Get<HomeRegistry>().Tabs[NavigationBarTab::CLANS] = {
        "ClansView",
        [&] { return services.Get<Social::ChatsRepository>().HasUnreadMessages(Social::ChatType::Clan); }};
}

} // namespace Chess::Clans

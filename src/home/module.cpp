#include "home/module.h"

#include "home/home_screen/home_view_model.h"
#include "home/live_ops/live_ops_button_list_view_model.h"
#include "home/menu/menu_view_model.h"
#include "home/navigation_bar/navigation_bar_view_model.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Home {

void RegisterHome(Services& services) {
    AddView<HomeViewModel>(services);
    AddView<NavigationBarViewModel>(services);
    AddView<MenuViewModel>(services);
    AddView<LiveOpsButtonListViewModel>(services);
    services.Get<HomeRegistry>().Tabs[NavigationBarTab::MENU] = {"MenuView"};
}

} // namespace Chess::Home

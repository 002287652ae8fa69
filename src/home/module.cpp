/*
 * Registers the view models of the home area together with the services they share, and enters the
 * menu in the tab registry, from which the home screen and the navigation bar learn which tabs
 * exist.
 */
#include "home/module.h"

#include "core/config/debug_mode.h"
#include "home/developer_panel/debug_panel_switch.h"
#include "home/developer_panel/debug_panel_view_model.h"
#include "home/developer_panel/player_actions.h"
#include "home/hearts/heart_migration_popup_view_model.h"
#include "home/hearts/heart_migrator.h"
#include "home/home_screen/home_view_model.h"
#include "home/live_ops/live_ops_button_list_view_model.h"
#include "home/menu/menu_view_model.h"
#include "home/navigation_bar/navigation_bar_view_model.h"
#include "home/settings/account_settings_view_model.h"
#include "home/settings/settings_view_model.h"
#include "home/support/contact_us_view_model.h"
#include "home/support/social_media_view_model.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Home {

void RegisterHome(Services& services) {
    AddView<HomeViewModel>(services);
    AddView<NavigationBarViewModel>(services);
    AddView<MenuViewModel>(services);
    AddView<LiveOpsButtonListViewModel>(services);
    // `HomeViewModel` falls back to this tab without looking whether it is registered, so the
    // entry must exist. The name given here is the one it passes on in its list of screens.
    services.Get<HomeRegistry>().Tabs[NavigationBarTab::MENU] = {"MenuView"};

    // Shared by `HomeViewModel`, which starts the migration, and the popup that announces it.
    services.Add<HeartMigrator>();
    AddView<HeartMigrationPopupViewModel>(services);

    services.Add<SupportMail>();
    AddView<SettingsViewModel>(services);
    AddView<AccountSettingsViewModel>(services);
    AddView<ContactUsViewModel>(services, ContactUsViewModel::Tag);
    AddView<SocialMediaViewModel>(services, SocialMediaViewModel::Tag);

    services.Add<DebugPanelSwitch>();
    AddView<DebugPanelViewModel>(services, DebugPanelViewModel::Tag);
    AddPlayerActions(services);
}

} // namespace Chess::Home

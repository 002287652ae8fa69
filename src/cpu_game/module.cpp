#include "cpu_game/module.h"

#include "account/storage/stats.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "core/levels/cpu_levels.h"
#include "core/log/system_console_redirector.h"
#include "core/texts/localization_manager.h"
#include "cpu_game/console/chess_console.h"
#include "cpu_game/context/local_game_context.h"
#include "cpu_game/context/new_game_launcher.h"
#include "cpu_game/game_screen/game_controller.h"
#include "cpu_game/setup/cpu_level_change_panel.h"
#include "cpu_game/setup/select_new_game_view_model.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/board_preferences.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/skin_purchaser.h"
#include "game/tutorial/tutorial_storage.h"
#include "platform/device.h"
#include "results/review/game_review_save.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::CpuGame {

void RegisterCpuGame(Services& services) {
    services.Add<LocalGameContext>();
    services.Add<NewGameLauncher>();
    services.Add<SkinChoiceServices>();
    services.Add<GameScreenServices>();
    AddView<CPULevelChangePanel>(services, CPULevelChangePanel::Tag);
    AddView<SelectNewGameViewModel>(services, ChessScreen::SelectNewGame.Name);
    AddView<GameController>(services, ChessScreen::Game.Name);
    AddView<ChessConsole>(services, ChessConsole::Tag);

    services.Get<HomeRegistry>().Roads[MenuRoad::NewGame] = [&] { services.Get<NewGameLauncher>().OpenNewGame(); };
}

} // namespace Chess::CpuGame

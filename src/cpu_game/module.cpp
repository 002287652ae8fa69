/*
 * Puts the services and views of the engine game into the container and ties them to the home
 * menu. The services are added first, then the views under the names they are opened by, and last
 * the menu road and the screens to read ahead. The road fetches its launcher when it is taken, not
 * while registering.
 */
#include "cpu_game/module.h"

#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "core/levels/cpu_levels.h"
#include "core/log/system_console_redirector.h"
#include "cpu_game/console/chess_console.h"
#include "cpu_game/context/game_screen_services.h"
#include "cpu_game/game_screen/game_controller.h"
#include "cpu_game/setup/cpu_level_change_panel.h"
#include "cpu_game/setup/select_new_game_view_model.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/skin_purchaser.h"
#include "platform/device.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/navigation/loading_scene_animation.h"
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

    // The registry is fetched at once, so the container must already be able to give it when this
    // function is called.
    auto& home = services.Get<HomeRegistry>();
    // The road keeps a reference to the container, which must therefore outlive it.
    home.Roads[MenuRoad::NewGame] = [&] { services.Get<NewGameLauncher>().OpenNewGame(); };
    // The first game opens straight from the menu; later ones pass the new-game screen.
    home.ReadAhead << ChessScreen::SelectNewGame.Name << ChessScreen::Game.Name;
}

} // namespace Chess::CpuGame

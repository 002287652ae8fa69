/*
 * Registers what games, skins and the tutorial need with the service container, and their popups
 * and panels as views. Games and popups work on the same GameEndStrings, EngineLevels and
 * ReviewStatus, because GameServices refers to these instead of holding its own.
 */
#include "game/module.h"

#include "core/analytics/user_activity.h"
#include "game/controls/actions_controller.h"
#include "game/model/classic_game.h"
#include "game/panels/mini_chat_dialog_view_model.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/preview/skin_preview_dialog_view_model.h"
#include "game/skins/skin_purchaser.h"
#include "game/tutorial/en_passant_tutorial.h"
#include "game/tutorial/first_use_handler.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_storage.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/popups/banner_requests.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Game {

void RegisterGame(Services& services) {
    services.Add<SkinUnlockDataHandler>();
    services.Add<SkinsProvider>();
    services.Add<SkinPurchaser>();
    services.Add<BoardPreferences>();

    services.Add<EngineLevels>();
    services.Add<GameEndStrings>();
    services.Add<ReviewStatus>();
    // Its members are references, so the services it names must be obtainable when it is made, and
    // must outlive it.
    services.Add<GameServices>();
    services.Add<GamePreferenceManager>();
    services.Add<ClassicGameServices>();

    services.Add<FirstUseHandler>();
    services.Add<TutorialStorage>();
    services.Add<TutorialServices>();
    AddView<TutorialController>(services, TutorialController::Tag);
    // DeveloperActions is fetched during registration, so it must be available before RegisterGame
    // runs. The tutorial is looked up when the action is used. The action keeps a reference to the
    // container, which must outlive it.
    services.Get<DeveloperActions>().Add(
        {"SkipTutorial", "Skip tutorial", [&] { services.Get<TutorialController>().Skip(); }});
    AddView<PawnPromotionPopupViewModel>(services);
    AddView<SkinPreviewDialogViewModel>(services);
    // The name is plain text that the compiler doesn't compare with the class.
    AddView<SkinsController>(services, "SkinsViewPager");
    AddView<StartingSideChoicePanel>(services, "StartingSideChoicePanel");
    AddView<MiniChatDialogViewModel>(services);
}

void RegisterPaidActions(Services& services) {
    services.Add<PaidActionServices>();
}

} // namespace Chess::Game

/*
 * Registers the services of the challenges, ties their views to screen names and tags, and hooks
 * the feature into the menu and the developer panel. The hooks fetch their services when they are
 * called, not when they are registered. They therefore hold on to the service container, which
 * must outlive them.
 */
#include "learning/challenges/challenges_module.h"

#include "account/storage/stats.h"
#include "core/player/profile_stats.h"
#include "game/tutorial/tutorial_controller.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/developer_shortcuts.h"
#include "learning/challenges/dialogs/challenge_bonus_popup.h"
#include "learning/challenges/dialogs/challenge_summary_dialog.h"
#include "learning/challenges/knight_game/mini_game_controller.h"
#include "learning/challenges/labels/challenges_badge_count.h"
#include "learning/challenges/map/challenges_scene_view_model.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "learning/challenges/puzzle/solve_challenge_controller.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Learning {
namespace {

void JoinHomeScreen(Services& services) {
    auto& home = services.Get<HomeRegistry>();
    // The lambda captures the container by reference, which stays valid after this function
    // returns because the container belongs to the caller.
    home.Roads[MenuRoad::Challenges] = [&] { services.Get<ChallengesContext>().OpenFromMenu(); };
    // The count is read anew at each call, so the home screen gets the current number and not the
    // one at registration.
    home.ShoesCount = [&] { return services.Get<ChallengeLevelsSO>().Progress.GetShoesCount(); };

    const auto addAction = [&](const char* name, const char* label, Task<> (*action)(ChallengeLevelsSO&)) {
        // `action` is captured by value because it is a parameter of `addAction` and gone by the
        // time the button is pressed. The task is started with `Forget`, so the panel doesn't wait
        // for the levels to load.
        services.Get<DeveloperActions>().Add(
            {name, label, [&services, action] { Forget(action(services.Get<ChallengeLevelsSO>())); }});
    };
    using namespace DeveloperShortcuts;
    addAction("UnlockChallenges", "Unlock challenges", UnlockChallenges);
    addAction("FinishChallengesWithoutOne", "Finish challenges but one", FinishChallengesWithoutOne);
    addAction("FinishChallenges", "Finish challenges", FinishChallenges);
}

} // namespace

void RegisterChallenges(Services& services) {
    services.Add<ChallengeLevelsSO>();
    services.Add<ChallengeOnboardingStorage>();
    services.Add<ChallengesContext>();
    services.Add<ChallengeServices>();
    services.Add<ChallengeOutcome>();
    services.Add<PuzzleServices>();

    // Screens are registered under the name of the `ChessScreen` that their context state returns
    // on entry, so both must use the same constant; dialogs and the badge go by their own `Tag`.
    AddView<ChallengesSceneViewModel>(services, ChessScreen::ChallengesMap.Name);
    AddView<MiniGameController>(services, ChessScreen::ChallengesMiniGame.Name);
    AddView<SolveChallengeController>(services, ChessScreen::ChallengeSolve.Name);
    AddView<ChallengeBonusPopup>(services, ChallengeBonusPopup::Tag);
    AddView<ChallengeSummaryDialog>(services, ChallengeSummaryDialog::Tag);
    AddView<ChallengesBadgeCount>(services, ChallengesBadgeCount::Tag);
    JoinHomeScreen(services);
}

} // namespace Chess::Learning

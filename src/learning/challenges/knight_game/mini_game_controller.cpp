/*
 * Runs the screen of one level around a KnightGame that it owns. A landing on an uncleared field
 * comes in through StartChallenge, which pays for the puzzle, writes it to the shared Result and
 * changes the screen. After a win the shoe count starts one short, and the view's reports then
 * lead from shoe to bar to chest to the map. _isLeaving is set by whichever departure comes first
 * and holds back the others.
 */
#include "learning/challenges/knight_game/mini_game_controller.h"

#include "account/wallet/wallet.h"
#include "core/audio/audio_controller.h"
#include "core/config/game_remote_config.h"
#include "core/json/loading_model_helper.h"
#include "game/tutorial/tutorial_controller.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "learning/challenges/progress/challenge_rewards.h"
#include "runtime/completion.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/shop_screen/shop_popup.h"

namespace Chess::Learning {

using Shop::CurrencyPanelViewModel;

MiniGameViewState MiniGameController::InitState(const HandOver&) {
    // Created here rather than in Init, because the state returned below already points to its
    // board.
    _game.emplace(_services.Levels, std::bind_front(&MiniGameController::StartChallenge, this),
                  _gameServices);
    // A won field is in ClearedCount before its shoe has flown, so it is taken off again: with 5
    // fields cleared, the last one just now, the bar starts at 4.
    return {
        .Board = &_game->Board(),
        .LevelId = CurrentLevel().id,
        .CurrentScore = GetCurrentProgress().ClearedCount() - (IsBackFromWin() ? 1 : 0),
        .MaxScore = CurrentLevel().FieldCount(),
        .IsLoading = true,
    };
}

void MiniGameController::Init(const HandOver&) {
    Observe(_services.CurrencyPanel, &CurrencyPanelViewModel::OnShopTabRequested,
            [this] { _services.ShopPopup.Open(); });
    _game->StartGame();
    if (IsBackFromWin()) {
        const int field = _services.Levels.Result.targetIndex;
        RaiseEffect(MiniGameViewEffect::FlyShoe{field});
        if (CurrentLevel().mini_game.fields.at(field).gold > 0) {
            _services.Sounds.PlaySound(AudioClipKey::MONEY_LOADING);
        }
    } else {
        // No shoe flies, so no animation will report back. A level that was completed earlier gets
        // its chest from this call, opening if its reward is still due.
        HandleProgressBarFilled();
    }
    Forget(LoadChallenges());
}

void MiniGameController::Clear() {
    _game.reset();
    _loadedChallenges.clear();
    // Left true, it would make StartChallenge refuse each puzzle and Back do nothing the next
    // time.
    _isLeaving = false;
}

const Level& MiniGameController::CurrentLevel() const {
    return _services.Levels.Progress.CurrentLevel.value();
}

LevelProgress& MiniGameController::GetCurrentProgress() const {
    return _services.Levels.Progress.levelProgresses.at(CurrentLevel().Index());
}

bool MiniGameController::IsBackFromWin() const {
    return _services.Levels.Result.status == ChallegeStatus::FINISHED;
}

Task<> MiniGameController::LoadChallenges() {
    {
        // Runs at the end of this block, even if loading throws, so the loading indicator can't
        // stay on. The block closes before the tutorial's wait.
        const auto stopLoading = Finally([this] { Update([](auto& state) { state.IsLoading = false; }); });
        const QString text = co_await _services.RemoteConfig.GetChallengeJson();
        _loadedChallenges = co_await LoadingModelHelper::AsyncParseJson<Challenge>(text, "challenges");
    }
    if (_services.Onboarding.IsFirstKnightMove()) {
        co_await _services.Time.NextFrame(Lifetime());
        InitTutorial();
    }
}

bool MiniGameController::StartChallenge(const QString& challengeId, int start, int target) {
    // Each false returned from here on sends the knight back to the field it came from.
    if (_isLeaving) {
        return false;
    }
    // Whatever follows, the lesson must not keep the player from the screen's buttons.
    _tutorial.InstantTutorialHide();
    const auto challenge = std::ranges::find(_loadedChallenges, challengeId, &Challenge::id);
    // This is also the way out for a landing before LoadChallenges is done, when the list is still
    // empty.
    if (challenge == _loadedChallenges.end()) {
        Log::Error(Format("There is no challenge {0}", challengeId), this);
        return false;
    }
    // Payment comes last of the checks, so that an unknown puzzle costs nothing.
    if (!_services.TryPayForChallenge()) {
        return false;
    }
    _isLeaving = true;
    // Replaces the whole result: the members not named return to their defaults, which drops the
    // status, winning moves and reward flag of the puzzle before.
    _services.Levels.Result = {.currentChallenge = *challenge, .targetIndex = target, .startIndex = start};
    // Set only once a puzzle really opens; after a refused attempt the tutorial is still due.
    _services.Onboarding.SetIsFirstKnightMove(false);
    _services.Context.OpenSolveChallengeScreen();
    return true;
}

void MiniGameController::Back() {
    // A change of screen that started elsewhere, such as a friend's challenge accepted while the chest's gold
    // landed, goes on: the way back to the map would take its place.
    if (!_services.Context.Navigation().IsLeavingScreen() && !std::exchange(_isLeaving, true)) {
        _services.Context.ReturnToMap();
    }
}

void MiniGameController::HandleShoeLanded() {
    // Catches up with the real count, as from 4 to 5. HandleProgressBarFilled compares this value
    // with MaxScore, so it has to be updated first.
    Update([this](auto& state) { state.CurrentScore = GetCurrentProgress().ClearedCount(); });
}

void MiniGameController::HandleProgressBarFilled() {
    // Only a waiting chest reacts, so a repeated report can't start it again.
    if (State().CurrentScore == State().MaxScore && State().Chest == ChestState::Waiting) {
        const bool isCollected = GetCurrentProgress().IsRewardCollected;
        Update([&](auto& state) { state.Chest = isCollected ? ChestState::Collected : ChestState::Opening; });
    }
}

void MiniGameController::HandleChestOpened() {
    // The exchange marks the reward as collected while testing it, so a second report finds true
    // and pays nothing.
    if (State().Chest != ChestState::Opening || std::exchange(GetCurrentProgress().IsRewardCollected, true)) {
        return;
    }
    Forget(ReturnAfterReward());
    _services.Wallet.New(LevelReward(CurrentLevel())).Commit();
    // Stores IsRewardCollected; otherwise the chest would pay again after a restart.
    _services.Levels.SaveStorage();
}

Task<> MiniGameController::ReturnAfterReward() {
    if (_services.Ui.IsOpen(CurrencyPanelViewModel::Tag)) {
        co_await WaitForSignal(_services.CurrencyPanel, &CurrencyPanelViewModel::OnAllAnimationsDone,
                               Lifetime());
    }
    co_await _services.Time.Delay(GoBackDelay, Lifetime());
    // Through Back, so that a player who left during the wait isn't sent to the map a second time.
    Back();
}

void MiniGameController::InitTutorial() {
    constexpr int PanelDistance = 20;
    const Game::BoardModel& board = _game->Board();
    const auto squareOf = [&](int field) { return "square_" + board.TileName(field); };
    const std::vector<int> fields = _game->TutorialAreaPositions();

    _tutorial.Activate();
    for (const int field : fields) {
        _tutorial.AddTransparentBackgroundArea(squareOf(field));
    }
    // The smallest row is the top one, as fields count from the top left: on a board 5 wide,
    // fields 12, 9 and 1 lie in rows 2, 1 and 0, so 1 is taken. The list holds at least the
    // knight's field, which min needs.
    const QString highest =
        squareOf(std::ranges::min(fields, {}, [&](int field) { return field / board.Size(); }));
    _tutorial.AttachTutorialArrow(highest, Game::TutorialDirection::SOUTH);
    _tutorial.AttachTutorialPanel(highest, Game::TutorialDirection::SOUTH, PanelDistance, true);
    _tutorial.ShowTutorialView("challenge_tutorial_desc_step1");
}

} // namespace Chess::Learning

/*
 * Fills the map in two steps. InitState places it at once from stored progress, then LoadLevels
 * reads the levels, completes the progress table and describes each level for the view. Requests
 * come back with an index into that same list; unlocking saves the new state before it opens the
 * level.
 */
#include "learning/challenges/map/challenges_scene_view_model.h"

#include "core/analytics/user_activity.h"
#include "core/audio/audio_controller.h"
#include "core/texts/localization_manager.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/shop_screen/shop_popup.h"

namespace Chess::Learning {

ChallengesSceneViewState ChallengesSceneViewModel::InitState(const HandOver&) {
    // The index comes from progress alone and may lie beyond the table: 12 would be cut to 9, the
    // last place.
    const auto place = std::min<std::size_t>(MapPositionIndex(), LevelPositions.size() - 1);
    return {.MapPosition = LevelPositions[place], .IsLoadingIndicatorVisible = true};
}

void ChallengesSceneViewModel::Init(const HandOver&) {
    Observe(_services.CurrencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested,
            [this] { _services.ShopPopup.Open(); });
    Forget(LoadLevels());
}

int ChallengesSceneViewModel::MapPositionIndex() const {
    const ChallengePreferences& progress = _services.Levels.Progress;
    if (progress.CurrentLevel) {
        return progress.CurrentLevel->Index();
    }
    const auto& entries = progress.levelProgresses;
    const auto unlockable = std::ranges::find(entries, LevelState::Unlock, &LevelProgress::state);
    // Takes the level just before the first unlockable one: for Finished, Playing, Unlock, Lock
    // that is 2 - 1 = 1. The max keeps an unlockable first entry at 0, and an empty or fully
    // finished table gives 0 too.
    return unlockable == entries.end() ? 0 : std::max(static_cast<int>(unlockable - entries.begin()), 1) - 1;
}

Task<> ChallengesSceneViewModel::LoadLevels() {
    ChallengeLevelsSO& levels = _services.Levels;
    // The total as it stood when the map was opened; the levels read now count at the next opening.
    const int storedTotal = levels.StoredChallengesCount();
    co_await levels.LoadLevels();
    // DescribeLevel reads LevelPositions without a bounds check, so a longer list has to stop
    // here.
    if (levels.Levels.size() > LevelPositions.size()) {
        throw std::logic_error("Data mismatch, update positioning table");
    }
    // Has to come before DescribeLevel, which relies on an entry in levelProgresses for each
    // level.
    const int currentIndex = levels.FillProgress();
    Update([&](auto& state) {
        state.ShoesCountText = Format("{0}/{1}", levels.Progress.GetShoesCount(), storedTotal);
        for (int index = 0; index < std::ssize(levels.Levels); ++index) {
            state.ChallengeLevelViewStateList.push_back(DescribeLevel(index, currentIndex));
        }
        state.IsLoadingIndicatorVisible = false;
    });
}

ChallengeLevelViewState ChallengesSceneViewModel::DescribeLevel(int index, int currentIndex) const {
    const ChallengeLevelsSO& levels = _services.Levels;
    const Level& level = levels.Levels[index];
    const LevelProgress& progress = levels.Progress.levelProgresses[index];
    const int threshold = ChallengePreferences::UnlockThreshold(levels.Levels, index);
    const bool hasEnoughShoes = levels.Progress.GetShoesCount() >= threshold;
    // Enough shoes alone don't make a level available, as a locked one may have them too; the
    // badge therefore also looks at the state.
    return {
        .Index = index,
        .Place = LevelPositions[index],
        .State = progress.state,
        .LevelIdText = QString::number(level.id),
        .IsCurrent = index == currentIndex,
        .CollectedShoesText = Format("{0}/{1}", progress.ClearedCount(), level.FieldCount()),
        .HasEnoughShoes = hasEnoughShoes,
        .AmountToUnlockText = hasEnoughShoes ? _services.Texts.Localize("unlock_level")
                                             : _services.Texts.Localize("collect_shoes", threshold),
        .IsShoeBadgeVisible = progress.state == LevelState::Unlock && !hasEnoughShoes,
    };
}

void ChallengesSceneViewModel::RequestOpenLevel(int index) {
    // The state isn't checked here; an index outside the list throws.
    _services.Levels.OpenLevel(_services.Levels.Levels.at(index));
}

void ChallengesSceneViewModel::RequestTryUnlockLevel(int index) {
    ChallengeLevelsSO& levels = _services.Levels;
    LevelProgress& progress = levels.Progress.levelProgresses.at(index);
    // Tested again on the live progress, because the view holds only a snapshot. A second request
    // finds Playing and returns, so an unlock is reported once.
    if (progress.state != LevelState::Unlock ||
        levels.Progress.GetShoesCount() < ChallengePreferences::UnlockThreshold(levels.Levels, index)) {
        return;
    }
    progress.state = LevelState::Playing;
    levels.SaveStorage();
    // Analytics gets the level's number, which counts from 1.
    _services.Activity.ChallengesLevelUnlock(index + 1);
    _services.Sounds.PlaySound(AudioClipKey::MAP_AREA_UNLOCK);
    RequestOpenLevel(index);
}

void ChallengesSceneViewModel::RequestBack() {
    if (_services.Context.IsActive()) {
        Forget(_services.Context.Exit());
    }
}

} // namespace Chess::Learning

/*
 * Fills the bracket's avatars at random moments, then shows the total prize, and finally hands
 * over to the entry, which opens the ladder. The delays are kept in one list, which doubles as the
 * sign that the screen is still waiting: going back and moving on both empty it, so only the first
 * of them takes effect.
 */
#include "liveops/blitz_tournament/collecting/fake_tournament_collecting_players_view_model.h"

#include "account/signed_in/account.h"
#include "online/screens/context/online_game_context.h"
#include "runtime/random.h"

#include <numeric>

namespace Chess::LiveOps {
namespace {

constexpr int MaxNumberOfOpponentAvatars = 7;
constexpr Duration MinAvatarSearchTime = 1s;
constexpr Duration MaxAvatarSearchTime = 5s;
/// The prize counts up for a second, and then stands for two.
constexpr Duration GoldAnimationTime = 3s;

} // namespace

FakeTournamentCollectingPlayersViewState
FakeTournamentCollectingPlayersViewModel::InitState(const HandOver&) {
    const int avatarId = _account.Profile.AvatarId();
    _tournament.Progress().UpdateUserAvatarId(avatarId);
    // Slot 0 is the player; slots 1 to 7 keep their defaults and so start out searching.
    std::vector<TournamentAvatarViewState> avatars(1 + MaxNumberOfOpponentAvatars);
    avatars.front() = {avatarId, false, true, _account.HasGoldenFrame()};
    return {"searching_for_players", std::move(avatars)};
}

void FakeTournamentCollectingPlayersViewModel::Init(const HandOver&) {
    for (int slot = 1; slot <= MaxNumberOfOpponentAvatars; ++slot) {
        const double seconds = _random.Range(ToSeconds(MinAvatarSearchTime), ToSeconds(MaxAvatarSearchTime));
        _timers.push_back(
            _clock.After(FromSeconds(seconds), [this, slot] { OnAvatarSearchCompleted(slot); }));
    }
}

void FakeTournamentCollectingPlayersViewModel::OnBackButtonClicked() {
    // Emptying the list and testing what it held are one step, so a second click finds nothing and
    // doesn't exit again.
    if (!std::exchange(_timers, {}).empty()) {
        Forget(_context.Exit());
    }
}

void FakeTournamentCollectingPlayersViewModel::OnAvatarSearchCompleted(int slot) {
    const auto& opponent =
        _tournament.Progress().GetTournamentPlayerByIndex(UserProgress::QUARTERFINAL, slot);
    Update([&](auto& state) { state.Avatars.at(slot) = {opponent.AvatarId, false}; });
    // Timers that have fired stay in the list, so the avatars tell when the search is complete.
    if (std::ranges::none_of(State().Avatars, &TournamentAvatarViewState::IsSearching)) {
        OnAllAvatarsSearchCompleted();
    }
}

void FakeTournamentCollectingPlayersViewModel::OnAllAvatarsSearchCompleted() {
    Update([](auto& state) { state.StatusTextKey = "quick_match_searching_opponent_complete"; });
    const std::vector<int>& rewards = _tournament.GetTournamentRewards();
    // Rewards of 10, 20 and 30 would be shown as 60.
    RaiseEffect(FakeTournamentCollectingPlayersViewEffect::PlayGoldAnimation{
        std::reduce(rewards.begin(), rewards.end())});
    _timers.push_back(_clock.After(GoldAnimationTime, [this] {
        _timers.clear();
        _entry.PayAndOpenLadder();
    }));
}

} // namespace Chess::LiveOps

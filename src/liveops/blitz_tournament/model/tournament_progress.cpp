/*
 * Runs the bracket: eight players are seeded, each result decides a whole stage, and the winners
 * are copied into the next. All stages share one array, and StageOf cuts out a stage's part for
 * reading or changing. Pair 0 feeds slot 0, so the user is first in every stage they reach.
 */
#include "liveops/blitz_tournament/model/tournament_progress.h"

#include "core/avatars/avatar_provider.h"
#include "runtime/random.h"

namespace Chess::LiveOps {
namespace {

/// The rest wear an avatar that can only be won.
constexpr double FreeAvatarRatioChance = 0.75;
constexpr double PaidAvatarRatioChance = 0.2;

template <class Slots>
auto StageOf(Slots& all, UserProgress stage) {
    // Where each stage starts, closed by the total. The semifinal runs from 8 up to 12, which
    // makes four slots.
    constexpr std::array<std::size_t, 4> starts = {0, 8, 12, 14};
    const auto index = static_cast<std::size_t>(stage);
    return std::span(all).subspan(starts.at(index), starts.at(index + 1) - starts.at(index));
}

} // namespace

TournamentProgress::TournamentProgress(AvatarProvider& avatars, Random& random)
    : _avatars(avatars), _random(random) {
    ResetTournamentProgress();
}

void TournamentProgress::ResetTournamentProgress() {
    _currentUserProgress = UserProgress::QUARTERFINAL;
    _slots = {};
    _slots.front().IsUser = true;
}

void TournamentProgress::GenerateOpponentsInitialAvatarIds() {
    for (TournamentPlayer& player : SlotsToChange(UserProgress::QUARTERFINAL).subspan(1)) {
        player.AvatarId = GetRandomAvatarId();
    }
}

void TournamentProgress::UpdateUserAvatarId(int userAvatarId) {
    // Winners are copied from stage to stage, so the user can hold several slots, and all must
    // change together.
    for (TournamentPlayer& player : _slots) {
        if (player.IsUser) {
            player.AvatarId = userAvatarId;
        }
    }
}

void TournamentProgress::SetTournamentGameResult(GameStatus gameStatus) {
    const bool isFinal = _currentUserProgress == UserProgress::FINAL;
    // After the final this is no real stage, so it's used only behind the check for the final.
    const auto next = static_cast<UserProgress>(static_cast<int>(_currentUserProgress) + 1);
    const std::span<TournamentPlayer> stage = SlotsToChange(_currentUserProgress);
    for (std::size_t pair = 0; pair < stage.size() / 2; ++pair) {
        // The user's pair follows the given result, and anything but a win counts as a loss.
        const bool firstWins = pair == 0 ? gameStatus == GameStatus::WON : _random.Range(0, 2) == 1;
        TournamentPlayer& winner = stage[2 * pair + (firstWins ? 0 : 1)];
        TournamentPlayer& loser = stage[2 * pair + (firstWins ? 1 : 0)];
        winner.GameStatus = GameStatus::WON;
        loser.GameStatus = GameStatus::LOST;
        if (!isFinal) {
            // Only the avatar and the user flag move on, so the status starts again as not
            // started. The winner of slots 2 and 3 takes slot 1.
            SlotsToChange(next)[pair] = {winner.AvatarId, winner.IsUser};
        }
    }
    // A loss leaves the stage as it is, so the user's current status keeps reading as lost from
    // the slot just decided.
    if (gameStatus == GameStatus::WON && !isFinal) {
        _currentUserProgress = next;
    }
}

std::span<const TournamentPlayer> TournamentProgress::Slots(UserProgress stage) const {
    return StageOf(_slots, stage);
}

std::span<TournamentPlayer> TournamentProgress::SlotsToChange(UserProgress stage) {
    return StageOf(_slots, stage);
}

const TournamentPlayer& TournamentProgress::GetTournamentPlayerByIndex(UserProgress stage, int index) const {
    // A negative index turns into a huge unsigned number, so this one check refuses it too.
    if (static_cast<std::size_t>(index) >= Slots(stage).size()) {
        throw std::out_of_range(
            "Index can not be greater than or equal to the number of players at the stage of the game.");
    }
    return Slots(stage)[index];
}

int TournamentProgress::GetChampionAvatarId() const {
    const auto finalists = Slots(UserProgress::FINAL);
    const auto winner = std::ranges::find(finalists, GameStatus::WON, &TournamentPlayer::GameStatus);
    return winner == finalists.end() ? NoWinner : winner->AvatarId;
}

int TournamentProgress::GetRandomAvatarId() {
    const double chance = _random.Value();
    if (chance <= FreeAvatarRatioChance) {
        return _avatars.GetRandomFreeAvatarId();
    }
    // One draw picks the kind: 0.5 gives a free avatar, 0.8 a paid one and 0.97 a reward one.
    return chance <= FreeAvatarRatioChance + PaidAvatarRatioChance ? _avatars.GetRandomPaidAvatarId()
                                                                   : _avatars.GetRandomRewardAvatarId();
}

} // namespace Chess::LiveOps

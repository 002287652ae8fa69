#include "online/screens/friend_game/friend_states.h"

#include "core/analytics/user_activity.h"
#include "online/match/matchmaking/tickets.h"
#include "shop/ads/advertisement.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Online {

ChessScreen FriendMatchmakingContextState::OnEnter() {
    _listening = Observe(_challenges, &FriendChallenges::Rejected,
                         [this](const QString& sender) { HandleRejection(sender); });
    return GenericMatchmakingContextState::OnEnter();
}

void FriendMatchmakingContextState::OnLeave() {
    disconnect(_listening);
    GenericMatchmakingContextState::OnLeave();
}

void FriendMatchmakingContextState::PrepareSearchAnew() {
    // An earlier refusal no longer ends the search for the invitation that replaced the one refused, and the
    // player, whom that refusal made available, is playing again.
    if (std::exchange(_rejection, {}).stop_requested()) {
        SetOnlineStatusPlaying();
    }
}

Task<Ticket> FriendMatchmakingContextState::CreateTicket(std::stop_token token) {
    return CreateTicketFriend(Data().InvitationToken, _mode.OnlineService, std::move(token));
}

MatchmakingLocalizationKeys FriendMatchmakingContextState::GetLocalizationKeys() const {
    return {.SearchingOpponentKey = "friend_match_searching_opponent",
            .SearchingOpponentNotFoundKey = "friend_match_searching_opponent_not_found"};
}

void FriendMatchmakingContextState::OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) {
    _mode.Context.OpenGameScreen<FriendGameContextState>(std::move(match), std::move(opponent));
}

void FriendMatchmakingContextState::HandleRejection(const QString& senderNakamaId) {
    // Only this friend's answer ends the wait: a refusal of an older challenge by someone else would
    // otherwise report this friend as not found while they may still be coming.
    if (senderNakamaId == Data().Opponent->NakamaId()) {
        _rejection.request_stop();
        SetOnlineStatusAvailableToPlay();
    }
}

ChessScreen FriendGameContextState::OnEnter() {
    _mode.Activity.FriendsGame();
    return GenericGameContextState::OnEnter();
}

Task<> FriendGameContextState::PrepareSummaryPopup() {
    co_await _advertisement.ShowInterstitialAdAsync();
}

auto FriendGameContextState::DescribeSummaryPopup(Results::PopupData data) -> SummaryPopup {
    data.Data = Results::FriendsGameData{CompletedGame()->ResultGenesis};
    return GenericGameContextState::DescribeSummaryPopup(std::move(data));
}

void FriendGameContextState::StartNewGame() {
    _home.OpenFriendsHomeScreen();
}

} // namespace Chess::Online

/*
 * Opens the screens of online play and prepares the data they share. Each way into a search
 * settles the fee, the rewards and the room up front; once an opponent is found, GameData carries
 * these over to the game. On entry the context checks that the account is usable, and on leaving
 * it has the account refreshed.
 */
#include "online/screens/context/online_game_context.h"

#include "account/signed_in/account.h"
#include "account/signed_in/push_token.h"
#include "account/wallet/fees.h"
#include "account/wallet/rewards.h"
#include "account/wallet/wallet.h"
#include "core/log/log.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/screens/friend_game/friend_states.h"
#include "online/screens/quick/quick_states.h"
#include "online/screens/rooms/quick_rooms_view_model.h"
#include "shop/ads/advertisement.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Online {

namespace Fee = Accounts::Fee;
namespace Reward = Accounts::Reward;
using RoomInfo = OnlineGameContextData::RoomInfo;

RoomInfo RoomInfo::Of(const OnlineRoom& room) {
    // A room without game settings is described by the defaults of OnlineRoomGame instead of
    // failing.
    const OnlineRoomGame game = room.Game.value_or(OnlineRoomGame());
    return {room.Id, room.Id, OnlineExtensions::MatchTime(game).first, OnlineExtensions::IsRapid(game)};
}

OnlineGameContext::OnlineGameContext(ContextInternal& navigation, HomeContext& home,
                                     Accounts::ProfileContext& profile, Accounts::Account& account,
                                     Accounts::Token& pushToken, Accounts::Wallet& wallet,
                                     Shop::Advertisement& advertisement, BundleRegistry& registry)
    : Context(navigation), _home(home), _profile(profile), _account(account), _pushToken(pushToken),
      _wallet(wallet), _advertisement(advertisement), _registry(registry) {}

void OnlineGameContext::OpenProfileSetupScreen() {
    _profile.OpenProfileSetupScreen();
}

void OnlineGameContext::OpenQuickGameRoomsScreen(bool withAnimatedLiveOpsPoint) {
    // Registered before the state opens, so that the view model's argument is already in place for
    // the screen.
    _registry.Register<QuickRoomsViewModel>(withAnimatedLiveOpsPoint);
    Open<QuickRoomsContextState>();
}

void OnlineGameContext::OpenQuickMatchmakingScreen(const OnlineRoomData& room) {
    // Only the fee depends on whether the room is free; the win and draw rewards are the same
    // either way.
    Open<QuickMatchmakingContextState>({_wallet.New(room.IsFree() ? Fee::OnlineGameFree : Fee::OnlineGame),
                                        _wallet.New(Reward::OnlineWin), _wallet.New(Reward::OnlineDraw),
                                        RoomInfo::Of(room)});
}

void OnlineGameContext::StartFriendGame(Accounts::UserPtr opponent, const QString& invitationToken,
                                        const OnlineRoom& room) {
    OnlineGameContextData data{_wallet.New(Fee::None), _wallet.New(Reward::None), _wallet.New(Reward::None),
                               RoomInfo::Of(room)};
    // Read before the next line moves opponent away. The opponent must not be null.
    data.OpponentName = opponent->Profile.Name();
    data.Opponent = std::move(opponent);
    data.InvitationToken = invitationToken;
    Open<FriendMatchmakingContextState>(std::move(data));
}

OnlineGameContextData OnlineGameContext::TournamentData(const OnlineRoom& room, Accounts::Transaction reward,
                                                        std::optional<int> opponentAvatarId) {
    // One transaction serves as both the win and the draw reward, so a reward of 50 gold shows as
    // 50 after either. The room starts as an ordinary one, and the lines below replace its logo
    // and type.
    OnlineGameContextData data{_wallet.New(Fee::None), reward, reward, RoomInfo::Of(room)};
    data.Room.RoomLogoId = OnlineRoomLogoProvider::BlitzTournamentLogoKey;
    data.Room.Type = OnlineGameType::Tournament;
    data.AvatarOverrideId = opponentAvatarId;
    return data;
}

// Hands on the very transactions of the search instead of making new ones, so the game settles the
// fee and rewards it was opened with. It reads Data(), so call it while the search's data is still
// current. The match summary is new for each game.
OnlineGameContextData OnlineGameContext::GameData(MatchPtr match, Accounts::UserPtr opponent) const {
    const OnlineGameContextData search = Data();
    return {search.FeeTransaction, search.RewardWinTransaction,      search.RewardDrawTransaction,
            search.Room,           std::make_shared<MatchSummary>(), std::move(match),
            std::move(opponent)};
}

Task<> OnlineGameContext::OnEnter(std::stop_token token) {
    _advertisement.LoadAds();
    // An account marked deleted goes to profile setup without waiting. AwaitCompleted can also
    // yield false because the token stopped, so the other branch tests the token: a player who has
    // already left must not be sent to the setup screen.
    if (!_account.IsMarkedDeleted() && co_await _account.AwaitCompleted(token)) {
        Forget(_pushToken.Initialize(true));
    } else if (!token.stop_requested()) {
        OpenProfileSetupScreen();
    }
}

Task<> OnlineGameContext::OnLeave() {
    Log::Info("Refreshing user Account", this);
    // Not awaited, so leaving does not wait for the refresh.
    Forget(_account.Refresh());
    return CompletedTask();
}

void OnlineGameContext::OnExit() {
    Log::Info("OnlineGameContext: OnExit()");
    _home.OpenMenuHomeScreen();
}

} // namespace Chess::Online

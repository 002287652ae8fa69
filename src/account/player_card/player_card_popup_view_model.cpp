/*
 * Fills a card with one player's public statistics and lets the viewer add or remove that player
 * as a friend. `InitState` keeps the request with its handlers and shows the loading state, then
 * `Load` fetches the user, the highlights and the rating and replaces the whole state.
 * `SetFriendship` acts on the user that `Load` has kept, and on success ends in `RequestClose`.
 * `Clear` drops both the request and the user.
 */
#include "account/player_card/player_card_popup_view_model.h"

#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "core/analytics/user_activity.h"
#include "core/countries/countries.h"
#include "core/log/log.h"
#include "core/rooms/room_pictures.h"
#include "core/texts/localization_manager.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Accounts {
namespace {

constexpr auto NoEloText = "---";
constexpr auto NoValue = "-";

// A missing level or one below 1 gives `NONE`, whatever the reason says. From level 1 on, a reason
// other than the winning one counts as a draw.
CpuGameResult GetCpuGameResult(const HighestReachedCpuLevelHighlights& best) {
    if (best.Level.value_or(0) < 1) {
        return CpuGameResult::NONE;
    }
    return best.Reason == best.ReasonWin ? CpuGameResult::WIN : CpuGameResult::DRAW;
}

} // namespace

PlayerCardPopupViewModel::PlayerCardPopupViewModel(UserRepository& users, Account& account,
                                                   FriendsLink& friends, CountryFlags& countryFlags,
                                                   UIManager& ui, LocalizationManager& texts,
                                                   UserActivity& activity)
    : _users(users), _account(account), _link(friends), _countryFlags(countryFlags), _ui(ui), _texts(texts),
      _activity(activity) {}

void PlayerCardPopupViewModel::RequestClose() {
    // Taken out before the popup closes, so that it survives `Clear` resetting the request. A
    // second close finds it empty, so the opener is told once at most.
    const auto onHide = std::exchange(_request.OnHide, {});
    _ui.ClosePopup(Tag);
    if (onHide) {
        onHide();
    }
}

PlayerCardPopupViewState PlayerCardPopupViewModel::InitState(const HandOver& data) {
    _request = data.As<PlayerCardRequest>();
    return {};
}

void PlayerCardPopupViewModel::Clear() {
    _request = {};
    _user.reset();
}

// The id is taken by value because the coroutine goes on after the caller's own argument may be
// gone.
Task<> PlayerCardPopupViewModel::Load(QString fruid) {
    const UserPtr user = co_await _users.GetByFruid(fruid);
    if (!user) {
        // The friend buttons are off by default, so a card without a user offers neither, and
        // `_user` stays unset.
        SetState(
            {.IsLoadingStatistics = false, .ErrorText = GenericErrorStrings::SomethingWentWrong(_texts)});
        co_return;
    }
    const Highlights* highlights = co_await user->Highlights();
    const RatingScores rating = co_await user->Rating();
    // Null without a friends list, and then both button flags below are false. `SetFriendship`
    // counts on that, as it uses the link without a check. Someone who has invited the viewer is
    // related, but neither friend nor invitee, so their card shows no button either.
    const IFriendRelations* friends = _link.Friends;
    // Kept before the state turns the buttons on, since they hand this user to the friends list.
    _user = user;
    SetState({
        .Name = user->Profile.Name(),
        .Avatar = {.AvatarID = user->Profile.AvatarId(),
                   .ELO = rating.Elo == 0 ? NoEloText : QString::number(rating.Elo),
                   .CountryFlag = _countryFlags.GetFlag(user->Profile.CountryCode()).toString(),
                   .HasSpecialFrame = user->HasGoldenFrame()},
        .XPRating = QString::number(rating.Xp),
        .Achievements = AchievementsOf(*highlights),
        .IsAddFriendButtonActive = friends && user->Fruid() != _account.Fruid() && !friends->IsRelated(*user),
        .IsRemoveFriendButtonActive = friends && (friends->IsFriend(*user) || friends->IsInvitee(*user)),
        .IsLoadingStatistics = false,
    });
}

AchievementsViewState PlayerCardPopupViewModel::AchievementsOf(const Highlights& highlights) const {
    const auto& best = highlights.HighestReachedCpuLevel();
    const auto& room = highlights.RoomWithMostWins();
    // A part that is there counts at least as level 1, even without a level.
    AchievementsViewState achievements{
        best ? GetCpuGameResult(*best) : CpuGameResult::NONE,
        best ? _texts.Localize("player_profile_best_cpu_score_value", std::max(1, best->Level.value_or(1)))
             : _texts.Localize("player_profile_best_cpu_score_value", NoValue),
        OnlineRoomLogoProvider::ProvideRoomLogo(room.Id).toString()};
    // Without a count, the text keeps the default of the view state.
    if (room.WinsCount) {
        achievements.QuickMatchWinsValueText = QString::number(*room.WinsCount);
    }
    // Both numbers are optional, but only the first decides whether there is a text: 3 of 10 gives
    // "3/10", and 3 without a total gives "3/".
    if (const auto& [completed, total] = highlights.ChallengesProgress(); completed) {
        achievements.ChallengesSolvedValueText =
            Format("{0}/{1}", *completed, total ? QString::number(*total) : QString());
    }
    return achievements;
}

// Both buttons end here, with true to add and false to remove. The loading panel stays up until
// the coroutine returns, on the failing path too.
Task<> PlayerCardPopupViewModel::SetFriendship(bool isWanted) {
    const ScopedLoadingPanel loading(_ui);
    bool isDone = false;
    try {
        isDone = co_await (isWanted ? _link.Friends->InviteOrAccept(_user)
                                    : _link.Friends->RemoveOrDecline(_user));
    } catch (const std::exception& error) {
        // Only logged here: `isDone` is still false, so an exception meets the same error panel
        // below as a refused request.
        Log::Error(Format("Cannot {0} friend = {1}", isWanted ? "add" : "remove", error.what()), this);
    }
    // A request that the friends couldn't make is a failure here too: taking it as done would turn the
    // buttons, reload the friends and close the card as if the friendship had changed when it hasn't.
    if (!isDone) {
        _ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
        co_return;
    }
    Update([isWanted](auto& state) {
        state.IsAddFriendButtonActive = !isWanted;
        state.IsRemoveFriendButtonActive = isWanted;
    });
    // A copy, so that the handler stays alive while it runs even if it causes the request to be
    // cleared.
    if (const auto notify = _request.OnFriendListChanged) {
        notify();
    }
    RequestClose();
    if (isWanted) {
        _activity.GameOnlineAddFriend();
    }
}

} // namespace Chess::Accounts

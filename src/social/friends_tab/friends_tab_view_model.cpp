/*
 * Keeps the friends tab's rows in step with the friends repository and carries out what the player
 * asks of a row. The repository's signals lead to RefreshList, which rebuilds both lists and asks
 * again for the ratings on show. Ratings come one at a time through LoadRating, which redraws the
 * lists when a rating's text changes. The rating cache and the sets around it last until Clear.
 * Chat, challenges and answers to requests look the entry up by Fruid when they start, and do
 * nothing if it is gone.
 */
#include "social/friends_tab/friends_tab_view_model.h"

#include "account/current_error.h"
#include "account/player_card/player_card_popup_view_model.h"
#include "account/signed_in/account.h"
#include "account/signed_in/push_token.h"
#include "core/countries/countries.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/screens/context/online_game_context.h"
#include "online/service/service.h"
#include "platform/crash_reporter.h"
#include "platform/share_sheet.h"
#include "runtime/errors.h"
#include "social/bare_avatar.h"
#include "social/friend_chat/friend_chat_view_model.h"
#include "social/friends/friends_repository.h"
#include "social/invitations/dynamic_link_handler.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Social {

using namespace Online;

// Keeps references only, so the services passed in must outlive the view model. Nothing is
// subscribed or loaded before Init.
FriendsTabViewModel::FriendsTabViewModel(FriendsRepository& friends, DynamicLinkHandler& dynamicLinkHandler,
                                         FriendChatViewModel& chatViewModel, Service& onlineService,
                                         RtsClient& gameServer, OnlineGameContext& onlineGameContext,
                                         RoomsRepository& roomsRepository, Accounts::Account& account,
                                         Accounts::Token& pushToken, UIManager& ui, SimplePopup& popup,
                                         ShareSheet& shareSheet, CountryFlags& countryFlags,
                                         CrashReporter& crashReporter, LocalizationManager& texts)
    : _friends(friends), _dynamicLinkHandler(dynamicLinkHandler), _chatViewModel(chatViewModel),
      _onlineService(onlineService), _gameServer(gameServer), _onlineGameContext(onlineGameContext),
      _roomsRepository(roomsRepository), _account(account), _pushToken(pushToken), _ui(ui), _popup(popup),
      _shareSheet(shareSheet), _countryFlags(countryFlags), _crashReporter(crashReporter), _texts(texts) {}

FriendsTabViewState FriendsTabViewModel::InitState(const HandOver&) {
    // The connection signals observed in Init tell of changes only, so the first value has to be
    // read here.
    return {.ShareIDButtonActive = _onlineService.IsConnected()};
}

void FriendsTabViewModel::Init(const HandOver&) {
    Observe(_chatViewModel, &FriendChatViewModel::OnMessageSendAttemptWithNoInternet,
            [this] { ShowNoInternetPanel(); });
    Observe(_onlineService, &Service::OnConnected, [this] { SetShareActive(true); });
    Observe(_onlineService, &Service::OnDisconnectedUnexpectedly, [this] { SetShareActive(false); });
    // Observed before the first load starts, so that a change it makes to the repository already
    // reaches the rows.
    Observe(_friends, &FriendsRepository::OnListChanged, [this] { RefreshList(); });
    Observe(_friends, &FriendsRepository::OnFriendAdded, [this] { RefreshList(); });
    // A completed friend call may have changed the friendships on the server, so the list is
    // loaded again.
    Observe(_gameServer, &RtsClient::OnFriendRPCCompleted, [this] { Forget(LoadFriends()); });
    // Shows what the repository already holds, without waiting for LoadFirst.
    RefreshList();
    Forget(RegisterPushToken());
    Forget(LoadFirst());
}

void FriendsTabViewModel::Clear() {
    // The four rating containers are emptied together: a Fruid left among the shown ones would
    // have its rating fetched again by the next RefreshList, and one left among the loading ones
    // would make LoadRating skip it.
    _eloByFruid.clear();
    _ratingMissing.clear();
    _ratingShown.clear();
    _ratingLoading.clear();
    _ui.ClosePanel(ErrorPanelViewModel::Tag);
}

void FriendsTabViewModel::HandleAvatarButtonPressed(const QString& fruid) {
    _ui.ShowPopup(Accounts::PlayerCardPopupViewModel::Tag,
                  Accounts::PlayerCardRequest{fruid, [this] { RequestReloadData(); }});
}

void FriendsTabViewModel::RequestChat(const QString& fruid) {
    if (const FriendPtr entry = _friends.FindByFruid(fruid)) {
        _ui.ShowPanel(FriendChatViewModel::Tag, entry);
    }
}

// Handed out as a callback to the player card and the error popup, which may call it when the tab
// is no longer initialized; it then does nothing.
void FriendsTabViewModel::RequestReloadData() {
    if (IsInitialized()) {
        Forget(ReloadData());
    }
}

Task<> FriendsTabViewModel::RegisterPushToken() {
    if (co_await _account.AwaitCompleted()) {
        Forget(_pushToken.Initialize(true));
    }
}

// Runs from Init and again from RequestFriendListInitialization, so a retry passes through the
// same loading and failure states.
Task<> FriendsTabViewModel::LoadFirst() {
    Update([](auto& state) { state.IsLoading = true; });
    bool isLoaded = false;
    // Declared after isLoaded, which it reads by reference, and run however the coroutine ends, so
    // the loading state can't stay on after an exception.
    const auto finish = Finally([&] {
        Update([&](auto& state) {
            state.IsLoading = false;
            // Said, with a retry: shown as an empty list, a list that failed would tell the player they have
            // no friends.
            state.HasFailed = !isLoaded;
            // Each run ends on the friends, even if the player opened the requests while it was
            // loading.
            state.AreRequestsOpen = false;
        });
    });
    try {
        // The result is stored before the rooms are asked for. If only GetRooms fails, isLoaded is
        // already true and the friends are not marked as failed.
        isLoaded = co_await _friends.Load(Lifetime());
        co_await _roomsRepository.GetRooms(false);
    } catch (const NoInternetException&) {
        ShowNoInternetPanel();
    }
}

Task<> FriendsTabViewModel::ReloadData() {
    const ScopedLoadingPanel loading(_ui);
    co_await LoadFriends();
}

// Doesn't redraw anything itself: the rows follow from the repository's signals that Init
// observes.
Task<> FriendsTabViewModel::LoadFriends() {
    try {
        co_await _friends.Load(Lifetime());
    } catch (const NoInternetException&) {
        ShowNoInternetPanel();
    }
}

// Takes the Fruid by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first suspension.
Task<> FriendsTabViewModel::LoadRating(QString fruid, bool isAgain) {
    const FriendPtr entry = _friends.FindByFruid(fruid);
    // Noted before the early return, so that RefreshList also asks again for rows whose rating is
    // already known or on its way.
    _ratingShown.insert(fruid);
    // A known rating is fetched again only with isAgain, and a second request for the same player
    // is dropped while the first is running.
    if (!entry || (_eloByFruid.contains(fruid) && !isAgain) || _ratingLoading.contains(fruid)) {
        co_return;
    }
    _ratingLoading.insert(fruid);
    // Lifts the mark on each way out below; if it stayed, later requests for this player would
    // return at once.
    const auto done = Finally([this, fruid] { _ratingLoading.remove(fruid); });
    int elo = 0;
    try {
        elo = (co_await entry->Rating(false, Lifetime())).Elo;
    } catch (const OperationCanceledException&) {
        // The tab has gone: what it knew went with it, and the next one asks afresh.
        co_return;
    } catch (const std::exception&) {
        Log::Warning(Format("Could not load the rating of {0}: {1}", fruid, Accounts::CurrentError()), this);
        ShowRatingMissing(fruid);
        co_return;
    }
    // Offline, the cache answers what it knows, and nothing is not the same as no rating: it is not kept.
    // Both are asked again at the next change of the list, which a reconnection brings.
    if (elo == 0 && !_onlineService.IsConnected()) {
        ShowRatingMissing(fruid);
        co_return;
    }
    // When connected, 0 means that the player has no rating: 0 becomes "---", while 1200 becomes
    // "1200". Both are cached as known answers.
    const QString text = elo == 0 ? FriendRow::NoElo : QString::number(elo);
    _ratingMissing.remove(fruid);
    // An unchanged text needs no redraw. With "1200" cached, a new answer of 1200 ends here, while
    // 1210 replaces it and rebuilds the rows.
    if (_eloByFruid.contains(fruid) && _eloByFruid.value(fruid) == text) {
        co_return;
    }
    _eloByFruid.insert(fruid, text);
    ShowList();
}

// A rating that is already known stays on show after a failed refresh, and a repeated failure
// doesn't redraw the lists.
void FriendsTabViewModel::ShowRatingMissing(const QString& fruid) {
    // The row shows the mark of no rating rather than a blank, which looks broken.
    if (!_eloByFruid.contains(fruid) && !_ratingMissing.contains(fruid)) {
        _ratingMissing.insert(fruid);
        ShowList();
    }
}

void FriendsTabViewModel::RefreshList() {
    ShowList();
    // LoadRating inserts into this same set, so the loop walks a copy. It ends in ShowList and not
    // in RefreshList, so a rating that arrives doesn't start another round of requests.
    for (const QString& fruid : QSet(_ratingShown)) {
        Forget(LoadRating(fruid, true));
    }
}

void FriendsTabViewModel::ShowList() {
    Update([this](auto& state) {
        state.Friends.clear();
        state.FriendRequests.clear();
        // A failure stays marked only while offline: once connected, the next redraw clears it.
        // This never sets the mark, which LoadFirst alone does.
        state.HasFailed = state.HasFailed && !_onlineService.IsConnected();
        AddRows(state.Friends, _friends.ListFriends());
        AddRows(state.Friends, _friends.ListInvitees());
        AddRows(state.FriendRequests, _friends.ListInviters());
    });
}

void FriendsTabViewModel::AddRows(std::vector<FriendRow>& rows, const std::vector<FriendPtr>& entries) const {
    for (const FriendPtr& entry : entries) {
        // Elo has three outcomes: the cached text if there is one, "---" if the fetch failed and
        // nothing is cached, and otherwise an empty string for a rating still to come. A challenge
        // needs both an accepted friendship and the status Online, so an invitee who is online
        // can't be challenged from the row.
        rows.push_back({.Fruid = entry->Fruid(),
                        .Nickname = entry->Profile.Name(),
                        .Avatar = BareAvatarOf(*entry),
                        .CountryFlag = _countryFlags.GetFlag(entry->Profile.CountryCode()).toString(),
                        .Elo = _eloByFruid.value(
                            entry->Fruid(), _ratingMissing.contains(entry->Fruid()) ? FriendRow::NoElo : ""),
                        .Status = entry->Status(),
                        .IsPending = entry->FriendshipRequestSent(),
                        .CanBeChallenged = entry->IsFriend() && entry->Status() == OnlineStatus::Online,
                        .HasNewMessage = entry->HasNewMessage});
    }
}

Task<> FriendsTabViewModel::Resolve(bool accepted, QString fruid) {
    if (const FriendPtr entry = _friends.FindByFruid(fruid)) {
        const ScopedLoadingPanel loading(_ui);
        const bool isDone =
            co_await (accepted ? _friends.InviteOrAccept(entry) : _friends.RemoveOrDecline(entry));
        // A refusal while connected shows no panel; only a lost connection is explained to the
        // player here.
        if (!isDone && !_onlineService.IsConnected()) {
            ShowNoInternetPanel();
        }
    }
}

Task<> FriendsTabViewModel::Challenge(QString fruid) {
    const FriendPtr opponent = _friends.FindByFruid(fruid);
    if (!opponent) {
        co_return;
    }
    const ScopedLoadingPanel loading(_ui);
    // The acceptance of a friend's challenge may land while the invitation is on its way, and change the
    // screen: what this flow would open or show afterwards would stand over, or replace, that game's
    // matchmaking.
    const ScreenWatch screen = _onlineGameContext.Navigation().Watch(Lifetime());
    try {
        co_await InviteToMatch(opponent, screen);
    } catch (const NoInternetException&) {
        // Failures are still logged below when the screen has been left, but nothing is shown over
        // the new one.
        if (!screen.IsLeft()) {
            ShowNoInternetPanel();
        }
    } catch (const std::exception& error) {
        Log::Error(Format("Unable to invite to match: {0}", Accounts::CurrentError()), this);
        _crashReporter.AddBreadcrumb("[Friends] Unable to invite to match.");
        Log::RecordException(error);
        if (!screen.IsLeft()) {
            _popup.Show(
                {.Pack = SomethingWentWrongDataPack, .PositiveAction = [this] { RequestReloadData(); }});
        }
    }
}

Task<> FriendsTabViewModel::InviteToMatch(FriendPtr opponent, ScreenWatch screen) {
    const std::vector<OnlineRoom> rooms = co_await _roomsRepository.GetRooms(false);
    // Checked after each wait: leaving during the room request means that no invitation is sent at
    // all.
    if (screen.IsLeft()) {
        co_return;
    }
    // The iterator points into rooms, which lives in this coroutine's frame, so it stays valid
    // across the next wait and can be used for StartFriendGame.
    const auto room = std::ranges::find(rooms, QString(ChallengeRoomId), &OnlineRoom::Id);
    if (room == rooms.end()) {
        // Ends in Challenge's general handler, which records it and offers a reload if the screen
        // is still there.
        throw std::runtime_error("The room for challenges is missing");
    }
    Log::Info(Format("Selected room: {0}, friendId: {1}", room->Id, opponent->NakamaId()), this);

    const auto invitation = co_await _onlineService.Try(
        [roomId = room->Id, id = opponent->NakamaId()](RtsClient& client, std::stop_token) {
            return client.InviteToMatch(roomId, id);
        },
        Lifetime());
    // The player is on the way to another screen, such as a friend's game accepted meanwhile, which the
    // matchmaking of this invitation would replace: that friend is searching there, where this invitation
    // can't be accepted.
    if (screen.IsLeft()) {
        Log::Info("The invitation was answered after the screen was left: its matchmaking stays closed",
                  this);
        co_return;
    }
    _onlineGameContext.StartFriendGame(opponent, invitation.value().Token, *room);
}

Task<> FriendsTabViewModel::Share() {
    // Turned off while the link is being made, so that the button doesn't invite a second request.
    SetShareActive(false);
    try {
        const ShortLink link =
            co_await _dynamicLinkHandler.CreateFriendInvitationLinkAsync(_account.NakamaId());
        _shareSheet.Share({.Body = _texts.Localize("share_invitation_link_body", link.Url.toString()),
                           .Subject = _texts.Localize("share_invitation_link_title"),
                           .ChooserTitle = "Select sharing app"});
    } catch (const std::exception& error) {
        // Said, and the button given back: a silent failure that left it disabled would wait for a
        // reconnection that a connected player never gets.
        Log::RecordException(error);
        _ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
    }
    // Not simply enabled: a disconnection while the link was made has disabled it for good reason.
    SetShareActive(_onlineService.IsConnected());
}

void FriendsTabViewModel::SetShareActive(bool isActive) {
    Update([isActive](auto& state) { state.ShareIDButtonActive = isActive; });
}

void FriendsTabViewModel::ShowNoInternetPanel() {
    _ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_texts));
}

} // namespace Chess::Social

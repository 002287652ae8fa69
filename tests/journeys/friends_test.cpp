#include "account/player_card/player_card_popup_view_model.h"
#include "account/signed_in/account.h"
#include "account/storage/prefs.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "account_support/signed_in_player.h"
#include "backend/arena/arena_edition.h"
#include "backend/clans/clan_store.h"
#include "backend/users/computer_players.h"
#include "clans/screens/clan_screen_services.h"
#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "cpu_game/game_screen/game_controller.h"
#include "engine/facade/multi_board.h"
#include "game/model/game_ending_logic.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/board_preferences.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "game/tutorial/tutorial_storage.h"
#include "journey_support/online_journey.h"
#include "journey_support/other_player.h"
#include "learning/challenges/knight_game/mini_game_controller.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "liveops/blitz_tournament/ladder/fake_tournament_ladder_view_model.h"
#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "online/protocol/chat_encoder.h"
#include "online/protocol/rpc_records.h"
#include "online/service/service.h"
#include "platform/identity.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "social/friends/friends_repository.h"
#include "social/friends_tab/friends_tab_view_model.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/popups/ui_manager.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace Chess::Testing {
namespace {

using namespace Online;

/// The friend is Bob, the scripted opponent.
struct Friends : OnlineJourney {
    void StartAsAnn() {
        Start();
        WaitUntil([this] { return !Me().NakamaId().isEmpty() && Get<Service>().IsConnected(); },
                  "the sign-in");
        Me().Profile.SetName("Ann");
        const Task<bool> saving = Me().Profile.Save();
        WaitUntil([&] { return saving.isReady(); }, "the name to be saved");
        Wire.emplace(Server(), Get<AppConfig>().ProductionServer.Key);
    }

    void StartWithBob() {
        BefriendBob();
        OpenTab();
    }

    /// Ends on the home screen, before anything has fetched the rooms.
    void BefriendBob() {
        StartAsAnn();
        BobsSocket.emplace(Server(), Bob().SessionToken);
        Wire->OpenInvitationOf(
            {.IdToken = Await(Get<Identity>().GetIdTokenAsync(false)), .GameId = Me().NakamaId()});
        Wire->Rpc(Bob(), Rpcid::AddFriendViaLink, AddFriendViaLinkPayload{Me().NakamaId()});
        WaitForText("notificationText", "You and Bob are friends now.");
        Screenshot("notification_info");
        Tap("notificationCloseButton");
    }

    void OpenTab() {
        Tap("friendsTab");
        WaitUntil([this] { return !Get<Social::FriendsTabViewModel>().State().IsLoading; },
                  "the friends to load");
    }

    void AddFromCard(const QString& fruid) {
        Get<UIManager>().ShowPopup(Accounts::PlayerCardPopupViewModel::Tag,
                                   Accounts::PlayerCardRequest{fruid});
        Wait("addFriendButton");
        Screenshot("player_card");
        Tap("addFriendButton");
    }

    void BobWrites(const QString& text) {
        const Json joined = BobsSocket->Request(
            "channel_join", ChannelJoinRequest{Me().NakamaId(), ChannelType::DirectMessage});
        BobsSocket->Request("channel_message_send",
                            ChannelMessageRequest{joined.at("channel").get<JoinedChannel>().Id,
                                                  ChatEncoder::EncodeNakamaMessage(text)});
    }

    /// The invitation that Ann's own challenge sent Bob, as his socket heard of it.
    Json AnnsInvitationAsBobHeardIt() {
        for (Json event = BobsSocket->NextEvent(); !event.is_null(); event = BobsSocket->NextEvent()) {
            if (!event.contains("notifications")) {
                continue;
            }
            for (const auto& news : event.at("notifications").get<NotificationList>().Notifications) {
                const Json content = Json::parse(news.Content.toStdString(), nullptr, false);
                if (content.is_object() && content.value("inviter_id", "") == Me().NakamaId().toStdString()) {
                    return InvitationPayload{content.get<MatchInvitationPayload>().Token};
                }
            }
        }
        throw std::runtime_error("Bob heard of no challenge from Ann");
    }

    /// Taps the button, and gives the invitation as Bob gets it.
    Json ChallengeBob() {
        BobsSocket->TakeEvents();
        Tap("friend_Bob/challengeFriendButton");
        Wait("GenericMatchmakingView");
        Screenshot("challenge_waiting");
        return AnnsInvitationAsBobHeardIt();
    }

    Json BobChallenges(const QString& room) {
        const HttpReply reply =
            Wire->Rpc(Bob(), Rpcid::FriendsGameInvite, GameInvitePayload{room, Me().NakamaId()});
        return InvitationPayload{reply.Body.get<MatchInvitationToken>().Token};
    }

    /// Gives the invitation once its card is on screen.
    Json BobsChallengeShown(const QString& shot) {
        const Json invitation = BobChallenges("pawn");
        WaitForText("notificationText", "challenges you");
        Screenshot(shot);
        return invitation;
    }

    /// The setup of a game against the engine, past the guided first game, on the board of that page.
    void OpenTheEnginesSetup(int boardPage = 0) {
        Get<Game::TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(Game::TutorialStatus::COMPLETED);
        Tap("menuTab");
        Tap("newGameButton");
        for (int page = 0; page < boardPage; ++page) {
            Tap("skinsPager/nextButton");
        }
    }

    /// The game against the engine, opened from the menu on a saved game of these moves.
    void PlayTheEngineFrom(const QString& moves) {
        auto& saved = Get<Game::GamePreferenceManager>();
        saved.SetNewGamePreferences();
        saved.Game.LEN = moves;
        saved.SavePreferences();
        OpenTheEnginesSetup();
        Tap("playButton");
    }

    /// Taps Accept with time going as for a player, and lets it skip again once the change of screen is under
    /// way: the acceptance goes to the server first, and what the screen does meanwhile is the point.
    void AcceptBobsChallengeAsAPlayerWould() {
        SetSkipsTime(false);
        Tap("notificationAcceptButton");
        WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
        SetSkipsTime(true);
    }

    /// Taps Accept, then that button, with time going as for a player, and holds the account's upload of an
    /// edit to the profile, which the friend's game waits for before its screen opens: its change of screen
    /// stays under way until `ReleaseReplies`. Time goes on as for a player, lest the upload time out.
    void AcceptBobsChallengeAndTap(const QString& button) {
        Me().Profile.SetName("Annie");
        HoldReplies("/users/" + Me().Fruid());
        SetSkipsTime(false);
        Tap("notificationAcceptButton");
        Tap(button);
        WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
        WaitForHeldReplies();
        SetSkipsTime(false);
    }

    /// Accepts Bob's challenge on its card over the popup on screen, and checks that his game follows with
    /// nothing over it.
    void AcceptBobsChallengeOverAPopup(const QString& shot) {
        const Json invitation = BobsChallengeShown(shot);
        Tap("notificationAcceptButton");
        ExpectBobsGame(invitation, shot);
    }

    /// On the tab, Ann accepts Bob's challenge and challenges him while the acceptance is on its way; the
    /// answers to both are held, the acceptance's first. Time goes as for a player, since time skipped would
    /// run out the held requests. Gives Bob's invitation.
    Json ChallengeBobWhileAcceptingHis(const QString& shot) {
        StartWithBob();
        const Json invitation = BobsChallengeShown(shot);
        HoldReplies("/v2/rpc/friends_game_accept");
        SetSkipsTime(false);
        Tap("notificationAcceptButton");
        WaitForHeldReplies(1);
        HoldReplies("/v2/rpc/friends_game_invite");
        SetSkipsTime(false);
        Tap("friend_Bob/challengeFriendButton");
        WaitForHeldReplies(2);
        SetSkipsTime(false);
        return invitation;
    }

    void ExpectBobsGame(const Json& invitation, const QString& shot) {
        Wait("GenericMatchmakingView");
        Advance(1s);
        Screenshot(shot + "_accepted");
        EXPECT_TRUE(IsShown("GenericMatchmakingView"));
        EXPECT_FALSE(Get<UIManager>().IsOverlayVisible());
        MeetOpponent(invitation);
        WaitForText("opponentName", "Bob");
    }

    QString ShareLink() {
        Tap("sendInviteButton");
        Wait("alertOkButton");
        Screenshot("share_link");
        Tap("alertOkButton");
        return QRegularExpression("https://\\S+").match(Fakes.Device.Clipboard).captured();
    }

    Accounts::Account& Me() { return Get<Accounts::Account>(); }
    const TestPlayer& Bob() { return Opponent().Player; }

    std::optional<BackendCaller> Wire;
    std::optional<TestSocket> BobsSocket;
};

TEST_F(Friends, RequestsAreAnsweredOnTheCardOrOnTheTab) {
    StartAsAnn();
    OpenTab();
    Wait("friendInfographic");
    Screenshot("tab_empty");

    for (const char* name : {"Bob", "<b>Eve</b>", "Maximiliana", "Dan"}) {
        Wire->Call("POST", "/v2/friend?ids=" + Me().NakamaId(), Wire->NewPlayer(name).SessionToken);
        WaitForText("notificationNickname", name);
        Screenshot("notification_request");
        Tap(name == QString("Bob") ? "notificationAcceptButton" : "notificationCloseButton");
    }
    WaitGone("notificationCard");
    Wait("friend_Bob/chatButton");
    EXPECT_FALSE(CanTap("friend_Bob/challengeFriendButton"));

    Tap("requestsButton");
    // Rows made in one frame each get their rating.
    for (const char* name : {"Maximiliana", "Dan"}) {
        WaitForText(QString("friend_%1/elo").arg(name), "---");
    }
    Screenshot("tab_requests");
    Tap("friend_Dan/declineButton");
    WaitGone("friend_Dan");
    Tap("friend_Maximiliana/acceptButton");
    WaitGone("friend_Maximiliana");
    EXPECT_TRUE(IsShown("requestsIndicator"));
    Tap("requestList/declineButton");
    WaitGone("requestsIndicator");

    Tap("friendsButton");
    AddFromCard(Wire->NewPlayer("Zoe", "FR").UserId);
    Wait("friend_Zoe/pendingMarker");
    EXPECT_FALSE(IsShown("friend_Zoe/chatButton"));
    Screenshot("tab_pending");
    Tap("friend_Maximiliana/avatarButton");
    Wait("removeFriendButton");
    Screenshot("player_card_friend");
    Tap("removeFriendButton");
    WaitGone("friend_Maximiliana");
}

TEST_F(Friends, AFriendsNewRatingShowsOnceTheListIsLoadedAgain) {
    StartWithBob();
    WaitForText("friend_Bob/elo", "---");
    SetRatings(Server(), Bob().UserId, {1234, 50});
    // A reconnection loads the list again.
    Forget(Get<Service>().Disconnect(false));
    Advance(1s);
    Forget(Get<Service>().ConnectAsync());
    WaitForText("friend_Bob/elo", "1234");
}

TEST_F(Friends, AChatIsMarkedUnreadKeepsItsHistoryAndLosesNoText) {
    StartWithBob();
    for (int line = 1; line <= 15; ++line) {
        BobWrites(line % 3 == 0
                      ? "That knight sacrifice yesterday was quite something. How far ahead did you see?"
                      : "Hello?");
    }
    BobWrites("<b>Your move</b>");
    Wait("friend_Bob/newMessageMarker");
    Screenshot("tab_friends");

    Tap("friend_Bob/chatButton");
    WaitForText("chatList", "<b>Your move</b>");
    Tap("chatInput");
    Type("Coming!\n");
    WaitForText("chatList", "Coming!");
    WaitUntil([this] { return Text("chatInput") != "Coming!" && Property("chatList", "atYEnd").toBool(); },
              "the list's end");
    Screenshot("chat");

    Server().Stop();
    Type("Still there?\n");
    Wait("errorCard", 2min);
    EXPECT_EQ(Text("chatInput"), "Still there?");
    Server().Start();
    Tap("FriendChatView/backButton");
    WaitGone("newMessageMarker");

    Restart();
    OpenTab();
    Tap("friend_Bob/chatButton");
    WaitForText("chatList", "Coming!");
}

TEST_F(Friends, AChallengeIsPlayedForNothingAndLeadsBackToTheTab) {
    StartWithBob();
    const Accounts::Amount before = Get<Accounts::Wallet>().Balance();
    const Json invitation = ChallengeBob();
    Wire->Rpc(Bob(), Rpcid::FriendsGameAccept, invitation);
    PairWithOpponent(invitation);
    // The pot of the versus shows what the game pays.
    WaitForText("totalBid", "0");
    WaitForText("opponentName", "Bob");
    PlayMoves("e2e4 e7e5");

    Wire->Call("POST", "/v2/friend?ids=" + Me().NakamaId(), Wire->NewPlayer("Eve").SessionToken);
    WaitUntil([this] { return Get<Social::FriendsRepository>().HasPendingInvitations(); });
    Advance(1s);
    EXPECT_FALSE(IsShown("notificationCard"));

    WinOnlineGame();
    Tap("newGameButton");
    Wait("friend_Bob");
    EXPECT_EQ(Get<Accounts::Wallet>().Balance(), before);
}

TEST_F(Friends, RejectionAndExpiryEndTheSearchAndAPlayingFriendCannotBeChallenged) {
    StartWithBob();
    Wire->Rpc(Bob(), Rpcid::FriendsGameReject, ChallengeBob());
    WaitForText("info", "can't play right now", 10s);
    Tap("backButton");

    ChallengeBob();
    WaitForText("info", "Waiting for your friend");
    WaitForText("info", "can't play right now", 1min);
    Tap("backButton");

    WaitUntil([this] { return CanTap("friend_Bob/challengeFriendButton"); }, "Bob to be available");
    BobsSocket->Request("status_update",
                        {{"status", ChatEncoder::EncodeUserStatus(OnlineSubstatus::Playing)}});
    WaitUntil([this] { return Property("friend_Bob/avatarButton", "status") == "Playing"; },
              "Bob to be playing");
    EXPECT_FALSE(CanTap("friend_Bob/challengeFriendButton"));
}

TEST_F(Friends, AChallengeForAnUnknownRoomIsAcceptedOverAnOpenChat) {
    StartWithBob();
    Tap("friend_Bob/chatButton");
    Wait("chatInput");
    auto invitation = BobChallenges("pawn").get<InvitationPayload>();
    WaitForText("notificationText", "challenges you");
    Screenshot("notification_challenge");
    Tap("notificationCloseButton");
    WaitGone("notificationCard");
    EXPECT_EQ(Opponent().Search(invitation).Status, 404);

    {
        const QSignalBlocker unheard(Get<SocketClient>().On());
        invitation = BobChallenges("pawn").get<InvitationPayload>();
        const Task<bool> roundTrip = Get<SocketClient>().CheckConnection();
        WaitUntil([&] { return roundTrip.isReady(); }, "the true notification to pass");
    }
    const MatchInvitationPayload payload{invitation.InvitationToken, "a-newer-room", Bob().GameId, INT_MAX};
    emit Get<SocketClient>().On().ReceivedNotification(
        {.Content = ToText(payload), .Code = NotificationCode::FriendChallenged, .SenderId = Bob().GameId});
    Tap("notificationAcceptButton");
    MeetOpponent(invitation);
    EXPECT_FALSE(IsShown("FriendChatView"));
}

// Accepting a challenge changes the screen, which closes every popup at once: the islands' shortage offer,
// whose closing brings the board back, must not bring it back over the friend's game.
TEST_F(Friends, AChallengeAcceptedOverTheIslandsOfferLeavesNoBoardOverTheGame) {
    Remote.erase("live_ops_events_v3");
    Remote["special_offer_enabled"] = false;
    // A Wednesday noon, far from the midnight at which the islands start anew.
    Time.SetUtcNow(UtcTime(Duration(QDateTime({2025, 3, 12}, {12, 0}).toMSecsSinceEpoch())));
    StartWithBob();
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn-blitz");
    Get<Accounts::Wallet>().CreateTransaction({-Get<Accounts::Wallet>().Balance().Gold, 0}, true).Commit();
    Tap("menuTab");
    Tap("islandsButton");
    Tap("joinButton");
    Tap("eventPlayButton");
    Wait("CurrencyOfferPopupView");
    const Json invitation = BobChallenges("pawn");
    WaitForText("notificationText", "challenges you");
    Screenshot("challenge_over_offer");
    Tap("notificationAcceptButton");
    Wait("GenericMatchmakingView");
    Advance(1s);
    Screenshot("challenge_over_offer_accepted");
    EXPECT_FALSE(IsShown("VadoveZadirePrizePopupView"));
    EXPECT_FALSE(Get<UIManager>().IsOverlayVisible());
    MeetOpponent(invitation);
    WinOnlineGame();
    Tap("newGameButton");
    Wait("friend_Bob");
    ExpectCurrencyHeadersFree();
}

// The engine's draw question, closed unanswered by that change of screen, must not come back over it.
TEST_F(Friends, AChallengeAcceptedOverTheEnginesDrawQuestionLeavesTheQuestionBehind) {
    StartWithBob();
    PlayTheEngineFrom("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    WaitForText("descriptionText", "three times");
    AcceptBobsChallengeOverAPopup("challenge_over_draw_question");
}

// The rate question of a claimed puzzle, closed that way, must not let the claim go on over the friend's game
// with an advertisement, the claim's second rate question (due again at once here) and a way back to the
// knight.
TEST_F(Friends, AChallengeAcceptedOverThePuzzlesRateQuestionKeepsTheFriendsGame) {
    Remote.erase("rate_app_first_time_interval");
    Remote["rate_app_next_time_interval"] = 0;
    StartWithBob();
    Advance(11min);
    Get<AppConfig>().IsDevelopmentMode = true;
    Get<DebugMode>().IsEnabled = true;
    Get<Learning::ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Get<Learning::ChallengeOnboardingStorage>().SetIsFirstChallenge(false);
    Tap("menuTab");
    Tap("challengeButton");
    const Engine::MultiBoard knightBoard(16);
    const int start = Get<Learning::ChallengeLevelsSO>().Levels.front().mini_game.start_field;
    const int field = knightBoard.GetAvailableMovesAsObject(start).front().secondSquare;
    Tap("square_" + QString::fromStdString(knightBoard.GetName(field)));
    Tap("solveButton");
    Tap("newGameButton");
    Wait("denyButton");
    // The next question counts its wait in whole seconds from this one.
    Advance(2s);
    AcceptBobsChallengeOverAPopup("challenge_over_rate_question");
    // A question shown as the popups are closed would be closed with them, unseen but counted.
    EXPECT_EQ(Get<Shop::RateAppStorage>().NumberOfRateAppShown.Value(), 1);
    EXPECT_EQ(Fakes.Analytics.Events.count("rate_app_start"), 1);
}

// The result of a game against the engine shows a moment after its end; a change of screen meanwhile leaves
// it behind.
TEST_F(Friends, AChallengeAcceptedAsTheEnginesGameEndsLeavesTheResultBehind) {
    StartWithBob();
    PlayTheEngineFrom("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6");
    Wait("GameScene");
    std::optional<Duration> endedAt;
    QObject::connect(&Get<CpuGame::GameController>().CurrentGame()->Ending(),
                     &Game::GameEndingLogic::endGameEvent, [&] { endedAt = Time.Now(); });
    const Json invitation = BobsChallengeShown("challenge_before_mate");
    Move("h5f7");
    WaitUntil([&] { return endedAt.has_value(); }, "the mate");
    // As for the knight's chest: the change of screen is under way as the result would show.
    Advance(CpuGame::GameEndFlow::SummaryShowDelay - LoadingSceneAnimation::FadeDuration -
            (Time.Now() - *endedAt));
    AcceptBobsChallengeAsAPlayerWould();
    ExpectBobsGame(invitation, "challenge_over_mate");
}

// The rematch is paid before its rate question; a change of screen that closes the question gives up the
// rematch, and with it the energy.
TEST_F(Friends, AChallengeAcceptedOverTheRematchsRateQuestionGivesTheEnergyBack) {
    Remote.erase("rate_app_first_time_interval");
    StartWithBob();
    Advance(11min);
    PlayTheEngineFrom("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6");
    Move("h5f7");
    const int energy = Get<Accounts::Wallet>().Balance().Energy;
    Tap("SummaryPopupView/newGameButton");
    Wait("denyButton");
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Energy, energy - 1);
    AcceptBobsChallengeOverAPopup("challenge_over_rematch_rate_question");
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Energy, energy);
}

// The blitz ladder tells that time is up a moment after its countdown has ended; a change of screen meanwhile
// leaves that news behind.
TEST_F(Friends, AChallengeAcceptedAsTheLaddersTimeRunsOutLeavesTheNewsBehind) {
    Remote.erase("live_ops_events_v3");
    Remote.erase("tournament_data");
    Remote["special_offer_enabled"] = false;
    // A Wednesday noon, far from the midnight at which the events start anew.
    Time.SetUtcNow(UtcTime(Duration(QDateTime({2025, 3, 12}, {12, 0}).toMSecsSinceEpoch())));
    StartWithBob();
    Tap("menuTab");
    Tap("blitzTournamentButton");
    Tap("participateButton");
    Wait("FakeTournamentLadderView");
    const auto& ladder = Get<LiveOps::FakeTournamentLadderViewModel>();
    Advance(std::chrono::seconds(Get<LiveOps::TournamentLogicManager>().GetTournamentJoinGameTimerSeconds()) -
            5s);
    const Json invitation = BobsChallengeShown("challenge_before_time_is_up");
    WaitUntil([&] { return !ladder.State().IsPlayButtonVisible; }, "the time to run out");
    // As for the knight's chest: the change of screen is under way as the news would come.
    AcceptBobsChallengeAsAPlayerWould();
    ExpectBobsGame(invitation, "challenge_as_time_is_up");
}

// The ladder's play button fetches the rooms, if none has yet, before it opens the tournament's matchmaking;
// a challenge accepted while they load must not be replaced by that matchmaking once they come. The
// acceptance fetches them too, and its answer comes first.
TEST_F(Friends, AChallengeAcceptedWhileTheLaddersRoomsLoadKeepsTheFriendsGame) {
    Remote.erase("live_ops_events_v3");
    Remote.erase("tournament_data");
    Remote["special_offer_enabled"] = false;
    Time.SetUtcNow(UtcTime(Duration(QDateTime({2025, 3, 12}, {12, 0}).toMSecsSinceEpoch())));
    BefriendBob();
    Tap("menuTab");
    Tap("blitzTournamentButton");
    Tap("participateButton");
    Wait("FakeTournamentLadderView");
    const Json invitation = BobsChallengeShown("challenge_before_ladders_rooms");
    HoldReplies("/rooms/rooms", 2);
    Tap("playButton");
    WaitForHeldReplies(1);
    Tap("notificationAcceptButton");
    WaitForHeldReplies(2);
    ReleaseLatestReply();
    WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_ladders_rooms_load");
}

// Ann's own challenge is answered first and opens her matchmaking; the acceptance of Bob's only replaces its
// data. Bob searches for his game, on a screen where hers can't be accepted, so her search turns to his.
TEST_F(Friends, AChallengeAnsweredBeforeAnAcceptanceGivesWayToTheFriendsGame) {
    const Json invitation = ChallengeBobWhileAcceptingHis("challenge_crossing_own_answered_first");
    // Her search has made its ticket by the time the acceptance lands.
    HoldReplies("/matchmaking/tickets");
    ReleaseLatestReply();
    WaitForHeldReplies(2);
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_crossing_own_answered_first");
}

// Bob turns Ann's own challenge down before her acceptance of his lands: the search that his refusal ended
// starts anew for his game, says so, and has Ann playing again.
TEST_F(Friends, AChallengeAcceptedAfterTheOwnWasRefusedStillLeadsToTheFriendsGame) {
    const Json invitation = ChallengeBobWhileAcceptingHis("challenge_refused_then_accepted");
    ReleaseLatestReply();
    Wait("GenericMatchmakingView");
    Wire->Rpc(Bob(), Rpcid::FriendsGameReject, AnnsInvitationAsBobHeardIt());
    WaitForText("info", "can't play right now", 10s);
    EXPECT_EQ(Me().OnlineStatus(), OnlineSubstatus::Default);
    ReleaseReplies();
    WaitForText("info", "Waiting for your friend");
    EXPECT_EQ(Me().OnlineStatus(), OnlineSubstatus::Playing);
    ExpectBobsGame(invitation, "challenge_refused_then_accepted");
}

// Bob turns Ann's own challenge down once her search has met him, while it still fetches his rating: that
// search ends without a game, and her acceptance of his challenge that lands afterwards starts his.
TEST_F(Friends, AChallengeAcceptedAfterTheOwnFellThroughOnMeetingStillLeadsToTheFriendsGame) {
    const Json invitation = ChallengeBobWhileAcceptingHis("challenge_met_then_refused");
    ReleaseLatestReply();
    Wait("GenericMatchmakingView");
    const Json own = AnnsInvitationAsBobHeardIt();
    HoldReplies("/users/" + Bob().UserId);
    Wire->Rpc(Bob(), Rpcid::FriendsGameAccept, own);
    Opponent().Search(own);
    WaitUntil([this] { return Opponent().ReadTicket(), Opponent().Ticket.Status == Ticket::STATUS_COMPLETE; },
              "a match");
    Opponent().JoinAndGetReady();
    // Her acceptance of his challenge is still held, and now the fetch of his rating.
    WaitForHeldReplies(2);
    Wire->Rpc(Bob(), Rpcid::FriendsGameReject, own);
    WaitForText("info", "can't play right now", 10s);
    ReleaseReplies();
    WaitForText("info", "Waiting for your friend");
    ExpectBobsGame(invitation, "challenge_met_then_refused");
}

// The acceptance's change of screen is under way when Ann's own challenge is answered: the tab must not open
// her matchmaking over Bob's.
TEST_F(Friends, AChallengeAnsweredAfterAnAcceptanceKeepsTheFriendsGame) {
    const Json invitation = ChallengeBobWhileAcceptingHis("challenge_crossing_acceptance_first");
    ReleaseOldestReply();
    WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
    ReleaseReplies();
    SetSkipsTime(true);
    ExpectBobsGame(invitation, "challenge_crossing_acceptance_first");
}

// A clan's row in the ranking fetches the clan before its info panel opens; a challenge accepted meanwhile
// leaves that panel behind.
TEST_F(Friends, AChallengeAcceptedWhileARankedClanLoadsLeavesItsInfoBehind) {
    Remote["clan_required_games"] = 0;
    BefriendBob();
    Server().Run([&](Services& backend) {
        backend.Get<Backend::ClanStore>().Found(
            {"Night Owls", "US", "chess", true, "chess://avatars/clans/4"}, {Me().Fruid()});
    });
    Tap("clansTab");
    Tap("clanRankingTab");
    Wait("rank_1");
    WaitGone("LoadingPanel");
    const Json invitation = BobsChallengeShown("challenge_before_ranked_clan");
    HoldReplies("/v2/rpc/clans_get_by_ids");
    Tap("rank_1");
    WaitForHeldReplies();
    Tap("notificationAcceptButton");
    WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
    ReleaseReplies();
    Wait("GenericMatchmakingView");
    // Before the game, whose start would close the panel.
    Advance(1s);
    EXPECT_FALSE(Get<UIManager>().IsOpen(Clans::ClanInfoData::Tag));
    ExpectBobsGame(invitation, "challenge_as_ranked_clan_loads");
}

// The arena hub's claim loads the player's prizes before their dialog opens; a challenge accepted meanwhile
// leaves that dialog behind.
TEST_F(Friends, AChallengeAcceptedWhileTheArenaPrizesLoadLeavesTheirDialogBehind) {
    const Backend::ArenaEdition edition = Backend::ArenaEdition::At(StartTime);
    Remote.erase("live_ops_events_v2");
    Remote["special_offer_enabled"] = false;
    Time.SetUtcNow(edition.EndActive() - 2min);
    BefriendBob();
    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Tap("arenaButton");
    Tap("arenaHubActionButton");
    WaitUntil([&] { return Fakes.Analytics.Events.contains("arena_join"); }, "the arena to be joined");
    Advance(2min);
    WaitForText("arenaHubActionButton", "Claim prizes");
    const Json invitation = BobsChallengeShown("challenge_before_arena_prizes");
    HoldReplies("/v2/tournament/");
    Tap("arenaHubActionButton");
    WaitForHeldReplies();
    Tap("notificationAcceptButton");
    WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_arena_prizes_load");
}

// The profile setup's save waits for the backend to take the edit, under a loading panel that keeps the card
// from taps, before it goes back; a challenge accepted just before, whose change of screen starts while the
// save's answer is outstanding, must not be left again by that way back.
TEST_F(Friends, AChallengeAcceptedAsTheProfileSavesKeepsTheFriendsGame) {
    BefriendBob();
    Tap("menuTab");
    Tap("profileButton");
    Tap("editProfileButton");
    Tap("nameInput");
    Type("ie");
    const Json invitation = BobsChallengeShown("challenge_before_profile_saves");
    HoldReplies("/users/" + Me().Fruid());
    // Time goes as for a player, so that the acceptance is still on its way to the server at the second tap,
    // and the save's request keeps waiting.
    SetSkipsTime(false);
    Tap("notificationAcceptButton");
    Tap("saveButton");
    // The friend's game waits for the account, and so for the save's answer, before its screen opens.
    WaitUntil([&] { return Get<ContextInternal>().IsLeavingScreen(); }, "the change of screen");
    WaitForHeldReplies();
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_profile_saves");
    EXPECT_EQ(Me().Profile.Name(), "Annie");
}

// A board bought in the setup without the gold for it closes its preview and then offers gold; accepted as
// the preview closes, the challenge leaves that offer behind.
TEST_F(Friends, AChallengeAcceptedAsABoardsPreviewClosesLeavesTheGoldOfferBehind) {
    StartWithBob();
    Get<Accounts::Wallet>().CreateTransaction({-Get<Accounts::Wallet>().Balance().Gold, 0}, true).Commit();
    OpenTheEnginesSetup(3);
    const Json invitation = BobsChallengeShown("challenge_before_board_preview");
    Tap("playButton");
    Tap("SkinPreviewDialogView/buyButton");
    AcceptBobsChallengeAsAPlayerWould();
    ExpectBobsGame(invitation, "challenge_as_board_preview_closes");
}

// The setup's play button shows an interstitial ad before the engine's game opens; a challenge accepted just
// before, whose change of screen is still under way as the ad is closed, keeps the friend's game.
TEST_F(Friends, AChallengeAcceptedAsAnAdBeforeTheEnginesGameShowsKeepsTheFriendsGame) {
    ConsentsToAds = true;
    StartWithBob();
    DueForAnAd();
    OpenTheEnginesSetup();
    const Json invitation = BobsChallengeShown("challenge_before_setups_ad");
    AcceptBobsChallengeAndTap("playButton");
    Wait("closeAdButton");
    Tap("closeAdButton");
    WaitGone("fullScreenAd");
    SetSkipsTime(true);
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_setups_ad_closes");
}

// A board's trial comes with the engine's game that follows the setup's ad; a challenge accepted just before,
// whose change of screen is still under way as the ad is closed, must not have paid for a trial whose game
// never starts.
TEST_F(Friends, AChallengeAcceptedAsATriedBoardsAdShowsKeepsTheGoldForTheTrial) {
    ConsentsToAds = true;
    StartWithBob();
    DueForAnAd();
    OpenTheEnginesSetup(3);
    const int skin = Get<Game::BoardPreferences>().SelectedSkin().SkinId;
    // The first trial is free: this one is paid.
    Get<Game::SkinUnlockDataHandler>().AddAlreadyTriedSkinId(skin);
    Get<Accounts::Wallet>().CreateTransaction({1000, 0}, true).Commit();
    const int gold = Get<Accounts::Wallet>().Balance().Gold;
    const Json invitation = BobsChallengeShown("challenge_before_board_trial");
    Tap("playButton");
    Wait("SkinPreviewDialogView/tryButton");
    AcceptBobsChallengeAndTap("SkinPreviewDialogView/tryButton");
    Wait("closeAdButton");
    Tap("closeAdButton");
    WaitGone("fullScreenAd");
    SetSkipsTime(true);
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_board_trials_ad_closes");
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Gold, gold);
    EXPECT_FALSE(Get<Game::SkinUnlockDataHandler>().IsSkinCurrentlyTried(skin));
}

// Leaving the engine's game shows an interstitial ad before going back; a challenge accepted just before,
// whose change of screen is still under way as the ad is closed, must not be left again by that way back.
TEST_F(Friends, AChallengeAcceptedAsAnAdAfterTheEnginesGameShowsKeepsTheFriendsGame) {
    ConsentsToAds = true;
    StartWithBob();
    PlayTheEngineFrom("e2e4 e7e5");
    Wait("GameScene");
    DueForAnAd();
    const Json invitation = BobsChallengeShown("challenge_before_games_ad");
    AcceptBobsChallengeAndTap("GameScene/backButton");
    Wait("closeAdButton");
    Tap("closeAdButton");
    WaitGone("fullScreenAd");
    SetSkipsTime(true);
    ReleaseReplies();
    ExpectBobsGame(invitation, "challenge_as_games_ad_closes");
}

// A knight's level whose last shoe is in opens its chest, credits it and goes back to the map a moment later;
// a change of screen meanwhile must not be overtaken by that way back.
TEST_F(Friends, AChallengeAcceptedAsTheKnightsChestIsCreditedKeepsTheFriendsGame) {
    StartWithBob();
    Get<Learning::ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    auto& levels = Get<Learning::ChallengeLevelsSO>();
    levels.FillProgress();
    Learning::LevelProgress& first = levels.Progress.levelProgresses.front();
    first.state = Learning::LevelState::Playing;
    first.ClearIndexes.clear();
    for (int field = 0; field < levels.Levels.front().FieldCount(); ++field) {
        first.ClearIndexes.push_back(field);
    }
    levels.SaveStorage();
    std::optional<Duration> creditedAt;
    QObject::connect(&Get<Shop::CurrencyPanelViewModel>(), &Shop::CurrencyPanelViewModel::OnAllAnimationsDone,
                     [&] { creditedAt = Time.Now(); });
    Tap("menuTab");
    Tap("challengeButton");
    Tap("level_1/enterLevelButton");
    const Json invitation = BobChallenges("pawn");
    WaitUntil([&] { return creditedAt.has_value(); }, "the chest's gold to land");
    // Accepted half way through the pause before the way back; time then goes as for a player, so that the
    // change of screen starts once the acceptance has been to the server, and is still under way as the pause
    // ends.
    Advance(Learning::MiniGameController::GoBackDelay - LoadingSceneAnimation::FadeDuration -
            (Time.Now() - *creditedAt));
    AcceptBobsChallengeAsAPlayerWould();
    ExpectBobsGame(invitation, "challenge_over_knights_chest");
}

TEST_F(Friends, AComputerPlayerAcceptsARequestAndAChallenge) {
    StartAsAnn();
    Backend::User computer;
    Server().Run(
        [&](Services& backend) { computer = backend.Get<Backend::ComputerPlayers>().All().front(); });
    OpenTab();
    AddFromCard(computer.Id);
    WaitForText("friendList/elo", QString::number(computer.Elo.value()));
    Tap("challengeFriendButton");
    WaitForText("opponentName", computer.Name);
}

TEST_F(Friends, ALinkIsHandedToTheRunningGameAndAMalformedOneDoesNothing) {
    StartAsAnn();
    OpenTab();
    const QStringList links{"https://links.chess.example/NOSUCHCODE", "nonsense?user_id=",
                            "https://links.chess.example/" + Wire->ShareInvitation(Bob())};
    // Handing a link over blocks this thread, so the tab must have slid in before the first one.
    Wait("friendInfographic");
    for (const QString& link : links) {
        EXPECT_TRUE(IsShown("friendInfographic"));
        EXPECT_EQ(QProcess::execute(QCoreApplication::applicationDirPath() + "/chess-drive",
                                    {"--data-dir", LaunchOptions.DataDirectory, link}),
                  0);
    }
    Wait("friend_Bob");
}

TEST_F(Friends, TwoGamesMeetByALinkThenChatAndPlay) {
    StartAsAnn();
    OpenTab();
    const QString link = ShareLink();

    OtherPlayer other(*this, {"--backend", Server().Url().toString(), link});
    other.Do("wait friend_Ann");
    // The row shows as the cover over the start begins to fade; the shot waits until it is gone.
    const QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("CHESS_SCREENSHOTS", scratch.path());
    other.Do("shot " + QDir(folder).filePath("link_opened.png"));
    EXPECT_FALSE(other.Do("list").contains("loadingCover"));
    other.Do("tap friend_Ann/chatButton");
    other.Do("wait chatList");
    other.Do("wait noticeText");
    other.Do("tap chatInput");
    other.Do("type Hello Ann");
    other.Do("tap chatSendButton");
    other.Do("wait chatText");
    other.Do("tap FriendChatView/backButton");

    Wait("newMessageMarker");
    Tap("chatButton");
    WaitForText("chatList", "Hello Ann");
    Tap("chatInput");
    Type("Shall we play?\n");
    other.Do("wait newMessageMarker");
    Tap("FriendChatView/backButton");

    Tap("challengeFriendButton");
    other.Do("tap notificationAcceptButton");
    other.Do("wait GenericGameView");
    Wait("GenericGameView");
}

} // namespace
} // namespace Chess::Testing

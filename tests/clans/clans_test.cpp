/*
 * Runs the clan models and screens against a test backend, and puts canned replies in the way
 * where a test needs a failure or an odd answer. The fixture registers the modules, opens a
 * headless window and initializes the repository; a test then signs in, often joins a clan, and
 * works through the repository or a view model. Repository calls are awaited directly. Screens
 * load on their own, so the tests wait for the loading panel to close, or for a line in the log,
 * before they look at the state.
 */
#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "account_support/signed_in_player.h"
#include "backend/clans/clan_store.h"
#include "clans/model/clan_avatar.h"
#include "clans/model/clan_push_notification_observer.h"
#include "clans/model/clans_repository.h"
#include "clans/module.h"
#include "clans/screens/chat/clan_chat_view_model.h"
#include "clans/screens/create/clan_create_view_model.h"
#include "clans/screens/info/clan_info_view_model.h"
#include "clans/screens/list/clan_join_view_model.h"
#include "clans/screens/ranking/clan_ranking_view_model.h"
#include "clans/screens/tab/clans_view_model.h"
#include "core/player/storages.h"
#include "online_support/online_test.h"
#include "shop_support/test_shop.h"
#include "social/module.h"
#include "social/notifications/notification_handler.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/module.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_binding.h"
#include "ui/kit/module.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui_support/headless_window.h"

namespace Chess::Testing {
namespace {

using namespace Clans;
using Social::NotificationType;

// Stands for a server that answers but says no. A cut network is a different failure: the info
// panel closes after this one and stays open after the other.
const CannedReply Refused{400, R"({"code":5,"message":"No."})"};

struct ClansTest : OnlineTest {
    ClansTest() {
        for (const auto module : {RegisterTestAccount, RegisterUiFramework, RegisterUiKit,
                                  Social::RegisterMessaging, RegisterTestShop, RegisterClans}) {
            Use(module);
        }
        // Comes after the modules, since the window is built from what they registered.
        Window.emplace(All());
        Repository().Initialize();
    }

    ClansRepository& Repository() { return Get<ClansRepository>(); }
    // The stored JSON of the clan that awaits moderation.
    auto& StoredClan() { return Get<PrefsStorage>().ClanInModeration; }
    // Throws if the search finds nothing, so a missing clan ends the test here.
    ClanPtr Find(const QString& name) { return Await(Repository().SearchClans(name)).at(0); }
    // Joining an open clan makes the player a member; a closed one, such as "Midnight Bishops",
    // leaves only a request.
    ClanPtr SignInAndJoin(const QString& name = "Silent Rooks") {
        SignIn(*this);
        const ClanPtr clan = Find(name);
        Await(clan->Join());
        return clan;
    }
    // Takes the seat away in the server's store, past the client, whose clan objects go on
    // believing in the membership. The player must have a seat, as the result of `SeatOf` is
    // dereferenced unchecked. The id is read before `Run`, so the lambda needs nothing from the
    // client.
    void UnseatQuietly() {
        Server.Run([id = Get<Accounts::Account>().Fruid()](Services& parts) {
            auto& clans = parts.Get<Backend::ClanStore>();
            clans.Unseat(*clans.SeatOf(id));
        });
    }
    // Hands the notice straight to the client's handler. The server's data doesn't change, so a
    // "kicked" player may still be seated there.
    void Notify(NotificationType type) {
        emit Get<Social::NakamaNotificationHandler>().OnNotificationReceived({.Type = type});
    }
    void FinishLoading() {
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(RunUntil([this] { return !Get<UIManager>().IsOpen(LoadingPanel::Tag); }));
    }
    /// Closes the message too.
    QString TakeError() {
        EXPECT_TRUE(PassUntil([this] { return Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag); }));
        const QString text = Get<ErrorPanelViewModel>().State().ErrorDescription;
        Get<UIManager>().ClosePanel(ErrorPanelViewModel::Tag);
        return text;
    }

    std::optional<HeadlessWindow> Window;
};

TEST(ClanAvatarTest, OnlyTheFifthPieceOfAUrlCounts) {
    using namespace ClanAvatarParser;
    EXPECT_EQ(GetParsedAvatar(GetAvatarURL(3))->AvatarID, 3);
    EXPECT_EQ(GetParsedAvatar("////7/more")->AvatarID, 7);
    // The first two have no fifth piece, and the fifth of the last isn't a number.
    for (const char* url : {"", "7", "chess://avatars/clans/x"}) {
        EXPECT_EQ(GetParsedAvatarSprite(url), "") << url;
    }
    // An unknown id gives no avatar, yet its sprite isn't empty: it falls back to that of avatar
    // 1.
    EXPECT_FALSE(GetParsedAvatar(GetAvatarURL(99)));
    EXPECT_EQ(GetParsedAvatarSprite(GetAvatarURL(99)), GetParsedAvatarSprite(GetAvatarURL(1)));
}

TEST(ClanPushTest, AMessageReachesItsHandlerIfThereIsOne) {
    QStringList calls;
    ClanPushNotificationObserver observer;
    observer.OnClanAccepted = [&] { calls << "accepted"; };
    observer.OnClanMemberKicked = [&](const QString& id) { calls << id; };
    // The rejection has no handler set, so its message must pass without a call and without a
    // crash.
    for (const char* type :
         {"clans/clan-accepted-by-moderation", "clans/clan-rejected-by-moderation", "clans/member-kicked"}) {
        observer.HandledNotificationTypes().at(type)({.ClanId = "c1"});
    }
    EXPECT_EQ(calls, (QStringList{"accepted", "c1"}));
}

TEST_F(ClansTest, AnUpdateKeepsWhatIsAbsentOrUnreadable) {
    Clan clan(Repository(), Get<ClanServices>());
    clan.UpdateFromApi({.Name = "Owls", .Open = true, .Metadata = R"({"score":250})"},
                       ClanMembershipState::Member);
    // In turn: no score, not an object, not JSON, and a score of the wrong type. Each leaves the
    // 250 of the first update.
    for (const char* metadata : {"{}", "[1]", "{broken", R"({"score":"many"})"}) {
        clan.UpdateFromApi({.Metadata = metadata}, ClanMembershipState::None);
        EXPECT_EQ(clan.XpScore, 250) << metadata;
    }
    EXPECT_EQ(clan.Name(), "Owls");
    // Openness isn't kept as the name is: the later updates don't set `Open`, and the clan ends up
    // closed.
    EXPECT_FALSE(clan.IsOpen());
}

// Nobody has signed in here. The repository answers by itself with empty lists and nulls, which
// the last check proves by the absence of requests.
TEST_F(ClansTest, NothingIsAskedWhileTheAccountIsIncomplete) {
    EXPECT_TRUE(Await(Repository().ListUserClans(true)).empty());
    EXPECT_TRUE(Await(Repository().SearchClans("a")).empty());
    EXPECT_FALSE(Await(Repository().Create({"Night Owls"}, 1min)));
    EXPECT_FALSE(Await(Repository().ListClansGlobalLeaderboard(true)));
    EXPECT_TRUE(Logged("[ClansRepository] Create(): account is not complete"));
    EXPECT_TRUE(Network.Requests.empty());
}

TEST_F(ClansTest, TheWaitingClanIsStoredUntilItExpiresIsDamagedOrTheAccountGoes) {
    SignIn(*this);
    const ClanDraft draft{"Night Owls", "logo", false, "PL"};
    // The expiry is stored in seconds: 1741780805 is the time of creation, 1741780800, plus the 5
    // s asked for.
    const ClanPtr created = Await(Repository().Create(draft, 5s));
    EXPECT_EQ(
        StoredClan().Value(),
        R"({"is_awaiting_moderation":true,"membership_state":3,"xp_score":0,"moderation_expire_time":1741780805,)"
        R"("id":"clan-in-moderation","name":"Night Owls","description":null,"avatar_url":"logo",)"
        R"("is_open":false,"edge_count":0,"max_count":50,"lang_tag":"PL"})");
    // A clan in moderation has no members to list and no chat to join yet.
    EXPECT_TRUE(Await(created->GetMembers(true)).empty());
    EXPECT_FALSE(Await(created->JoinChat()));
    // The clan outlives its 5 s until the clock is a whole second past the stored time: after 5999
    // ms it is still listed, after 6000 ms it is gone.
    Advance(5999ms);
    EXPECT_EQ(Await(Repository().ListUserClans(false)).at(0)->Name(), "Night Owls");
    Advance(1ms);
    EXPECT_FALSE(Repository().GetClanInModeration());
    EXPECT_TRUE(Logged("Clan in moderation: expired"));

    for (const char* damaged : {"{broken", "[]", R"({"name":5})"}) {
        StoredClan().Set(damaged);
        // Reading a damaged value also erases it, so it can't fail again at the next start.
        EXPECT_FALSE(Repository().GetClanInModeration()) << damaged;
        EXPECT_FALSE(StoredClan().Exists());
    }

    // An hour is long enough that only the deletion of the account can explain why the clan goes.
    Await(Repository().Create(draft, 1h));
    ASSERT_TRUE(Repository().GetClanInModeration());
    ASSERT_TRUE(AwaitPassing(Get<Accounts::Account>().DeleteAccount()));
    EXPECT_FALSE(Repository().GetClanInModeration());
}

TEST_F(ClansTest, SeenClansAreSharedAndKeepTheirOrderButFoundOnesStayApart) {
    SignIn(*this);
    const ClanPtr found = Find("Golden Knights");
    const ClanPtr seen = Await(Repository().GetClan(found->Id(), false));
    // These compare pointers, not contents. A search makes objects of its own, while `GetClan` and
    // the listings below hand out the same shared one.
    EXPECT_NE(seen, found);
    EXPECT_TRUE(seen->Owner().User);
    const ClanList suggested = Await(Repository().ListSuggestedClans(true));
    EXPECT_EQ(suggested.size(), 50u);
    EXPECT_EQ(suggested.front(), seen);
    EXPECT_EQ(Await(Repository().ListClans(true)), suggested);

    // An id that was never seen has nothing to fall back on, so the failure is thrown. For a seen
    // clan a refused refresh gives the object already held.
    EXPECT_THROW(Await(Repository().GetClan("nowhere", true)), std::runtime_error);
    Network.Answer("clans_get_by_ids", Refused);
    EXPECT_EQ(Await(Repository().GetClan(seen->Id(), true)), seen);
}

TEST_F(ClansTest, OnlyARemovalNoticeDropsAClanTheServerNoLongerLists) {
    const ClanPtr clan = SignInAndJoin("Midnight Bishops");
    EXPECT_EQ(clan->MembershipState, ClanMembershipState::Request);
    Network.Answer("clans_leave", Refused);
    EXPECT_FALSE(Await(clan->Leave()));

    UnseatQuietly();
    Network.Answer("/group", Refused);
    // The first listing is refused, and the second is answered by a server that no longer seats
    // the player. Neither is enough to drop the clan; that takes the notice below.
    EXPECT_EQ(Await(Repository().ListUserClans(true)), ClanList{clan});
    EXPECT_EQ(Await(Repository().ListUserClans(true)), ClanList{clan});
    EXPECT_TRUE(clan->IsMember());
    Notify(NotificationType::ClanUserKicked);
    EXPECT_TRUE(Await(Repository().ListUserClans(true)).empty());
    EXPECT_FALSE(clan->IsMember());
}

TEST_F(ClansTest, AListingThatARemovalOvertakesDoesNotBringTheClanBack) {
    SignInAndJoin();
    // Not awaited yet, so the notice comes while the request is under way. The server still seats
    // the player and will name the clan in its reply, which must not undo the removal.
    auto listing = Repository().ListUserClans(true);
    Notify(NotificationType::ClanUserKicked);
    EXPECT_TRUE(Await(std::move(listing)).empty());
}

TEST_F(ClansTest, MembersAreRankedAndOnlyTheLeaderRemovesOthers) {
    const ClanPtr clan = SignInAndJoin();
    const auto members = Await(clan->GetMembers(true));
    EXPECT_EQ(members.size(), 25u);
    EXPECT_TRUE(std::ranges::is_sorted(members, std::greater(), &ClanMember::Xp));
    // Members with equal scores would count as sorted too, so this makes sure that the order means
    // something.
    EXPECT_GT(members.front()->Xp, members.back()->Xp);
    // Without a refresh the very same member objects come back, as the comparison is between
    // pointers.
    EXPECT_EQ(Await(clan->GetMembers(false)), members);

    // Refused by the client, because the player is an ordinary member.
    EXPECT_FALSE(Await(clan->KickMember(members.front())));
    // Raises the rank in the client's model only; the server still knows an ordinary member.
    clan->MembershipState = ClanMembershipState::SuperAdmin;
    // The player has the least XP and so is the last of the list.
    EXPECT_FALSE(Await(clan->KickMember(members.back())));
    EXPECT_TRUE(Logged("KickMember(): you can't kick yourself!"));
    // A copy with the same data isn't one of the clan's own member objects, so it is turned down
    // as well.
    EXPECT_FALSE(Await(clan->KickMember(std::make_shared<ClanMember>(*members.front()))));
    EXPECT_EQ(Network.Count("/kick"), 0);
    // The first attempt that passes the client's checks and reaches the server, which refuses it;
    // that failure is thrown instead of giving false.
    EXPECT_THROW(Await(clan->KickMember(members.front())), Online::OnlineOperationException);

    // The metadata names a player who has no profile. Such a member is left out of the list but
    // still counts in `EdgeCount`.
    const Online::GroupUserList withStranger{{{.User = {.Id = "gone", .Metadata = R"({"fruid":"gone"})"}}}};
    Network.Answer("/user?", {.Body = ToText(withStranger).toUtf8()});
    EXPECT_TRUE(Await(clan->GetMembers(true)).empty());
    EXPECT_EQ(clan->EdgeCount(), 1);
}

TEST_F(ClansTest, ARemovalLeavesThoseWithoutAProfileInTheCount) {
    SignIn(*this);
    const QString me = Get<Accounts::Account>().Fruid();
    const TestPlayer bob = Server.NewPlayer("Bob");
    // Founds the clan in the store directly, with the player first and Bob second; the player
    // comes out as its leader.
    Server.Run([&](Services& parts) {
        parts.Get<Backend::ClanStore>().Found({"Night Owls", "US", "chess", true, "chess://avatars/clans/4"},
                                              {me, bob.UserId});
    });
    const ClanPtr clan = Await(Repository().ListUserClans(true)).at(0);
    ASSERT_EQ(clan->MembershipState, ClanMembershipState::SuperAdmin);
    const auto entry = [](const QString& nakamaId, const QString& fruid, int state) {
        return Online::GroupUser{{.Id = nakamaId, .Metadata = R"({"fruid":")" + fruid + R"("})"}, state};
    };
    // Three entries, of which only the first two belong to known players: the list has two members
    // and the count is 3.
    const Online::GroupUserList withStranger{{entry(Get<Accounts::Account>().NakamaId(), me, 0),
                                              entry(bob.GameId, bob.UserId, 2), entry("gone", "gone", 2)}};
    Network.Answer("/user?", {.Body = ToText(withStranger).toUtf8()});
    const auto members = Await(clan->GetMembers(true));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(clan->EdgeCount(), 3);

    const auto bobs =
        std::ranges::find(members, bob.UserId, [](const auto& each) { return each->User->Fruid(); });
    ASSERT_NE(bobs, members.end());
    EXPECT_TRUE(Await(clan->KickMember(*bobs)));
    // The count goes down by one from 3. Taking it from the list, which has one member left, would
    // give 1 and lose the stranger.
    EXPECT_EQ(clan->EdgeCount(), 2);
}

// Opening the tab again makes it choose between the clan list and the player's clan only if the
// latest notice was about clans; an earlier one is overridden by what follows.
TEST_F(ClansTest, TheTabDecidesAgainOnlyWhenTheLastNewsWasAboutClans) {
    SetRemote("clan_required_games", 0);
    const ClanPtr clan = SignInAndJoin();
    // The server keeps the membership, but the client forgets it and is then told of no clans. So
    // the tab starts with the clan list, and a fresh decision would show as a change.
    Repository().Clear();
    Network.Answer("/group", {.Body = "{}"});
    ViewBinding view(Get<ViewCatalog>(), "ClansView");
    view.Start();
    FinishLoading();
    auto& tab = Get<ClansViewModel>();
    EXPECT_EQ(tab.State().Content, ClansContent::ClanList);

    Network.Answer("/group", Refused);
    Notify(NotificationType::ClanModerationAccepted);
    Notify(NotificationType::Challenge);
    // The clan notice makes the client list its clans, and that request has to meet the refusal
    // before the tab is opened again.
    ASSERT_TRUE(RunUntil([&] { return Logged("could not list user clans"); }));
    const int suggestions = Network.Count("clans_get_suggested");
    view.Start();
    // Waits for either outcome, so that a wrong decision shows up in the next check.
    ASSERT_TRUE(RunUntil([&] {
        return tab.State().HasUserJoinedClan() || Network.Count("clans_get_suggested") > suggestions;
    }));
    EXPECT_EQ(tab.State().Content, ClansContent::ClanList);

    // Now the clan notice is the last one. The player was never unseated on the server, so the new
    // decision finds the clan, in spite of what the notice says.
    Notify(NotificationType::Challenge);
    Notify(NotificationType::ClanUserKicked);
    view.Start();
    EXPECT_TRUE(RunUntil([&] { return tab.State().HasUserJoinedClan(); }));
}

TEST_F(ClansTest, ARefreshThatTheServerRefusesLeavesTheListAsItWas) {
    SetRemote("clan_required_games", 0);
    SignIn(*this);
    ViewBinding view(Get<ViewCatalog>(), "ClansView");
    view.Start();
    FinishLoading();
    auto& tab = Get<ClansViewModel>();
    ASSERT_EQ(tab.State().Content, ClansContent::ClanList);

    Network.Answer("clans_get_suggested", Refused);
    view.Start();
    // The log line shows that the refusal has arrived; checked earlier, the content would be
    // unchanged in any case.
    EXPECT_TRUE(RunUntil([&] { return Logged("could not list suggested clans"); }));
    EXPECT_EQ(tab.State().Content, ClansContent::ClanList);
}

TEST_F(ClansTest, TheChatSkipsUnknownLinesAndShowsThoseWithoutASender) {
    const ClanPtr clan = SignInAndJoin();
    // Message 3 has a code the chat doesn't know and is skipped. The others are shown oldest
    // first, so rows 0, 1 and 2 are messages 1, 2 and 4.
    const Online::ChannelMessageList newestFirst{
        {{.MessageId = "4", .SenderId = clan->Owner().User->NakamaId(), .Content = "{}"},
         {.MessageId = "3", .Code = 5, .SenderId = "gone"},
         {.MessageId = "2", .Code = 1, .SenderId = "gone"},
         {.MessageId = "1", .SenderId = "gone", .Content = "{}"}}};
    Network.Answer("/v2/channel/", {.Body = ToText(newestFirst).toUtf8()});
    auto& chat = Window->Start<ClanChatViewModel>(clan);
    FinishLoading();

    const auto rows = chat.State().MessageItems;
    ASSERT_EQ(rows.size(), 3u);
    // The sender of message 1 can't be found, so the row has no name and avatar 0, but it isn't
    // dropped.
    EXPECT_EQ(rows[0].Nickname, "");
    EXPECT_EQ(rows[0].Avatar.AvatarID, 0);
    EXPECT_EQ(rows[1].Text, "left the clan");
    EXPECT_EQ(rows[2].Nickname, clan->Owner().User->Profile.Name() + " - Leader");
}

TEST_F(ClansTest, TheRankingSkipsMissingClansAndLoadsAgainOnlyAfterAFailure) {
    const ClanPtr clan = SignInAndJoin();
    auto& ranking = Window->Start<ClanRankingViewModel>(clan);
    // Asks for the ranking as the screen does, and waits until the answer has been dealt with.
    const auto load = [&] {
        ranking.RequestRankingUpdated();
        FinishLoading();
    };
    Network.Answer("/v2/leaderboard/", {.Body = "{}"});
    load();
    EXPECT_TRUE(ranking.State().IsRankingNotAvailableEnabled);

    const Online::LeaderboardRecord own{clan->Id(), clan->Name(), 9, 2};
    // The leader of this board doesn't exist as a clan, so its row is left out. The own clan moves
    // up to index 0 but keeps place 2 from its record.
    const Online::LeaderboardRecordList withStranger{{{"gone", "Gone", 10, 1}, own}, {own}};
    Network.Answer("/v2/leaderboard/", {.Body = ToText(withStranger).toUtf8()});
    load();
    EXPECT_FALSE(ranking.State().IsRankingNotAvailableEnabled);
    EXPECT_EQ(ranking.State().RankingItems.size(), 1u);
    EXPECT_EQ(ranking.State().UserClanIndex, 0);
    EXPECT_EQ(ranking.State().UserClan.RankingPlace, 2);

    load();
    // The empty first board counted as a failure and was asked for again; the second was good, so
    // the third load sends nothing.
    EXPECT_EQ(Network.Count("/v2/leaderboard/"), 2);

    Network.Answer("clans_get_by_ids", Refused);
    ranking.RequestClanDetails("gone");
    ASSERT_TRUE(RunUntil([&] { return Logged("GetClan(gone): could not get clan"); }));
    EXPECT_FALSE(Get<UIManager>().IsOpen(ClanInfoData::Tag));
}

TEST_F(ClansTest, TheOwnRowKeepsTheClansNameAndItsEmptyScoreWhichIsZeroAmongTheBest) {
    const ClanPtr clan = SignInAndJoin();
    const QString best = Find("Golden Knights")->Id();
    auto& ranking = Window->Start<ClanRankingViewModel>(clan);
    // Until a board has been loaded, the score comes from the clan itself.
    EXPECT_EQ(ranking.State().UserClan.ClanXp, QString::number(clan->XpScore));
    // The leaderboard may still carry an old name of the clan.
    const Json own{{"owner_id", clan->Id()}, {"username", "Old Name"}, {"score", ""}, {"rank", "250"}};
    // The own clan isn't among the best, only in the owner's records, so its row is added after
    // theirs, with place 250.
    const Json board{
        {"records", {{{"owner_id", best}, {"username", "Golden Knights"}, {"score", ""}, {"rank", "1"}}}},
        {"owner_records", {own}}};
    Network.Answer("/v2/leaderboard/", {.Body = ToText(board).toUtf8()});
    ranking.RequestRankingUpdated();
    FinishLoading();

    const auto& rows = ranking.State().RankingItems;
    ASSERT_EQ(rows.size(), 2u);
    // The same empty score reads "0" in a row of the best and stays empty in the player's own row.
    EXPECT_EQ(rows[0].ClanXp, "0");
    EXPECT_EQ(rows[1].RankingPlace, 250);
    EXPECT_EQ(rows[1].ClanXp, "");
    EXPECT_EQ(rows[1].Clan.Name, clan->Name());
    EXPECT_TRUE(rows[1].IsPlayerClan);
    EXPECT_EQ(ranking.State().UserClan.ClanXp, "");
}

TEST_F(ClansTest, TheInfoPanelStaysOpenOfflineButClosesAfterOtherFailuresAndOnNavigation) {
    SignIn(*this);
    const ClanPtr clan = Find("Golden Knights");
    auto& ui = Get<UIManager>();
    const auto open = [&] {
        Get<ClanScreenServices>().ShowClanInfo({clan});
        EXPECT_TRUE(ui.IsOpen(ClanInfoData::Tag));
    };

    Network.Cut();
    open();
    EXPECT_TRUE(TakeError().contains("internet"));
    EXPECT_TRUE(ui.IsOpen(ClanInfoData::Tag));
    EXPECT_TRUE(Get<ClanInfoViewModel>().State().ClanMembers.empty());
    Network.Restore();
    // Raises the navigation signal by hand; the open panel must close on it.
    emit Get<ContextInternal>().OnStateChange(nullptr, nullptr, {});
    EXPECT_FALSE(ui.IsOpen(ClanInfoData::Tag));

    // The server can be reached but refuses the members, so the panel closes once its error has
    // been shown.
    Network.Answer("/user?", Refused);
    open();
    EXPECT_EQ(TakeError(), "Something went wrong. Please try again.");
    EXPECT_FALSE(ui.IsOpen(ClanInfoData::Tag));
}

TEST_F(ClansTest, OnlyLinesThatArriveWhileTheChatIsClosedMarkTheTab) {
    const ClanPtr clan = SignInAndJoin();
    // A reference to the tab's own function, so each call below gives the state at that moment.
    const auto& hasBadge = Get<HomeRegistry>().Tabs.at(NavigationBarTab::CLANS).HasBadge;
    // Another player's join puts a line into the clan's chat without the client doing anything.
    const auto joinAs = [&](const QString& name) {
        Server.Call("POST", "/v2/group/" + clan->Id() + "/join", Server.NewPlayer(name).SessionToken);
    };
    auto& chat = Window->Start<ClanChatViewModel>(clan);
    FinishLoading();
    const std::size_t rows = chat.State().MessageItems.size();
    joinAs("Cat");
    // The line has to be there before the badge is checked, or the check would pass merely because
    // nothing had arrived.
    ASSERT_TRUE(RunUntil([&] { return chat.State().MessageItems.size() > rows; }));
    EXPECT_FALSE(hasBadge());

    Window->Close<ClanChatViewModel>();
    joinAs("Dog");
    EXPECT_TRUE(RunUntil([&] { return hasBadge(); }));
}

TEST_F(ClansTest, ASearchOrSuggestionsThatTheServerRefusesLeaveTheListAsItWas) {
    SignIn(*this);
    auto& list = Window->Start<ClanJoinViewModel>();
    FinishLoading();
    const auto idsShown = [&] {
        QStringList ids;
        for (const ClanListItem& clan : list.State().Clans) {
            ids << clan.Id;
        }
        return ids;
    };
    const QStringList suggestions = idsShown();
    ASSERT_FALSE(suggestions.empty());

    Network.Answer("/group", Refused);
    list.RequestSearchClan("Owls");
    // Both refusals are only logged. The wait for the log line makes sure that the failure has
    // happened before the list is compared.
    ASSERT_TRUE(RunUntil([&] { return Logged("could not search clans"); }));
    FinishLoading();
    Network.Answer("clans_get_suggested", Refused);
    list.RequestSuggestions();
    ASSERT_TRUE(RunUntil([&] { return Logged("could not list suggested clans"); }));
    FinishLoading();
    EXPECT_FALSE(list.State().IsInSearchMode);
    EXPECT_EQ(idsShown(), suggestions);
    EXPECT_FALSE(Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag));
}

TEST_F(ClansTest, AnEmptyListOfSuggestionsIsNoFailureButAFailedLoadIs) {
    // Not signed in yet: the repository answers with no clans and asks nobody.
    auto& list = Window->Start<ClanJoinViewModel>();
    FinishLoading();
    EXPECT_TRUE(list.State().Clans.empty());
    EXPECT_FALSE(list.State().HasFailed);
    EXPECT_FALSE(Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag));

    SignIn(*this);
    Network.Answer("clans_get_suggested", Refused);
    list.RequestSuggestions();
    ASSERT_TRUE(RunUntil([&] { return Logged("could not list suggested clans"); }));
    FinishLoading();
    // This flag is what tells a failed load from the valid empty answer above.
    EXPECT_TRUE(list.State().HasFailed);
}

TEST_F(ClansTest, ALineThatCantBeSentIsOnlyLogged) {
    const ClanPtr clan = SignInAndJoin();
    auto& chat = Window->Start<ClanChatViewModel>(clan);
    FinishLoading();
    // The chat is already open and the client still takes the player for a member, so the line is
    // sent and it is the server that refuses it.
    UnseatQuietly();
    chat.HandleChatMessageSent("Hello");
    EXPECT_TRUE(RunUntil([&] { return Logged("Failed to send chat message"); }));
    EXPECT_FALSE(Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag));
    // The event belongs to a line that was really sent, so a failed one must not report it.
    EXPECT_TRUE(Fakes.Analytics.Events.filter("clan_chat_message").isEmpty());
}

TEST_F(ClansTest, WithoutAConnectionThePlayerIsToldAndPaysNothing) {
    SignIn(*this);
    SetBalance(*this, {2000, 0});
    Network.Cut();
    auto& list = Window->Start<ClanJoinViewModel>();
    // Closes the list's error as well, so the next one that is taken can only come from the form.
    EXPECT_TRUE(TakeError().contains("internet"));
    EXPECT_TRUE(list.State().HasFailed);

    auto& form = Window->Start<ClanCreateViewModel>();
    form.RequestCreate("Night Owls");
    EXPECT_TRUE(TakeError().contains("internet"));
    // The failed creation must leave no trace: no form in moderation, no stored clan, the 2000
    // gold untouched and no loading panel left open.
    EXPECT_FALSE(form.State().IsUnderModeration);
    EXPECT_FALSE(StoredClan().Exists());
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Gold, 2000);
    EXPECT_FALSE(Get<UIManager>().IsOpen(LoadingPanel::Tag));
}

} // namespace
} // namespace Chess::Testing

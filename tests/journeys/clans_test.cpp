/*
 * Drives the clans tab against a test server on which other players act as well. The fixture
 * founds clans directly in the server's ClanStore, lets others join through the server's routes
 * and listens on a TestSocket as one of them, so a test sees both its own screen and what the
 * others receive. The app's player must have an id from the server before a clan is founded in
 * their name, which StartAsLeaderWithBob and OpenTab wait for. Changes made on the server are
 * expected to reach the open screen, so most checks wait for a text instead of reading it once.
 */
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "account_support/signed_in_player.h"
#include "backend/clans/clan_moderation.h"
#include "backend_support/test_socket.h"
#include "core/config/app_config.h"
#include "journey_support/journey.h"
#include "online/protocol/chat_encoder.h"
#include "online/service/service.h"
#include "platform/data_folder.h"
#include "social/chat/chat_row.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using namespace Accounts;

struct ClansJourney : Journey {
    // Opens the clan list to a player without games. The first test erases the entry again to see
    // the lock.
    ClansJourney() { Remote["clan_required_games"] = 0; }

    void OpenTab() {
        // The id stays empty until the server knows the player. A failed ASSERT leaves this helper
        // only, and the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return !Get<Account>().NakamaId().isEmpty(); }));
        Tap("clansTab");
    }
    /// The player leads the Night Owls, whom Bob has joined, and looks at the clans tab.
    void StartAsLeaderWithBob() {
        Start();
        ASSERT_TRUE(RunUntil([this] { return !Get<Account>().NakamaId().isEmpty(); }));
        // The inner call runs first: it founds the clan with the player as leader, and its id then
        // lets Bob join with 30 XP.
        NewMember("Bob", Found("Night Owls", {Get<Account>().Fruid()}), 30);
        OpenTab();
    }
    // Counts wins without playing them, which is enough to move the unlock from 3/7 to open.
    void PlayOnline(int games) {
        for (int i = 0; i < games; ++i) {
            Get<Stats>().IncrementWinForRoom("pawn");
        }
    }
    // Books the difference to the present gold: from 2500, SetGold(2000) books -500. The result is
    // exact whatever the player had.
    void SetGold(int gold) { Get<Wallet>().CreateTransaction({gold - Gold()}, true).Commit(); }
    int Gold() { return Get<Wallet>().Balance().Gold; }
    void Retype(const QString& input, const QString& text) {
        Tap(input);
        // Twenty backspaces empty a field that may still hold an earlier entry. A clan name has at
        // most twenty characters, so none is left over.
        Type(QString(20, '\b') + text);
    }
    void Search(const QString& name) {
        Retype("clanSearchInput", name);
        // Typing alone starts no search, so the button has to be tapped.
        Tap("clanSearchButton");
    }
    void Create(const QString& name) {
        Retype("clanNameInput", name);
        Tap("clanCreateButton");
    }
    void ExpectError(const QString& text) {
        WaitForText("ErrorPanelView", text);
        // Waits until the panel has gone as well, so that the next error is not mistaken for this
        // one.
        WaitGone("ErrorPanelView");
    }
    /// The clan's chat as `socket`'s player reads it.
    static void ReadTheChat(TestSocket& socket, const QString& clan) {
        // Messages reach the socket once it has joined the channel, so call this before the event
        // that a test wants to hear.
        socket.Request("channel_join",
                       Online::ChannelJoinRequest{.Target = clan, .Type = Online::ChannelType::Group});
    }
    /// Opens the clan found by its name and joins it, or asks to.
    void JoinFromTheList(const QString& name) {
        Search(name);
        Tap("clan_" + name + "/viewClanButton");
        Tap("clanActionButton");
        // The player's row is the second, so the clan must have one member beforehand. An
        // applicant to a closed clan gets a row too.
        Wait("member_2");
    }
    /// The player greets the clan, which `socket` hears, and its player answers "Welcome!".
    void GreetAndHearBack(TestSocket& socket, const QString& clan) {
        // The line break at the end sends the message. The socket's next event must be this
        // greeting, so earlier ones, such as the notice of the join, have to be read first. The
        // answer is sent but not waited for.
        Retype("chatInput", "Hello, everybody!\n");
        WaitForText("chatList", "Hello, everybody!");
        EXPECT_TRUE(ToText(socket.NextEvent()).contains("Hello, everybody!"));
        socket.Request("channel_message_send",
                       Online::ChannelMessageRequest{"group." + clan,
                                                     Online::ChatEncoder::EncodeNakamaMessage("Welcome!")});
    }
    void Shoot(const QString& name) {
        // The loading panel would otherwise lie over the picture.
        WaitGone("LoadingPanel");
        Screenshot(name);
    }
    // The filter finds the name anywhere within a reported event, so text around it does not
    // matter.
    bool Reported(const QString& event) { return !Fakes.Analytics.Events.filter(event).isEmpty(); }

    BackendCaller Caller() {
        const AppConfig& config = Get<AppConfig>();
        // The key must belong to the server entry that the app itself uses in its current mode.
        return {Server(), (config.IsDevelopmentMode ? config.StagingServer : config.ProductionServer).Key};
    }
    QString IdOf(const QString& name) {
        QString id;
        // The lambda works on the server's own services and hands the id out through the captured
        // variable. One result is asked for and at(0) takes it, so the clan must exist.
        Server().Run([&](Services& parts) { id = parts.Get<Backend::ClanStore>().Search(name, 1).at(0).Id; });
        return id;
    }
    TestPlayer NewMember(const QString& name, const QString& clan, int xp) {
        const TestPlayer player = Caller().NewPlayer(name);
        // The rating is set before the join, so that the clan's sum takes it in: with Cat's 50,
        // 1250 becomes 1300. The clan should be open, as a closed one turns the join into a
        // request.
        SetRatings(Server(), player.UserId, {1000, xp});
        Caller().Call("POST", "/v2/group/" + clan + "/join", player.SessionToken);
        return player;
    }
    /// The first of the players leads it.
    QString Found(const QString& name, const QStringList& userIds, bool isOpen = true) {
        Server().Run([&](Services& parts) {
            // Goes past the form, so it costs no gold and waits for no moderator. An isOpen of
            // false makes a clan that has to accept its applicants.
            parts.Get<Backend::ClanStore>().Found({name, "US", "chess", isOpen, "chess://avatars/clans/4"},
                                                  userIds);
        });
        return IdOf(name);
    }
};

TEST_F(ClansJourney, SevenGamesUnlockTheListWhoseSearchFindsMissesAndClears) {
    Remote.erase("clan_required_games");
    Start();
    PlayOnline(3);
    OpenTab();
    WaitForText("clanUnlockProgress", "3/7");
    Shoot("clans_locked");

    PlayOnline(4);
    Restart();
    OpenTab();
    Wait("viewClanButton");
    Shoot("clans_list");
    // Only the search button searches, not the keyboard's own key.
    Retype("clanSearchInput", "no such name\n");
    WaitGone("LoadingPanel");
    // Still the full list of 50: the line break has filtered nothing.
    EXPECT_EQ(Property("clanList", "count"), 50);
    Search("no such name");
    WaitForText("clanList", "No clan has a name like that.");
    Shoot("clans_not_found");
    Tap("clearSearchButton");
    EXPECT_EQ(Property("clanSearchInput", "text"), "");
    // Part of the name in lower case is enough to find "Golden Knights".
    Search("olden kn");
    Tap("clan_Golden Knights/viewClanButton");
    Wait("member_1");
    EXPECT_EQ(Text("infoDetails/clanCapacity"), "50/50");
    // The clan is full at 50 of 50, so it can be looked at but not joined.
    EXPECT_FALSE(CanTap("clanActionButton"));
    Tap("ClanInfoView/backButton");
    Tap("clearSearchButton");
    WaitGone("clan_Golden Knights");
    EXPECT_EQ(Property("clanList", "count"), 50);
}

TEST_F(ClansJourney, AJoinerAddsTheirXpAndChatsWithTheOthers) {
    Start();
    OpenTab();
    SetRatings(Server(), Get<Account>().Fruid(), {1000, 250});
    // The XP is set on the server and in the app's own storage, so that both sides agree on 250.
    Get<Stats>().Stored.XpRating.Set(250);
    // The tags belong to the name. The chat must show them as plain text instead of printing Bob
    // in bold.
    const TestPlayer bob = Caller().NewPlayer("<b>Bob</b>");
    SetRatings(Server(), bob.UserId, {1000, 1000});
    const QString clan = Found("Night Owls", {bob.UserId});
    TestSocket bobsSocket(Server(), bob.SessionToken);
    // Bob listens before the player joins, so his first event is the notice of the join, checked
    // below by its code 3.
    ReadTheChat(bobsSocket, clan);

    JoinFromTheList("Night Owls");
    EXPECT_EQ(Text("clanActionButton"), "Leave");
    EXPECT_FALSE(IsShown("removeMemberButton"));
    Tap("backButton");
    // Bob's 1000 and the player's 250.
    WaitForText("clanDetails/clanXp", "1250");
    EXPECT_EQ(bobsSocket.NextEvent()["channel_message"]["code"], 3);

    GreetAndHearBack(bobsSocket, clan);
    WaitForText("chatList", "<b>Bob</b> - Leader");
    NewMember("Cat", clan, 50);
    WaitForText("clanDetails/clanXp", "1300");
    EXPECT_TRUE(Reported("clan_join") && Reported("clan_chat_message"));
    Shoot("clans_chat");
    Tap("chatAvatar_" + bob.UserId);
    WaitForText("cardName", "Bob");
    Shoot("clans_member_card");
    Tap("PlayerCardPopupView/closeButton");

    // Bob, as leader, removes the player on the server. The open screen must fall back to the list
    // without a tap.
    Caller().Call("POST", "/v2/group/" + clan + "/kick?user_ids=" + Get<Account>().NakamaId(),
                  bob.SessionToken);
    Wait("viewClanButton");
}

TEST_F(ClansJourney, AnApplicantChatsAsSoonAsTheLeaderAccepts) {
    Start();
    OpenTab();
    const TestPlayer bob = Caller().NewPlayer("Bob");
    const QString clan = Found("Night Owls", {bob.UserId}, false);
    TestSocket bobsSocket(Server(), bob.SessionToken);
    ReadTheChat(bobsSocket, clan);

    JoinFromTheList("Night Owls");
    Tap("backButton");
    // An applicant is not yet a member and cannot read or write in the chat.
    WaitForText("chatList", "not available");

    Caller().Call("POST", "/v2/group/" + clan + "/add?user_ids=" + Get<Account>().NakamaId(),
                  bob.SessionToken);
    EXPECT_EQ(bobsSocket.NextEvent()["channel_message"]["code"], 3);
    // The chat opens by itself once Bob has accepted, with no restart or change of tab.
    WaitForText("chatList", "joined the clan");
    GreetAndHearBack(bobsSocket, clan);
    WaitForText("chatList", "Welcome!");
    Shoot("accepted_chat");
}

TEST_F(ClansJourney, FoundingCostsGoldAndWaitsForTheModerator) {
    Start();
    // One gold short of the price, so the attempt ends in an offer before the name is looked at.
    SetGold(1999);
    OpenTab();
    Tap("createClanTab");
    EXPECT_FALSE(CanTap("clanCreateButton"));
    Create("Owls");
    Tap("SpecialOfferPopupView/closeButton");

    SetGold(2000);
    // "Owls" is still in the form. With enough gold, its four characters now fail against the
    // least of five.
    Tap("clanCreateButton");
    ExpectError("at least 5 characters");
    Create("Golden Knights");
    ExpectError("already exists");
    Create("Official Owls");
    WaitForText("clanCreateButton", "Awaiting approval");
    // The price is taken while the name awaits approval, and it has not come back when the button
    // offers "Create" again.
    EXPECT_EQ(Gold(), 0);
    WaitForText("clanCreateButton", "Create");
    EXPECT_EQ(Gold(), 0);
    WaitForText("notificationText", "not approved");
    Tap("notificationCloseButton");
    WaitGone("notificationCard");

    SetGold(2000);
    Tap("clanLogoChoice/chooseButton");
    Tap("choice_5");
    Tap("selectButton");
    Tap("clanCountryChoice/chooseButton");
    // The country lies further down the list and has to be scrolled into view before it can be
    // tapped.
    ScrollTo("choiceList", "choice_DE");
    Shoot("clans_country_choice");
    Tap("choice_DE");
    Tap("selectButton");
    Tap("nextClanTypeButton");
    // These are 21 characters: the field keeps the first twenty and drops the question mark, which
    // the checks below rely on.
    Retype("clanNameInput", "The Wise Night Owls!?");
    EXPECT_EQ(Text("clanNameLength"), "20/20");
    Shoot("clans_create");
    Tap("clanCreateButton");
    WaitForText("clanCreateButton", "Awaiting approval");

    // The restart falls into the wait for approval. The form must come back with the name and type
    // sent, and with its choices locked.
    Restart();
    OpenTab();
    Tap("createClanTab");
    EXPECT_EQ(Text("clanNameInput"), "The Wise Night Owls!");
    EXPECT_EQ(Text("clanType"), "Closed");
    EXPECT_FALSE(CanTap("clanLogoChoice/chooseButton"));
    Shoot("clans_moderation");
    WaitForText("clanDetails/clanName", "The Wise Night Owls!");
    Server().Run([&](Services& parts) {
        EXPECT_EQ(parts.Get<Backend::ClanStore>().Search("The Wise Night Owls!", 1).at(0).LangTag, "DE");
    });
}

TEST_F(ClansJourney, TheLeaderSeesTheRankingRemovesAMemberAndLeavesLast) {
    StartAsLeaderWithBob();
    Tap("clanRankingTab");
    // The player's own clan ranks 106th and is found in a pinned row of its own.
    Wait("pinnedRow/rank_106");
    Shoot("clans_ranking");
    EXPECT_EQ(Property("clanRanking", "count"), 101);
    Tap("pinnedRow/rank_106");
    Wait("member_2");
    EXPECT_FALSE(IsShown("clanActionButton"));
    Tap("backButton");
    Tap("countryRankingTab");
    // The first row alone could still belong to the list shown before. The smaller count tells
    // that the country's list has arrived.
    WaitUntil([this] { return IsShown("rank_1") && Property("clanRanking", "count").toInt() < 50; });
    Shoot("clans_country");

    Tap("clanChatTab");
    Tap("clanInfoButton");
    Wait("member_2");
    Shoot("clans_info");
    // Bob has the first row although the player leads: he brings 30 XP, the player 0.
    Tap("member_1/removeMemberButton");
    WaitForText("descriptionText", "remove Bob");
    Tap("acceptButton");
    WaitForText("infoDetails/clanCapacity", "1/50");
    EXPECT_EQ(Text("infoDetails/clanXp"), "0");
    Tap("clanActionButton");
    // The last member gets a question of their own before leaving.
    WaitForText("descriptionText", "last member");
    Tap("acceptButton");
    WaitGone("ClanInfoView");
    Wait("viewClanButton");
    EXPECT_TRUE(Reported("clan_kick_member") && Reported("clan_leave"));
}

// The list's own empty note would show under the loading panel at every load, and bare after a failure that
// has its panel.
TEST_F(ClansJourney, TheRankingShowsNoEmptyNoteWhileItLoadsNorWhenTheServerIsAway) {
    StartAsLeaderWithBob();
    Wait("clanInfoButton");
    Server().Stop();
    // The app must have noticed the lost connection before the tap, or the ranking might still be
    // asked for over the old one.
    ASSERT_TRUE(RunUntil([this] { return !Get<Online::Service>().IsConnected(); }));
    Tap("clanRankingTab");
    Wait("ErrorPanelView", 1min);
    // Checked while the error panel is up and once more after it has gone, as the note could
    // appear at either time.
    EXPECT_FALSE(IsShown("clanRanking/noticeIcon"));
    WaitGone("ErrorPanelView");
    Shoot("clans_ranking_offline");
    EXPECT_FALSE(IsShown("clanRanking/noticeIcon"));

    Server().Start();
    // Leaving the tab and coming back makes the ranking load anew.
    Tap("clanChatTab");
    Tap("clanRankingTab");
    bool wasNoteShown = false;
    WaitUntil(
        [&] {
            // Looks at the note on each poll and remembers it, so that one shown briefly during
            // loading is caught too.
            wasNoteShown = wasNoteShown || IsShown("clanRanking/noticeIcon");
            return IsShown("rank_1") && !IsShown("LoadingPanel");
        },
        "the ranking", 1min);
    EXPECT_FALSE(wasNoteShown);
}

TEST_F(ClansJourney, AMemberBackFromTheSettingsOpensTheInfoWhoseTitleOutlastsACard) {
    StartAsLeaderWithBob();
    Wait("clanInfoButton");
    Tap("menuTab");
    Tap("settingsButton");
    Wait("SettingsView");
    Back();
    Wait("settingsButton");
    const std::optional<QByteArray> reports = Get<DataFolder>().Read("crash_reports.jsonl");
    // A missing file is fine. The text after the check is evaluated only on failure, and then
    // reports holds a value.
    EXPECT_FALSE(reports && reports->contains("fatal")) << reports->toStdString();

    Tap("clansTab");
    Tap("clanInfoButton");
    Tap("member_1/memberAvatar");
    WaitForText("cardName", "Bob");
    Tap("PlayerCardPopupView/closeButton");
    WaitGone("PlayerCardPopupView");
    // Both lie in the layer of panels, the later one in front.
    const QList<QQuickItem*> panels = Item("ClanInfoView").parentItem()->childItems();
    EXPECT_GT(panels.indexOf(&Item("ClanInfoView")), panels.indexOf(&Item("CurrencyPanel")));
    Shoot("clans_info_after_card");
    // The info held the headers, and gives them back as it goes.
    Tap("ClanInfoView/backButton");
    WaitGone("ClanInfoView");
    ExpectCurrencyHeadersFree();
    Shoot("clans_info_closed");
    // The tap shows that the headers work again, not just that they are counted as free.
    Tap("goldHeader");
    Wait("ShopView");
}

TEST_F(ClansJourney, TheRowOfAJoinRequestOpensTheApplicantsCard) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Get<Account>().NakamaId().isEmpty(); }));
    Found("Night Owls", {Get<Account>().Fruid()});
    OpenTab();
    // The empty chat has to be there first, as a load still under way could replace the row set
    // below.
    WaitForText("chatList", "No messages yet");
    // The request exists in the view alone, with no application on the server behind it. Its Fruid
    // belongs to a real player, so the card has someone to show.
    const Social::ChatRow request{.Id = "1",
                                  .Kind = Social::ChatRowKind::Custom,
                                  .Nickname = "Bob",
                                  .Fruid = Caller().NewPlayer("Bob").UserId};
    Item("clanChat").setProperty("rows", ToViewValue(std::vector{request}));
    Tap("acceptRequestButton");
    Tap("applicantAvatar");
    WaitForText("cardName", "Bob");
}

} // namespace
} // namespace Chess::Testing

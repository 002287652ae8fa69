/*
 * Runs the notification panel and the friends tab as view models in a headless window, on top of
 * the signed-in social fixture. Notifications are emitted as if from the server and end up as
 * cards in the panel, which shows one at a time and goes on when it is told that the card has been
 * processed. The panel is checked through its state and its recorded effects, the friends tab
 * through its state and the popups that are open.
 */
#include "platform/dynamic_links.h"
#include "social/friends_tab/friends_tab_view_model.h"
#include "social/notifications/notification_handler.h"
#include "social/notifications/notification_panel_view_model.h"
#include "social/social_test.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui_support/headless_window.h"

namespace Chess::Testing {
namespace {

using namespace Social;
using namespace Online::NotificationCode;
using testing::ElementsAre;
using testing::IsEmpty;
using Effects = NotificationPanelViewEffect;

constexpr auto System = NakamaNotificationHandler::ServerID;

struct NotificationPanelTest : SocialTest {
    // Looks Bob up before a test begins, since several tests read the panel straight after a
    // notification without running the event loop.
    NotificationPanelTest() { BobsUser(); }

    void Challenge(Duration timeLeft, const QString& room = "pawn") {
        // The payload carries whole seconds, so the moment is rounded down. A negative timeLeft
        // makes a challenge that has already run out.
        const auto expiresAt =
            floor<std::chrono::seconds>(Time.UtcNow() + timeLeft).time_since_epoch().count();
        Notify(FriendChallenged, Bob.GameId,
               ToText(Online::MatchInvitationPayload{"token", room, Bob.GameId, int(expiresAt)}));
    }

    std::vector<int> DisplayTimes() const {
        std::vector<int> times;
        for (const auto& effect : Seen.All<Effects::ShowNotification>()) {
            times.push_back(effect.Milliseconds);
        }
        return times;
    }

    std::size_t Hides() const { return Seen.All<Effects::HideNotification>().size(); }

    // The order of these members matters: the panel is started in the window, and the recorder
    // needs the panel. It also has to listen before the first notification, or early effects would
    // be lost.
    HeadlessWindow Window{All()};
    NotificationPanelViewModel& Panel =
        Window.Start<NotificationPanelViewModel>({}, NotificationPanelViewModel::Tag);
    EffectRecorder<NotificationPanelViewModel> Seen{Panel};
};

TEST_F(NotificationPanelTest, CardsComeOneAtATimeAndAWaitingOneIsNotQueuedTwice) {
    // Four notifications make three cards. The clan card shows at once, the first challenge waits,
    // its exact repeat is dropped, and the expired one counts as another card because its expiry
    // differs.
    Notify(ClanUserKicked, System);
    Challenge(30s);
    Challenge(30s);
    Challenge(-5s);
    EXPECT_EQ(Panel.State().AvatarViewState.AvatarID, 0);
    EXPECT_EQ(DisplayTimes().size(), 1u);

    // Each pass first checks that the background has not faded yet and then finishes a card. The
    // fade may come with the third call, when the queue has run empty.
    for (int card = 0; card < 3; ++card) {
        EXPECT_THAT(Seen.All<Effects::FadeOutBackground>(), IsEmpty());
        Panel.RequestNextNotificationProcessed();
    }
    // The clan card has a fixed 5 seconds, the challenge stays for the 30 seconds it has left, and
    // the expired one gets 0 and not a negative time.
    EXPECT_THAT(DisplayTimes(), ElementsAre(5000, 30000, 0));
    EXPECT_EQ(Seen.Names().back(), "FadeOutBackground");
    EXPECT_EQ(Fakes.Audio.Played.count("notification"), 3);
}

TEST_F(NotificationPanelTest, WhatCannotBeShownIsDroppedAndHoldsNothingUp) {
    // None of these may produce an effect, nor block the queue: the acceptance sent further down
    // has to show at once.
    for (const auto& [code, sender] :
         std::vector<std::pair<int, QString>>{{FriendChallenged, System},
                                              {FriendInviteAccepted, System},
                                              {ClanUserKicked, ""},
                                              {FriendChallengeAccepted, Bob.GameId},
                                              {FriendChallengeRejected, Bob.GameId},
                                              {99, Bob.GameId}}) {
        Notify(code, sender);
    }
    // The handler is awaited directly here, so the search for the unknown sender is over before
    // the panel is checked for silence.
    Await(Get<NakamaNotificationHandler>().HandleNotificationReceived(
        {.Code = FriendInvite, .SenderId = "nobody"}));
    EXPECT_THAT(Seen.Names(), IsEmpty());

    Notify(FriendInviteAccepted, Bob.GameId);
    // No friendship was made on the server, so the loaded list does not have Bob as a friend. The
    // card that is up must stay all the same.
    Await(Friends().Load());
    EXPECT_EQ(Panel.State().NotificationText, "You and Bob are friends now.");
    EXPECT_EQ(Hides(), 0u);
}

TEST_F(NotificationPanelTest, ARequestIsAcceptedOnceHoweverOftenItIsTapped) {
    BobAdds();
    ASSERT_TRUE(RunUntil([&] { return Panel.State().Nickname == "Bob"; }));
    EXPECT_EQ(Hides(), 0u);
    Panel.RequestPositiveReaction();
    // The second tap falls while the first is still being answered, and it must not send another
    // request.
    Panel.RequestPositiveReaction();
    EXPECT_TRUE(Panel.State().LoadingEnabled);

    ASSERT_TRUE(RunUntil([&] { return Hides() > 0; }));
    EXPECT_EQ(Network.Count("POST /v2/friend"), 1);
    EXPECT_TRUE(Friends().IsFriend(*BobsUser()));
}

TEST_F(NotificationPanelTest, ClosingARequestLeavesItOpenAndAcceptingItElsewhereHidesItsCard) {
    Notify(FriendInvite, Bob.GameId);
    // Closing hides the card at once but declines nothing. The notification alone has put Bob
    // among the inviters, and he stays there.
    Panel.RequestNegativeReaction();
    EXPECT_EQ(Hides(), 1u);
    EXPECT_TRUE(Friends().HasPendingInvitations());

    Panel.RequestNextNotificationProcessed();
    Notify(FriendInvite, Bob.GameId);
    // The request is accepted through the repository and not on the card, so the panel has to
    // notice the change itself and hide for the second time.
    Await(Friends().InviteOrAccept(BobsUser()));
    EXPECT_TRUE(RunUntil([&] { return Hides() == 2; }));
}

TEST_F(NotificationPanelTest, AChallengeThatCannotBeReadFailsAndHides) {
    // The content is JSON that breaks off. Accepting the card brings the failure out: the card
    // hides, the error panel opens and a breadcrumb is left.
    Notify(FriendChallenged, Bob.GameId, "[1");
    Panel.RequestPositiveReaction();
    ASSERT_TRUE(RunUntil([&] { return Hides() == 1; }));
    EXPECT_TRUE(Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag));
    EXPECT_THAT(Fakes.Crashes.Breadcrumbs,
                testing::Contains("[Friends] Unable to accept friend invitation to match."));
}

TEST_F(NotificationPanelTest, ALateAnswerDoesNotHideTheNextCard) {
    Challenge(1s);
    // The expiry differs from that of the first challenge, so this one is queued and not dropped
    // as a repeat.
    Challenge(30s);
    Network.Answer("friends_game_reject", {400, R"({"code":3})"});
    Panel.RequestNegativeReaction();
    // The next card comes up before the refusal of the first has been dealt with. The error still
    // has to be shown, but the new card must neither hide nor stay locked.
    Panel.RequestNextNotificationProcessed();

    ASSERT_TRUE(RunUntil([&] { return Get<UIManager>().IsOpen(ErrorPanelViewModel::Tag); }));
    EXPECT_EQ(Hides(), 0u);
    EXPECT_TRUE(Panel.State().IsInteractable);
}

// The function contains no co_await or co_return, so it is no coroutine and raises at the call
// itself, before there is a task.
struct BrokenLinks : FakeDynamicLinks {
    Task<ShortLink> GetShortLinkAsync(ShortLinkRequest) override {
        throw std::runtime_error("No links today");
    }
};

struct FriendsTabTest : SocialTest {
    // Gives the tab once its first loading is over. That must end without a network too, since one
    // test cuts it before opening. The window has to outlive the reference.
    FriendsTabViewModel& Open() {
        auto& tab = Window.Start<FriendsTabViewModel>();
        EXPECT_TRUE(RunUntil([&] { return !tab.State().IsLoading; }));
        return tab;
    }

    bool IsOpen(const QString& view) { return Get<UIManager>().IsOpen(view); }

    HeadlessWindow Window{All()};
};

TEST_F(FriendsTabTest, AFailedChallengeShowsTheErrorWhileAFailedReloadLiftsItsPanel) {
    BefriendBob();
    auto& tab = Open();
    // The refused challenge must close the loading panel and leave a popup in its place.
    Network.Answer("friends_game_invite", {400, R"({"code":3})"});
    tab.RequestFriendChallenged(Bob.UserId);
    EXPECT_TRUE(IsOpen(LoadingPanel::Tag));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(LoadingPanel::Tag); }));
    EXPECT_TRUE(IsOpen("SimplePopupView"));

    Network.Cut();
    // A reload that fails also has to lift the loading panel. The friend loaded earlier stays in
    // the list, while the share button goes inactive.
    tab.RequestReloadData();
    EXPECT_TRUE(IsOpen(LoadingPanel::Tag));
    EXPECT_TRUE(PassUntil([&] { return !IsOpen(LoadingPanel::Tag); }));
    EXPECT_EQ(tab.State().Friends.size(), 1u);
    EXPECT_FALSE(tab.State().ShareIDButtonActive);
}

TEST_F(FriendsTabTest, ARatingThatCouldNotBeFetchedShowsNoneUntilTheReconnectionFetchesIt) {
    BefriendBob();
    SetRatings(Server, Bob.UserId, {1234, 50});
    // The cut comes before the tab opens, so the new rating cannot have reached it and the
    // placeholder is shown.
    Network.Cut();
    auto& tab = Open();
    tab.RequestRating(Bob.UserId);
    const auto shows = [&](const QString& elo) { return tab.State().Friends.front().Elo == elo; };
    EXPECT_TRUE(PassUntil([&] { return shows("---"); }));

    // The rating is not requested again here. The tab has to remember the failed request and
    // repeat it when the connection returns.
    Network.Restore();
    EXPECT_TRUE(PassUntil([&] { return shows("1234"); }));
}

TEST_F(FriendsTabTest, AFailedShareCanBeTriedAgain) {
    // The failing service is registered before the tab is opened, so that the tab works with it
    // from the start.
    All().Add<DynamicLinks>([](Services&) { return std::make_shared<BrokenLinks>(); });
    auto& tab = Open();
    tab.RequestShareIDViaDynamicLink();
    EXPECT_TRUE(IsOpen(ErrorPanelViewModel::Tag));
    EXPECT_TRUE(tab.State().ShareIDButtonActive);
}

} // namespace
} // namespace Chess::Testing

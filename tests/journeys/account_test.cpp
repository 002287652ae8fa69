/*
 * Plays through the player's account: editing the profile and finding it again after a restart,
 * the profile's statistics, and moving the account to a second device by code. The tests share
 * `AccountJourney`, whose helpers sign in, open the profile and type a name. Changes that have to
 * reach the backend are made after `WaitUntilSynchronized`, and stopping the server brings on the
 * failures.
 */
#include "account/player_card/player_card_popup_view_model.h"
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/transfer/account_transfer_view_models.h"
#include "account_support/signed_in_player.h"
#include "journey_support/journey.h"
#include "journey_support/other_player.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Testing {
namespace {

using namespace Accounts;

struct AccountJourney : Journey {
    Account& Me() { return Get<Account>(); }

    void StartSignedIn() {
        Start();
        WaitUntilSynchronized();
    }
    void WaitUntilSynchronized() {
        // A Nakama id that is no longer empty is taken as the sign that the account is signed in.
        ASSERT_TRUE(RunUntil([this] { return !Me().NakamaId().isEmpty(); }));
    }
    void OpenProfile() {
        Get<HomeContext>().OpenProfileScreen();
        Wait("ProfileView");
    }
    void Rename(const QString& name) {
        Tap("nameInput");
        // One backspace for each character now in the field clears it before the new name is
        // typed: "Al" takes two.
        Type(QString(Text("nameInput").size(), '\b') + name);
    }
};

TEST_F(AccountJourney, AnEditedProfileSurvivesARestartAndShowsOnThePlayersCard) {
    StartSignedIn();
    OpenProfile();
    EXPECT_EQ(Text("onboardingProgress"), "0/3");
    Screenshot("profile_onboarding");

    Tap("editProfileButton");
    Rename("Al");
    // Two letters are too short a name to save.
    EXPECT_FALSE(CanTap("saveButton"));
    Type("exandrinaxyz");
    // "Al" and the typed rest make 14 characters, of which the field keeps the first 12.
    EXPECT_EQ(Text("nameInput"), "Alexandrinax");
    Tap("avatarButton");
    Tap("choice_5");
    Screenshot("profile_avatars");
    Tap("selectButton");
    Tap("countryButton");
    ScrollTo("choiceList", "choice_BR");
    Tap("choice_BR");
    Screenshot("profile_countries");
    Tap("selectButton");
    WaitGone("choiceList");
    Screenshot("profile_setup");
    // With the server down the save has to fail, and the name typed so far has to stay in the
    // field for a second try.
    Server().Stop();
    Tap("saveButton");
    Wait("ErrorPanelView", 1min);
    Screenshot("profile_setup_error");
    EXPECT_EQ(Text("nameInput"), "Alexandrinax");
    Server().Start();
    WaitGone("ErrorPanelView");
    Tap("saveButton");
    WaitForText("playerName", "Alexandrinax");

    // Read before the restart, which replaces the game and the account object with it.
    const QString fruid = Me().Fruid();
    Restart();
    WaitUntilSynchronized();
    // Avatar 5 and Brazil are the choices tapped above. Read after a restart, they show that the
    // profile was kept, not just held in memory.
    EXPECT_EQ(Me().Profile.Values(), (Online::UserProfileBody{"Alexandrinax", 5, "BR"}));
    Get<UIManager>().ShowPopup(PlayerCardPopupViewModel::Tag, PlayerCardRequest{fruid});
    WaitForText("cardName", "Alexandrinax");
    Screenshot("player_card_own");
    Back();
    WaitGone("PlayerCardPopupView");

    Get<UIManager>().ShowPopup(PlayerCardPopupViewModel::Tag, PlayerCardRequest{"nobody"});
    Wait("cardError");
    Screenshot("player_card_missing");
    Back();
    WaitGone("PlayerCardPopupView");
}

TEST_F(AccountJourney, AfterOnboardingTheProfileShowsTheEloChartAndTheRooms) {
    StartSignedIn();
    for (const int elo : {980, 1010, 995, 1060, 1105, 1090, 1152}) {
        // The clock moves a day before each result, so the seven ratings fall on seven days. The
        // last one, 1152, is the rating shown, and the seven wins make the "7" below.
        Time.SetUtcNow(Time.UtcNow() + 24h);
        Get<Stats>().UpdateFromSummary({.Elo = elo, .Xp = 70, .OnboardingProgress = {{3, 3}}});
        Get<Stats>().IncrementWinForRoom("pawn");
    }
    OpenProfile();
    Tap("history30");
    EXPECT_TRUE(IsShown("eloChart"));
    EXPECT_EQ(Text("eloRating"), "1152");
    EXPECT_EQ(Text("quickMatchWins"), "7");
    Screenshot("profile");
    Tap("energyHeader");
    Wait("ShopPopupView");
    Back();
    WaitGone("ShopPopupView");
    EXPECT_TRUE(CanTap("goldHeader"));

    Tap("statisticsTab");
    WaitForText("player_profile_statistics_wins", "0");
    // The wins were counted for one room, so the first page shows 0 and the next one 7.
    Tap("statisticsRooms/nextButton");
    WaitForText("player_profile_statistics_wins", "7");
    Screenshot("profile_statistics");
    Back();
    Wait("HomeView");
}

TEST_F(AccountJourney, ACodeMovesTheAccountToAnotherDevice) {
    StartSignedIn();
    Me().Profile.SetName("Traveller");
    // The name has to be on the server before the account moves, because the other device gets it
    // from there.
    ASSERT_TRUE(Await(Me().Profile.Save()));
    Get<UIManager>().ShowPopup(AccountTransferCopyPopupViewModel::Tag);
    Tap("copyButton");
    const QString code = Fakes.Device.Clipboard;
    EXPECT_EQ(Text("transferCode"), code);
    Screenshot("transfer_copied");
    WaitGone("ErrorPanelView");
    Screenshot("transfer_copy");
    // Against this backend a request is answered before a shot can catch the loading panel.
    Open("panel", "LoadingPanel");
    Screenshot("loading_panel");
    Get<UIManager>().ClosePanel("LoadingPanel");
    WaitGone("LoadingPanel");
    Back();

    Get<UIManager>().ShowPopup(AccountTransferApplyPopupViewModel::Tag);
    Tap("codeInput");
    // Without a code there is nothing to accept.
    EXPECT_FALSE(CanTap("acceptButton"));
    Type(code);
    Screenshot("transfer_apply");
    Tap("acceptButton");
    // The code is this account's own, so using it on the same device is refused.
    WaitForText("ErrorPanelView", "Something went wrong");
    Screenshot("transfer_apply_error");
    Tap("cancelButton");

    // The second game gets the first one's backend but a data folder of its own, which makes it
    // another device to the server.
    OtherPlayer other(*this, {"--backend", Server().Url().toString()});
    for (const QString& command : QStringList{
             "wait HomeView", "open popup AccountTransferApplyPopupView", "tap codeInput", "type " + code,
             "tap acceptButton", "wait ErrorPanelView", "open scene ProfileView", "wait playerName"}) {
        other.Do(command);
    }
    // The first device set this name, so finding it on the second one's screen shows that the
    // account has moved.
    EXPECT_FALSE(other.Do("list").filter("Traveller").isEmpty());
}

} // namespace
} // namespace Chess::Testing

/*
 * Works through the settings screen of a running game by tapping its items, then checks the shown
 * texts, the stored preferences, the log and the fake device. SettingsJourney waits for the server
 * connection before it opens the screen, and its popup helpers chain the two questions that come
 * before an account is deleted. Remote values and replaced services have to be in place before the
 * game starts, so tests set them first or restart after changing them. DeveloperJourney builds on
 * the same helpers but has already started the game, in development mode, when a test body begins.
 */
#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "board_host/board_host_view_model.h"
#include "core/config/app_config.h"
#include "core/player/storages.h"
#include "core/rooms/online_game_preferences.h"
#include "game/saved_game/game_preference_manager.h"
#include "journey_support/console_watch.h"
#include "journey_support/journey.h"
#include "journey_support/other_player.h"
#include "online/service/service.h"
#include "platform/application_info.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/view/view_catalog.h"
#include "ui/framework/window/game_window.h"

#include <QTest>
#include <QUrlQuery>

namespace Chess::Testing {
namespace {

struct SettingsJourney : Journey {
    Accounts::Account& Me() { return Get<Accounts::Account>(); }
    PrefsStorage& Prefs() { return Get<PrefsStorage>(); }
    bool IsOn(const QString& name) { return Property(name, "checked").toBool(); }

    // Waits for the connection first because the consent and deletion buttons act differently
    // without a server. A failed ASSERT leaves only this method; the calling test runs on.
    void OpenSettings() {
        ASSERT_TRUE(RunUntil([this] { return Get<Online::Service>().IsConnected(); }));
        Tap("settingsButton");
        Wait("SettingsView");
    }
    void StartInSettings() {
        Start();
        OpenSettings();
    }
    // Waits for the question's own text, not just for the popup, because two questions in a row
    // use the same view and a tap must not answer the earlier one.
    void Answer(const QString& question, const QString& button) {
        WaitForText("SimplePopupView", question);
        Tap("SimplePopupView/" + button);
    }
    // Stops with the second question still open, so the caller decides the outcome. Declining is
    // what leads on towards deletion.
    void AskForDeletion() {
        Tap("deleteAccountButton");
        Answer("Delete account?", "declineButton");
    }
};

TEST_F(SettingsJourney, LanguageAndSwitchesChangeAtOnceAndSurviveARestart) {
    StartInSettings();
    Screenshot("settings");
    EXPECT_FALSE(IsShown("CurrencyPanel"));
    // Two steps back and one forward end on Polski, which the title below and the checks after the
    // restart rely on.
    for (const auto& [button, language] : {std::pair{"previousLanguageButton", "Polski"},
                                           {"previousLanguageButton", "Nederlands"},
                                           {"nextLanguageButton", "Polski"}}) {
        Tap(button);
        EXPECT_EQ(Text("currentLanguage"), language);
    }
    EXPECT_EQ(Text("titleText"), "Ustawienia");
    for (const char* name : {"soundSwitch", "availablePieceHighlightsSwitch", "vibrationSwitch"}) {
        Tap(name);
    }
    // The tap that switched vibration off must not vibrate itself; switching it on again gives
    // exactly one.
    EXPECT_EQ(Fakes.Device.Vibrations, 0);
    Tap("vibrationSwitch");
    EXPECT_EQ(Fakes.Device.Vibrations, 1);
    Back();
    Wait("CurrencyPanel");

    // A fresh start has to read the values back from what was saved. The game is already running
    // afterwards, so only the screen is opened again.
    Restart();
    OpenSettings();
    EXPECT_EQ(Text("currentLanguage"), "Polski");
    EXPECT_FALSE(IsOn("soundSwitch"));
    EXPECT_FALSE(Prefs().AudioOn.Value());
    // One tap before the restart left this switch on, so it starts out off, whereas the move
    // highlights below start out on and a single tap clears them.
    EXPECT_TRUE(Prefs().PieceHighlightsEnabled.Value());
    Tap("moveHighlightsSwitch");
    EXPECT_FALSE(Prefs().MoveHighlightsEnabled.Value());
}

// Takes the three ways through the questions: accepting the first, declining then accepting, and
// declining both. The first two must leave the account unmarked.
TEST_F(SettingsJourney, OnlyDecliningBothQuestionsDeletesTheAccount) {
    StartInSettings();
    Tap("deleteAccountButton");
    Answer("Delete account?", "acceptButton");
    AskForDeletion();
    Answer("Are you sure?", "acceptButton");
    WaitGone("SimplePopupView");
    EXPECT_FALSE(Me().IsMarkedDeleted());

    AskForDeletion();
    Answer("Are you sure?", "declineButton");
    WaitForText("ErrorPanelView", "has been deleted");
    Screenshot("account_deleted");
    WaitGone("ErrorPanelView");
    // A deleted account can be neither deleted again nor transferred, but a transfer code can
    // still be pasted in.
    EXPECT_FALSE(CanTap("deleteAccountButton"));
    EXPECT_FALSE(CanTap("transferAccountButton"));
    EXPECT_TRUE(CanTap("pasteTransferCodeButton"));
    EXPECT_THAT(Fakes.Analytics.Events, testing::Contains("account_deleted"));
    Tap("backButton");
    Tap("profileButton");
    Wait("nameInput");
}

TEST_F(SettingsJourney, ConsentAndDeletionNeedTheServer) {
    StartInSettings();
    {
        // Made before the tap so that the request it logs falls within the watch.
        const ConsoleWatch console;
        Tap("personalizedAdsButton");
        EXPECT_THAT(console.Lines(), testing::Contains("[Consent] RequestConsentChange"));
    }
    // Closes the sheet this tap opened; otherwise the check further down that no sheet is shown
    // would find this one.
    Tap("refuseConsentButton");

    Server().Stop();
    // The service has to notice the loss before the next tap, or the button would still act as if
    // connected.
    ASSERT_TRUE(RunUntil([this] { return !Get<Online::Service>().IsConnected(); }));
    Tap("personalizedAdsButton");
    Wait("ErrorPanelView");
    EXPECT_FALSE(IsShown("consentSheet"));
    WaitGone("ErrorPanelView");

    AskForDeletion();
    Answer("Are you sure?", "declineButton");
    // The request may take long to fail, so this wait is given up to five minutes.
    WaitForText("ErrorPanelView", "Something went wrong", 5min);
    EXPECT_TRUE(Logged("Account could not be deleted"));
    WaitGone("ErrorPanelView");
    // Unlike after a successful deletion, the button stays usable, so the player can try again.
    EXPECT_TRUE(CanTap("deleteAccountButton"));
}

TEST_F(SettingsJourney, AnImportedCodeBringsItsLanguageAndSwitches) {
    StartInSettings();
    Tap("previousLanguageButton");
    Tap("soundSwitch");
    Tap("transferAccountButton");
    Tap("copyButton");

    // The second game uses this game's server, because the transfer code has to be known there.
    OtherPlayer other(*this, {"--backend", Server().Url().toString()});
    // The clipboard is read while this list is built, so the code must have been copied before.
    // The last two commands open the support screen, where the user id can be read.
    for (const QString& command :
         QStringList{"tap settingsButton", "tap pasteTransferCodeButton", "tap codeInput",
                     "type " + Fakes.Device.Clipboard, "tap acceptButton", "wait ErrorPanelView",
                     "tap supportContentButton", "wait userIdText"}) {
        other.Do(command);
    }
    // The Polish title shows that the language came along, and this player's id shows that the
    // other game now runs the same account.
    const QStringList screen = other.Do("list");
    EXPECT_FALSE(screen.filter("Ustawienia").isEmpty());
    EXPECT_FALSE(screen.filter(Me().Fruid()).isEmpty());
}

TEST_F(SettingsJourney, ContactOpensAMailWithTheReport) {
    StartInSettings();
    // The name holds characters with a meaning in a URL: a bare & would end the body and a # would
    // start a fragment. The report must still give it back unchanged.
    Me().Profile.SetName("A+B & C?#");
    Get<Accounts::Wallet>().CreateReward({1500, 0}, true).Commit();
    Get<StatsStorage>().EloRating.Set(1210);
    OrderedMap<qint64, int> history;
    // Keys are seconds since 1970: 86399 is the last second of 1 January and 40 * 86400 the first
    // of 10 February, which the report writes month first as 01.01 and 02.10. The later one is
    // added first, yet the report lists them by time.
    history[40 * 86400] = 1210;
    history[86399] = 1200;
    Get<StatsStorage>().EloHistory.Set(history);
    Get<Game::GamePreferenceManager>().Game.LEN = "e2e4 e7e5";
    Get<OnlineGamePreferences>().GameId = "game-7";
    Tap("supportContentButton");
    Screenshot("support");
    {
        const ConsoleWatch console;
        Tap("serviceMailButton");
        const QStringList lines = console.Lines();
        EXPECT_TRUE(std::ranges::any_of(lines, [](const QString& line) {
            return line.startsWith("URI: mailto:support@chess.example?");
        })) << lines.join('\n').toStdString();
    }

    // Gives an empty URL if none was opened, so the checks below fail instead of reading past the
    // end.
    const QUrl mail = Fakes.Device.OpenedUrls.value(0);
    // Looks at the encoded form, where spaces must be %20 and line breaks %0A; the decoded
    // comparison below couldn't tell a different encoding apart.
    EXPECT_THAT(
        mail.toEncoded().toStdString(),
        testing::StartsWith("mailto:support@chess.example?subject=Chess%20support%20-%20report&body=%0A_"));
    const auto& application = Get<ApplicationInfo>();
    // The second Name line is the profile's name set above, and the last lines carry the saved
    // moves and the game id.
    EXPECT_EQ(
        QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded),
        "\n" + QString(64, '_') + "\nPlease write above this line.\n\nGenerated report: \n\n" +
            Format("App: v{}({})\n", application.Version, application.BuildNumber) +
            "Model: Test phone\nName: Tester\nOS: Test OS\nGPUMem: 0\nMem: 0\nCPUc: 0\nCPUHz: 0\nSV: 0\n"
            "BattLvl: -1\nBattSt: Unknown\nUser: " +
            Me().Fruid() + "\nStatistics:\nName: A+B & C?#\nCode: GB\nElo: 1210\n" + QString(31, '#') +
            "\n01.01 - 1200\n02.10 - 1210\n\nFlags:\nW.G: 2.5\nI.C: 0\nR.C: 0\nW.C: 0\nG.P: 0\nG.S: 0\n\n"
            "LEN: e2e4 e7e5\nGID: game-7\nTessera");
    EXPECT_TRUE(CanTap("serviceMailButton"));
}

TEST_F(SettingsJourney, WhatIsSwitchedOffOrHasNoAddressIsHidden) {
    Remote["account_transfer_enabled"] = false;
    // The addresses are cleared while the services are being set up, before a view can read them.
    ReplaceServices = [](Services& services) {
        services.Get<AppConfig>().SupportMailAddress.clear();
        services.Get<AppConfig>().InstagramUrl.clear();
    };
    StartInSettings();
    QTest::keyClick(&Game().Window(), Qt::Key_F12);
    // An absence can't be waited for, so the panel gets a second in which it could have appeared.
    Advance(1s);
    EXPECT_FALSE(IsShown("DebugPanelMenu"));
    EXPECT_FALSE(IsShown("transferAccountRoot"));
    Tap("supportContentButton");
    Tap("twitterButton");
    EXPECT_THAT(Fakes.Device.OpenedUrls, testing::ElementsAre(QUrl(Get<AppConfig>().TwitterUrl)));
    EXPECT_FALSE(IsShown("instagramButton"));
    EXPECT_FALSE(IsShown("serviceMailButton"));

    Remote["social_media_enabled"] = false;
    Restart();
    OpenSettings();
    Tap("supportContentButton");
    // Makes sure the support screen is up, since a missing text would prove nothing before that.
    Wait("versionNumber");
    EXPECT_FALSE(IsShown("followUsText"));
}

// Development mode and the board's view have to be registered before Start, so the constructor
// sets the replacement first. Tests therefore begin in a running game and don't call Start
// themselves.
struct DeveloperJourney : SettingsJourney {
    DeveloperJourney() {
        ReplaceServices = [](Services& services) {
            services.Get<AppConfig>().IsDevelopmentMode = true;
            AddView<BoardHostViewModel>(services);
        };
        Start();
    }
};

TEST_F(DeveloperJourney, TheSettingsCarryThePanel) {
    EXPECT_FALSE(IsShown("DebugPanelMenu"));
    Tap("settingsButton");
    Tap("debugMenuButton");
    Screenshot("developer_panel");
    // The order matters for the balance below: gold goes to 0, then 5000, then 4900, and energy to
    // 0, then 100. Importing without a token changes neither and leaves the problem looked for
    // afterwards.
    for (const char* action : {"ResetGold", "ResetEnergy", "Add5000Gold", "Remove100Gold", "Add100Energy",
                               "WinGame", "ImportAccount"}) {
        Tap(action);
    }
    EXPECT_EQ(Get<Accounts::Wallet>().Balance(), (Accounts::Amount{4900, 100}));
    EXPECT_FALSE(TakeProblems().filter("transferToken must not be empty").isEmpty());
    Back();
    WaitGone("DebugPanelMenu");
}

TEST_F(DeveloperJourney, AThirdFingerOrF12BringsThePanelToAGame) {
    Get<SceneManager>().LoadScene("BoardHostView");
    Wait("square_e2");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each sequence is sent as one touch event when the temporary ends with its statement. Fingers
    // that stay down must therefore be listed as stationary in every later event.
    const auto touch = [&] { return QTest::touchEvent(&Game().Window(), screen.get()); };
    const QPoint corner(1, 1);
    touch().press(0, corner).press(1, corner);
    Advance(1s);
    EXPECT_FALSE(IsShown("DebugPanelMenu"));
    // Two fingers brought nothing; the third must bring the panel, and a fourth must not take it
    // away again.
    touch().stationary(0).stationary(1).press(2, corner);
    touch().stationary(0).stationary(1).stationary(2).press(3, corner);
    touch().release(0, corner).release(1, corner).release(2, corner).release(3, corner);

    Tap("debugMenuButton");
    Advance(1s);
    Tap("WinGame");
    WaitUntil([this] { return Get<BoardHostViewModel>().CurrentGame().IsGameOver(); });
    // With the panel open, F12 closes it.
    QTest::keyClick(&Game().Window(), Qt::Key_F12);
    WaitGone("DebugPanelMenu");
}

} // namespace
} // namespace Chess::Testing

/*
 * Runs an account through its whole life against a test server: registration, saving, deletion,
 * transfer and the push token. A test usually signs in, changes something, perhaps cuts the
 * network or restarts, and then compares what the phone holds with what the server gives to
 * another player. Restarts show what was really stored, and a cut network shows what is kept for a
 * later try. Log lines, crash breadcrumbs and events stand in for steps that leave no other trace.
 */
#include "account/signed_in/push_token.h"
#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "account_support/signed_in_player.h"
#include "core/player/profile_stats.h"

#include <QRegularExpression>

namespace Chess::Accounts {
namespace {

using namespace Testing;

// Nobody is signed in yet when a test begins, so that it can cut the network before the very first
// setup.
struct AccountTest : OnlineTest {

    AccountTest() { Use(RegisterTestAccount); }

    // Looked up at each call rather than kept, so that tests can go on using it after a restart.
    Account& Me() { return Get<Account>(); }
    Amount Balance() { return Get<Wallet>().Balance(); }
    // The stored setup step, which is what the next start has to go by.
    int StoredState() { return Get<PreferenceStore>().GetInt("key_account_setup_state"); }

    /// The user as another player gets it from the backend.
    HttpReply Public(const QString& fruid) {
        // Asked with the token of a player made for this one call, so the answer shows the
        // server's record and not the phone's. Its status also tells whether the user still
        // exists: 200 or 404.
        return Server.Call("GET", "/users/" + fruid + "?include=highlights", Server.NewPlayer().IdToken);
    }
    QString PublicName() { return Public(Me().Fruid()).Body["data"]["name"]; }

    void RestartAndSignIn() {
        Restart();
        SignIn(*this);
    }
};

TEST_F(AccountTest, AFreshStartRegistersThePlayerAndARestartKeepsThem) {
    SignIn(*this);
    const QString fruid = Me().Fruid();
    EXPECT_EQ(Balance(), (Amount{1000, 16}));
    EXPECT_THAT(PublicName().toStdString(), testing::MatchesRegex("User[0-9]{7}"));
    EXPECT_EQ(Me().Profile.CountryCode(), "GB");
    EXPECT_EQ(Fakes.Crashes.UserId, fruid);
    EXPECT_EQ(Fakes.Push.Channels.size(), 2);
    EXPECT_FALSE(Me().HasOnboardingCompleted());

    RestartAndSignIn();
    EXPECT_EQ(Me().Fruid(), fruid);
    // The name on the phone after the restart has to be the one the server gave at registration.
    EXPECT_EQ(Me().Profile.Name(), PublicName());
}

TEST_F(AccountTest, SetupCompletesOnceTheBackendIsUpAndKeepsTheGold) {
    // Cut before the account starts, so that the first setup fails and the reward is earned
    // without a finished account.
    Network.Cut();
    StartAccount(*this);
    EXPECT_FALSE(AwaitPassing(Me().AwaitCompleted()));
    Get<Wallet>().New(Reward::OnlineWin).Commit();

    Network.Restore();
    EXPECT_TRUE(AwaitPassing(Me().AwaitCompleted()));
    // The 1000 gold of a fresh start and 300 for the win: finishing the setup later must not put
    // the balance back to 1000.
    EXPECT_EQ(Balance().Gold, 1300);
    // Waited for separately, since this id may come only after the setup has completed.
    EXPECT_TRUE(RunUntil([&] { return !Me().NakamaId().isEmpty(); }));
}

TEST_F(AccountTest, AFailedStepIsLoggedWithWhatCausedIt) {
    Network.Cut();
    StartAccount(*this);
    EXPECT_FALSE(AwaitPassing(Me().AwaitCompleted()));
    // The failure is logged with its whole chain of causes, and the last entry must still name the
    // unreachable backend.
    const QStringList failures = Logs.filter("Error while configuring account: ");
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_THAT(
        failures.last().toStdString(),
        testing::HasSubstr(
            "Could not complete account state operation due to exception: The backend could not be reached"));
}

TEST_F(AccountTest, WithoutAnIdentityOrAKnownStateSetupStartsOver) {
    for (const int state : {1, 2, 3, 9}) {
        // Signing out leaves a stored state with no identity to go with it, a pair that setup
        // can't simply carry on from.
        Get<Identity>().SignOut();
        Get<PreferenceStore>().Set("key_account_setup_state", state);
        RestartAndSignIn();
        // The server knows the user, so a registration really took place; the state is printed to
        // tell which round failed.
        EXPECT_EQ(Public(Me().Fruid()).Status, 200) << state;
    }
}

TEST_F(AccountTest, EveryWalkOfACompletedAccountAsksForTheIdentityAndAMissingOneIsReported) {
    SignIn(*this);
    // Drops the lines of the sign-in, so that those left come from the walk below.
    Logs.clear();
    EXPECT_TRUE(Await(Me().AwaitCompleted()));
    // The walk takes the identity's id, then the step asks for the identity before its uploads.
    const QStringList steps = Logs.filter(QRegularExpression("Entering account|firebase user|Updating user"));
    // Guards the slice below, which needs four lines to start from. Only the last four are
    // compared, as others may come before them.
    ASSERT_GE(steps.size(), 4);
    EXPECT_THAT(steps.mid(steps.size() - 4).join('|').toStdString(),
                testing::MatchesRegex(".*Entering account state: CompletedState\\|.*Getting firebase user\\|"
                                      ".*CompletedState. Getting firebase user\\|.*skipped \\(not dirty\\)"));

    Get<Identity>().SignOut();
    // Cleared after signing out, so that only the breadcrumbs of the next start are compared.
    Fakes.Crashes.Breadcrumbs.clear();
    RestartAndSignIn();
    EXPECT_THAT(Fakes.Crashes.Breadcrumbs.filter("authStateChanged"),
                testing::ElementsAre("Not cached firebase user, get it from _authStateChanged()",
                                     "_authStateChanged(): user is null = True"));
}

TEST_F(AccountTest, AProfileEditedOfflineIsUploadedAfterARestart) {
    SignIn(*this);
    Network.Cut();
    Me().Profile.SetName("Offline");
    EXPECT_FALSE(AwaitPassing(Me().Profile.Save()));
    // An answer from the server must not overwrite an edit that is still waiting to be uploaded.
    Me().UpdateFromApiResponse({.Data = {.Name = "Stale"}});
    EXPECT_EQ(Me().Profile.Name(), "Offline");

    // Restarted while still offline, so the new name can reach the server only from what the phone
    // has stored.
    Restart();
    Network.Restore();
    SignIn(*this);
    EXPECT_EQ(PublicName(), "Offline");
    EXPECT_FALSE(Me().Profile.IsDirty());
}

TEST_F(AccountTest, SavesThatJoinARunningWalkAreStillUploaded) {
    SignIn(*this);
    Me().Profile.SetName("First");
    // Not awaited, so that the second name and the highlights are changed while this save may
    // still be under way.
    auto first = Me().Profile.Save();
    Me().Profile.SetName("Second");
    auto second = Me().Profile.Save();
    Me().OwnHighlights().SetChallengesProgress({3, 40});

    EXPECT_TRUE(Await(Me().OwnHighlights().Save()));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_TRUE(Await(std::move(first)));
    const Json user = Public(Me().Fruid()).Body;
    // The later name has to win, though its save joined a walk that had begun with "First".
    EXPECT_EQ(user["data"]["name"], "Second");
    EXPECT_EQ(user["included"]["highlights"]["challenges_progress"]["completed"], 3);
}

TEST_F(AccountTest, AHighlightsSaveLeavesTheProfileToItsOwnSave) {
    SignIn(*this);
    Me().Profile.SetName("Later");
    // The absence of a profile upload is checked in the log below, so lines from the sign-in have
    // to go first.
    Logs.clear();

    Me().OwnHighlights().SetChallengesProgress({3, 40});
    EXPECT_TRUE(Await(Me().OwnHighlights().Save()));
    EXPECT_TRUE(Logged("Highlights saved successfully on server"));
    EXPECT_FALSE(Logged("Updating user account on server"));
    // The unsaved name must stay marked as such, or its own save further down would have nothing
    // to upload.
    EXPECT_TRUE(Me().Profile.IsDirty());
    EXPECT_NE(PublicName(), "Later");
    EXPECT_TRUE(Await(Me().Profile.Save()));
    EXPECT_EQ(PublicName(), "Later");
}

TEST_F(AccountTest, AHighlightsSaveCanBeTheWalkThatCreatesTheAccount) {
    Network.Cut();
    StartAccount(*this);
    ASSERT_FALSE(AwaitPassing(Me().AwaitCompleted()));
    Network.Restore();

    Get<Stats>().IncrementWinForRoom("pawn");
    // No save is called here: updating from the stats has to set off the walk that creates the
    // account. The test can therefore only wait for the highlights to be clean again.
    Me().OwnHighlights().UpdateFromStats(Get<Stats>());
    ASSERT_TRUE(RunUntil([&] { return !Me().OwnHighlights().IsDirty(); }));
    EXPECT_EQ(Public(Me().Fruid()).Body["included"]["highlights"]["online"]["room_with_most_wins"]["id"],
              "pawn");
}

TEST_F(AccountTest, AchievementsAndSpendingAreReported) {
    SignIn(*this);
    // Takes out the events of the sign-in, so that the next batch holds those of the purchase.
    TakeEvents();
    Get<Wallet>().New(Fee::CpuHint).Commit();
    EXPECT_THAT(TakeEvents().join(' ').toStdString(), testing::HasSubstr("fee_cpu_hint"));
    Get<ProfileStats>().SetBestCpuGameResult(4, CpuGameResult::WIN);
    // The result was given to the profile stats alone; after a restart the highlights must have
    // picked it up.
    RestartAndSignIn();
    EXPECT_EQ(Me().OwnHighlights().HighestReachedCpuLevel(), (HighestReachedCpuLevelHighlights{4, 1}));
}

TEST_F(AccountTest, ARefreshTakesTheServersRatingsAndAnnouncesNewExperience) {
    SignIn(*this);
    int gained = 0;
    QObject::connect(&Me(), &Account::OnXpGained, [&](int xp) { gained += xp; });
    // The phone knows of 10 experience points and the server of 40, so the refresh has to announce
    // the difference, 30, and not the total.
    Get<Stats>().Stored.XpRating.Set(10);
    SetRatings(Server, Me().Fruid(), {.Elo = 1234, .Xp = 40});
    Await(Me().Refresh());

    EXPECT_EQ(gained, 30);
    EXPECT_EQ(Get<Stats>().Stored.EloHistory.Value().size(), 1);
    // A fresh account has its onboarding still ahead, so this too must have come with the refresh.
    EXPECT_TRUE(Me().HasOnboardingCompleted());
}

TEST_F(AccountTest, DeletionWipesEverythingAndLastsUntilTheProfileIsSaved) {
    // Counts its calls, to show that registering it twice still clears it once.
    struct : IClearable {
        int Calls = 0;
        void Clear() override { ++Calls; }
    } holder;
    SignIn(*this);
    const QString fruid = Me().Fruid();
    const QString name = Me().Profile.Name();
    Me().RegisterClearableOnDelete(holder);
    Me().RegisterClearableOnDelete(holder);
    // Moves the balance away from its starting value, so that finding 1000 and 16 again below
    // proves a reset.
    Get<Wallet>().New(Fee::OnlineGame).Commit();

    // During another walk, whose result must not pass for the deletion's.
    Me().Profile.SetAvatarId(2);
    Forget(Me().Profile.Save());
    EXPECT_TRUE(Await(Me().DeleteAccount()));
    EXPECT_EQ(Public(fruid).Status, 404);
    EXPECT_EQ(holder.Calls, 1);
    EXPECT_NE(Me().Profile.Name(), name);
    EXPECT_FALSE(Me().Profile.IsDirty());

    Restart();
    StartAccount(*this);
    // A restart alone must not register a new player: the account stays marked as deleted and the
    // wait ends in false.
    EXPECT_FALSE(Await(Me().AwaitCompleted()));
    EXPECT_TRUE(Me().IsMarkedDeleted());
    EXPECT_EQ(Balance(), (Amount{1000, 16}));

    // Saving the profile is what ends the deleted state. The player gets a new id, as the old user
    // is gone from the server.
    EXPECT_TRUE(Await(Me().Profile.Save(true)));
    EXPECT_NE(Me().Fruid(), fruid);
    EXPECT_TRUE(RunUntil([&] { return !Me().NakamaId().isEmpty(); }));
}

TEST_F(AccountTest, AnInterruptedDeletionIsFinishedAtTheNextStart) {
    SignIn(*this);
    const QString fruid = Me().Fruid();
    Network.Cut();
    EXPECT_FALSE(AwaitPassing(Me().DeleteAccount()));
    // The state is stored although the server couldn't be reached, and the next start takes up the
    // deletion from it.
    EXPECT_EQ(StoredState(), 5);

    Restart();
    Network.Restore();
    StartAccount(*this);
    // False although the deletion now succeeds, since a deleted account doesn't count as
    // completed.
    EXPECT_FALSE(Await(Me().AwaitCompleted()));
    EXPECT_EQ(StoredState(), 8);
    EXPECT_EQ(Public(fruid).Status, 404);
}

TEST_F(AccountTest, ATransferBringsTheAccountAndDeletesTheOneItReplaces) {
    // A second phone on the same server, with an account of its own to give away.
    TestPhone& oldPhone = AddPhone();
    oldPhone.Use(RegisterTestAccount);
    Account& old = SignIn(oldPhone);
    old.Profile.SetName("Traveller");
    ASSERT_TRUE(Await(old.Profile.Save()));
    SetBalance(oldPhone, {4321, 5});
    SetRatings(Server, old.Fruid(), {.Elo = 1400});
    const QString code = Await(old.ExportAccount()).value();

    SignIn(*this);
    // The id of the account about to be replaced, noted now because `Me().Fruid()` changes with
    // the import.
    const QString replaced = Me().Fruid();
    int imports = 0;
    QObject::connect(&Me(), &Account::OnAccountImported, [&] { ++imports; });
    ASSERT_TRUE(Await(Me().ImportAccount(code)));

    EXPECT_EQ(imports, 1);
    EXPECT_EQ(Me().NakamaId(), old.NakamaId());
    EXPECT_EQ(Get<Stats>().Stored.EloRating.Value(), 1400);
    EXPECT_EQ(Public(replaced).Status, 404);
    // Whoever has the code can take over the account, so neither phone may write it to its log.
    EXPECT_FALSE(Logged(code) || oldPhone.Logged(code));
    // What is compared next has to come from storage and not from what the import left in memory.
    RestartAndSignIn();
    EXPECT_EQ(Me().Fruid(), old.Fruid());
    EXPECT_EQ(Me().Profile.Name(), "Traveller");
    EXPECT_EQ(Balance(), (Amount{4321, 5}));
}

TEST_F(AccountTest, TransferredValuesThatCantBeStoredAreReported) {
    TestPhone& oldPhone = AddPhone();
    oldPhone.Use(RegisterTestAccount);
    const QString code = Await(SignIn(oldPhone).ExportAccount()).value();
    SignIn(*this);
    // Once signed in as the old account, the preferences can no longer be written.
    const QString blocker = Folder.PathOf("preferences.json.new");
    QObject::connect(&Get<Identity>(), &Identity::StateChanged, [&] {
        // Signing out changes the state too; the folder is wanted only once there is a user again.
        if (Get<Identity>().CurrentUser()) {
            QDir().mkdir(blocker);
        }
    });
    Await(Me().ImportAccount(code));
    // Lets the preferences be written again for the rest of the test.
    QDir().rmdir(blocker);
    // The crash reports go to the phone that started last.
    EXPECT_TRUE(
        oldPhone.Fakes.Crashes.Exceptions.contains("There was an error while importing account data"));
}

TEST_F(AccountTest, AWrongAnOwnAndADamagedCodeChangeNothing) {
    SignIn(*this);
    const QString fruid = Me().Fruid();
    // Unlike the starting balance, so that an account set up afresh would be noticed.
    SetBalance(*this, {77, 7});
    // The account's own code must be refused whether it was made before the restart or after it.
    const QString earlierOwn = Await(Me().ExportAccount()).value();
    RestartAndSignIn();
    const QString own = Await(Me().ExportAccount()).value();
    // Registered with the server directly, so the code itself is known there and only the data
    // behind it is unusable.
    const QString damaged =
        Server
            .Call("POST", "/sign-in-tokens", Server.NewPlayer().IdToken,
                  {{"transfer_data", {{"data", "bm90IGd6aXA="}, {"data_schema_version", "1.0"}}}})
            .Body["data"]["token_id"];

    // All in one run, so each refusal must also leave the account fit for the next attempt.
    for (const QString& code : {QString("WRONG"), QString(), own, earlierOwn, damaged}) {
        EXPECT_FALSE(Await(Me().ImportAccount(code)));
        EXPECT_TRUE(Me().IsCompleted());
        EXPECT_EQ(Balance(), (Amount{77, 7}));
        EXPECT_EQ(Public(fruid).Status, 200);
    }
    EXPECT_FALSE(Logged(earlierOwn) || Logged(damaged));
}

TEST_F(AccountTest, ThePushTokenIsCreatedOnceAndUpdatedWhenItOrTheVersionChanges) {
    // Counts since the log began, so creations are compared with an earlier count further down.
    const auto requests = [&](const char* kind) {
        return Logs.filter(Format("Sending {0} request with", kind)).size();
    };
    SignIn(*this);
    // Taken before any attempt: it must stay open through the declined and the failed one, and
    // become ready with the first success.
    auto initialized = Get<Token>().OnInitialized();
    EXPECT_FALSE(Await(Get<Token>().Initialize(false)));

    Network.Cut();
    EXPECT_FALSE(AwaitPassing(Get<Token>().Initialize(true)));
    EXPECT_FALSE(initialized.isReady());
    Network.Restore();
    EXPECT_TRUE(AwaitPassing(Get<Token>().Initialize(true)));
    EXPECT_TRUE(initialized.isReady());

    RestartAndSignIn();
    // Counted here since the attempts above, the failed one among them, may have logged requests
    // of their own.
    const auto creations = requests("CREATE");
    // Neither the token nor the version has changed since it was created, so this succeeds without
    // a request.
    EXPECT_TRUE(Await(Get<Token>().Initialize(true)));
    EXPECT_EQ(requests("UPDATE"), 0);
    Fakes.Push.Token = "another-push-token";
    EXPECT_TRUE(Await(Get<Token>().Initialize(false)));
    Application.Version = "9.0.0";
    EXPECT_TRUE(Await(Get<Token>().Initialize(false)));
    // One update for the new token and one for the new version.
    EXPECT_EQ(requests("UPDATE"), 2);
    EXPECT_EQ(requests("CREATE"), creations);
    // The token itself stays out of the log; "another-push-token" contains this text as well.
    EXPECT_FALSE(Logged("push-token"));
}

} // namespace
} // namespace Chess::Accounts

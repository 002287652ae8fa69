/*
 * Plays the knight challenges through the running interface, from the menu button over the map and
 * knight board to the mate puzzle and back. A tap on a square opens a puzzle for one energy; a
 * solved and claimed puzzle moves the knight there and pays that field's gold. The fixture reads
 * level data, progress and balance straight from the services, so the tests work out squares and
 * sums rather than fix them. A typical test calls Start, switches the tutorials off, taps a field
 * with gold in reach and lets Answer solve the position. Tests that count money read the balance
 * first and compare against it.
 */
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "engine/rules/arbiter.h"
#include "journey_support/journey.h"
#include "learning/challenges/developer_shortcuts.h"
#include "learning/challenges/dialogs/challenge_bonus_popup.h"
#include "learning/challenges/dialogs/challenge_summary_dialog.h"
#include "learning/challenges/knight_game/mini_game_controller.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "learning/challenges/puzzle/solve_challenge_controller.h"
#include "platform/sandbox/sandbox_ads.h"
#include "puzzles/prover/mate_prover.h"
#include "ui/framework/popups/ui_manager.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using namespace Learning;
using Accounts::Amount;

struct Challenges : Journey {
    static constexpr auto KnightScreen = "ChallengesMiniGameView";
    static constexpr auto PuzzleScreen = "ChallengeSolveView";
    static constexpr auto MapScreen = "ChallengesMapView";

    // Put in place by the constructor, so that the value is there before a test body calls Start.
    Challenges() { Remote["cpu_challenge_level"] = 1; }

    ChallengeLevelsSO& Levels() { return Get<ChallengeLevelsSO>(); }
    // FirstLevel and Progress each take the front of their own list and are used as a pair. They
    // belong together by position alone, as no id is compared.
    const Level& FirstLevel() { return Levels().Levels.front(); }
    LevelProgress& Progress() { return Levels().Progress.levelProgresses.front(); }
    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    int GoldOf(int field) { return FirstLevel().mini_game.fields.at(field).gold; }
    // The 16 is the field count of the first level, the total its progress bar shows as "1/16".
    // SquareOf and JumpsFrom therefore fit that level, not the second with its 25 fields.
    static QString SquareOf(int field) {
        return "square_" + QString::fromStdString(Engine::MultiBoard(16).GetName(field));
    }
    static std::vector<Engine::MoveObject> JumpsFrom(int field) {
        return Engine::MultiBoard(16).GetAvailableMovesAsObject(field);
    }

    // Searches from the level's start field, not from where the knight stands now, so it suits the
    // first jump of a level. A field without gold is passed over, because the tests that check a
    // payment need one above zero. If the level data offers none, the exception names the cause.
    int GoldInReach() {
        for (const auto& jump : JumpsFrom(FirstLevel().mini_game.start_field)) {
            if (GoldOf(jump.secondSquare) > 0) {
                return jump.secondSquare;
            }
        }
        throw std::logic_error("No gold lies one jump from the start");
    }

    /// The first jump on a shortest way to an uncleared field.
    int NextJump() {
        // Each pair holds the first jump of a way and the field that the way has reached so far.
        std::deque<std::pair<int, int>> ways;
        for (const auto& jump : JumpsFrom(Progress().KnightPosition)) {
            ways.emplace_back(jump.secondSquare, jump.secondSquare);
        }
        // A breadth-first search: shorter ways stand in front of longer ones, so the first
        // uncleared field met is one of the nearest. If the jumps A and B both lead to cleared
        // fields, A's own jumps are queued as (A, x), and an uncleared x gives back A. Fields
        // already visited are queued again, so the loop ends only because an uncleared field can
        // be reached: call it while the level is unfinished.
        for (; Progress().IsCleared(ways.front().second); ways.pop_front()) {
            for (const auto& jump : JumpsFrom(ways.front().second)) {
                // The front pair is read while the queue grows. A deque keeps references to its
                // elements valid when one is added at the end.
                ways.emplace_back(ways.front().first, jump.secondSquare);
            }
        }
        return ways.front().first;
    }

    // Call it after Start and before any field is won: without progress the button leads straight
    // to the knight board, with progress it opens the map.
    void OpenFirstLevelWithoutTutorials() {
        Get<ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
        Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(false);
        Tap("challengeButton");
        Wait(KnightScreen);
    }

    /// Plays the mate in one, or a move that misses it.
    void Answer(bool isRight = true) {
        // The challenge is read from the level result below, so the puzzle has to be open first.
        Wait(PuzzleScreen);
        Engine::Toolbox position;
        position.SetPosition(Levels().Result.currentChallenge->fen.toStdString(), "");
        // Keys are the moves that force mate in one. A position without such a mate makes value()
        // throw instead of playing something arbitrary.
        const auto keys = Puzzles::FindForcedMate(position, 1).value().Keys;
        const auto moves = Engine::Arbiter::GetLegalMoves(position.board);
        // The count is compared with isRight: true picks a legal move among the keys, false one
        // outside them. The position must offer a move of the wanted kind, since the result is
        // dereferenced at once.
        const Engine::Move move = *std::ranges::find_if(moves, [&](Engine::Move candidate) {
            return (std::ranges::count(keys, candidate) > 0) == isRight;
        });
        // Four characters are the two squares. A promotion such as "e7e8q" is cut to "e7e8", as
        // its piece is settled in the popup that follows.
        Move(QString::fromStdString(Engine::MoveDecoder::MoveToString(move)).left(4));
        if (Engine::MoveDecoder::IsPromotion(move)) {
            Wait("PawnPromotionPopupView");
            Tap("acceptButton");
        }
    }
};

TEST_F(Challenges, TheFirstIsTaughtAndPaysItsGold) {
    Start();
    const Amount before = Balance();
    WaitForText("shoesCountLabel", "0/400");
    Screenshot("menu_badge");
    Tap("challengeButton");
    WaitForText("tutorialText", "Jump");
    Screenshot("knight_tutorial");
    // The first jump of the tutorial has to be made before the player may leave.
    EXPECT_FALSE(CanTap("backButton"));

    const int field = GoldInReach();
    Tap(SquareOf(field));
    WaitForText("tutorialText", "goal");
    Screenshot("goal_tutorial");
    Tap("tutorialOkButton");
    WaitForText("tutorialText", "hint");
    Screenshot("hint_tutorial");
    Tap("tutorialButton");
    WaitGone("tutorialText");
    // Waits for the event instead of checking it at once, as it may be reported after the text has
    // gone.
    WaitUntil([this] { return Fakes.Analytics.Events.contains("hint_tutorial_hint"); });
    Screenshot("puzzle");
    // Opening the puzzle has cost one energy and no gold.
    EXPECT_EQ(Balance(), (Amount{before.Gold, before.Energy - 1}));

    Answer();
    Wait("bonusButton");
    EXPECT_EQ(Text("goalText"), "Checkmate in 1 move");
    Advance(2s);
    Screenshot("win");
    Tap("newGameButton");
    Wait("flyingShoe");
    WaitForText("progressBar", "1/16");
    Screenshot("knight");
    // The plain claim pays just the field's gold; the bonus button was left alone.
    EXPECT_EQ(Balance().Gold, before.Gold + GoldOf(field));
    EXPECT_FALSE(IsShown("tutorialText"));

    // The part before the slash picks the view whose button is meant, since several views have a
    // backButton.
    Tap("ChallengesMiniGameView/backButton");
    WaitForText("level_2/unlockButton", "6");
    Screenshot("map_start");
    Tap("backButton");
    WaitForText("shoesCountLabel", "1/400");

    // The menu knows the progress straight after a cold start.
    Restart();
    WaitUntil([this] {
        return Get<Accounts::Account>().OwnHighlights().ChallengesProgress() ==
               Accounts::ChallengesProgressHighlights{1, 400};
    });
    Tap("challengeButton");
    Wait(MapScreen);
}

TEST_F(Challenges, EveryAttemptCostsEnergyAndQuittingIsFree) {
    Start();
    // The fee takes all but three energy. The puzzle leaves 2, "Try again" leaves 1 and the replay
    // leaves 0, which the checks below follow.
    Get<Accounts::Wallet>().CreateFee({0, Balance().Energy - 3}).Commit();
    OpenFirstLevelWithoutTutorials();
    Tap(SquareOf(GoldInReach()));
    Answer(false);
    WaitForText("newGameButton", "Try again");
    Advance(2s);
    Screenshot("lose");
    Tap("newGameButton");
    Wait("hintButton");
    EXPECT_EQ(Balance().Energy, 1);

    Tap("hamburgerButton");
    Screenshot("puzzle_menu");
    Tap("replayButton");
    Screenshot("replay");
    // A replay from the menu asks for its fee first. Accepting it spends the last energy.
    Tap("SimplePopupFeeView/acceptButton");
    Tap("hamburgerButton");
    Tap("quitButton");
    Wait(KnightScreen);
    // Quitting sets the result back to PLAYING. Neither the lost attempt nor the one given up may
    // have moved the knight from its start field.
    WaitUntil([this] { return Levels().Result.status == ChallegeStatus::PLAYING; });
    EXPECT_EQ(Progress().KnightPosition, FirstLevel().mini_game.start_field);
    EXPECT_EQ(Balance().Energy, 0);

    // The same tap that opened a puzzle before now brings an offer, because no energy is left.
    Tap(SquareOf(GoldInReach()));
    Wait("SpecialOfferPopupView");
    Screenshot("no_energy");
    Tap("closeButton");
    Tap("backButton");
    Wait(MapScreen);
}

TEST_F(Challenges, AVideoAddsItsBonus) {
    // Consent has to be set before Start; without it no video can be had.
    ConsentsToAds = true;
    Start();
    const int gold = Balance().Gold;
    OpenFirstLevelWithoutTutorials();
    const int field = GoldInReach();
    Tap(SquareOf(field));
    Answer();
    Tap("bonusButton");
    WatchAd();
    Wait(KnightScreen);
    // The video's 200 come on top of the field's gold, and claiming them leads back to the board
    // without a tap on newGameButton.
    EXPECT_EQ(Balance().Gold, gold + GoldOf(field) + 200);
}

TEST_F(Challenges, ThePuzzleEndsAboveItsBanner) {
    Start();
    OpenFirstLevelWithoutTutorials();
    Tap(SquareOf(GoldInReach()));
    Wait(PuzzleScreen);
    auto& ads = Get<SandboxAds>();
    // The banner is loaded and shown by hand, as this test has neither given consent nor counted
    // any games.
    Forget(ads.Load(AdFormat::Banner, {}));
    Advance(1s);
    ads.SetBannerVisible(true);
    Advance(1s);
    Screenshot("puzzle_banner");
    // The items have different parents, so their edges are compared in scene coordinates. There y
    // grows downwards: a lower edge at or below the banner's top value means no overlap.
    const qreal bannerTop = Item("bannerAd").mapToScene({0, 0}).y();
    for (const QString name : {"hintButton", "undoButton", "goalLine"}) {
        const QQuickItem& item = Item(name);
        EXPECT_LE(item.mapToScene({0, item.height()}).y(), bannerTop) << name.toStdString();
    }
}

TEST_F(Challenges, TheBannerMakesWayForTheMenuButNotForTheSettings) {
    ConsentsToAds = true;
    Start();
    // Here the game brings the banner itself, with consent given and ten games counted before the
    // restart.
    Get<StatsStorage>().GamesPlayedForAds.Set(10);
    Restart();
    OpenFirstLevelWithoutTutorials();
    Tap(SquareOf(GoldInReach()));
    Wait(PuzzleScreen);
    Wait("bannerAd");
    auto& ads = Get<SandboxAds>();

    Tap("hamburgerButton");
    EXPECT_FALSE(ads.IsBannerVisible());
    Tap("hamburgerButton");
    EXPECT_TRUE(ads.IsBannerVisible());

    // The screen closes the menu for the settings, which show no banner: it stays away on the way there too,
    // before the change of screen would hide it again.
    Tap("hamburgerButton");
    // The connection ends with this object, so a signal sent after the test body cannot reach the
    // local variables that the lambda refers to.
    const QObject watch;
    bool hasComeBack = false;
    // Once true, the flag stays true. It catches a banner that shows for a moment between the tap
    // and the settings, which a look at the end would miss.
    QObject::connect(&ads, &SandboxAds::changed, &watch, [&] { hasComeBack |= ads.IsBannerVisible(); });
    Tap("settingsButton");
    Wait("SettingsView/backButton");
    EXPECT_FALSE(hasComeBack);
    EXPECT_FALSE(ads.IsBannerVisible());
}

TEST_F(Challenges, AClaimGoesOnOnceTheRateQuestionIsAnswered) {
    // Without the remote entry the app's own interval decides when the question comes, and after
    // eleven minutes the claim runs into it.
    Remote.erase("rate_app_first_time_interval");
    Start();
    Advance(11min);
    OpenFirstLevelWithoutTutorials();
    Tap(SquareOf(GoldInReach()));
    Answer();
    Tap("newGameButton");
    Tap("denyButton");
    // The claim needs no second tap: answering the question is enough for the field to count.
    WaitForText("progressBar", "1/16");
}

TEST_F(Challenges, TheFirstLevelEndsWithItsChestAndOpensTheSecond) {
    Start();
    int gold = Balance().Gold;
    OpenFirstLevelWithoutTutorials();
    while (Progress().state != LevelState::Finished) {
        const int field = NextJump();
        // Has to be read before the tap, because winning the puzzle clears the field. A cleared
        // field is a mere stepping stone, with no puzzle and no gold.
        const bool isFree = Progress().IsCleared(field);
        Tap(SquareOf(field));
        if (!isFree) {
            Answer();
            Tap("newGameButton");
            Wait(KnightScreen);
            gold += GoldOf(field);
        }
        // NextJump starts from the stored position, so the next round must not begin until the
        // knight has arrived.
        WaitUntil([&] { return Progress().KnightPosition == field; });
    }
    Wait("levelCompleteText");
    Screenshot("chest");
    Wait(MapScreen);
    // The chest adds 100 to the sum of the fields won.
    EXPECT_EQ(Balance().Gold, gold + 100);

    Restart();
    Tap("challengeButton");
    WaitForText("shoesCountText", "16/400");
    Screenshot("map_unlock");
    Tap("level_1/enterLevelButton");
    WaitForText("progressBar", "16/16");
    // Gives a second chest the time to appear. Entering the finished level again must not pay it
    // twice.
    Advance(10s);
    EXPECT_FALSE(IsShown("barChest"));
    EXPECT_EQ(Balance().Gold, gold + 100);
    Tap("backButton");
    Tap("level_2/unlockButton");
    WaitForText("progressBar", "0/25");
}

TEST_F(Challenges, TheLastLevelIsReachedByScrollingAndDeletingTheAccountClearsAll) {
    Start();
    Await(DeveloperShortcuts::FinishChallengesWithoutOne(Levels()));
    // Replaces the last level's progress with a fresh entry. Members not named here take their
    // defaults, hence "0/64" below.
    Levels().Progress.levelProgresses.back() = {.state = LevelState::Playing};
    Levels().SaveStorage();
    // The other tutorial flag can stay, as no puzzle is opened in this test.
    Get<ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Tap("challengeButton");
    Tap("level_10/enterLevelButton");
    WaitForText("progressBar", "0/64");
    Screenshot("knight_large");
    const qreal largeBoard = Item("knightBoard").width();
    Tap("ChallengesMiniGameView/backButton");
    Wait(MapScreen);
    Screenshot("map_top");
    // The map must come back scrolled to the level just left, not to its beginning.
    EXPECT_TRUE(CanTap("level_10/enterLevelButton"));
    // A board of four fields a side has the squares of one of eight.
    Tap("level_1/enterLevelButton");
    Wait(KnightScreen);
    EXPECT_DOUBLE_EQ(Item("knightBoard").width(), largeBoard / 2);
    Screenshot("knight_small");
    Tap("ChallengesMiniGameView/backButton");
    Wait(MapScreen);

    Restart();
    auto deletion = Get<Accounts::Account>().DeleteAccount();
    WaitUntil([&] { return deletion.isReady(); });
    Restart();
    EXPECT_EQ(Levels().Progress.GetShoesCount(), 0);
}

TEST_F(Challenges, TheDialogsShowTheReward) {
    Start();
    OpenFirstLevelWithoutTutorials();
    const int field = GoldInReach();
    Tap(SquareOf(field));
    Wait(PuzzleScreen);
    auto& screen = Get<SolveChallengeController>();
    // Opens the dialog by its tag while the puzzle is still unsolved, so it has to take the gold
    // from the field being played.
    screen.ShowDialog(ChallengeBonusPopup::Tag);
    WaitForText("goldAmount", QString::number(GoldOf(field)));
    // Ads were refused, so no video can be had, and the button says so rather than spin.
    WaitForText("cancelButton", "No video now");
    EXPECT_FALSE(Property("cancelButton", "busy").toBool() || Property("cancelButton", "enabled").toBool());
    Screenshot("bonus_dialog");
    screen.HideDialog(ChallengeBonusPopup::Tag);

    // The summary dialog shows what the won field pays.
    Answer();
    Wait("bonusButton");
    // The win has opened its own popup, which must go before the summary dialog is shown in its
    // place.
    Get<UIManager>().CloseAllPopups();
    Get<ChallengeSummaryDialog>().SetReward(true);
    screen.ShowDialog(ChallengeSummaryDialog::Tag);
    WaitForText("ChallengeSummaryDialog/goldAmount", QString::number(GoldOf(field)));
    Screenshot("summary_dialog");
}

} // namespace
} // namespace Chess::Testing

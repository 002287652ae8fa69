/*
 * Drives the summary popup that follows a game and checks its view state: texts, buttons, reward,
 * and the rating that arrives later from the server. `Open` starts the popup for a given game,
 * `QuickGame` makes an online game with its own empty summary, and `Receive` fills that summary as
 * the server would. Between these steps the tests advance the clock, since the popup reveals its
 * parts in order. Many of them open the same game again with `WithReappear`, which must show the
 * outcome without replaying it.
 */
#include "account/storage/stats.h"
#include "account_support/player_data.h"
#include "core/texts/localization_manager.h"
#include "results/module.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop_support/test_shop.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using namespace Results;
using enum ResultGenesisType;
using Summary = Online::ShowSummary;

// Until this time has passed, the rating shows its spinner even if the summary is already there.
constexpr Duration OnlineOpening = 1400ms;

struct SummaryPopupTest : ScreenTest {
    SummaryPopupTest() {
        Use(RegisterTestPlayerData);
        Use(RegisterTestShop);
        Use(RegisterResults);
        // Needs the services registered above, so it comes last.
        StartShop(*this);
    }

    // Closes the popup that may be open and starts another. Tests go on reading an earlier
    // reference after a later `Open`, so the state must stay at the same address.
    const SummaryPopupViewState& Open(const PopupData& popup) {
        Window->Close<SummaryPopupViewModel>();
        return Window->Start<SummaryPopupViewModel>(popup).State();
    }
    // Makes a new summary for each game and shares it with the popup data, so `Receive` fills the
    // summary of the latest game. Calling `Receive` before any `QuickGame` would use a null
    // pointer.
    PopupData QuickGame(Outcome result = Outcome::Win) {
        Holder = std::make_shared<Online::MatchSummary>();
        return {.Result = result, .Data = OnlineProgressData{Holder, Checkmate, 150}};
    }
    void Receive(Summary::Item values) { Holder->SetMatchSummary({Summary::SummaryType::Quick, {values}}); }
    QString Text(const QString& key) { return Get<LocalizationManager>().Localize(key); }

    std::shared_ptr<Online::MatchSummary> Holder;
};

TEST_F(SummaryPopupTest, EachModeAndOutcomeHasItsTextsAndButtons) {
    using enum Outcome;
    const struct {
        PopupData Popup;
        // Localization keys, not texts. Both sides of the comparison go through the same manager.
        const char *Title, *Description, *NewGame;
        bool HasSecondButton;
        // A case that leaves this out expects no reward at all. A challenge worth 0 is such a
        // case, and its button says "continue" instead of "claim".
        std::optional<int> Reward;
    } cases[] = {
        {{Win, SummaryCPUData{true, true}},
         "victory",
         "game_summary_win_description",
         "game_summary_cpu_next_level",
         true},
        {{Win, SummaryCPUData{}, true}, "victory", "game_summary_win_description", "action_rematch", false},
        {{Lose, SummaryCPUData{true, true}},
         "defeat",
         "game_summary_lost_description",
         "action_rematch",
         true},
        {{Draw, SummaryCPUData{true}}, "draw", "game_summary_draw_description", "action_rematch", false},
        {{Win, OnlineProgressData{{}, Surrender, 90}, true},
         "victory",
         "quick_match_surrender_win_desc",
         "new_game",
         true,
         90},
        {{Lose, OnlineProgressData{{}, LossOnTime}},
         "defeat",
         "quick_match_turn_time_expired_lost_dsc",
         "new_game",
         false},
        {{Draw, OnlineProgressData{{}, Stalemate, 40}},
         "draw",
         "draw_dialog_stalemate_desc",
         "new_game",
         false,
         40},
        {{Draw, FriendsGameData{DrawByAgreement}, true},
         "draw",
         "game_summary_draw_agreement_desc",
         "new_game",
         true},
        {{Win, ChallengeData{100}}, "victory", "challenge_win_reason", "claim", true, 100},
        {{Win, ChallengeData{0}}, "victory", "challenge_win_reason", "continue", true},
        {{Lose, ChallengeData{}, true}, "defeat", "challenge_lost_reason", "action_retry", false},
    };
    // Must be a reference: the trace takes the index from its address, and the last check uses the
    // address to pick out the first case, the one that unlocks a level.
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const auto& state = Open(expected.Popup);
        EXPECT_EQ(state.Base.TitleText, Text(expected.Title));
        EXPECT_EQ(state.Base.DescriptionText, Text(expected.Description));
        EXPECT_EQ(state.Base.NewGameText, Text(expected.NewGame));
        EXPECT_EQ(state.Base.AnalysisButtonEnabled, expected.HasSecondButton);
        EXPECT_EQ(state.Reward, expected.Reward);
        EXPECT_EQ(state.Avatar.has_value(), expected.Popup.Result == Win);
        EXPECT_EQ(state.HasUnlockedNewLevel, &expected == cases);
    }
}

// A reason without a text for the outcome must not leave the description empty. It falls back to
// the general text for a win, a loss or a draw.
TEST_F(SummaryPopupTest, AReasonThatDoesNotFitIsLoggedAndReplaced) {
    EXPECT_EQ(Open({Outcome::Win, FriendsGameData{Reserved}}).Base.DescriptionText,
              Text("quick_match_summary_win_desc"));
    EXPECT_TRUE(Logged("GetSummaryDescription(Reserved): description not found."));
    EXPECT_EQ(Open({Outcome::Lose, FriendsGameData{Abandoned}}).Base.DescriptionText,
              Text("quick_match_summary_lost_desc"));
    EXPECT_TRUE(Logged("GetSummaryDescription(Abandoned)"));
    EXPECT_EQ(Open({Outcome::Draw, FriendsGameData{TechnicalIssue}}).Base.DescriptionText,
              Text("game_summary_draw_description"));
}

TEST_F(SummaryPopupTest, ReopeningShowsThePriceOfThatMomentAndNoMotion) {
    const PopupData popup{.Data = SummaryCPUData{.IsLenLongEnoughForAnalysis = true}};
    const auto& state = Open(popup);
    EXPECT_TRUE(state.Base.HasFreeAnalysis);
    EXPECT_EQ(state.Base.AnalysisPriceValueText, "");
    Advance(1250ms);
    // In a first showing the parts come one by one: at 1250 ms the buttons are out but the emblem
    // is not.
    EXPECT_TRUE(state.Revealed.Buttons && !state.Revealed.Emblem);

    // Uses up the free analyses between the two openings. The reopened popup must ask again and
    // show the price of 200.
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    Open(popup.WithReappear());
    EXPECT_EQ(state.Base.AnalysisPriceValueText, "200");
    // No time has passed since `Open`, so a reopened popup has to reveal everything at once.
    EXPECT_TRUE(state.IsInstant && state.Revealed.Title && state.Revealed.Emblem);

    const PopupData friendly{.Data = FriendsGameData{Checkmate}, .IsAnalysisActive = true};
    // Reopening keeps the analysis button by default. Passing false takes it away, even though the
    // popup data has analysis active.
    EXPECT_TRUE(Open(friendly.WithReappear()).Base.AnalysisButtonEnabled);
    EXPECT_FALSE(Open(friendly.WithReappear(false)).Base.AnalysisButtonEnabled);
}

TEST_F(SummaryPopupTest, TheEloRollsAfterTheOpeningAndTheRewardFollows) {
    const auto& state = Open(QuickGame());
    // Comes before the opening is over, so it has to wait: at 1300 ms the spinner still turns.
    Receive({.EloProgress = {{1200, 15}}});
    Advance(OnlineOpening - 100ms);
    EXPECT_TRUE(state.Revealed.Loading && state.Rating->IsLoading);

    Advance(300ms);
    EXPECT_TRUE(state.Rating->EloCounterActive && !state.Rating->IsLoading && !state.Revealed.Reward);
    // The summary holds the new rating and the change, so the counter starts from 1200 - 15 =
    // 1185. It has no target yet at 1.6 s, and the reward follows by 2.2 s.
    EXPECT_EQ(state.Rating->EloCounter, EloCounterState{1185});
    Advance(600ms);
    EXPECT_TRUE(state.Revealed.Reward);

    Receive({.EloProgress = {{1200, 15}}});
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{1185, 1200})) << "a repeated summary starts nothing";
}

TEST_F(SummaryPopupTest, ReopenedBeforeItsSummaryItWaitsRatherThanShowTheLastGames) {
    const auto& state = Open(QuickGame());
    Receive({.EloProgress = {{1200, 15}}});
    Advance(3s);

    const PopupData second = QuickGame(Outcome::Lose);
    // Opened twice before its own summary arrives. The first game's rating must not appear in the
    // meantime, so the spinner stays.
    Open(second);
    Open(second.WithReappear());
    EXPECT_TRUE(state.Rating->IsLoading && !state.Rating->EloCounterActive);
    Receive({.EloProgress = {{1188, -12}}});
    Advance(1s);
    // The loss works the same way: 1188 + 12 = 1200 is the start and 1188 the target. Reopened
    // below, the third value is set and the counter stands at its end at once.
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{1200, 1188}));

    Open(second.WithReappear());
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{1200, 1188, true}));
}

TEST_F(SummaryPopupTest, ANewcomersBarFillsAndAtLastGivesWayToTheFirstElo) {
    const auto& state = Open(QuickGame());
    Receive({.OnboardingProgress = {{3, 5}}});
    Advance(OnlineOpening + 1s);
    // After game 3 of 5 the bar runs from 2 / 5 = 0.4 to 3 / 5 = 0.6.
    EXPECT_EQ(state.Rating->OnboardingProgressBar, (OnboardingProgressBarViewState{0.4, 0.6, "3/5"}));
    EXPECT_TRUE(state.Rating->OnboardingBarActive && !state.Rating->EloCounterActive &&
                state.Revealed.Reward);

    const PopupData last = QuickGame();
    Open(last);
    // The last onboarding game brings the full count and the first rating together. The bar fills
    // first, and the reward waits until the counter has taken its place.
    Receive({.OnboardingProgress = {{5, 5}}, .OnboardingResult = {{1100}}});
    Advance(OnlineOpening + 1s);
    EXPECT_TRUE(state.Rating->OnboardingBarActive && !state.Revealed.Reward);
    Advance(1500ms);
    EXPECT_TRUE(!state.Rating->OnboardingBarActive && state.Rating->EloCounterActive &&
                state.Revealed.Reward);
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{0, 1100}));

    Open(last.WithReappear());
    // Reopened, the popup skips the bar and shows the rating, from 0 to 1100, as already reached.
    EXPECT_FALSE(state.Rating->OnboardingBarActive);
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{0, 1100, true}));
}

TEST_F(SummaryPopupTest, ReopenedAfterALossTheNewcomersBarStandsAtOnce) {
    // After a loss the reopened bar stands still at once, while after a draw it is not marked as
    // instant. In the first showing neither is.
    for (const auto [result, isInstant] : {std::pair(Outcome::Lose, true), {Outcome::Draw, false}}) {
        const PopupData popup = QuickGame(result);
        const auto& state = Open(popup);
        Receive({.OnboardingProgress = {{3, 5}}});
        Advance(3s);
        EXPECT_FALSE(state.Rating->OnboardingProgressBar.InstantView);
        Open(popup.WithReappear());
        EXPECT_EQ(state.Rating->OnboardingProgressBar,
                  (OnboardingProgressBarViewState{0.4, 0.6, "3/5", isInstant}))
            << int(result);
    }
}

TEST_F(SummaryPopupTest, AFirstEloWithoutItsGamesLeavesTheSpinner) {
    const PopupData popup = QuickGame();
    const auto& state = Open(popup);
    // A first rating without the count of games has no bar to follow, so the first showing keeps
    // its spinner and holds the reward back. Reopening needs no bar and shows the rating.
    Receive({.OnboardingResult = {{1100}}});
    Advance(3s);
    EXPECT_TRUE(state.Rating->IsLoading && !state.Rating->EloCounterActive && !state.Revealed.Reward);
    Open(popup.WithReappear());
    EXPECT_EQ(state.Rating->EloCounter, (EloCounterState{0, 1100, true}));
}

TEST_F(SummaryPopupTest, OnboardingOfNoGamesHasNoBar) {
    const auto& state = Open(QuickGame());
    // No games needed means no share to draw, as 0 / 0 has no value. The popup still has to
    // finish: the spinner goes and the reward appears.
    Receive({.OnboardingProgress = {{0, 0}}});
    Advance(3s);
    EXPECT_TRUE(!state.Rating->OnboardingBarActive && !state.Rating->IsLoading && state.Revealed.Reward);
}

TEST_F(SummaryPopupTest, TheChallengesBonusFollowsTheVideo) {
    SetRemote("gold_ad_rv_gain", 350);
    // Slows the video down so that the loading state can be seen. It is set before `Open`, after
    // which the load is under way; 6 s then cover the 5 s it takes.
    Get<SandboxAds>().LoadTime = 5s;
    const auto& state = Open({.Data = ChallengeData{50}});
    EXPECT_EQ(state.Base.AnalysisPriceText, "+350");
    EXPECT_TRUE(!state.IsRewardedVideoAvailable && state.IsRewardedVideoLoading);
    Advance(6s);
    EXPECT_TRUE(state.IsRewardedVideoAvailable && !state.IsRewardedVideoLoading);
}

} // namespace
} // namespace Chess::Testing

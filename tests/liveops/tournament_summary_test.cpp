/*
 * Opens the tournament summary popup with a given result and checks its price label and its
 * newcomers' progress bar. The popup data shares Holder, so a match summary set after the popup
 * has opened still reaches it; reopening with WithReappear must then show the bar without its
 * animation.
 */
#include "account_support/player_data.h"
#include "core/texts/localization_manager.h"
#include "liveops/blitz_tournament/summary/summary_tournament_popup_view_model.h"
#include "results/module.h"
#include "shop_support/test_shop.h"
#include "ui/framework/view/view_catalog.h"
#include "ui_support/screen_test.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using namespace Results;
using Summary = Online::ShowSummary;

struct TournamentSummaryTest : ScreenTest {
    TournamentSummaryTest() {
        Use(RegisterTestPlayerData);
        Use(RegisterTestShop);
        Use(RegisterResults);
        Use([](Services& services) { AddView<SummaryTournamentPopupViewModel>(services); });
        StartShop(*this);
    }

    // Closes the popup first, so each call is a new start, and returns a reference that goes on
    // following the state.
    const SummaryPopupViewState& Open(const PopupData& popup) {
        Window->Close<SummaryTournamentPopupViewModel>();
        return Window->Start<SummaryTournamentPopupViewModel>(TournamentSummaryPopupData{popup}).State();
    }

    std::shared_ptr<Online::MatchSummary> Holder = std::make_shared<Online::MatchSummary>();
};

TEST_F(TournamentSummaryTest, TheAnalysisPriceIsNamedWithoutAColon) {
    const auto& state = Open(
        {.Result = Outcome::Lose, .Data = OnlineProgressData{Holder, ResultGenesisType::Checkmate, 100}});
    EXPECT_EQ(state.Base.AnalysisPriceText, Get<LocalizationManager>().Localize("price"));
}

TEST_F(TournamentSummaryTest, ReopenedAfterTheAnalysisTheNewcomersBarStandsAtOnceWhateverTheResult) {
    for (const Outcome result : {Outcome::Win, Outcome::Draw, Outcome::Lose}) {
        const PopupData popup{.Result = result,
                              .Data = OnlineProgressData{Holder, ResultGenesisType::Checkmate, 100}};
        const auto& state = Open(popup);
        // Arrives after the popup has opened, as a late answer would, with 3 of 5 done.
        Holder->SetMatchSummary({Summary::SummaryType::Quick, {{.OnboardingProgress = {{3, 5}}}}});
        Advance(3s);
        EXPECT_FALSE(state.Rating->OnboardingProgressBar.InstantView);

        Open(popup.WithReappear());
        // Read through the reference from the first Open. The bar goes from 2 of 5, 0.4, to 3 of
        // 5, 0.6, and the last member marks it as instant.
        EXPECT_EQ(state.Rating->OnboardingProgressBar,
                  (OnboardingProgressBarViewState{0.4, 0.6, "3/5", true}))
            << int(result);
    }
}

} // namespace
} // namespace Chess::LiveOps

/*
 * Drives the result popups, the analysis progress popup and the ranking panel with hand-made data,
 * then reads back what they show. Their callbacks write words into one shared list, Pressed, so a
 * single joined string proves which buttons reported, and in which order. The list is not emptied
 * between popups of the same test.
 */
#include "core/player/storages.h"
#include "game/saved_game/game_preference_manager.h"
#include "journey_support/journey.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/ranking/elo_ranking_panel.h"
#include "results/review/game_review_save.h"
#include "results/summary/summary_popup_view_model.h"

namespace Chess::Testing {
namespace {

using namespace Results;
using enum ResultGenesisType;

struct ResultsJourney : Journey {
    ResultsJourney() {
        ConsentsToAds = true;
        Start();
    }

    // Takes the popup by value and overwrites its three callbacks, so a test can show the same
    // data again. Returns once the new game button is there to be tapped.
    void ShowSummary(PopupData popup) {
        popup.OnNewGamePressed = [this] { Pressed << "new"; };
        popup.OnAnalysisPressed = [this] { Pressed << "analysis"; };
        popup.OnOverlayPressed = [this] { Pressed << "overlay"; };
        Get<UIManager>().CloseAllPopups();
        Get<UIManager>().ShowPopup(SummaryPopupViewModel::Tag, popup);
        Wait("newGameButton");
    }

    void Picture(const QString& name) {
        Advance(5s);
        Screenshot(name);
    }

    // Wraps one summary item the way an online match delivers it; the fixed 180 is what rewardText
    // shows after a win.
    static OnlineProgressData Rated(ResultGenesisType reason, Online::ShowSummary::Item values) {
        auto holder = std::make_shared<Online::MatchSummary>();
        holder->SetMatchSummary({Online::ShowSummary::SummaryType::Quick, {values}});
        return {holder, reason, 180};
    }

    QStringList Pressed;
};

TEST_F(ResultsJourney, AWinOpensThePadlockAndOffersTheNextLevel) {
    const PopupData win{.Data = SummaryCPUData{true, true}};
    ShowSummary(win);
    EXPECT_FALSE(Property("padlock", "isOpen").toBool());
    Screenshot("cpu_win_opening");
    WaitUntil([&] { return Property("padlock", "isOpen").toBool(); });
    Screenshot("cpu_win");
    EXPECT_EQ(Text("newGameButton"), "Next level");
    EXPECT_EQ(Text("newGameButton/energyPrice"), "1");
    EXPECT_FALSE(IsShown("analysisButton/goldPrice") || IsShown("analysisButton/priceCaption"));
    EXPECT_FALSE(IsShown("winnerAvatar/plainFrame"));
    Tap("newGameButton");
    Tap("analysisButton");
    // The close button reports through OnOverlayPressed, hence the "overlay" in the record.
    Tap("closeButton");
    // The back key is not one of the popup's ways out.
    Back();
    EXPECT_EQ(Pressed.join(' '), "new analysis overlay");

    // With no free analysis left the button must name its price, which it did not show above.
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    ShowSummary(win.WithReappear());
    // Checked without waiting: a reappearing popup starts with the padlock already open instead of
    // playing the opening again.
    EXPECT_TRUE(Property("padlock", "isOpen").toBool());
    EXPECT_EQ(Text("analysisButton/goldPrice"), "200");
    EXPECT_EQ(Text("analysisButton/priceCaption"), "Price:");
}

TEST_F(ResultsJourney, LossesAndDrawsSayWhy) {
    ShowSummary({Outcome::Lose, SummaryCPUData{false, true, "You resigned."}});
    WaitForText("reasonText", "You resigned.");
    Picture("cpu_lose");
    ShowSummary({Outcome::Draw, FriendsGameData{TripleRepetition}, true});
    WaitForText("descriptionText", "three times");
    Picture("friends_draw");
}

TEST_F(ResultsJourney, ARatedGameShowsItsEloOrTheWayToOne) {
    ShowSummary({Outcome::Win, Rated(Checkmate, {.EloProgress = {{1200, 15}}}), true});
    WaitForText("eloGain", "15");
    WaitForText("rewardText", "180");
    Picture("quick_win");
    ShowSummary({Outcome::Lose, Rated(LossOnTime, {.OnboardingProgress = {{3, 5}}})});
    WaitForText("onboardingBar", "3/5");
    Picture("quick_onboarding");
    // Three of five games fill the bar to 3 / 5 = 0.6.
    EXPECT_DOUBLE_EQ(Property("onboardingBar", "value").toDouble(), 0.6);
    EXPECT_FALSE(IsShown("rewardText") || IsShown("analysisButton"));
}

TEST_F(ResultsJourney, ASolvedChallengeOffersABonus) {
    ShowSummary({.Data = ChallengeData{50}});
    Tap("bonusButton");
    EXPECT_EQ(Text("bonusAmount"), "+200");
    // The bonus button shares OnAnalysisPressed, so "analysis" is the expected word here.
    EXPECT_EQ(Pressed.join(' '), "analysis");
    Picture("challenge_win");
}

TEST_F(ResultsJourney, AnAnalysisShowsItsProgressUntilStopped) {
    using Popup = AnalysisInProgressPopupViewModel;
    // The popup itself has to run the first callback; only that sends the 20 of 40 steps awaited
    // below.
    Get<UIManager>().ShowPopup(Popup::Tag,
                               Popup::Request{[&] { Get<Popup>().RequestTimelineStepUpdate(0.5, 20, 40); },
                                              [&] { Pressed << "stop"; }});
    WaitForText("analysisProgress", "20/40");
    Screenshot("analysis_progress");
    Tap("stopAnalysisButton");
    WaitGone(Popup::Tag);
    EXPECT_EQ(Pressed.join(' '), "stop");
}

TEST_F(ResultsJourney, ANewGameDropsTheSavedReview) {
    Get<GameReviewSave>().Len = "e2e4";
    Get<Chess::Game::GamePreferenceManager>().SetNewGamePreferences();
    EXPECT_FALSE(Get<GameReviewSave>().Exist());
}

// Positions count from 1. Names repeat every five places, so 151 is "Magdalena" again (150 % 5 =
// 0) and 3 is "abc".
Online::EloRankingEntry Ranked(int position) {
    const QStringList names = {"Magdalena", "X", "abc", "Jo", "Twelve_chars_and_more"};
    return {.Position = position,
            .Score = 2400 - 7 * position,
            .User = {.Fruid = QString::number(position),
                     .Name = names[(position - 1) % names.size()],
                     .AvatarId = 1 + position % 40,
                     .CountryCode = position % 2 ? "PL" : "BR"}};
}

TEST_F(ResultsJourney, TheRankingMasksOtherNamesAndPinsTheOwnRow) {
    auto& panel = Get<EloRankingPanel>();
    std::vector<Online::EloRankingEntry> entries;
    for (int position = 1; position <= 100; ++position) {
        entries.push_back(Ranked(position));
    }
    const auto onAvatar = [&](const Online::EloRankingEntry& entry) { Pressed << entry.User.Fruid; };
    QObject::connect(&panel, &EloRankingPanel::OnTabChanged,
                     [&](RankingType type) { Pressed << EnumName(type); });
    // Place 151 lies outside the hundred entries, so the own row can only appear pinned, with its
    // name unmasked.
    panel.SetupEloRankingPanel(entries, Ranked(151), onAvatar);
    panel.Show();

    WaitForText("pinnedRow/rankingName151", "Magdalena");
    // The first and last letters stay and dots fill the middle, up to twelve characters in all: 21
    // shrink to 12. One or two letters have no middle to hide.
    const QStringList masked = {"M.......a", "X", "a.c", "Jo", "T..........e"};
    for (int row = 0; row < masked.size(); ++row) {
        EXPECT_EQ(Text(Format("rankingName{}", row + 1)), masked[row]);
    }
    Screenshot("ranking");
    for (const char* name : {"rankingAvatar2", "rankingAvatar151", "worldTab", "countryTab"}) {
        Tap(name);
    }
    // Tapping worldTab adds nothing, as that tab is already current.
    EXPECT_EQ(Pressed.join(' '), "2 151 COUNTRY");

    // Now the own row is in the list: the pinned copy goes while row 3 is in view and returns once
    // it is scrolled away.
    panel.SetupEloRankingPanel(entries, Ranked(3), onAvatar);
    WaitGone("pinnedRow");
    EXPECT_EQ(Text("rankingName3"), "abc");
    ScrollTo("rankingList", "rankingName20");
    Wait("pinnedRow/rankingName3");

    Tap("okButton");
    WaitGone(EloRankingPanel::Tag);
    panel.Show();
    Wait("rankingName1");
    // The chosen tab outlasts both closing the panel and clearing its listeners.
    EXPECT_EQ(panel.CurrentRankingTabID(), RankingType::COUNTRY);
    panel.ClearListeners();
    EXPECT_EQ(panel.CurrentRankingTabID(), RankingType::COUNTRY);
    // Without entries the message replaces the list, and the own row is not pinned although one is
    // given.
    panel.SetupEloRankingPanel({}, Ranked(3), onAvatar);
    WaitForText("rankingList", "not available");
    EXPECT_FALSE(IsShown("pinnedRow"));
}

} // namespace
} // namespace Chess::Testing

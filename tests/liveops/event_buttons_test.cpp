/*
 * Checks which buttons and popups the weekly events bring up, and in which order. The events go
 * through the real schedule, while the tournament factories are replaced: they look at Missing and
 * Arrivals when they are called, so a test must fill both before it calls Show. Buttons records
 * what is asked for, and the headless window shows which popups are open. A joined and lost
 * vadove_zadire trip leads to the retry popup instead of a button. The last test follows the
 * currency headers, which are locked while an event's popups are up.
 */
#include "account_support/signed_in_player.h"
#include "liveops/hosts/event_buttons.h"
#include "liveops/module.h"
#include "liveops/schedule/live_ops_repository.h"
#include "liveops/vadove_zadire/vadove_zadire_retry_popup_view_model.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"
#include "liveops/weekly/event_join_popup_view_model.h"
#include "liveops/weekly/event_variant.h"
#include "runtime/completion.h"
#include "shop/currency_panel/currency_header_view_models.h"
#include "shop_support/test_shop.h"
#include "ui/framework/module.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui_support/headless_window.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using testing::ElementsAre;

const QString RaceButton = "VoruzoRiraButtonView";
const QString IslandsButton = "VadoveZadireButtonView";
const QString RetryPopup = VadoveZadireRetryPopupViewModel::Tag;

Json Weekly(const char* type, const char* start, const char* end) {
    const std::string reward =
        type == std::string("voruzo_rira") ? "reward_voruzo_rira_place_" : "reward_vadove_zadire_";
    return {{"start_at", start},
            {"end_at", end},
            {"type", type},
            {"rewards", {reward + "1", reward + "2", reward + "3"}}};
}

/// Both run on the Wednesday of the test clock. The backend publishes a first version of the schedule.
const Json Race = Weekly("voruzo_rira", "Wed 00:00", "Thu 00:00");
const Json Islands = Weekly("vadove_zadire", "Wed 00:00", "Thu 00:00");

// Takes both arguments by value: the coroutine is still suspended after its caller has gone on,
// and references could dangle by then.
Task<TournamentPtr> After(Completion<> arrival, TournamentPtr tournament) {
    co_await arrival.Wait();
    co_return tournament;
}

// Both calls add to one list, so Shown gives the order in which buttons were asked for and says
// nothing about first or last place.
struct RecordedButtons : ILiveOpsButtons {
    void ShowFirst(const QString& view, HandOver) override { Shown << view; }
    void ShowLast(const QString& view, HandOver) override { Shown << view; }

    QStringList Shown;
};

/// The weekly events' tournaments come from factories that the test controls: each waits for its event's
/// arrival, or is there at once if the event has none.
struct EventButtonsTest : OnlineTest {
    EventButtonsTest() {
        Use(RegisterTestAccount);
        Use(RegisterLiveOpsSchedule);
        Use(RegisterUiFramework);
        Use(RegisterTestShop);
        Use<VoruzoRiraPrefs, VadoveZadirePrefs, EventPopups, EventButtons>();
        SignIn(*this);
        Use([](Services& services) {
            AddView<EventJoinPopupViewModel>(services, EventVariant::Of(LiveOpsType::VoruzoRira).JoinPopup);
        });
        Window.emplace(All());
        Window->AddStandIn(RetryPopup);
        Window->AddStandIn(EventVariant::Of(LiveOpsType::VoruzoRira).PrizePopup);
        AddFactory<VoruzoRiraTournament, LiveOpsEvent::VoruzoRira>();
        AddFactory<VadoveZadireTournament, LiveOpsEvent::VadoveZadire>();
    }
    // Takes the window down while the other members and the services of the base fixture still
    // exist.
    ~EventButtonsTest() override { Window.reset(); }

    template <class Tournament, class Event>
    void AddFactory() {
        Get<TournamentFactories>().ByType[Tournament::Type] = [this](LiveOpsEvent event, std::stop_token) {
            const QString id = event.As<Event>().Id;
            TournamentPtr tournament = Missing.contains(id) ? nullptr : Make<Tournament>(event.As<Event>());
            // Looked up with find, as [] would add an entry, and an entry, even an untouched one,
            // makes the tournament wait.
            const auto arrival = Arrivals.find(Tournament::Type);
            return arrival == Arrivals.end() ? CompletedTask(std::move(tournament))
                                             : After(arrival->second, std::move(tournament));
        };
    }

    void Schedule(const std::vector<Json>& events) {
        // Version 2 outranks the published first version; an equal version would leave the cached
        // events in place.
        SetRemote("live_ops_events_v3", {{"version", 2}, {"events", events}});
    }
    UIManager& Ui() { return Get<UIManager>(); }
    Task<> Show() { return Get<EventButtons>().Show(Buttons, Lifetime.get_token()); }
    // Works on the trip that the repository hands out, so a later Show finds it lost. It has to be
    // joined before it can count as lost.
    void LoseTrip() {
        const auto trip =
            Await(Get<LiveOpsRepository>().GetCurrentLiveOpsTournamentAsync<VadoveZadireTournament>());
        trip->JoinTournament();
        trip->SetTournamentLoseStatus(true);
    }

    // Keyed by type, so two events of one kind wait for the same arrival.
    std::map<LiveOpsType, Completion<>> Arrivals;
    /// The events, by id, whose tournament is not found.
    QSet<QString> Missing;
    RecordedButtons Buttons;
    std::stop_source Lifetime;
    std::optional<HeadlessWindow> Window;
};

TEST_F(EventButtonsTest, EachEventTakesItsPlaceWhenItsTournamentArrivesAndASlowOneHoldsBackNoOther) {
    Schedule({Race, Islands});
    // Naming the key is enough: it adds a pending arrival, and the race, though first in the
    // schedule, now waits for it.
    Arrivals[LiveOpsType::VoruzoRira];
    Task<> shown = Show();
    EXPECT_THAT(Buttons.Shown, ElementsAre(IslandsButton));
    EXPECT_FALSE(shown.isReady());
    Arrivals[LiveOpsType::VoruzoRira].TrySetResult();
    Await(std::move(shown));
    EXPECT_THAT(Buttons.Shown, ElementsAre(IslandsButton, RaceButton));

    // A lost trip asks for its retry at once, and gets no button.
    LoseTrip();
    Get<LiveOpsRepository>().Clear();
    Buttons.Shown.clear();
    // A fresh arrival; the one completed above would let the race through at once, and the retry
    // popup could no longer be seen to come before it.
    Arrivals[LiveOpsType::VoruzoRira] = {};
    shown = Show();
    EXPECT_TRUE(Ui().IsOpen(RetryPopup));
    Arrivals[LiveOpsType::VoruzoRira].TrySetResult();
    Await(std::move(shown));
    EXPECT_THAT(Buttons.Shown, ElementsAre(RaceButton));
}

TEST_F(EventButtonsTest, EveryEventOfAKindIsSeenToAndATripAsksForItsRetryOnce) {
    const Json earlierRace = Weekly("voruzo_rira", "Wed 06:00", "Thu 00:00");
    // All four run at noon on Wednesday, the last one from that very minute.
    Schedule({earlierRace, Race, Islands, Weekly("vadove_zadire", "Wed 12:00", "Thu 00:00")});
    const std::vector<LiveOpsEvent> events = Get<LiveOpsRepository>().GetCurrentLiveOpsEvents();
    ASSERT_EQ(events.size(), 4);
    ASSERT_EQ(events[0].Type(), LiveOpsType::VoruzoRira);
    // The repository makes the ids, so the first race's id is read back from its event. The second
    // race must still get its button.
    Missing = {events[0].As<LiveOpsEvent::VoruzoRira>().Id};
    Await(Show());
    // Both islands lead to the one trip; the list keeps one button of a kind.
    EXPECT_THAT(Buttons.Shown, ElementsAre(RaceButton, IslandsButton, IslandsButton));

    LoseTrip();
    Buttons.Shown.clear();
    Await(Show());
    // The first race's id is still in Missing, yet both races get a button: the race tournament
    // found by the earlier Show is kept and serves both events.
    EXPECT_THAT(Buttons.Shown, ElementsAre(RaceButton, RaceButton));
    // Two events lead to the lost trip; had each asked for the retry, a popup would still be open
    // after this one is closed.
    Ui().ClosePopup(RetryPopup);
    Window->FinishTransition();
    EXPECT_FALSE(Ui().IsOpen(RetryPopup));
}

// The headers are held from the invitation through the board that follows it, and freed however that ends.
TEST_F(EventButtonsTest, ThePopupsOfAnEventHoldTheCurrencyHeadersUntilTheyAreGone) {
    Schedule({Race});
    const auto race =
        Await(Get<LiveOpsRepository>().GetCurrentLiveOpsTournamentAsync<VoruzoRiraTournament>());
    const QString board = EventVariant::Of(LiveOpsType::VoruzoRira).PrizePopup;
    const auto& gold = Window->Start<Shop::GoldHeaderViewModel>();
    const auto areTappable = [&] { return gold.State().IsCurrencyButtonEnabled; };
    auto& popups = Get<EventPopups>();

    popups.Open(race);
    Window->FinishTransition();
    EXPECT_FALSE(areTappable());
    Get<EventJoinPopupViewModel>().RequestJoin();
    EXPECT_FALSE(areTappable());
    // A change of screen while the invitation hides drops the board, which never shows.
    Ui().CloseAllPopups();
    EXPECT_FALSE(Ui().IsOpen(board));
    EXPECT_TRUE(areTappable());

    popups.Open(race);
    // A second Open must not take the headers a second time, as one close of the board frees them
    // below. Open now leads to the board without an invitation.
    popups.Open(race);
    Window->FinishTransition();
    EXPECT_FALSE(areTappable());
    Ui().ClosePopup(board);
    Window->FinishTransition();
    EXPECT_FALSE(Ui().IsOpen(board));
    EXPECT_TRUE(areTappable());
}

} // namespace
} // namespace Chess::LiveOps

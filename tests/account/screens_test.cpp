#include "account/player_card/player_card_popup_view_model.h"
#include "account/profile/profile_context.h"
#include "account/profile/profile_view_model.h"
#include "account/profile_setup/profile_choice_view_models.h"
#include "account/profile_setup/profile_setup_view_model.h"
#include "account/screens.h"
#include "account/statistics/online_game_statistics_view_model.h"
#include "account/statistics/profile_stats_area_view_model.h"
#include "account/storage/stats.h"
#include "account/transfer/account_transfer_view_models.h"
#include "account/users/user_repository.h"
#include "account_support/signed_in_player.h"
#include "core/avatars/avatar_provider.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/module.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/kit/module.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui_support/headless_window.h"

namespace Chess::Accounts {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

// Answers with the one relation the test has set, whoever is asked about, and notes each request.
// A request never changes the relation, so tests have to set it themselves.
struct FakeFriends : IFriendRelations {
    enum class Relation { None, Mutual, RequestSent, RequestReceived };

    Relation Current = Relation::None;
    bool Succeeds = true;
    QStringList Requests;

    // True for a received request as well, which is neither a friend nor an invitee: the card has
    // no button to offer then.
    bool IsRelated(const User&) const override { return Current != Relation::None; }
    bool IsFriend(const User&) const override { return Current == Relation::Mutual; }
    bool IsInvitee(const User&) const override { return Current == Relation::RequestSent; }
    Task<bool> InviteOrAccept(UserPtr user) override { return Record("add " + user->Profile.Name()); }
    Task<bool> RemoveOrDecline(UserPtr user) override { return Record("remove " + user->Profile.Name()); }

    // Noted before the outcome, so that refused requests are listed too. The task is already
    // complete, so the caller gets its answer without waiting.
    Task<bool> Record(const QString& request) {
        Requests << request;
        return CompletedTask(Succeeds);
    }
};

struct AccountScreensTest : OnlineTest {
    FakeFriends Friends;
    std::optional<HeadlessWindow> Window;

    // The modules are registered before the window is made from them, and the sign-in comes last,
    // when everything it may touch is in place.
    AccountScreensTest() {
        Use(RegisterUiFramework);
        Use(RegisterUiKit);
        Use(RegisterTestAccount);
        Use(RegisterAccountScreens);
        Window.emplace(All());
        // Home has no real view here, but navigation has to be able to end up there.
        Window->AddStandIn(ChessScreen::Home.Name);
        // Only a pointer is handed over; the fixture keeps the object itself.
        Get<FriendsLink>().Friends = &Friends;
        SignIn(*this);
    }

    UIManager& Ui() { return Get<UIManager>(); }
    bool ShowsMessage() { return Ui().IsOpen(ErrorPanelViewModel::Tag); }
    // Lets time pass until the loading panel has gone; false if it stays.
    bool FinishLoading() {
        return PassUntil([this] { return !Ui().IsOpen(LoadingPanel::Tag); });
    }

    QString SceneAfter(const std::function<void()>& action) {
        action();
        // The scene is read only after the transition, as it may not have changed before.
        Window->FinishTransition();
        return Get<SceneManager>().ActiveScene();
    }

    PlayerCardPopupViewModel& OpenCard(PlayerCardRequest request) {
        // A card still open from an earlier call is closed first, so that the new request opens it
        // afresh.
        Ui().CloseAllPopups();
        Ui().ShowPopup(PlayerCardPopupViewModel::Tag, std::move(request));
        Settle();
        auto& card = Get<PlayerCardPopupViewModel>();
        // An unknown player has to end the loading too, or this wait would fail.
        EXPECT_TRUE(RunUntil([&] { return !card.State().IsLoadingStatistics; }));
        return card;
    }

    /// Taps an item of a choice popup, and then "Select" or the close button.
    template <class Popup>
    void Pick(const QString& id, bool accept) {
        Settle();
        auto& popup = Get<Popup>();
        const auto& items = popup.State().Items;
        // An id that isn't in the list would give the index just past its end, so tests must name
        // one that exists.
        popup.Choose(static_cast<int>(std::ranges::find(items, id, &ChoiceItem::Id) - items.begin()));
        accept ? popup.Confirm() : popup.RequestClose();
        Window->FinishTransition();
    }
};

TEST_F(AccountScreensTest, TheEloChartShowsThePeriodAndFillsItUpToALine) {
    Stats& stats = Get<Stats>();
    // Always charted as of the same moment, so that the expected dates and points stay fixed.
    const auto chartOf = [&](EloTimeRange range) { return PlayerELOProgress::Of(stats, range, StartTime); };
    const auto daysAgo = [](int days) { return UnixSeconds(StartTime - std::chrono::days(days)); };
    EXPECT_TRUE(chartOf(EloTimeRange::Days360).Points.empty());

    stats.Stored.EloHistory.Set({{daysAgo(40), 1201}, {daysAgo(7), 1234}});
    // The entry of exactly seven days ago no longer counts for this period, which is left without
    // one of its own and becomes a flat line at 1201.
    EXPECT_THAT(chartOf(EloTimeRange::Days7).Points, ElementsAre(1201, 1201, 1201));
    // Only 1234 falls within thirty days, and two fillers repeat it to make three points.
    EXPECT_THAT(chartOf(EloTimeRange::Days30).Points, ElementsAre(1234, 1234, 1234));
    // Both entries count here, 40 and 7 days before 03.12, and a single filler at today's date
    // completes the three.
    EXPECT_THAT(chartOf(EloTimeRange::Days90).Labels, ElementsAre("01.31", "03.05", "03.12"));
    EXPECT_EQ(chartOf(EloTimeRange::Days7).MaximumRating, 1050);
    // A value outside the enum, as an old stored choice could be, falls back to seven days.
    EXPECT_EQ(chartOf(static_cast<EloTimeRange>(9)).Points, chartOf(EloTimeRange::Days7).Points);

    // Its entry falls in the very second of the first filler.
    stats.EnsureEloIsUpToDate(1300);
    const PlayerELOProgress chart = chartOf(EloTimeRange::Days7);
    EXPECT_THAT(chart.Points, ElementsAre(1300, 1300, 1300));
    EXPECT_EQ(std::pair(chart.MinimumRating, chart.MaximumRating), std::pair(1102, 1350));

    stats.Stored.OnboardingGamesNeeded.Set(0);
    // The entry of today now gets one filler instead of two, so two labels are left.
    EXPECT_THAT(chartOf(EloTimeRange::Days7).Labels, ElementsAre("03.12", "03.12"));
    // With no game needed, a period without an entry stays empty: the games still to play show instead.
    stats.Stored.EloHistory.Set({{daysAgo(40), 1201}});
    EXPECT_TRUE(chartOf(EloTimeRange::Days7).Points.empty());

    // A period that holds as many points as needed gets no filler.
    stats.Stored.OnboardingGamesNeeded.Set(3);
    stats.Stored.EloHistory.Set({{daysAgo(3), 1210}, {daysAgo(2), 1220}, {daysAgo(1), 1230}});
    EXPECT_THAT(chartOf(EloTimeRange::Days7).Points, ElementsAre(1210, 1220, 1230));
}

TEST_F(AccountScreensTest, TheProfileRemembersItsPeriod) {
    auto& profile = Window->Start<ProfileViewModel>();
    // A new player has no rating to show yet.
    EXPECT_EQ(profile.State().Player.EloRating, "---");
    profile.SetEloHistory(2);
    // There is no third tab, and asking for one must fail loudly instead of leaving the screen
    // without a page.
    EXPECT_THROW(profile.SelectTab(2), std::out_of_range);
    Window->Close<ProfileViewModel>();
    EXPECT_EQ(Window->Start<ProfileViewModel>().State().HistoryButtonIndex, 2);
    // One for each time the screen was opened, so reopening it counts as well.
    EXPECT_THAT(TakeEvents(), Contains("player_profile_show").Times(2));
}

TEST_F(AccountScreensTest, OnlyAnIncompleteAccountIsReadAgainAsTheProfileOpens) {
    // Fetched before the screen starts, so that the observer is in place for its very first
    // effect.
    auto& profile = Get<ProfileViewModel>();
    const QObject observer;
    QStringList effects;
    profile.ObserveEffects(observer, [&](const ProfileViewEffect::Any& effect) {
        // Only the type names are kept, which is enough to compare which effects came and in what
        // order.
        effects << std::visit([](const auto& raised) { return TypeName<std::decay_t<decltype(raised)>>(); },
                              effect);
    });
    Window->Start<ProfileViewModel>();
    EXPECT_THAT(effects, ElementsAre("SetProfileVisible"));
    Window->Close<ProfileViewModel>();

    // The simplest way to an incomplete account: after a deletion it stays so until the profile is
    // saved.
    ASSERT_TRUE(Await(Get<Account>().DeleteAccount()));
    effects.clear();
    Window->Start<ProfileViewModel>();
    // The account is read again and is still incomplete, hence the error; the complete one above
    // raised no such effect.
    EXPECT_THAT(effects, ElementsAre("SetProfileVisible", "ShowError"));
    EXPECT_FALSE(Ui().IsOpen(LoadingPanel::Tag));
}

TEST_F(AccountScreensTest, StatisticsStartOnTheBlitzRoomOrTheFirstThereIs) {
    // One win in this room alone, so a first entry of 1 means that the blitz room is in front.
    Get<Stats>().IncrementWinForRoom("pawn-blitz");
    // Blitz leads even when listed second, and "rook" leads when there is no blitz. An empty list
    // and broken JSON both fall back to rooms that include blitz, hence 1 again.
    for (const auto& [rooms, wins] :
         {std::pair(R"(["pawn", "pawn-blitz"])", 1), {R"(["rook"])", 0}, {"[]", 1}, {"{", 1}}) {
        SetRemote("player_statistics_rooms", rooms);
        EXPECT_EQ(Window->Start<OnlineGameStatisticsViewModel>().State().Entries.front().Value, wins)
            << rooms;
        // Closed after each round, so that the next one reads the changed setting.
        Window->Close<OnlineGameStatisticsViewModel>();
    }
}

TEST_F(AccountScreensTest, DiscardingOneListKeepsTheChoiceAcceptedInTheOther) {
    // The avatars have to be loaded before there is a list to choose from.
    Await(Get<AvatarProvider>().InitializeAsync());
    auto& setup = Window->Start<ProfileSetupViewModel>();
    setup.RequestAvatarOptions();
    Pick<AvatarChoicePopupViewModel>("5", true);
    setup.RequestCountryOptionsDisplayed();
    // Closed without accepting: France must be dropped while avatar 5 stays chosen.
    Pick<CountryChoicePopupViewModel>("FR", false);
    // Spaces at the ends don't count: " ab " has two letters and is too short, while " abc " has
    // three and will do.
    setup.RequestUpdateSaveButtonState(" ab ");
    EXPECT_FALSE(setup.State().IsSaveButtonInteractable);
    setup.RequestUpdateSaveButtonState(" abc ");
    EXPECT_TRUE(setup.State().IsSaveButtonInteractable);

    Network.Cut();
    setup.UpdateProfile();
    ASSERT_TRUE(FinishLoading());
    EXPECT_TRUE(ShowsMessage());
    // The upload failed, yet the phone keeps the new values. The name is stored with its spaces,
    // and the country is still "GB" because "FR" was discarded.
    EXPECT_EQ(Get<Account>().Profile.Values(), (Online::UserProfileBody{" abc ", 5, "GB"}));
    EXPECT_THAT(TakeEvents(), Contains("player_profile_country_changed"));

    // Retrying reads the stored profile, which holds what the failed save wrote.
    setup.RequestUpdateSaveButtonState("x");
    setup.RequestCountryOptionsDisplayed();
    Pick<CountryChoicePopupViewModel>("FR", true);
    setup.RequestRefreshUserData();
    EXPECT_EQ(std::tuple(setup.State().User.Username, setup.State().User.CountryCode,
                         setup.State().IsSaveButtonInteractable),
              std::tuple(" abc ", "GB", true));
}

TEST_F(AccountScreensTest, ADeletedAccountOpensTheSetupAndBackFromOnlinePlayLeadsHome) {
    // The least an online screen needs: a state that shows the list of rooms.
    struct OnlineState : ContextState<int> {
        ChessScreen OnEnter() override { return ChessScreen::QuickRoomsList; }
        void OnLeave() override {}
    };
    // `RequiresProfile` marks it as a context that can't be entered without a finished profile.
    struct OnlineContext : Context<int>, RequiresProfile {
        using Context::Context;
        void Open() { Forget(SetState<OnlineState>()); }
        void OnExit() override {}
    };
    Use<OnlineContext>();
    Window->AddStandIn(ChessScreen::QuickRoomsList.Name);
    Window->AddStandIn("CurrencyPanel");
    Ui().ShowPanel("CurrencyPanel");
    // The result isn't used: it is fetched so that the context exists before a screen asks for a
    // profile.
    Get<ProfileContext>();
    ASSERT_TRUE(Await(Get<Account>().DeleteAccount()));

    // Online play comes first, so that going back from the setup could wrongly lead to its rooms
    // instead of home.
    SceneAfter([&] { Get<OnlineContext>().Open(); });
    EXPECT_EQ(SceneAfter([&] { Get<HomeContext>().OpenProfileScreen(); }), "ProfileSetupView");
    EXPECT_EQ(Get<ProfileSetupViewModel>().State().TitleLabelText, "Create profile");
    // The setup hides the currency panel that was shown above, and leaving it must bring the panel
    // back.
    EXPECT_FALSE(Ui().IsOpen("CurrencyPanel"));
    EXPECT_EQ(SceneAfter([&] { Get<ProfileSetupViewModel>().RequestBack(); }), "HomeView");
    EXPECT_TRUE(Ui().IsOpen("CurrencyPanel"));
}

TEST_F(AccountScreensTest, TheProfileCountsItsBestEngineLevelFromOne) {
    using enum CpuGameResult;
    Stats& stats = Get<Stats>();
    stats.Stored.AvailableChallengesCount.Set(40);
    // Opens the area anew for each reading, so that it shows the stats as they are at that moment.
    const auto shown = [&] {
        const auto state =
            Window->Start<ProfileStatsAreaViewModel>({}, ProfileStatsAreaViewModel::Tag).State();
        Window->Close<ProfileStatsAreaViewModel>(ProfileStatsAreaViewModel::Tag);
        return std::tuple(state.BestCpuScoreValueText, state.BestCpuResult, state.ChallengesSolvedValueText);
    };
    // Without any result the level still reads 1, never 0; only the missing laurel tells it from a
    // draw on level 1.
    EXPECT_EQ(shown(), std::tuple(QString("Level 1"), NONE, QString("0/40")));
    stats.SetCpuBestLevelResult(1, DRAW);
    EXPECT_EQ(shown(), std::tuple(QString("Level 1"), DRAW, QString("0/40")));
    // A win on level 7 reads "Level 7": the stored level is already counted from one and isn't
    // raised again.
    stats.SetCpuBestLevelResult(7, WIN);
    EXPECT_EQ(shown(), std::tuple(QString("Level 7"), WIN, QString("0/40")));
}

TEST_F(AccountScreensTest, TheCardsButtonFollowsTheRelation) {
    using enum FakeFriends::Relation;
    const TestPlayer ann = Server.NewPlayer("Ann");
    // For each relation, whether the card offers to add and to remove. A request already sent can
    // be taken back, so it has the remove button.
    for (const auto& [relation, canAdd, canRemove] : {std::tuple(None, true, false),
                                                      {Mutual, false, true},
                                                      {RequestSent, false, true},
                                                      {RequestReceived, false, false}}) {
        Friends.Current = relation;
        const auto state = OpenCard({ann.UserId}).State();
        EXPECT_EQ(std::tuple(state.IsAddFriendButtonActive, state.IsRemoveFriendButtonActive,
                             state.KickMemberButtonActive),
                  std::tuple(canAdd, canRemove, false));
    }
    // There is no relation to oneself either, so the card has to recognise the player's own id to
    // hide the button.
    Friends.Current = None;
    EXPECT_FALSE(OpenCard({Get<Account>().Fruid()}).State().IsAddFriendButtonActive);

    // An id the server doesn't know still opens the card, with an error text in place of a player
    // to add.
    const auto missing = OpenCard({"nobody"}).State();
    EXPECT_FALSE(missing.ErrorText.isEmpty() || missing.IsAddFriendButtonActive);
}

TEST_F(AccountScreensTest, TheCardShowsTheBestEngineLevelWithItsLaurel) {
    using enum CpuGameResult;
    using Best = HighestReachedCpuLevelHighlights;
    const auto shownFor = [&](const QString& fruid) {
        const auto shown = OpenCard({fruid}).State().Achievements;
        return std::pair(shown.BestCpuScoreValueText, shown.BestCpuResult);
    };
    // A new player's record has no engine part; one that was sent empty reads as level 0.
    const TestPlayer newcomer = Server.NewPlayer("Ann");
    const TestPlayer sentEmpty = Server.NewPlayer("Bob");
    Server.Call("PUT", "/users/" + sentEmpty.UserId + "/highlights", sentEmpty.IdToken,
                {{"data", {{"highest_reached_cpu_level", Json::object()}}}});
    // A missing record reads "Level -", and must not be mistaken for the empty one below, which
    // reads "Level 1".
    EXPECT_EQ(shownFor(newcomer.UserId), std::pair(QString("Level -"), NONE));
    EXPECT_EQ(shownFor(sentEmpty.UserId), std::pair(QString("Level 1"), NONE));
    EXPECT_EQ(shownFor(Get<Account>().Fruid()), std::pair(QString("Level -"), NONE));

    // Without a level, or with level 0, the text is "Level 1" and a stored win earns no laurel.
    // From a real level on, the reason decides between draw and win.
    for (const auto& [best, text, laurel] : {std::tuple(Best{}, "Level 1", NONE),
                                             {Best{std::nullopt, Best::ReasonWin}, "Level 1", NONE},
                                             {Best{0, Best::ReasonWin}, "Level 1", NONE},
                                             {Best{5, Best::ReasonDraw}, "Level 5", DRAW},
                                             {Best{7, Best::ReasonWin}, "Level 7", WIN}}) {
        // Set on the phone only, with no save awaited, so the player's own card has to show the
        // local record.
        Get<Account>().OwnHighlights().SetHighestReachedCpuLevel(best);
        EXPECT_EQ(shownFor(Get<Account>().Fruid()), std::pair(QString(text), laurel));
    }
}

TEST_F(AccountScreensTest, TheCardActsOnItsOwnPlayerAndClosesOnlyAfterASuccess) {
    const TestPlayer ann = Server.NewPlayer("Ann");
    const TestPlayer bob = Server.NewPlayer("Bob");
    OpenCard({bob.UserId});
    Ui().CloseAllPopups();
    // Ann's card is opened and closed between two openings of Bob's, so that a late answer for her
    // could reach the wrong card.
    Ui().ShowPopup(PlayerCardPopupViewModel::Tag, PlayerCardRequest{ann.UserId});
    Settle();
    Ui().CloseAllPopups();
    QStringList told;
    auto& card = OpenCard({bob.UserId, [&] { told << "changed"; }, [&] { told << "hidden"; }});
    // Makes Ann the user fetched last; the requests below must name Bob all the same.
    Await(Get<UserRepository>().GetByFruid(ann.UserId));
    TakeEvents();

    // A refused request shows a message and leaves the card as it was: the button stays and
    // neither callback runs.
    Friends.Succeeds = false;
    card.RequestAddFriend();
    EXPECT_TRUE(ShowsMessage());
    EXPECT_TRUE(card.State().IsAddFriendButtonActive);
    EXPECT_TRUE(told.empty());

    Friends.Succeeds = true;
    card.RequestAddFriend();
    EXPECT_THAT(Friends.Requests, ElementsAre("add Bob", "add Bob"));
    // The change is told before the card hides, and each just once.
    EXPECT_THAT(told, ElementsAre("changed", "hidden"));
    // Both attempts fall after the events were last taken, so a single event means that the failed
    // one isn't reported.
    EXPECT_THAT(TakeEvents(), ElementsAre("game_online_add_friend"));
    EXPECT_FALSE(Ui().IsOpen(LoadingPanel::Tag));
}

TEST_F(AccountScreensTest, WithoutACodeCopyDoesNothing) {
    // Offline, the popup can't get a code, which leaves it open with nothing to copy.
    Network.Cut();
    auto& popup = Window->Start<AccountTransferCopyPopupViewModel>();
    ASSERT_TRUE(FinishLoading());
    EXPECT_TRUE(ShowsMessage());

    // Closed so that the last check can tell whether copying brings up a new message.
    Ui().ClosePanel(ErrorPanelViewModel::Tag);
    // A known text, so that overwriting the clipboard with an empty code would show.
    Fakes.Device.Clipboard = "earlier";
    popup.RequestCopyCode();
    EXPECT_EQ(Fakes.Device.Clipboard, "earlier");
    EXPECT_FALSE(ShowsMessage());
}

} // namespace
} // namespace Chess::Accounts

/*
 * Walks a new player through the game in seven tests built on one fixture, Tour, and saves a
 * picture at each stop. Remote values, the clock and the ads consent are set before the game
 * starts, while balances, statistics and onboarding flags are changed while it runs. From then on
 * a test taps items by object name and waits for the view that should follow. Shoot waits for the
 * scene to settle, saves the picture and checks all the texts in view; a bare Screenshot skips the
 * wait and the check, for moments that may not last.
 */
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "backend/arena/arena_edition.h"
#include "backend/leaderboards/leaderboards.h"
#include "core/texts/localization_manager.h"
#include "engine/facade/multi_board.h"
#include "game/tutorial/tutorial_storage.h"
#include "journey_support/online_journey.h"
#include "learning/book/book_data.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "online/screens/game/generic_game_view_model.h"
#include "online/service/service.h"
#include "ui/framework/window/game_window.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>

namespace Chess::Testing {
namespace {

using namespace Learning;

/// A new player's walk through every main screen and popup, with a picture of each.
/// CHESS_TOUR_LANGUAGE (a table's code, such as "de") and CHESS_TOUR_SIZE (such as "540x1260") choose the
/// language and the window; without them it is English in the usual window.
struct Tour : OnlineJourney {
    Tour() {
        if (const QString code = qEnvironmentVariable("CHESS_TOUR_LANGUAGE"); !code.isEmpty()) {
            // The fake device has to hold the language before Begin starts the game, so it is set
            // in the constructor. QLocale reduces the code to a language: "de" becomes German.
            Fakes.Device.SystemLanguage = QLocale(code).language();
        }
    }

    void Begin() {
        Start();
        // An unset variable splits into a list of one empty string, so the size check fails and
        // the window keeps its usual size. "540x1260" gives two parts, and the window becomes 540
        // wide and 1260 high.
        const QStringList size = qEnvironmentVariable("CHESS_TOUR_SIZE").split('x');
        if (size.size() == 2) {
            Game().Window().resize(size[0].toInt(), size[1].toInt());
        }
        Wait("newGameButton");
    }

    /// Once the cover between two scenes, which may rise a moment after the tap, has faded.
    void Shoot(const QString& name) {
        Advance(1s);
        WaitGone("loadingCover");
        Screenshot(name);
        // Long translations wrap or shrink; none is cut.
        EXPECT_THAT(CutTexts(*Game().Window().contentItem()), testing::IsEmpty()) << name.toStdString();
    }

    /// Texts in view that are cut short, spill out of their box or break inside a word. Inside a clipping
    /// item, such as a rolling counter, spilling is the design.
    static QStringList CutTexts(const QQuickItem& item, bool isInsideClip = false) {
        // Walks the item tree from the top and gathers one line for each faulty text. A hidden or
        // almost transparent item ends the walk there, together with all its children, because
        // nothing below it can be seen.
        QStringList cut;
        if (!item.isVisible() || item.opacity() < 0.05) {
            return cut;
        }
        const QString text = item.property("text").toString();
        if (item.inherits("QQuickText") && !text.isEmpty()) {
            const QString where = Format("{} \"{}\"", item.objectName(), text.left(40));
            // In Qt Quick a fontSizeMode of 0 means a fixed size. Other modes shrink the letters
            // to fit, so widths measured with the item's nominal font would be too large and the
            // word check below would raise false alarms.
            const bool isFixedSize = item.property("fontSizeMode").toInt() == 0;
            const QFontMetricsF metrics(item.property("font").value<QFont>());
            // Spaces and hyphens are where a line may properly break, so each piece between them
            // must fit on a line whole. "Well-known opening" is measured as "Well", "known" and
            // "opening".
            const auto words = text.split(QRegularExpression("[\\s-]+"), Qt::SkipEmptyParts);
            // The checks exclude each other, so a text is reported once, for the first fault
            // found. The extra 1 in the comparisons forgives rounding: in a box 100 wide, a
            // content width of 100.6 passes and 101.5 is reported.
            if (item.property("truncated").toBool()) {
                cut << where + " is cut short";
            } else if (!isInsideClip && (item.property("contentWidth").toReal() > item.width() + 1 ||
                                         item.property("contentHeight").toReal() > item.height() + 1)) {
                // A wrapMode of 0 is Qt's NoWrap. Such a text cannot break inside a word, so the
                // word check below covers wrapped texts alone.
                cut << where + " spills out";
            } else if (isFixedSize && item.property("wrapMode").toInt() != 0 &&
                       std::ranges::any_of(words, [&](const QString& word) {
                           return metrics.horizontalAdvance(word) > item.width() + 1;
                       })) {
                cut << where + " breaks inside a word";
            }
        }
        for (const QQuickItem* child : item.childItems()) {
            // Once an ancestor clips, the flag stays set for everything beneath it. An item's own
            // clip counts for its children but not for its own text.
            cut << CutTexts(*child, isInsideClip || item.clip());
        }
        return cut;
    }

    /// Steps back until the menu's tab can be tapped, and opens it: by a popup's close button or a screen's
    /// back button, as neither takes the back key.
    void BackToMenu() {
        // Five steps are allowed; if the tab is still out of reach after them, the assertion fails
        // and leaves this method, though not the calling test. The tab is checked before each
        // step, so a call made on the menu itself steps back zero times.
        for (int step = 0; !CanTap("menuTab"); ++step) {
            ASSERT_LT(step, 5) << "The menu stays out of reach";
            // The close button is tried before the back button, so a popup lying over a screen
            // goes first and the screen beneath it is left on a later step.
            if (CanTap("closeButton")) {
                Tap("closeButton");
            } else if (CanTap("backButton")) {
                Tap("backButton");
            } else {
                Back();
            }
            // Gives the closing view a second to go before the next round asks again what can be
            // tapped.
            Advance(1s);
        }
        Tap("menuTab");
        Wait("newGameButton");
    }

    /// A field with gold one jump from the knight's start, which opens the level's first puzzle.
    QString GoldInReach() {
        // Reads the level data instead of naming a square, so the tour still finds its way if the
        // fields change. It goes through the knight's jumps on the 16-field board and returns the
        // first whose field holds gold, as an object name such as "square_" followed by the
        // field's name.
        const Level& level = Get<ChallengeLevelsSO>().Levels.front();
        const Engine::MultiBoard board(16);
        for (const auto& jump : board.GetAvailableMovesAsObject(level.mini_game.start_field)) {
            if (level.mini_game.fields.at(jump.secondSquare).gold > 0) {
                return "square_" + QString::fromStdString(board.GetName(jump.secondSquare));
            }
        }
        // Without gold in reach the tour cannot get to the puzzle, so it stops here with a clear
        // reason instead of tapping a square that opens nothing.
        throw std::logic_error("No gold lies one jump from the start");
    }

    /// Every timed event as the game ships it, and no offer in front of them.
    void WithEventsAt(UtcTime now) {
        Time.SetUtcNow(now);
        // Erasing the keys, rather than setting them, takes away the test's own values for the
        // events. The tests call this before Begin, so the game already starts with the new time
        // and values.
        for (const char* key : {"live_ops_events_v2", "live_ops_events_v3", "tournament_data"}) {
            Remote.erase(key);
        }
        Remote["special_offer_enabled"] = false;
    }
    void SetBalance(Accounts::Amount amount) {
        // The wallet is changed through a transaction, so the wanted balance is turned into a
        // difference. From 300 gold, a target of 1000 commits +700; from 9000, a target of 0
        // commits -9000.
        const Accounts::Amount now = Get<Accounts::Wallet>().Balance();
        Get<Accounts::Wallet>()
            .CreateTransaction({amount.Gold - now.Gold, amount.Energy - now.Energy}, true)
            .Commit();
    }
    /// With the sign-in done, so that online screens have someone to show.
    void BeginSignedIn() {
        Begin();
        WaitUntil([this] { return Get<Accounts::Account>().IsCompleted(); }, "the sign-in");
    }
    enum class Ending { Win, Lose, Draw };
    void EndGame(Ending ending, const QString& popup) {
        switch (ending) {
        case Ending::Win:
            return WinOnlineGame(popup);
        case Ending::Lose:
            return LoseOnlineGame(popup);
        case Ending::Draw:
            return DrawOnlineGame(popup);
        }
    }
    /// Plays one game of the mode that the button in view opens, ended by `end` into the popup named.
    void PlayAndEnd(const QString& button, const Json& ticket, Ending end, const QString& popup,
                    const QString& shot) {
        // The button must be in view, and the ticket must describe the mode it opens, since the
        // opponent is matched by it. The last tap leaves the result popup, so callers go on by
        // waiting for whatever that mode shows next.
        Tap(button);
        MeetOpponent(ticket);
        EndGame(end, popup);
        Advance(8s);
        // An empty name skips the picture and with it the text check, for games played only to
        // move an event forward.
        if (!shot.isEmpty()) {
            Shoot(shot);
        }
        Tap("newGameButton");
    }
};

TEST_F(Tour, AGameAgainstTheComputerTheLessonsAndTheShop) {
    Begin();
    Shoot("menu");

    // Marks the tutorial for the first computer game as completed before the button is tapped, so
    // that the tap leads to the setup screen the tour wants to show.
    Get<Game::TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(Game::TutorialStatus::COMPLETED);
    Tap("newGameButton");
    Wait("SelectNewGame");
    Shoot("setup");
    Tap("playButton");
    Wait("GameScene");
    Advance(2s);
    Shoot("game");
    Tap("hamburgerButton");
    Shoot("game_menu");
    Tap("replayButton");
    Shoot("game_resign");
    Tap("acceptButton");
    Wait("SummaryPopupView/newGameButton");
    Shoot("game_result");
    Tap("SummaryPopupView/closeButton");
    BackToMenu();

    // Both first-time flags are cleared before the challenges open, so the knight can be moved
    // straight to the gold without the introduction for newcomers.
    Get<ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(false);
    Tap("challengeButton");
    Wait("ChallengesMiniGameView");
    Shoot("challenge_knight");
    Tap(GoldInReach());
    Wait("ChallengeSolveView");
    Wait("hintButton");
    Shoot("challenge_puzzle");
    Tap("hamburgerButton");
    Shoot("challenge_puzzle_menu");
    Tap("quitButton");
    Wait("ChallengesMiniGameView");
    Tap("ChallengesMiniGameView/backButton");
    Wait("ChallengesMapView");
    Shoot("challenge_map");
    BackToMenu();

    Tap("bookTab");
    Wait("bookXpBar");
    Shoot("book");
    Tap("bookmarkOpenings");
    // The id is taken from the book's data, so the tour opens the first page of the openings
    // whatever that page is.
    Tap("page_" + Get<BookData>().PagesOf(CategoryId::Openings).front()->Id);
    Wait("bookPage");
    Shoot("book_page");
    BackToMenu();

    Tap("settingsButton");
    Wait("SettingsView");
    Shoot("settings");
    Tap("deleteAccountButton");
    Wait("SimplePopupView");
    Shoot("settings_delete");
    Tap("SimplePopupView/acceptButton");
    // The popup has to be gone before the next tap, which is meant for the settings beneath it.
    WaitGone("SimplePopupView");
    Tap("supportContentButton");
    Shoot("settings_support");
    BackToMenu();

    Tap("profileButton");
    Wait("ProfileView");
    Shoot("profile");
    Tap("editProfileButton");
    Shoot("profile_edit");
    BackToMenu();

    Tap("shopTab");
    Shoot("shop");
    Tap("productsTab");
    Shoot("shop_products");
    BackToMenu();
    Tap("specialOfferButton");
    Wait("SpecialOfferPopupView");
    Shoot("offer");
    Tap("SpecialOfferPopupView/closeButton");
    WaitGone("SpecialOfferPopupView");
}

TEST_F(Tour, TheOnlineRoomsFriendsAndClans) {
    // With no games required, a player who has not played yet can open the clans. The value has to
    // be in place before the game starts.
    Remote["clan_required_games"] = 0;
    Begin();
    Tap("onlineButton");
    Wait("roomsPager");
    Shoot("online_rooms");
    BackToMenu();

    Tap("friendsTab");
    Wait("friendInfographic");
    Shoot("friends");
    Tap("clansTab");
    Wait("clanSearchInput");
    // The search field appears before the list has loaded, so the picture also waits for the
    // loading panel to go.
    WaitGone("LoadingPanel");
    Shoot("clans");
}

TEST_F(Tour, TheTimedEventsAndTheArena) {
    const Backend::ArenaEdition edition = Backend::ArenaEdition::At(StartTime);
    // Two days into the active part of the arena's edition, the arena is open and the menu shows
    // the timed events too.
    WithEventsAt(edition.StartActive() + 48h);
    Begin();
    Shoot("menu_events");
    // The first entry spells out std::pair because the list's type is deduced from it; the others
    // then convert to that type. Each event is only opened and pictured here, not joined.
    for (const auto& [button, shot] : {std::pair{"raceButton", "race_join"},
                                       {"islandsButton", "islands_join"},
                                       {"blitzTournamentButton", "blitz_join"}}) {
        Tap(button);
        Shoot(shot);
        BackToMenu();
    }

    // Puts three games on the player's record before the arena is opened. Writing them to the
    // statistics directly spares the test from playing them.
    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Tap("arenaButton");
    Wait("arenaHubActionButton/goldPrice");
    Shoot("arena_hub");
}

TEST_F(Tour, AnOnlineGameItsQuestionsAndItsEnds) {
    BeginSignedIn();
    OpenRooms();
    EnterRoom("pawn");
    Wait("GenericMatchmakingView");
    Shoot("online_searching");
    PairWithOpponent({{"room_id", "pawn"}});
    // Shoot would first let a second pass, and the versus screen may be over by then. The same
    // holds for the emoji bubble further down.
    Screenshot("online_versus");
    WaitForText("opponentName", "Bob");
    GetTheMove();
    Shoot("online_game");
    Tap("emojiButton");
    Shoot("online_emoji");
    Tap("emoji_12");
    Opponent().SendEmoji(6);
    Wait("opponentEmoji/emojiBubble");
    Screenshot("online_emoji_sent");
    Tap("opponentAvatar");
    Wait("PlayerCardPopupView");
    Shoot("online_player_card");
    Tap("PlayerCardPopupView/closeButton");
    WaitGone("PlayerCardPopupView");

    Tap("hamburgerButton");
    Shoot("online_menu");
    Tap("drawButton");
    Shoot("online_draw_question");
    Tap("SimplePopupView/acceptButton");
    // The opponent may answer only once the server has told it that a draw can be accepted or
    // rejected. An answer sent before that would have no offer to refer to.
    WaitUntil([&] {
        return Opponent()
            .Latest(Wire::Rts::Action::kSetDrawState)
            .set_draw_state()
            .can_accept_or_reject_draw();
    });
    Opponent().Send([](auto& request) { request.mutable_reject_draw(); });
    Wait("drawRejectionButton");
    Shoot("online_draw_rejected");
    Tap("drawRejectionButton");
    Opponent().Send([](auto& request) { request.mutable_propose_draw(); });
    Wait("acceptDrawButton");
    Shoot("online_draw_offer");
    // Declining keeps the game alive, and the surrender question, the lost connection and the
    // opponent's departure below all need a running game. The surrender popup is closed, not
    // accepted, for the same reason.
    Tap("declineDrawButton");
    WaitGone("acceptDrawButton");

    ChooseFromMenu("surrender");
    Shoot("online_surrender_question");
    Tap("SimplePopupView/closeButton");
    WaitGone("SimplePopupView");
    Forget(Get<Online::Service>().Disconnect(false));
    // The expected text comes from the localization manager, so the wait also works when the tour
    // runs in another language.
    WaitForText("playerClock/disconnectedText", Get<LocalizationManager>().Localize("disconnected"));
    // A tap on the board while the connection is down is what brings up the error panel.
    Tap("square_a2");
    Wait("ErrorPanelView");
    Screenshot("online_disconnected");
    Forget(Get<Online::Service>().ConnectAsync());
    // The player must be back online before the opponent leaves, so that the end of the match can
    // reach the game.
    WaitGone("playerClock/disconnectedText");

    Opponent().Leave();
    WaitUntil([&] { return Get<Online::GenericGameViewModel>().IsMatchCompleted(); },
              "the abandoned game's end");
    Shoot("online_opponent_left");
    ChooseFromMenu("quit");
    Wait("roomsPager");

    for (const auto& [end, shot] : {std::pair{Ending::Win, "online_result_win"},
                                    {Ending::Lose, "online_result_lose"},
                                    {Ending::Draw, "online_result_draw"}}) {
        // Each round starts from the same 1000 gold and 20 energy, whatever the round before won
        // or lost.
        SetBalance({1000, 20});
        StartQuickGame();
        GetTheMove();
        EndGame(end, "SummaryPopupView");
        Advance(8s);
        Shoot(shot);
        Tap("newGameButton");
        Wait("roomsPager");
    }
}

TEST_F(Tour, TheWeeklyEventsTheirBoardsAndPrizes) {
    // A Wednesday, far from the midnight at which the events start anew.
    WithEventsAt(UtcTime(Duration(QDateTime({2025, 3, 12}, {12, 0}).toMSecsSinceEpoch())));
    BeginSignedIn();
    SetBalance({9000, 90});
    const Json ticket = {{"room_id", "pawn-blitz"}};
    Tap("raceButton");
    Tap("joinButton");
    Wait("VoruzoRiraPrizePopupView");
    Advance(2s);
    Tap("prizeChest_2");
    Wait("prizeBubble");
    Screenshot("race_board");
    Tap("VoruzoRiraPrizePopupView/closeButton");
    WaitGone("VoruzoRiraPrizePopupView");
    Tap("islandsButton");
    Tap("joinButton");
    Wait("playerPawn");
    Shoot("islands_board");

    // One win counts for both events. The race board comes up first with its flying point, and
    // closing it reveals the islands board, from which the next game is started.
    PlayAndEnd("eventPlayButton", ticket, Ending::Win, "SummaryPopupView", "event_result_win");
    Wait("flyingPoint");
    Shoot("race_board_point");
    Tap("VoruzoRiraPrizePopupView/closeButton");
    Wait("VadoveZadirePrizePopupView");
    Shoot("islands_board_step");
    PlayAndEnd("eventPlayButton", ticket, Ending::Lose, "SummaryPopupView", "event_result_lose");
    // A loss on the islands offers another try for gold. Tapping the priced button leads back to
    // the islands board.
    WaitForText("playAgainButton/goldPrice", "2000");
    Shoot("islands_retry");
    Tap("playAgainButton");
    Wait("VadoveZadirePrizePopupView");
    Tap("VadoveZadirePrizePopupView/closeButton");
    WaitGone("VadoveZadirePrizePopupView");

    Tap("raceButton");
    // The first win was scored above and the loss added nothing, so the count begins at 2. Four
    // more wins make five, and the fifth opens the chest. After each of the earlier ones the race
    // board returns, which the wait at the top of the loop relies on.
    for (int win = 2; win <= 5; ++win) {
        Wait("VoruzoRiraPrizePopupView");
        PlayAndEnd("eventPlayButton", ticket, Ending::Win, "SummaryPopupView", {});
        Wait("flyingPoint");
    }
    Wait("openingChest");
    // The chest is there before it opens, so its icon tells when the picture may be taken.
    WaitUntil([&] { return Property("openingChest", "name") == "icons/chest_gold_open"; },
              "the chest to open");
    Screenshot("race_prize");
}

TEST_F(Tour, TheBlitzLadderAndTheArenaResults) {
    const Backend::ArenaEdition edition = Backend::ArenaEdition::At(StartTime);
    WithEventsAt(edition.StartActive() + 48h);
    BeginSignedIn();
    // An empty wallet makes joining lead to the currency offer. With the balance raised further
    // down, the same two taps lead to the ladder.
    SetBalance({0, 0});
    Tap("blitzTournamentButton");
    Tap("participateButton");
    Wait("CurrencyOfferPopupView");
    Shoot("out_of_gold");
    Tap("CurrencyOfferPopupView/closeButton");
    WaitGone("CurrencyOfferPopupView");
    SetBalance({9000, 90});
    const Json blitz = {{"room_id", "pawn-blitz"}};
    Tap("blitzTournamentButton");
    Tap("participateButton");
    Wait("FakeTournamentLadderView");
    Shoot("blitz_ladder");
    Tap("backButton");
    Wait("keepPlayingButton");
    Shoot("blitz_exit_question");
    // The back button only asks whether to leave. Staying keeps the ladder open for the three
    // games that follow.
    Tap("keepPlayingButton");
    PlayAndEnd("FakeTournamentLadderView/playButton", blitz, Ending::Win, "SummaryTournamentPopupView",
               "blitz_result_win");
    Wait("FakeTournamentLadderView");
    PlayAndEnd("FakeTournamentLadderView/playButton", blitz, Ending::Win, "SummaryTournamentPopupView",
               "blitz_result_win_2");
    Wait("FakeTournamentLadderView");
    // The third win in a row finishes the ladder, so it ends in the final popup and not in the one
    // the first two wins brought.
    PlayAndEnd("FakeTournamentLadderView/playButton", blitz, Ending::Win, "SummaryFinalTournamentPopupView",
               "blitz_result_final");
    Wait("champion/youTag");
    Shoot("blitz_champion");
    Tap("backButton");
    Wait("HomeView");

    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Tap("arenaButton");
    Tap("arenaHubActionButton");
    Tap("rewardsPreviewButton");
    Wait("ArenaRewardsPopupView");
    Shoot("arena_prizes");
    Tap("ArenaRewardsPopupView/closeButton");
    WaitGone("ArenaRewardsPopupView");
    // Enters the opponent in the edition's leaderboard with a score of 0, so the ranking has
    // someone besides the player. The opponent's id is copied when the lambda is created, before
    // the server runs it.
    Server().Run([&, id = Opponent().Player.GameId](Services& backend) {
        backend.Get<Backend::Leaderboards>().Add(edition.Id(), id, "Bob", 0);
    });
    // The ticket carries the edition's short id, while the leaderboard above is keyed by the full
    // one; the two must not be swapped.
    const Json arena = {{"tournament_id", edition.ShortId()}};
    for (const auto& [end, shot] :
         {std::pair{Ending::Win, "arena_result_win"}, {Ending::Lose, "arena_result_lose"}}) {
        Wait("arenaHubActionButton");
        Advance(1s);
        PlayAndEnd("arenaHubActionButton", arena, end, "SummaryArenaPopupView", shot);
        Wait("ArenaRankingDialog");
        Shoot(QString(shot) + "_ranking");
        Tap("ArenaRankingDialog/closeButton");
        // The ranking covers the hub, whose button starts the next round, so it must be gone
        // first.
        WaitGone("ArenaRankingDialog");
    }
}

TEST_F(Tour, TheGiftsAPurchaseAnInvitationAndTheClans) {
    Remote["clan_required_games"] = 0;
    ConsentsToAds = true;
    BeginSignedIn();
    Tap("rewardsListButton");
    Wait("rewardBox0/claimButton");
    Shoot("gifts");
    Tap("RewardsListPopup/closeButton");
    WaitGone("rewardBox0");
    Tap("shopTab");
    Wait("chess_gold_big_pack");
    Tap("chess_gold_big_pack/buyButton");
    WaitForText("paymentPrice", "$5.99");
    Shoot("shop_payment");
    Tap("payButton");
    WaitGone("paymentSheet");
    Shoot("shop_paid");
    BackToMenu();

    Tap("friendsTab");
    Wait("friendInfographic");
    Tap("sendInviteButton");
    Wait("alertOkButton");
    Shoot("friends_invite");
    Tap("alertOkButton");

    Tap("clansTab");
    Wait("clanSearchInput");
    Tap("clanSearchInput");
    Type("Golden");
    Tap("clanSearchButton");
    Tap("clan_Golden Knights/viewClanButton");
    Wait("member_1");
    Shoot("clan_info");
    Tap("ClanInfoView/backButton");
    Wait("clanSearchInput");
    Tap("createClanTab");
    Tap("clanLogoChoice/chooseButton");
    Wait("selectButton");
    Shoot("clans_logo_choice");
    Tap("choice_5");
    Tap("selectButton");
    Tap("clanCountryChoice/chooseButton");
    Wait("selectButton");
    Shoot("clans_country_choice");
    // Confirms the country picker without tapping a choice, unlike the logo picker above.
    Tap("selectButton");
    // Set only now because the gold pack bought earlier has raised the balance. With 1000 gold the
    // clan cannot be paid for, and the create button brings up the offer instead.
    SetBalance({1000, 20});
    Tap("clanNameInput");
    Type("Night Owls");
    Tap("clanCreateButton");
    Wait("SpecialOfferPopupView");
    Shoot("clans_too_little_gold");
}

} // namespace
} // namespace Chess::Testing

#include "account/storage/stats.h"
#include "backend/arena/arena_edition.h"
#include "engine/facade/multi_board.h"
#include "game/tutorial/tutorial_storage.h"
#include "journey_support/journey.h"
#include "learning/book/book_data.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using namespace Learning;

/// A new player's walk through every main screen and popup, with a picture of each.
/// CHESS_TOUR_LANGUAGE (a table's code, such as "de") and CHESS_TOUR_SIZE (such as "540x1260") choose the
/// language and the window; without them it is English in the usual window.
struct Tour : Journey {
    Tour() {
        if (const QString code = qEnvironmentVariable("CHESS_TOUR_LANGUAGE"); !code.isEmpty()) {
            Fakes.Device.SystemLanguage = QLocale(code).language();
        }
    }

    void Begin() {
        Start();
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
    }

    /// Steps back until the menu's tab can be tapped, and opens it.
    void BackToMenu() {
        for (int step = 0; !CanTap("menuTab"); ++step) {
            ASSERT_LT(step, 5) << "The menu stays out of reach";
            Back();
            Advance(1s);
        }
        Tap("menuTab");
        Wait("newGameButton");
    }

    /// A field with gold one jump from the knight's start, which opens the level's first puzzle.
    QString GoldInReach() {
        const Level& level = Get<ChallengeLevelsSO>().Levels.front();
        const Engine::MultiBoard board(16);
        for (const auto& jump : board.GetAvailableMovesAsObject(level.mini_game.start_field)) {
            if (level.mini_game.fields.at(jump.secondSquare).gold > 0) {
                return "square_" + QString::fromStdString(board.GetName(jump.secondSquare));
            }
        }
        throw std::logic_error("No gold lies one jump from the start");
    }
};

TEST_F(Tour, AGameAgainstTheComputerTheLessonsAndTheShop) {
    Begin();
    Shoot("menu");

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
    Back();
    Wait("ChallengesMapView");
    Shoot("challenge_map");
    BackToMenu();

    Tap("bookTab");
    Wait("bookXpBar");
    Shoot("book");
    Tap("bookmarkOpenings");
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
    WaitGone("LoadingPanel");
    Shoot("clans");
}

TEST_F(Tour, TheTimedEventsAndTheArena) {
    const Backend::ArenaEdition edition = Backend::ArenaEdition::At(StartTime);
    Time.SetUtcNow(edition.StartActive() + 48h);
    for (const char* key : {"live_ops_events_v2", "live_ops_events_v3", "tournament_data"}) {
        Remote.erase(key);
    }
    Remote["special_offer_enabled"] = false;
    Begin();
    Shoot("menu_events");
    for (const auto& [button, shot] : {std::pair{"raceButton", "race_join"},
                                       {"islandsButton", "islands_join"},
                                       {"blitzTournamentButton", "blitz_join"}}) {
        Tap(button);
        Shoot(shot);
        BackToMenu();
    }

    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Tap("arenaButton");
    Wait("arenaHubActionButton/goldPrice");
    Shoot("arena_hub");
}

} // namespace
} // namespace Chess::Testing

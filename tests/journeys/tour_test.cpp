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
    Screenshot("menu");

    Get<Game::TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(Game::TutorialStatus::COMPLETED);
    Tap("newGameButton");
    Wait("SelectNewGame");
    Screenshot("setup");
    Tap("playButton");
    Wait("GameScene");
    Screenshot("game");
    Tap("hamburgerButton");
    Screenshot("game_menu");
    Tap("replayButton");
    Screenshot("game_resign");
    Tap("acceptButton");
    Wait("SummaryPopupView/newGameButton");
    Screenshot("game_result");
    Tap("SummaryPopupView/closeButton");
    BackToMenu();

    Get<ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(false);
    Tap("challengeButton");
    Wait("ChallengesMiniGameView");
    Screenshot("challenge_knight");
    Tap(GoldInReach());
    Wait("ChallengeSolveView");
    Wait("hintButton");
    Screenshot("challenge_puzzle");
    Tap("hamburgerButton");
    Screenshot("challenge_puzzle_menu");
    Tap("quitButton");
    Wait("ChallengesMiniGameView");
    Back();
    Wait("ChallengesMapView");
    Screenshot("challenge_map");
    BackToMenu();

    Tap("bookTab");
    Wait("bookXpBar");
    Screenshot("book");
    Tap("bookmarkOpenings");
    Tap("page_" + Get<BookData>().PagesOf(CategoryId::Openings).front()->Id);
    Wait("bookPage");
    Screenshot("book_page");
    BackToMenu();

    Tap("settingsButton");
    Wait("SettingsView");
    Screenshot("settings");
    Tap("deleteAccountButton");
    Wait("SimplePopupView");
    Screenshot("settings_delete");
    Tap("SimplePopupView/acceptButton");
    WaitGone("SimplePopupView");
    Tap("supportContentButton");
    Screenshot("settings_support");
    BackToMenu();

    Tap("profileButton");
    Wait("ProfileView");
    Screenshot("profile");
    Tap("editProfileButton");
    Screenshot("profile_edit");
    BackToMenu();

    Tap("shopTab");
    Screenshot("shop");
    Tap("productsTab");
    Screenshot("shop_products");
    BackToMenu();
    Tap("specialOfferButton");
    Wait("SpecialOfferPopupView");
    Screenshot("offer");
    Tap("SpecialOfferPopupView/closeButton");
    WaitGone("SpecialOfferPopupView");
}

TEST_F(Tour, TheOnlineRoomsFriendsAndClans) {
    Remote["clan_required_games"] = 0;
    Begin();
    Tap("onlineButton");
    Wait("roomsPager");
    Screenshot("online_rooms");
    BackToMenu();

    Tap("friendsTab");
    Wait("friendInfographic");
    Screenshot("friends");
    Tap("clansTab");
    Wait("clanSearchInput");
    WaitGone("LoadingPanel");
    Screenshot("clans");
}

TEST_F(Tour, TheTimedEventsAndTheArena) {
    const Backend::ArenaEdition edition = Backend::ArenaEdition::At(StartTime);
    Time.SetUtcNow(edition.StartActive() + 48h);
    for (const char* key : {"live_ops_events_v2", "live_ops_events_v3", "tournament_data"}) {
        Remote.erase(key);
    }
    Remote["special_offer_enabled"] = false;
    Begin();
    Screenshot("menu_events");
    for (const char* button : {"raceButton", "islandsButton", "blitzTournamentButton"}) {
        Tap(button);
        Advance(1s);
        Screenshot(QString(button).replace("Button", "_join"));
        BackToMenu();
    }

    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Tap("arenaButton");
    Wait("arenaHubActionButton/goldPrice");
    Screenshot("arena_hub");
}

} // namespace
} // namespace Chess::Testing

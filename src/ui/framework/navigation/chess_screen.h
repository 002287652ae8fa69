/*
 * Maps the screens that code refers to onto the view names that scenes are loaded by. A state
 * returns one of these constants from OnEnter, and ContextInternal passes its Name on to the
 * cover, which has SceneManager open that view.
 */
#pragma once

namespace Chess {

/// A scene, by the name of its view.
struct ChessScreen {
    // Points at a string literal, so copies of a ChessScreen stay valid for the whole run.
    const char* Name;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // definitions follow it.
    static const ChessScreen Game, Settings, Home, SelectNewGame, Splash, ChallengesMap, ChallengesMiniGame,
        ChallengeSolve, Clans, Profile, ProfileSetup, QuickRoomsList, GenericMatchmaking, GenericOnlineGame,
        ArenaHub, FakeTournamentLadder, FakeTournamentCollectingPlayers, PracticeGame;
};

// Being inline, these definitions can be included in many source files without clashing at link
// time. Constant and view name can differ: QuickRoomsList opens "QuickRoomsView".
inline constexpr ChessScreen ChessScreen::Game{"GameScene"};
inline constexpr ChessScreen ChessScreen::Settings{"SettingsView"};
inline constexpr ChessScreen ChessScreen::Home{"HomeView"};
inline constexpr ChessScreen ChessScreen::SelectNewGame{"SelectNewGame"};
inline constexpr ChessScreen ChessScreen::Splash{"SplashView"};
inline constexpr ChessScreen ChessScreen::ChallengesMap{"ChallengesMapView"};
inline constexpr ChessScreen ChessScreen::ChallengesMiniGame{"ChallengesMiniGameView"};
inline constexpr ChessScreen ChessScreen::ChallengeSolve{"ChallengeSolveView"};
inline constexpr ChessScreen ChessScreen::Clans{"ClansScene"};
inline constexpr ChessScreen ChessScreen::Profile{"ProfileView"};
inline constexpr ChessScreen ChessScreen::ProfileSetup{"ProfileSetupView"};
inline constexpr ChessScreen ChessScreen::QuickRoomsList{"QuickRoomsView"};
inline constexpr ChessScreen ChessScreen::GenericMatchmaking{"GenericMatchmakingView"};
inline constexpr ChessScreen ChessScreen::GenericOnlineGame{"GenericGameView"};
inline constexpr ChessScreen ChessScreen::ArenaHub{"ArenaHubView"};
inline constexpr ChessScreen ChessScreen::FakeTournamentLadder{"FakeTournamentLadderView"};
inline constexpr ChessScreen ChessScreen::FakeTournamentCollectingPlayers{
    "FakeTournamentCollectingPlayersView"};
inline constexpr ChessScreen ChessScreen::PracticeGame{"PracticeGameView"};

} // namespace Chess

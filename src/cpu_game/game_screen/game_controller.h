#pragma once

#include "cpu_game/game_screen/game_end_flow.h"
#include "cpu_game/review/game_analysis_controller.h"
#include "cpu_game/tutorials/first_game_tutorial.h"
#include "cpu_game/tutorials/undo_tutorial.h"
#include "game/controls/game_button_interactability.h"
#include "game/model/classic_game.h"
#include "ui/framework/simple_popup/simple_popup_data_pack.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
struct AccountStorage;
struct DebugMode;
class HomeContext;
class LoadingSceneAnimation;
} // namespace Chess

namespace Chess::CpuGame {

struct GameViewState {
    QObject* Board = nullptr;
    QObject* Hint = nullptr;
    QObject* Undo = nullptr;
    QObject* ReviewController = nullptr;
    QObject* AnalysisController = nullptr;

    int CpuLevel = 1;
    QString LevelText;
    int PlayerAvatarId = 1;
    bool PlaysWhite = true;
    /// The kings of the board's skin, as the marks of the two sides.
    QString PlayerKing;
    QString CpuKing;
    bool IsPlayerTurn = false;
    bool IsCpuThinking = false;
    bool IsSettingsInteractable = true;
    bool IsReplayInteractable = true;
    bool IsConsoleButtonShown = false;

    GameReviewViewState Review;
    GameAnalysisViewState Analysis;
    FirstGameViewState FirstGame;
    VIEW_FIELDS(Board, Hint, Undo, ReviewController, AnalysisController, CpuLevel, LevelText, PlayerAvatarId,
                PlaysWhite, PlayerKing, CpuKing, IsPlayerTurn, IsCpuThinking, IsSettingsInteractable,
                IsReplayInteractable, IsConsoleButtonShown, Review, Analysis, FirstGame)
};

struct GameViewEffect {
    struct HideMenu {};
    using Any = std::variant<HideMenu>;
};

/// The game screen against the engine. It plays no chess: it seats the saved game among its buttons,
/// questions, tutorials, ending and review. Another game always means another opening of the screen.
class GameController : public ViewModel<GameViewState, GameViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr int EnergyGameCost = 1;

    GameController(GameScreenServices& services, Game::ClassicGameServices& game,
                   Game::PaidActionServices& paid, Game::TutorialServices& tutorials, AccountStorage& profile,
                   DebugMode& debugMode, HomeContext& home, LoadingSceneAnimation& loading)
        : _services(services), _gameServices(game), _paid(paid), _tutorials(tutorials), _profile(profile),
          _debugMode(debugMode), _home(home), _loading(loading) {}

    /// Null unless the screen is open.
    Game::ClassicGame* CurrentGame() { return _table ? &_table->Game : nullptr; }

    /// Leaves, keeping an unfinished game to be resumed. During an analysis it only stops that.
    Q_INVOKABLE void HandleBackAction();
    /// Restart: asks, and then counts the game as lost.
    Q_INVOKABLE void HandleSurrenderAction() { Forget(AskToSurrender()); }
    Q_INVOKABLE void OpenSettings();
    /// Leaves with no ad; a finished game is discarded.
    Q_INVOKABLE void OpenMenu();
    /// Loads the screen again, with whatever game is saved.
    Q_INVOKABLE void NewGame();
    /// The banner makes way for the open menu.
    Q_INVOKABLE void HandleMenuToggled(bool isOpen);
    Q_INVOKABLE void ShowResult() { _table->Game.EndGameMenuAction(); }
    /// Asks, and then saves the reviewed position as the game to resume.
    Q_INVOKABLE void PlayFromMoment() { Forget(DisplayStartGameFromMomentPopup()); }

private:
    /// Everything that lives as long as one game.
    struct Table {
        explicit Table(GameController& screen);

        Game::ClassicGame Game;
        Game::HintController Hint;
        Game::UndoController Undo;
        /// The menu's resignation waits while a piece moves and ends with the game.
        Game::GameButtonInteractabilityController Surrender;
        GameReviewController Review;
        GameAnalysisController Analysis;
        GameEndFlow Ending;
        Game::EnPassantTutorial EnPassant;
        UndoTutorial UndoLesson;
        TutorialFirstGameWithCpuController FirstGame;
        bool HasEnded = false;
        bool IsLeaving = false;
    };

    GameViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;
    void DescribePlay(GameViewState& state);
    void ObserveGame();

    /// False if the player is leaving already.
    bool BeginLeaving();
    Task<> Leave();
    void HandleContextStateUpdate();
    Task<> AskToSurrender();
    Task<> ProposeDraw(SimplePopupDataPack pack, Engine::ActionType drawType);
    Task<> DisplayStartGameFromMomentPopup();

    GameScreenServices& _services;
    Game::ClassicGameServices& _gameServices;
    Game::PaidActionServices& _paid;
    Game::TutorialServices& _tutorials;
    AccountStorage& _profile;
    DebugMode& _debugMode;
    HomeContext& _home;
    LoadingSceneAnimation& _loading;
    QMetaObject::Connection _stateUpdates;
    std::optional<Table> _table;
};

} // namespace Chess::CpuGame

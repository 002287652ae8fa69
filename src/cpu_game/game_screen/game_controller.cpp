/*
 * Runs the game screen: it builds the game and everything around it as one table, observes the
 * parts and folds their changes into a single view state. InitState creates the table, Init
 * connects the observers and starts the game, and Clear destroys it all. BeginLeaving marks the
 * table, so that only one of the player's ways out goes ahead and a draw question isn't asked
 * again. Questions run as coroutines, so the game may have moved on by the time an answer comes.
 */
#include "cpu_game/game_screen/game_controller.h"

#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "cpu_game/context/game_screen_services.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"
#include "game/tutorial/tutorial_controller.h"
#include "runtime/format.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/navigation/loading_scene_animation.h"

namespace Chess::CpuGame {
namespace {

using Engine::ActionType;
using Game::GameEventsComponent;

const SimplePopupDataPack CPUDrawProposalRepetitionDataPack{
    "rts_draw_dialog_desc", "game_summary_draw_proposal_repetition", "game_summary_draw_proposal_accept",
    "game_summary_draw_proposal_reject"};
const SimplePopupDataPack CPUFiftyMoveDrawProposalDataPack{
    "rts_draw_dialog_desc", "game_summary_fifty_move_draw_desc", "game_summary_draw_proposal_accept",
    "game_summary_draw_proposal_reject"};

} // namespace

// Members are built in the order in which the header declares them, and later ones are given
// earlier ones: Analysis gets Review, FirstGame gets Hint and Undo. Reordering the declarations
// could hand out a part that isn't built yet. The lambda keeps `this`, so a table has to stay
// where it was built.
GameController::Table::Table(GameController& screen)
    : Game(screen._gameServices), Hint(Game, screen._paid), Undo(Game, screen._paid), Surrender(Game, true),
      Review(Game, screen._services), Analysis(Game, Review, screen._services),
      Ending(Game, screen._gameServices.Common.EndStrings, screen._services,
             [this] { Analysis.OnAnalysisClick(); }),
      EnPassant(Game, screen._tutorials), UndoLesson(Game, Undo, screen._tutorials, screen._services.Time),
      FirstGame(Game, Hint, Undo, screen._tutorials, screen._services.Time) {}

GameViewState GameController::InitState(const HandOver&) {
    // Comes first because the state below carries pointers into the table; they are good only
    // until Clear resets it.
    Table& table = _table.emplace(*this);
    const PlayerColor color = _services.Saved.GetPlayerColor();
    const int level = _services.Saved.CPULevelValue();
    const Game::Skin& skin = _services.Skins.CurrSkin();
    GameViewState state{
        .Board = &table.Game.Board(),
        .Hint = &table.Hint,
        .Undo = &table.Undo,
        .ReviewController = &table.Review,
        .AnalysisController = &table.Analysis,
        .CpuLevel = level,
        .LevelText = Format("{0} {1}", _services.Texts.Localize("level"), level),
        .PlayerAvatarId = _profile.AccountAvatarId.Value(),
        .PlaysWhite = color == PlayerColor::White,
        .PlayerKing = skin.GetSkin(color, Game::King),
        .CpuKing = skin.GetSkin(Opposite(color), Game::King),
        .IsConsoleButtonShown = _gameServices.Common.App.IsDevelopmentMode && _debugMode.IsEnabled,
    };
    DescribePlay(state);
    return state;
}

void GameController::Init(const HandOver&) {
    Observe(_services.CurrencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested,
            [this] { _services.ShopPopup.Open(); });
    if (const ContextStateBase* state = _services.Context.State()) {
        // Kept so that the first update can cut the connection.
        _stateUpdates = Observe(*state, &ContextStateBase::OnUpdate, [this] { HandleContextStateUpdate(); });
    }
    ObserveGame();
    Game::AskForPromotions(_table->Game, _services.Ui);
    // Started last, so that what the game raises from here on finds its observers and the
    // promotion question in place.
    _table->Game.StartGame();

    _services.Ads.LoadAds();
    _services.Ads.ShowBannerAd();
}

void GameController::ObserveGame() {
    Table& table = *_table;
    const auto refresh = [this] { Update([this](auto& state) { DescribePlay(state); }); };
    Observe(table.Game, &Game::ChessGame::OnStateChangedAction, refresh);
    Observe(table.Analysis, &GameAnalysisController::Changed, refresh);
    Observe(table.Review, &GameReviewController::OnVisibilityChanged, refresh);
    Observe(table.FirstGame, &TutorialFirstGameWithCpuController::Changed, refresh);
    Observe(table.Game.Ending(), &Game::GameEndingLogic::endGameEvent, [this, refresh] {
        // Set before the refresh, which reads it to disable the settings and the resignation.
        _table->HasEnded = true;
        RaiseEffect(GameViewEffect::HideMenu());
        refresh();
    });
    Observe(table.Game.Events(), &GameEventsComponent::gameDrawRepetitionProposalEvent, [this] {
        Forget(ProposeDraw(CPUDrawProposalRepetitionDataPack, ActionType::ACTION_DRAW_REPETITION));
    });
    Observe(table.Game.Events(), &GameEventsComponent::gameDraw50MovesProposalEvent,
            [this] { Forget(ProposeDraw(CPUFiftyMoveDrawProposalDataPack, ActionType::ACTION_DRAW_50)); });
}

void GameController::Clear() {
    _tutorials.Overlay.InstantTutorialHide();
    // The run has to be abandoned while the table still exists, as the reset destroys the analysis
    // together with the game.
    _table->Analysis.Abandon();
    _table.reset();
    _services.Ads.HideBanner();
}

void GameController::DescribePlay(GameViewState& state) {
    Table& table = *_table;
    const Game::Player* onTurn = table.Game.Players().GetCurrentPlayer();
    // Having no current player counts as not being the player's turn.
    state.IsPlayerTurn = onTurn && onTurn->IsHuman && !table.Game.IsGameOver();
    state.IsCpuThinking = table.Game.IsCpuThinking();
    state.IsSettingsInteractable = !table.HasEnded && !table.FirstGame.State().IsGuided;
    // The flag goes in before IsInteractable is read, so the replay button follows this refresh
    // and not the one before.
    table.Surrender.SetCustomFlag(state.IsSettingsInteractable);
    state.IsReplayInteractable = table.Surrender.IsInteractable();
    state.Review = table.Review.State();
    state.Analysis = table.Analysis.State();
    state.FirstGame = table.FirstGame.State();
}

// The exchange returns the old flag, so the first call answers true and later ones false. The
// ending is abandoned on every call, whatever the answer.
bool GameController::BeginLeaving() {
    _table->Ending.Abandon();
    return !std::exchange(_table->IsLeaving, true);
}

void GameController::HandleBackAction() {
    // Leaving in the middle of a paid analysis would keep the gold and show nothing for it: the back key
    // stops the run instead, which gives the gold back.
    if (_table->Analysis.IsRunning()) {
        _table->Analysis.StopGameAnalysis();
    } else if (BeginLeaving()) {
        Forget(Leave());
    }
}

// Tidies up first and goes back once the ad is over. The guard is set before the wait, so going
// back doesn't depend on the ad ending well.
Task<> GameController::Leave() {
    _table->FirstGame.OnBackButtonPressed();
    _services.Skins.RestoreLastUnlockedSkinUsed();
    _services.Ui.CloseAllPopups();
    _services.Ads.HideBanner();
    if (_table->Game.IsGameOver()) {
        _services.Saved.SetRetryGamePreferences();
    }
    // Unless the ad ends while a change of screen is under way, such as a friend's challenge accepted just
    // before: going back then would leave the next screen.
    const auto leaveAnyway = Finally([this, screen = _services.Context.Navigation().Watch(Lifetime())] {
        if (!screen.IsLeft()) {
            Forget(_services.Context.Back());
        }
    });
    co_await _services.Ads.ShowInterstitialAdAsync();
}

void GameController::HandleContextStateUpdate() {
    // One reload is enough: another update before the scene is replaced would only start the fade over.
    QObject::disconnect(_stateUpdates);
    // The answer doesn't matter here: the reload goes ahead even if leaving has begun, and the
    // mark ends the loop of a pending draw question.
    BeginLeaving();
    _services.Ui.CloseAllPopups();
    _loading.StartAnimation(ChessScreen::Game.Name);
}

void GameController::OpenSettings() {
    if (BeginLeaving()) {
        // Saved now, since the review goes with the table when the screen closes.
        _table->Review.SaveState();
        _home.OpenSettingsScreen();
    }
}

void GameController::OpenMenu() {
    if (!BeginLeaving()) {
        return;
    }
    if (_table->Game.IsGameOver()) {
        _table->Game.ResetGame();
    }
    Forget(_services.Context.Back());
}

void GameController::NewGame() {
    // The table isn't marked here; HandleContextStateUpdate does that when the context state
    // reports the update.
    _services.Context.OpenGameScreen();
}

void GameController::HandleMenuToggled(bool isOpen) {
    isOpen ? _services.Ads.HideBanner() : _services.Ads.ShowBannerAd();
}

Task<> GameController::AskToSurrender() {
    RaiseEffect(GameViewEffect::HideMenu());
    const SimplePopupAnswer answer = co_await _services.Questions.Ask(RestartLocalGameDataPack);
    // The engine may have ended the game while the question was open.
    if (answer != SimplePopupAnswer::Accepted || _table->Game.IsGameOver()) {
        co_return;
    }
    // The energy is only checked, not taken. With a balance of 0 the offer opens and the running
    // game goes on; with 1 it is lost and reset.
    if (_services.Wallet.Balance().Energy < EnergyGameCost) {
        _services.Offer.UserNeedsEnergy({}, true);
        co_return;
    }
    _table->Game.LoseGameAction({});
    _table->Game.ResetGame();
}

// The pack is taken by value because it has to last in the coroutine's frame: the caller has long
// returned when the question is asked a second time.
Task<> GameController::ProposeDraw(SimplePopupDataPack pack, ActionType drawType) {
    // The game stands still until it has an answer, so a question that another popup replaced is asked again;
    // one that a change of screen closed, such as a friend's challenge accepted, is not.
    while (!_table->IsLeaving && !_services.Context.Navigation().IsLeavingScreen() &&
           !_table->Game.IsGameOver()) {
        const SimplePopupAnswer answer = co_await _services.Questions.Ask(pack);
        if (answer == SimplePopupAnswer::Accepted) {
            co_return _table->Game.DrawGameAction(drawType);
        }
        if (answer == SimplePopupAnswer::Declined) {
            co_return _table->Game.DrawProposalRejected(drawType);
        }
        // The frame gives a popup that replaced the question time to count as visible before the
        // check below. It also keeps the loop from spinning when no overlay is up.
        co_await _services.Time.NextFrame(Lifetime());
        co_await _services.Time.WaitUntil([this] { return !_services.Ui.IsOverlayVisible(); }, Lifetime());
    }
}

Task<> GameController::DisplayStartGameFromMomentPopup() {
    // Read before the question, so the game resumes from the position the player asked about,
    // wherever the review stands when the answer comes.
    const QString len = _table->Review.GetCurrentMoveIndexLen();
    // BeginLeaving runs only after a yes; a refusal leaves the table unmarked, and the other ways
    // out still work.
    if (co_await _services.Questions.Ask(ResumeGameFromMomentDataPack) == SimplePopupAnswer::Accepted &&
        BeginLeaving()) {
        _table->Review.HandleGameRestartFromMoment();
        _table->Game.ResumeGame(_table->Game.InitialFen(), len);
        _services.Context.OpenSelectNewGameScreen();
    }
}

} // namespace Chess::CpuGame

#pragma once

#include "game/board/board_model.h"
#include "game/model/classic_board_scheme.h"
#include "game/model/engine_actions_handler.h"
#include "game/model/engine_component.h"
#include "game/model/game_ending_logic.h"
#include "game/model/game_events_component.h"
#include "game/model/game_states.h"
#include "game/model/players_component.h"
#include "game/skins/chess_board_skin_applier.h"
#include "runtime/cancellation.h"

namespace Chess::Game {

/// One game played on the device, with its board. The game is its start position and its record of moves;
/// the engine answers each move with actions, which the queue plays on the board.
///
/// A screen makes the game, connects to its signals, its `Events` and its `Ending`, and only then calls
/// `StartGame`. Destroying the game at any moment drops whatever is searching, flying or waiting.
class ChessGame : public QObject, public LifetimeOwner, public IBoardInputListener {
    Q_OBJECT
    Q_PROPERTY(bool IsCpuThinking READ IsCpuThinking NOTIFY OnStateChangedAction)
    Q_PROPERTY(bool IsGameOver READ IsGameOver NOTIFY OnStateChangedAction)
    Q_PROPERTY(bool IsAnimating READ IsAnimating NOTIFY OnStateChangedAction)
    Q_PROPERTY(bool AreButtonsInteractable READ AreButtonsInteractable NOTIFY OnStateChangedAction)

public:
    static constexpr int UserHintLevel = 11;
    static constexpr int NumberOfUndo = 2;
    static constexpr int NoPieceIndex = -1;
    static constexpr Duration GameEndingShowDelay = 500ms;

    explicit ChessGame(GameServices& services, Opposition opposition = Opposition::PlayerVsCpu);

    virtual void StartGame() = 0;
    virtual void ResetGame() {}

    BoardModel& Board() { return _board; }
    const BoardModel& Board() const { return _board; }
    PlayersComponent& Players() { return _players; }
    EngineComponent& Engine() { return _engine; }
    const EngineComponent& Engine() const { return _engine; }
    EngineActionsHandler& Actions() { return _actions; }
    GameEventsComponent& Events() { return _events; }
    GameEndingLogic& Ending() { return _ending; }
    /// Throws `std::logic_error` before the first turn.
    Player& CurrentPlayer() const;

    /// The human's colour.
    PlayerColor GetPlayerColor() const { return _playerColor; }
    int CurrentAiLevel() const { return _currentAiLevel; }
    const QString& InitialFen() const { return _initialFen; }
    /// The moves played, separated by blanks: "e2e4 e7e5".
    QString GetLen() const { return _len.trimmed(); }
    int PlyCount() const { return static_cast<int>(_len.split(' ', Qt::SkipEmptyParts).size()); }
    bool IsAfterFirstMove() const { return PlyCount() == 1; }
    std::optional<MoveObject> GetLastMove(const QString& actualLen) {
        return _engine.GetLastMove(_initialFen, actualLen);
    }

    bool CanUseHint() const { return _state->CanUseHint(*this); }
    bool CanUseUndo() const { return _state->CanUseUndo(*this); }
    bool CanReview() const { return _state->CanReview(); }
    bool IsAnimating() const { return _state->IsAnimating(); }
    bool IsGameOver() const { return _state->IsGameOver(*this); }
    bool IsCpuThinking() const { return _state->IsCpuThinking(); }
    /// For buttons such as resign, which wait while a piece moves and end with the game.
    bool AreButtonsInteractable() const { return !IsAnimating() && !IsGameOver(); }
    template <class State>
    bool IsInState() const {
        return dynamic_cast<State*>(_state.get());
    }

    /// The state decides whether anything happens.
    void OnHintRequest() { KeptState()->OnHint(*this); }
    void OnUndoRequest() { KeptState()->OnUndo(*this); }

    /// While a popup covers the game the board takes no touches; searches and flights go on.
    void OnPopupShow();
    void OnPopupHide();
    bool IsPaused() const { return _isPaused; }
    /// Holds until the next change of state.
    void SetBoardEnabled(bool isEnabled);

    virtual void PlayMove(const MoveObject& move);
    /// Plays the waiting promotion. Throws `std::logic_error`, and changes nothing, if none waits.
    void ContinuePromotionWithFigure(int figure);
    /// A pawn has reached its last row, and its piece has yet to be chosen.
    bool IsPromotionAwaited() const { return _promotionMove.has_value(); }
    void DoHint() { Forget(ShowHint()); }

    /// Each of these three ends the game. A piece in flight lands first.
    virtual void LoseGameAction(std::vector<int> inCheckFields);
    virtual void WinGameAction();
    virtual void DrawGameAction(ActionType actionType);
    /// Plays on, and proposes no more draws of that kind.
    virtual void DrawProposalRejected(ActionType drawType);
    /// Asks for the result again.
    void EndGameMenuAction() { _ending.ShowEndGameMenu(0ms); }

    /// Repaints the board's marks.
    virtual void UpdateBoardScheme();
    /// Shown from the next repaint.
    GameAnalysisMoves AnalysisMoves;

    void OnTilePress(int tileIndex) override;
    void OnTileRelease(int tileIndex) override;
    void OnDrag(int currentTileIndex, QPointF fingerPosition) override;
    void OnDragOutOfBounds() override;
    void OnOutOfBoundsRelease() override { OnDragOutOfBounds(); }

    // The rest of the public operations serve the states, the queue and other kinds of game.

    template <class State, class... Arguments>
    void SetState(Arguments&&... arguments) {
        EnterState(std::make_shared<State>(std::forward<Arguments>(arguments)...));
    }
    /// Gives the turn to the side to move, entering its state anew.
    void UpdateSideToMove();
    virtual void UpdateCurrentPlayerMoves();
    virtual bool IsUndoInteractable() const { return CurrentPlayer().CanUndo() && !GetLen().isEmpty(); }
    bool IsHintInteractable() const { return CurrentPlayer().CanHint(); }
    virtual bool IsSuggestMoveActive() const { return false; }

    bool CanPerformDrag(int tileIndex) const;
    void RaisePressSoundEvent(int tileIndex);
    void PlaySelectAnimation(int tileIndex);
    /// Also forgets the tile, wherever a selection ends (a flight, a hint, the end, a new game): a piece that
    /// is later selected on it again, such as one that an undo has brought back, must play the animation.
    void StopSelectAnimation();

    /// The search starts once the queue is idle: the actions still in it may end the game or propose a draw.
    void DoBestCpuMoveAsync();
    void CancelBestCPUMoveCalculation();
    void OnActionsHandled();
    void DoUndo();

    void StartPieceMovement(int fromTileIndex, int toTileIndex);
    virtual void EndPieceMovement(ChessPiece& piece, int targetTileIndex);
    void CapturePiece(int tileIndex);
    void ChangePiece(PlayerColor color, int pieceIndex, int tileIndex);
    void PromoteGameAction(int from, int to);
    void SetInCheckFields(std::vector<int> inCheckFields);
    void SpecialAction(const MoveAction& action) { emit OnEngineAction(action, _lastPlayerTurnColor); }
    void ProposeDraw(ActionType drawType);
    void AddMoveToHistory(const QString& move) { ReplaceHistory(_len + ' ' + move); }
    void ReplaceHistory(const QString& history);
    void NotifyAboutGameOver() { emit OnGameOverAction(); }
    virtual void OnDoubleMoveException(int from, int to);

signals:
    /// Whenever the game-over state is entered, which in review is after every step.
    void OnGameOverAction();
    void OnStateChangedAction();
    /// Before the piece is removed; `pieceIndex` is its kind, or `NoPieceIndex`.
    void OnCaptureAction(Chess::PlayerColor capturingSide, int pieceIndex);
    /// An en passant capture was played.
    void OnEngineAction(const Engine::MoveAction& action, Chess::PlayerColor side);
    void OnPawnPromoted(int figure);
    void OnCheckGiven(Chess::PlayerColor playerColor, Chess::PlayerColor checkingSide);
    /// The search found nothing to show, and the player has the turn again.
    void OnHintFailed();

protected:
    /// Seats the players and turns the board.
    void SetUp(PlayerColor playerColor, const QString& fen, const QString& len, int aiLevel);
    /// Builds the position on the board and gives the first turn, dropping whatever was under way.
    void PlayNewGame();
    void MarkLastOpponentMove();
    /// Writes the record without saving it.
    void SetLen(const QString& len) { _len = len; }

    virtual PlayerColor GetSideToMove() const { return _engine.GetSideToMove(); }
    virtual void OnPlayerTurn(Player& player);
    virtual void OnOpponentTurn(Player& player);
    virtual void OnTurnChanged(const Player& /*currentPlayer*/) {}
    virtual Task<MoveObject> CpuMoveSearch();
    virtual Task<MoveObject> HintSearch();
    virtual void OnHintFinish() { SetState<PlayerTurnGameState>(); }
    virtual void SaveGame() {}

    GameServices& _services;

private:
    /// A state may replace itself in any call, so its caller holds on to it.
    std::shared_ptr<IGameState> KeptState() const { return _state; }
    void EnterState(std::shared_ptr<IGameState> state);
    bool TakesTouches() const { return _isBoardEnabled && !_isPaused; }
    void UpdatePaintsHold();
    Task<> PlayCpuMove(std::stop_token token);
    Task<MoveObject> FindCpuMove();
    Task<> ShowHint();
    void EndGame(const GameOverSummary& summary, void (GameEventsComponent::*event)());

    BoardModel _board;
    ChessBoardSkinApplier _skinApplier;
    PlayersComponent _players;
    GameEventsComponent _events;
    EngineComponent _engine;
    EngineActionsHandler _actions;
    GameEndingLogic _ending;

    PlayerColor _playerColor = PlayerColor::White;
    QString _initialFen;
    QString _len;
    int _currentAiLevel = 1;
    std::shared_ptr<IGameState> _state = std::make_shared<PauseGameState>();
    bool _isPaused = false;
    bool _isBoardEnabled = false;
    bool _isCpuMoveDue = false;
    CancellationSource _cpuMove;
    std::optional<MoveObject> _promotionMove;
    PlayerColor _lastPlayerTurnColor = PlayerColor::White;
    int _currentlySelectedTileIndex = NoTile;
};

} // namespace Chess::Game

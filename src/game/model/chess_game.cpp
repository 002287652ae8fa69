// The game's states, touches, board changes and endings. Its turns are in chess_game_turns.cpp.

#include "game/model/chess_game.h"

#include "core/config/app_config.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "game/skins/board_preferences.h"
#include "platform/crash_reporter.h"

namespace Chess::Game {

ChessGame::ChessGame(GameServices& services, Opposition opposition)
    : _services(services), _board(services.Time), _skinApplier(_board, services.Preferences),
      _players(opposition), _events(services.Sounds), _engine(services),
      _actions(*this, services.App.IsDevelopmentMode), _ending(services) {
    _board.Input()->SetListener(this);
    // The first state is in place without `EnterState`, so the hold that entering it would set is
    // set here.
    _board.HoldPaints(true);
}

Player& ChessGame::CurrentPlayer() const {
    Player* player = _players.GetCurrentPlayer();
    if (!player) {
        throw std::logic_error("No player has the turn");
    }
    return *player;
}

// Only prepares: `PlayNewGame` builds the position from the colour, start position and record
// stored here, so this has to come first.
void ChessGame::SetUp(PlayerColor playerColor, const QString& fen, const QString& len, int aiLevel) {
    _playerColor = playerColor;
    _initialFen = fen;
    _len = len;
    _currentAiLevel = aiLevel;
    _board.SetRotation(playerColor);
    Log::Info("Updated board markings");
    _players.SetupPlayers(playerColor);
}

void ChessGame::PlayNewGame() {
    _services.RunningGame = this;
    // Emptied before the flights finish: `EndPieceMovement` resumes the queue, which must not go
    // on with actions of the old game.
    _actions.Clear();
    _board.FinishFlights();
    StopSelectAnimation();
    _promotionMove.reset();
    _board.RemoveAllPieces();
    _actions.Play(ToAnimatedActionList(_engine.NewGame(_initialFen, GetLen(), _playerColor)));
}

void ChessGame::MarkLastOpponentMove() {
    Player* opponent = _players.GetWaitingPlayer();
    // The last move in the record belongs to the side that now waits, so it is stored with the
    // opponent. Nothing is stored while the computer is to move.
    if (opponent && CurrentPlayer().IsHuman) {
        opponent->SetLastMove(GetLastMove(GetLen()));
    }
}

void ChessGame::ReplaceHistory(const QString& history) {
    // The record is replaced before saving, so that `SaveGame` sees the new one. The first move
    // added to an empty record gives " e2e4" with a leading blank, which `GetLen` trims; the next
    // gives " e2e4 e7e5", and `PlyCount` skips the empty part and returns 2.
    SetLen(history);
    SaveGame();
}

void ChessGame::EnterState(std::shared_ptr<IGameState> state) {
    Log::Info(Format("[STATE] OLD {0} NEW {1}", _state->Name(), state->Name()));
    // No touch may reach a state that is half left or half entered, so the board stays closed
    // until `OnEnter` has returned.
    _isBoardEnabled = false;
    _board.HoldPaints(true);
    KeptState()->OnExit(*this);
    _state = state;
    // `OnEnter` may enter yet another state, and that inner change then finishes first. The next
    // line therefore asks `_state`, not `state`, so that the board follows the state that is
    // really current. A `SetBoardEnabled` call made inside `OnEnter` is overwritten there.
    state->OnEnter(*this);
    _isBoardEnabled = _state->IsBoardEnabled();
    UpdatePaintsHold();
    // Sent last, so that listeners who ask for `IsAnimating` or `CanUseUndo` get the new state's
    // answers.
    emit _events.gameStateChangedEvent();
    emit OnStateChangedAction();
}

void ChessGame::SetBoardEnabled(bool isEnabled) {
    Log::Warning(Format("ENABLE BOARD: {0}", BoolText(isEnabled)));
    _isBoardEnabled = isEnabled;
    UpdatePaintsHold();
}

void ChessGame::OnPopupHide() {
    // Lifts the pause only: a board that its state keeps disabled still takes no touches.
    _isPaused = false;
    UpdatePaintsHold();
}

void ChessGame::UpdatePaintsHold() {
    // Marks reach the tiles in the states that watch the board, and only while the board is live.
    _board.HoldPaints(!(TakesTouches() && _state->ShowsMarks()));
}

void ChessGame::OnPopupShow() {
    // The finger's release won't arrive, so a dragged piece would hang in the air.
    _board.Input()->Cancel();
    _isPaused = true;
    UpdatePaintsHold();
}

void ChessGame::OnTilePress(int tileIndex) {
    if (TakesTouches()) {
        KeptState()->OnTilePress(*this, tileIndex);
    }
}

void ChessGame::OnTileRelease(int tileIndex) {
    if (TakesTouches()) {
        KeptState()->OnTileRelease(*this, tileIndex);
    }
}

void ChessGame::OnDrag(int currentTileIndex, QPointF fingerPosition) {
    if (TakesTouches()) {
        KeptState()->OnDrag(*this, CurrentPlayer().SelectedTileIndex, currentTileIndex, fingerPosition);
    }
}

void ChessGame::OnDragOutOfBounds() {
    if (TakesTouches()) {
        KeptState()->OnDragOutOfBounds(*this);
    }
}

bool ChessGame::CanPerformDrag(int tileIndex) const {
    return CurrentPlayer().HasSelectedPiece() && CurrentPlayer().SelectedPieceOnTileIndex == tileIndex;
}

// The tile of the selected piece sounds positive. Otherwise the negative sound needs both an
// invalid move on the player's side and a tile that the player can't move to; other presses are
// silent.
void ChessGame::RaisePressSoundEvent(int tileIndex) {
    if (CanPerformDrag(tileIndex)) {
        emit _events.positiveEvent();
    } else if (CurrentPlayer().HasInvalidMove() && !CurrentPlayer().CanDoMove(tileIndex)) {
        emit _events.negativeEvent();
    }
}

void ChessGame::PlaySelectAnimation(int tileIndex) {
    // The second test keeps a repeated press on the same tile from starting the animation again.
    if (!CanPerformDrag(tileIndex) || tileIndex == _currentlySelectedTileIndex) {
        return;
    }
    // Only the piece that is picked is lifted; any other that the finger touched stays among the others.
    if (ChessPiece* piece = _board.PeekPiece(tileIndex)) {
        // The former piece is found by `_currentlySelectedTileIndex`, so it has to be stopped
        // before the new tile is stored.
        StopSelectAnimation();
        _currentlySelectedTileIndex = tileIndex;
        piece->PlayAnimation();
    }
}

void ChessGame::StopSelectAnimation() {
    // Looked at, not lifted: a piece that was put back as the game ended stays at rest among the others.
    // The tile is forgotten, so that a piece that comes to it later lifts when it is picked.
    if (ChessPiece* piece = _board.PieceAt(std::exchange(_currentlySelectedTileIndex, NoTile))) {
        piece->StopAnimation();
    }
}

void ChessGame::UpdateBoardScheme() {
    const Player* current = _players.GetCurrentPlayer();
    // Repaints may be asked for before the first turn, when `CurrentPlayer()` would throw; there
    // is nothing to paint for yet.
    if (!current) {
        return;
    }
    const BoardPreferences& preferences = _services.Preferences;
    // The preference for movable pieces counts only on a human's turn in a game that goes on. An
    // active move suggestion shows them regardless of both.
    const bool isChoosing = current->IsHuman && !IsGameOver();
    ClassicBoardScheme{
        .Current = *current,
        .Opponent = _players.GetOpponent(*current),
        .Analysis = AnalysisMoves,
        .IsInReview = _engine.IsInReviewMode(),
        .ShowsMovablePieces =
            IsSuggestMoveActive() || (isChoosing && preferences.AreAvailablePieceHighlightsEnabled()),
        .ShowsMoveTargets = preferences.AreMoveHighlightsEnabled(),
    }
        .Paint(_board);
}

void ChessGame::StartPieceMovement(int fromTileIndex, int toTileIndex) {
    if (_board.HasPiece(fromTileIndex)) {
        // Has to come before the piece is taken, because the selected piece is looked up on its
        // tile.
        StopSelectAnimation();
        ChessPiece& piece = _board.TakePiece(fromTileIndex);
        // The selection may have been on another tile, so the piece that flies is stopped on its
        // own account.
        piece.StopAnimation();
        SetState<MoveAnimationGameState>(piece, toTileIndex);
    }
}

void ChessGame::EndPieceMovement(ChessPiece& piece, int targetTileIndex) {
    emit _events.positiveEvent();
    // The piece stands on its tile before the queue resumes, so that the following actions find it
    // there.
    _board.SetPiece(targetTileIndex, piece);
    _actions.Resume();
}

void ChessGame::CapturePiece(int tileIndex) {
    // A tile without a piece still goes through the whole capture, with `NoPieceIndex` in the
    // signal.
    const ChessPiece* piece = _board.PeekPiece(tileIndex);
    emit OnCaptureAction(_lastPlayerTurnColor, piece ? piece->GetPieceIndex() : NoPieceIndex);
    _board.PlayCaptureEffect(tileIndex);
    _board.RemovePiece(tileIndex);
    emit _events.captureEvent();
}

void ChessGame::ChangePiece(PlayerColor color, int pieceIndex, int tileIndex) {
    // The tile is emptied first, so that the old piece and its replacement never share it.
    _board.RemovePiece(tileIndex);
    _board.AddPiece(color, pieceIndex, tileIndex, 1);
}

void ChessGame::SetInCheckFields(std::vector<int> inCheckFields) {
    CurrentPlayer().InCheckFields = std::move(inCheckFields);
    UpdateBoardScheme();
    // In a silent ending the check is still stored and painted, but it makes no sound and no
    // signal.
    if (!_ending.IsSilentEnding) {
        emit _events.checkEvent();
        emit OnCheckGiven(_playerColor, _lastPlayerTurnColor);
    }
}

// Only reports the move to the crash service; neither the board nor the turn changes here.
void ChessGame::OnDoubleMoveException(int from, int to) {
    _services.Crashes.SetCustomKey("Invalid move", _board.TileName(from) + _board.TileName(to));
    _services.Crashes.RecordException("Double move");
}

void ChessGame::LoseGameAction(std::vector<int> inCheckFields) {
    // Done before the waiting player is looked up, although `EndGame` finishes flights too:
    // `EndPieceMovement` resumes the queue, so a later landing could still change who waits.
    _board.FinishFlights();
    if (Player* opponent = _players.GetWaitingPlayer()) {
        opponent->InCheckFields = std::move(inCheckFields);
    }
    EndGame(Summaries::LoseGame, &GameEventsComponent::lostEvent);
}

void ChessGame::WinGameAction() {
    EndGame(Summaries::WinGame, &GameEventsComponent::winEvent);
}

void ChessGame::DrawGameAction(ActionType actionType) {
    EndGame(GameEndingLogic::DrawSummary(actionType), &GameEventsComponent::drawEvent);
}

void ChessGame::EndGame(const GameOverSummary& summary, void (GameEventsComponent::*event)()) {
    // Nothing that was under way may go on afterwards and hand out another turn.
    _board.FinishFlights();
    _actions.Clear();
    // A promotion left waiting would keep `IsPromotionAwaited` true, and
    // `ContinuePromotionWithFigure` could play on after the end.
    _promotionMove.reset();
    // Comes before the change of state, so that whoever reacts to the game-over state finds the
    // ending already set up.
    _ending.End(summary, GameEndingShowDelay);
    SetState<GameOverState>();
    if (!_ending.IsSilentEnding) {
        emit(_events.*event)();
    }
}

void ChessGame::ProposeDraw(ActionType drawType) {
    // Any kind other than repetition is proposed as the fifty-move draw.
    if (drawType == ActionType::ACTION_DRAW_REPETITION) {
        emit _events.gameDrawRepetitionProposalEvent();
    } else {
        emit _events.gameDraw50MovesProposalEvent();
    }
}

void ChessGame::DrawProposalRejected(ActionType drawType) {
    // The handling is set before the turn and the queue go on, so that the next draw of this kind
    // already meets `Ignore`. Another kind changes no handling, but play goes on all the same.
    if (drawType == ActionType::ACTION_DRAW_REPETITION) {
        _actions.RepetitionDrawHandling = OptionalDrawHandling::Ignore;
    } else if (drawType == ActionType::ACTION_DRAW_50) {
        _actions.FiftyMoveDrawHandling = OptionalDrawHandling::Ignore;
    }
    UpdateSideToMove();
    _actions.Resume();
}

} // namespace Chess::Game

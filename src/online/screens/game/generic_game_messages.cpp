/*
 * Turns the messages of a match into the state of the game screen. Most handlers log and change
 * _matchState, _turn or _localState, and OnMessageBatchCompletedDelegate publishes the outcome
 * when the batch is complete, so the view doesn't get a half-told turn. Connection changes and a
 * void game publish for themselves. A game ends either with a result, which is settled at once and
 * then presented by ShowEnd, or as void, which EndVoidGame closes after any fee has been rolled
 * back.
 */
#include "account/storage/prefs.h"
#include "core/audio/audio_controller.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "game/model/game_services.h"
#include "online/screens/game/analysis/game_analysis_view_model.h"
#include "online/screens/game/board/game_record.h"
#include "online/screens/game/draw/draw_proposal_panel_view_model.h"
#include "online/screens/game/generic_game_view_model.h"
#include "online/screens/game/hint_purchases.h"
#include "runtime/completion.h"
#include "runtime/errors.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess::Online {

namespace {

constexpr auto MatchEndReasonKey = "match_end_reason";
const SimplePopupDataPack GameLostByServerDataPack{"online_game_lost_title", "online_game_lost_desc", "ok"};
// Flying coins land after 2.3 s at most.
constexpr Duration ReturnedFeeFlightLimit = 4s;

QString Describe(const ClockState& clock) {
    return Format("{0}, {1} ms, {2}", EnumName(clock.PlayerColor), clock.LeftMilliseconds.value_or(0),
                  clock.Freeze ? EnumName(clock.FreezeReason) : "running");
}

} // namespace

void GenericGameViewModel::OnMessageSetPlayerColorDelegate(Color color) {
    LogCall("OnMessageSetPlayerColorDelegate");
    _matchState.PlayerColor = color;
    Board().Then([this, color] { Board().View().SetRotation(color); });
}

void GenericGameViewModel::OnMessageActivateGameDelegate() {
    LogCall("OnMessageActivateGameDelegate");
    _localState.IsSurrenderButtonInteractable = true;
    _localState.IsEmojiButtonInteractable = true;
    _turn.IsBoardEnabled = true;
}

void GenericGameViewModel::OnMessageInitBoardDelegate(const InitBoard& board) {
    LogCall("OnMessageInitBoardDelegate");
    // The first board is kept, because OnMessageUpdateSaveDelegate rebuilds positions from its
    // pieces and the analysis is given it too. A later board replaces only what is shown, and its
    // number of moves isn't known yet, so the count is emptied until the next save.
    if (_matchState.InitialBoard) {
        _matchState.MovesShown.reset();
    } else {
        _matchState.InitialBoard = board;
    }
    Board().SetPieces(board.Pieces, true);
    _turn.IsBoardEnabled = true;
}

void GenericGameViewModel::OnMessageMoveDelegate(const Move& move) {
    LogCall("OnMessageMoveDelegate", move.Code);
    Board().PlayMove(move);
    if (_matchState.MovesShown) {
        ++*_matchState.MovesShown;
    }
}

void GenericGameViewModel::OnMessageUpdateSaveDelegate(const UpdateSave& save) {
    LogCall("OnMessageUpdateSaveDelegate", save.Len);
    // They differ when the game comes from the archive, and when a move overtook a rejoin.
    const int played = GameRecord::CountMoves(save.Len);
    // The exchange stores the new count and compares the old one. With 11 moves shown and 11 in
    // the save nothing happens; with 12 in the save the board is rebuilt at move 12 from the
    // initial pieces. An empty count is taken as equal, so after a rejoin the number is adopted
    // and the pieces stay.
    if (std::exchange(_matchState.MovesShown, played).value_or(played) != played &&
        _matchState.InitialBoard) {
        Board().SetPieces(GameRecord(_matchState.InitialBoard->Pieces, save.Len).PositionAfter(played),
                          false);
        Board().Then([this] { Board().View().ClearLastMove(); });
    }
}

void GenericGameViewModel::OnMessageSetAvailableMovesDelegate(const MovesList& moves) {
    LogCall("OnMessageSetAvailableMovesDelegate", QString::number(moves.Moves.size()));
    _turn.AvailableMoves = moves;
}

void GenericGameViewModel::OnMessageSetSideToMoveDelegate(const SideToMove& side) {
    const bool isPlayerTurn = side.IsPlayerTurn();
    LogCall("OnMessageSetSideToMoveDelegate",
            Format("{0}, isPlayerTurn: {1}", EnumName(side.Color), BoolText(isPlayerTurn)));
    _turn.IsPlayerTurn = isPlayerTurn;
    _turn.IsBoardEnabled = isPlayerTurn;
    _turn.TurnText =
        isPlayerTurn ? _game.Texts.Localize("your_turn") : _game.Texts.Localize("opponents_move");
    _turn.ShouldClearLastMove = isPlayerTurn && _matchState.JustReconnected;
    _localState.HintButton.IsInteractable = isPlayerTurn;

    using enum MatchState::CheckStatus;
    // A check is over when the turn comes back to the side that gave it. If the player gives
    // check, Check is CheckOpponent: it survives the message that starts the opponent's turn, and
    // is cleared when the player is to move again.
    if (_matchState.Check == (isPlayerTurn ? CheckOpponent : CheckPlayer)) {
        _matchState.Check = NoCheck;
        Board().View().SetInCheckFields({});
    }
}

void GenericGameViewModel::OnMessageHighlightDelegate(const Highlight& highlight) {
    if (highlight.Kind == Highlight::HighlightKind::Check) {
        using enum MatchState::CheckStatus;
        // Relies on the check being told before the new side to move: while IsPlayerTurn still
        // holds, the player has just moved, so the king in check is the opponent's. In the reverse
        // order the wrong side would be noted, and OnMessageSetSideToMoveDelegate would clear the
        // mark at the wrong turn.
        _matchState.Check = _turn.IsPlayerTurn ? CheckOpponent : CheckPlayer;
        // The king is marked as the check is told, while the checking piece may still be on its way.
        _game.Sounds.PlaySound(AudioClipKey::CHECK_SOUND);
        Board().View().SetInCheckFields(highlight.FieldIndexes);
    }
    LogCall("OnMessageHighlightDelegate",
            Format("Kind={0}, Fields={1}", EnumName(highlight.Kind), fmt::join(highlight.FieldIndexes, ",")));
}

void GenericGameViewModel::OnMessageSetDrawStateDelegate(const DrawState& draw) {
    LogCall("OnMessageSetDrawStateDelegate",
            Format("propose {0}, answer {1}, rejected {2}", draw.CanProposeDraw, draw.CanAcceptOrRejectDraw,
                   draw.ShouldInformAboutProposalRejection));
    _matchState.DrawState = draw;
    // The draw panel follows this entry, so an offer or a refusal shows there without a call from
    // here.
    _mode.Bundle.Put(BundleKey::OnlineDrawState, draw);
    _localState.IsDrawButtonInteractable = draw.CanProposeDraw;
}

void GenericGameViewModel::OnMessageSetPlayerDelegate(const Player& player) {
    LogCall("OnMessageSetPlayerDelegate", player.FirebaseId);
    _matchState.PlayerColor = player.PlayerColor;
}

void GenericGameViewModel::OnMessageSetPlayerClockStateDelegate(const ClockState& clock) {
    LogCall("OnMessageSetPlayerClockStateDelegate", Describe(clock));
    ShowClock(clock, true);
    _localState.Player.Avatar.Dim = clock.Freeze;
}

void GenericGameViewModel::OnMessageSetOpponentClockStateDelegate(const ClockState& clock) {
    LogCall("OnMessageSetOpponentClockStateDelegate", Describe(clock));
    ShowClock(clock, false);
    _localState.Opponent.Avatar.Dim = clock.Freeze;
}

void GenericGameViewModel::OnMessageShowHintDelegate(const ShowHint& hint) {
    LogCall("OnMessageShowHintDelegate",
            Format("StartFieldIndex={0}, EndFieldIndex={1}", hint.StartFieldIndex, hint.EndFieldIndex));
    // A hint that the player's move has overtaken points into a position that has gone: its marks would
    // mislead, so it is not shown, and its gold goes back.
    if (!_turn.IsBoardEnabled) {
        return _hints.Refund();
    }
    _hint = hint;
    _hints.Deliver();
    _localState.HintButton.HintCostText = _hints.CostText();
}

void GenericGameViewModel::OnMessageErrorHintDelegate() {
    _hints.Refund();
    // The button comes back only while the move is still to be made; after a move or a disconnect
    // the board is off, and so is the button.
    _localState.HintButton.IsInteractable = _turn.IsBoardEnabled;
}

void GenericGameViewModel::OnMessageMatchJoinFailedDelegate() {
    // A game with a result keeps its fee, and a lost one is written off once.
    if (IsMatchCompleted() || std::exchange(_matchState.IsVoid, true)) {
        return LogCall("OnMessageMatchJoinFailed");
    }
    // Rolled back before the coroutine starts, so the fee doesn't depend on the screen staying
    // open. Without a fee, or if Rollback answers false, EndVoidGame doesn't wait for coins.
    const bool isFeeReturned = _data.FeeTransaction && _data.FeeTransaction->Rollback();
    LogCall("OnMessageMatchJoinFailed");
    Forget(EndVoidGame(isFeeReturned));
}

Task<> GenericGameViewModel::EndVoidGame(bool isFeeReturned) {
    TakeControlsAway();
    _hints.Refund();
    // Neither clock runs any more, and the connection is back.
    const Color own = _matchState.PlayerColor;
    const Color other = own == Color::White ? Color::Black : Color::White;
    ShowClock({own, true, FreezeReasonType::Undefined, _localState.Player.Clock.IsVisible}, true);
    ShowClock({other, true, FreezeReasonType::Undefined, _localState.Opponent.Clock.IsVisible}, false);
    PublishWithBoard();
    if (!_matchState.WasRoomVisited) {
        Accounts::Prefs{_prefs}.UnmarkRoomAsVisited(_data.Room.RoomId);
    }
    _specifics->HandleVoidGame();
    if (isFeeReturned && _mode.Ui.IsOpen(Shop::CurrencyPanelViewModel::Tag)) {
        // A header that is hidden takes no coins, and then nothing lands.
        try {
            // Waits for the coins to land, at most 4 s, so the popup below comes after them. A
            // timeout is no error here: the popup is shown all the same.
            co_await _game.Time.WithTimeout(
                WaitForSignal(_currencyPanel, &Shop::CurrencyPanelViewModel::OnAllAnimationsDone, Lifetime()),
                ReturnedFeeFlightLimit);
        } catch (const TimeoutException&) {
        }
    }
    _simplePopup.Show({.Pack = GameLostByServerDataPack,
                       .OnCloseAction = WhileOpen([this] { _specifics->RequestBackFromGame(); })});
}

void GenericGameViewModel::OnMessageBatchCompletedDelegate() {
    PublishWithBoard();
    // After the turn's own marks, which would cover it.
    if (const auto hint = std::exchange(_hint, std::nullopt)) {
        Board().Then([this, hint] { Board().View().ShowHintMove(*hint); });
    }
    _matchState.JustReconnected = false;
}

void GenericGameViewModel::OnMatchDisconnectedDelegate() {
    _matchState.IsConnected = false;
    const Color own = _matchState.PlayerColor;
    // On the opponent's turn the opponent's clock is the one running, so it is frozen as well. On
    // the player's turn it is left alone.
    if (!_turn.IsPlayerTurn) {
        const Color other = own == Color::White ? Color::Black : Color::White;
        ShowClock({other, true, FreezeReasonType::GameNotStarted, _localState.Opponent.Clock.IsVisible},
                  false);
    }
    // A finished game's clock has nothing to wait for, so it doesn't say that it is disconnected.
    if (!IsMatchCompleted()) {
        ShowClock({own, true, FreezeReasonType::Disconnected, _localState.Player.Clock.IsVisible}, true);
    }
    // The board stays off when the connection returns: OnMatchConnectedDelegate doesn't turn it
    // on, and the next board, activation or turn message does. Until then SendMove drops a move.
    _turn.IsBoardEnabled = false;
    // The answer to a hint that was paid for may be lost with the connection: its gold goes back, and no
    // other is sold until the connection returns.
    _localState.HintButton.IsInteractable = false;
    _hints.Refund();
    PublishWithBoard();
    LogCall("OnMatchDisconnectedDelegate");
}

void GenericGameViewModel::OnMatchConnectedDelegate() {
    _matchState.IsConnected = true;
    _matchState.JustReconnected = true;
    // A finished game has no turn left to hint at, though its last turn may have been the player's.
    _localState.HintButton.IsInteractable = _turn.IsPlayerTurn && !IsMatchCompleted();
    Publish();
    LogCall("OnMatchConnectedDelegate");
}

// The end of the game

void GenericGameViewModel::OnMessageCompleteGameDelegate(const CompleteGame& game) {
    LogCall("OnMessageCompleteGameDelegate",
            Format("{0} => {1}", ResultWord(game), EnumName(game.ResultGenesis)));
    // A repeated result stops here, so rewards, fee and experience are settled once.
    if (IsMatchCompleted()) {
        return;
    }
    _matchState.CompleteGame = game;
    TakeControlsAway();
    _specifics->HandleCompletedGame(game);
    _mode.Bundle.Put(MatchEndReasonKey, game.ResultGenesis);
    // Settle is evaluated as an argument, so it has finished before ShowEnd starts its waits.
    // Leaving the screen during those cuts short what is shown, not what is earned.
    Forget(ShowEnd(_ending.Settle(game, _data, _specifics->GrantsExperience())));
}

// Shared by a game with a result, a void one and one that the player quits. It changes the state
// without publishing it, so a caller outside a batch must publish afterwards, as EndVoidGame and
// SurrenderOnQuitGame do.
void GenericGameViewModel::TakeControlsAway() {
    RaiseEffect(GenericGameViewEffect::HideHamburgerMenu{});
    _drawPanel.RequestDrawProposalHide();
    _drawPanel.RequestDrawRejectionHide();
    _localState.IsDrawButtonInteractable = false;
    _localState.IsSurrenderButtonInteractable = false;
    _localState.IsEmojiButtonInteractable = false;
    _localState.HintButton.IsInteractable = false;
    _turn.IsBoardEnabled = false;
    _turn.AvailableMoves = MovesList();
    _turn.TurnText.clear();
}

Task<> GenericGameViewModel::ShowEnd(GameRewards rewards) {
    // Joins two reasons to stop: the end of this object's lifetime and the player leaving the
    // game, whichever comes first.
    const CancellationSource visit({Lifetime(), _specifics->UntilLeft()});
    co_await _ending.Interlude(Board(), visit.Token());
    // With experience to show, the animation starts and this coroutine ends without a popup, which
    // then needs a separate call of RequestShowSummaryPopup. Without it, as after a game with no
    // result, the popup follows after a delay.
    if (rewards.XpAmount > 0) {
        RaiseEffect(GenericGameViewEffect::PlayRewardsAnimation{rewards.XpAmount, rewards.PageAmount});
        co_return;
    }
    co_await _game.Time.Delay(DelayBeforeSummaryPopup, visit.Token());
    RequestShowSummaryPopup();
}

void GenericGameViewModel::RequestShowSummaryPopup() {
    // Checked here too, because a request can come before the game has a result or after the
    // player has left.
    if (IsMatchCompleted() && !_specifics->UntilLeft().stop_requested()) {
        _ending.PlayResultSound(*_matchState.CompleteGame);
        _specifics->ShowResultPopup(AnalysisAction());
    }
}

// The result and the board are read when the action runs, not when it is made, so a result must
// exist by then. Without an initial board a default InitBoard is passed.
std::function<void()> GenericGameViewModel::AnalysisAction() {
    return WhileOpen([this] {
        _analysis.RequestAnalysis(*_matchState.CompleteGame, _matchState.InitialBoard.value_or(InitBoard()),
                                  Board());
    });
}

void GenericGameViewModel::OnMessageShowSummaryDelegate(const ShowSummary& summary) {
    // The statistics are updated before the summary is handed on, so whatever reacts to
    // SetMatchSummary comes after them.
    _ending.ApplySummary(summary);
    LogCall("OnMessageShowSummaryHandler");
    _data.MatchSummary->SetMatchSummary(summary);
}

// The screen has no use for these.

void GenericGameViewModel::OnMessageGameFinishedDelegate() {
    LogCall("OnMessageGameFinishedDelegate");
}

void GenericGameViewModel::OnMessageAwaitingPlayersDelegate() {
    LogCall("OnMessageAwaitingPlayersDelegate");
}

void GenericGameViewModel::OnMessageSetOpponentDelegate(const Player& opponent) {
    LogCall("OnMessageSetOpponentDelegate", opponent.FirebaseId);
}

void GenericGameViewModel::OnMessageSetPlayerEloDelegate(const PlayerElo&) {
    LogCall("OnMessageSetPlayerEloDelegate");
}

void GenericGameViewModel::OnMessageSetOpponentEloDelegate(const PlayerElo&) {
    LogCall("OnMessageSetOpponentEloDelegate");
}

void GenericGameViewModel::OnMessageRevokeHighlightDelegate(const RevokeHighlight& revocation) {
    LogCall("OnMessageRevokeHighlightDelegate", "Kind=" + EnumName(revocation.Kind));
}

void GenericGameViewModel::OnMessagePlayerTournamentProgressDelegate(
    const PlayerTournamentProgress& progress) {
    LogCall("OnMessageTournamentPlayerProgressDelegate",
            Format("rank {0}, score {1}", progress.Rank, progress.Score));
}

} // namespace Chess::Online

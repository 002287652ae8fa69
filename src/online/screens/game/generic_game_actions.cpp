/*
 * Carries out what the player asks for on the game screen: moves, draw offers, hints, surrender,
 * quitting, emoji and player cards. Draw offers, surrender and quitting a running game pass
 * through Confirm, which starts the chosen coroutine from the popup's answer. Requests about the
 * game go to _data.Match, and what comes of them returns through the message handlers of the same
 * class, so little state changes here beyond switching controls off.
 */
#include "account/player_card/player_card_popup_view_model.h"
#include "account/signed_in/account.h"
#include "core/analytics/user_activity.h"
#include "core/audio/audio_controller.h"
#include "core/log/log.h"
#include "game/model/game_services.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"
#include "game/skins/board_preferences.h"
#include "online/screens/game/analysis/game_analysis_view_model.h"
#include "online/screens/game/draw/draw_proposal_panel_view_model.h"
#include "online/screens/game/emoji/emoji_chat.h"
#include "online/screens/game/emoji/emoji_popup_view_model.h"
#include "online/screens/game/generic_game_view_model.h"
#include "online/screens/game/hint_purchases.h"
#include "ui/framework/popups/banner_requests.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Online {

void GenericGameViewModel::SelectPiece(const std::vector<int>& fields) {
    _game.Sounds.PlaySound(AudioClipKey::PIECE_SELECT);
    Board().View().MarkMoveFields(fields, !_game.Preferences.AreMoveHighlightsEnabled());
}

void GenericGameViewModel::HandleInactiveBoardPressed() {
    // The result comes first: a finished game offers its summary again even when the connection is
    // gone. While a connected game is running, such as on the opponent's turn, a press does
    // nothing.
    if (IsMatchCompleted()) {
        _specifics->ReappearSummaryPopup(AnalysisAction(), _matchState.CompleteGame->CanGameBeAnalyzed() &&
                                                               !_analysis.State().IsInReview);
    } else if (!_matchState.IsConnected) {
        _mode.Ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_game.Texts));
    }
}

void GenericGameViewModel::RequestMove(const Move& move) {
    if (!move.IsPromoting()) {
        return SendMove(move);
    }
    // The move is held in the callback until a piece is chosen, and the board stays enabled
    // meanwhile. The popup's other callback puts the pawn back on its start field.
    const auto finish = WhileOpen([this, move](int pieceKind) { FinishPromotion(move, pieceKind); });
    _mode.Ui.ShowPopup(Game::PawnPromotionPopupViewModel::Tag,
                       Game::PawnPromotionPopupData{_matchState.PlayerColor, finish},
                       WhileOpen([this, from = move.StartFieldIndex] {
                           Board().Then([this, from] { Board().View().Board().ReturnPiece(from); });
                       }));
}

void GenericGameViewModel::FinishPromotion(const Move& move, int pieceKind) {
    if (const auto branch = move.WithPromotionToPiece(static_cast<Piece::PieceKind>(pieceKind))) {
        _game.Sounds.PlaySound(AudioClipKey::PROMOTION_SOUND);
        SendMove(*branch);
    }
}

// Sends one move a turn. The exchange turns the board off and reads its old state in one step, so
// a second move, or a promotion chosen after a disconnect, is dropped.
void GenericGameViewModel::SendMove(const Move& move) {
    // The board stays off from here until the server gives the player the next turn.
    if (!std::exchange(_turn.IsBoardEnabled, false)) {
        return;
    }
    _localState.HintButton.IsInteractable = false;
    _drawPanel.RequestDrawRejectionHide();
    // Moving while the opponent's offer is open refuses it. The flag is cleared first, so the same
    // offer isn't refused twice, and the refusal is requested before the move is sent.
    if (std::exchange(_matchState.DrawState.CanAcceptOrRejectDraw, false)) {
        _drawPanel.RequestDrawProposalHide();
        RequestDrawRejected();
    }
    Forget(_data.Match->SendMove(move));
}

void GenericGameViewModel::Confirm(const SimplePopupDataPack& question,
                                   Task<> (GenericGameViewModel::*action)()) {
    RaiseEffect(GenericGameViewEffect::HideHamburgerMenu{});
    _simplePopup.Show({question, WhileOpen([this, action] { Forget((this->*action)()); })});
}

void GenericGameViewModel::RequestShowDrawProposalPopup() {
    Confirm(DrawProposalConfirmationDataPack, &GenericGameViewModel::ProposeDraw);
}

Task<> GenericGameViewModel::ProposeDraw() {
    LogCall("RequestProposeDraw");
    co_await _data.Match->ProposeDraw();
    // Counted after the await, so an offer that fails with an exception isn't reported.
    _mode.Activity.GameOnlineDrawOffer();
    Log::Info("Draw proposed", this);
}

Task<> GenericGameViewModel::AcceptDraw() {
    Log::Info("RequestDrawAccepted()");
    co_await _data.Match->AcceptDraw();
    _mode.Activity.GameOnlineDrawAccept();
    Log::Info("RequestDrawAccepted() Accepted");
}

Task<> GenericGameViewModel::RejectDraw() {
    Log::Info("RequestDrawRejected()");
    co_await _data.Match->RejectDraw();
    Log::Info("RequestDrawRejected() Rejected");
}

void GenericGameViewModel::RequestHint() {
    LogCall("RequestHint");
    if (_localState.HintButton.IsInteractable) {
        Forget(Hint());
    }
}

Task<> GenericGameViewModel::Hint() {
    // Without payment nothing is sent and the button stays as it was. Once paid, it goes off
    // before the request starts, so a second tap can't buy another hint; the next turn, a hint
    // error or a reconnect can turn it on again.
    if (_hints.TryPay()) {
        _localState.HintButton.IsInteractable = false;
        Publish();
        co_await _hints.Send(_data.Match);
    }
    Log::Info("Hint", this);
}

void GenericGameViewModel::RequestShowSurrenderPopup() {
    LogCall("RequestShowSurrenderPopup");
    Confirm(SurrenderDataPack, &GenericGameViewModel::Surrender);
    Log::Info("Surrender popup shown", this);
}

Task<> GenericGameViewModel::Surrender() {
    LogCall("RequestSurrender");
    co_await _data.Match->Surrender();
    Log::Info("Surrendered", this);
    _mode.Activity.GameOnlineResign();
}

void GenericGameViewModel::RequestQuitGame() {
    LogCall("RequestQuitGame");
    // A game with a result, or a void one, is left at once. A running game asks for surrender
    // first, and further requests are ignored once that surrender has begun.
    if (IsMatchCompleted() || _matchState.IsVoid) {
        RaiseEffect(GenericGameViewEffect::HideHamburgerMenu{});
        _specifics->RequestBackFromGame();
    } else if (!_matchState.IsQuitting) {
        Confirm(SurrenderDataPack, &GenericGameViewModel::SurrenderOnQuitGame);
        Log::Info("Game quit", this);
    }
}

Task<> GenericGameViewModel::SurrenderOnQuitGame() {
    LogCall("RequestSurrenderOnQuitGame");
    _matchState.IsQuitting = true;
    // A game that ended while the question was open has its result already, and one that the server lost
    // has none to give.
    const auto isRunning = [this] { return !IsMatchCompleted() && !_matchState.IsVoid; };
    if (isRunning()) {
        TakeControlsAway();
        PublishWithBoard();
        co_await _data.Match->Surrender();
    }
    // Tested again after the await, because the result can arrive while the surrender is being
    // sent. OnMessageCompleteGameDelegate has then settled the game, and only leaving the screen
    // remains.
    if (isRunning()) {
        // With the delegate gone, a result that arrives during the delay isn't handled on top of
        // the empty one given to HandleCompletedGame below.
        _data.Match->SetMatchMessageDelegate(nullptr);
        co_await _game.Time.Delay(DelayBeforeQuitting, Lifetime());
        Log::Info("Surrendered on quit game", this);
        _specifics->HandleCompletedGame(std::nullopt);
        _mode.Activity.GameOnlineQuit();
    }
    _specifics->RequestBackFromGame();
}

void GenericGameViewModel::RequestEmoji() {
    // The popup takes the payment and reports at most one choice an opening, so Send needs no
    // check of its own.
    _mode.Ui.ShowPopup(EmojiPopupViewModel::Tag, EmojiPopupViewModel::OnEmojiSelected(WhileOpen(
                                                     [this](int emojiId) { _emoji.Send(emojiId); })));
}

void GenericGameViewModel::RequestUserPlayerCard() {
    ShowPlayerCard(_mode.Account.Fruid());
}

void GenericGameViewModel::RequestOpponentPlayerCard() {
    ShowPlayerCard(_data.Opponent->Fruid());
    _mode.Activity.GameOnlineOpponentCard();
}

void GenericGameViewModel::ShowPlayerCard(const QString& fruid) {
    _mode.Ui.ShowPopup(Accounts::PlayerCardPopupViewModel::Tag, Accounts::PlayerCardRequest{fruid});
}

void GenericGameViewModel::HandleMenuToggled(bool isOpen) {
    isOpen ? emit _banner.HideBanner() : emit _banner.ShowBannerAd();
}

} // namespace Chess::Online

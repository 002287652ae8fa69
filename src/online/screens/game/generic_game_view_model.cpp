/*
 * Runs the online game screen from opening to closing. `InitState` takes the mode's context state,
 * builds the table and returns the first view state; `Init` then subscribes to the board, the
 * clocks and the emoji and makes this object the match's delegate; `Clear` takes all of that down
 * again. In between, changes gather in `_localState`, which reaches the view when `Publish` hands
 * it over.
 */
#include "online/screens/game/generic_game_view_model.h"

#include "account/signed_in/account.h"
#include "account/storage/prefs.h"
#include "account/storage/stats.h"
#include "core/audio/audio_controller.h"
#include "core/countries/countries.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "game/model/game_services.h"
#include "online/screens/game/analysis/game_analysis_view_model.h"
#include "online/screens/game/emoji/emoji_chat.h"
#include "online/screens/game/game_screen_log.h"
#include "online/screens/game/hint_purchases.h"

#include <QScopedValueRollback>

namespace Chess::Online {

GenericGameViewModel::GenericGameViewModel(OnlineModeServices& mode, Game::GameServices& game,
                                           HintPurchases& hints, EmojiChat& emoji, GameEnding& ending,
                                           GameAnalysisViewModel& analysis,
                                           DrawProposalPanelViewModel& drawPanel, SimplePopup& simplePopup,
                                           BannerRequests& banner, CountryFlags& flags, PrefsStorage& prefs,
                                           ApplicationEvents& application, Device& device,
                                           Shop::CurrencyPanelViewModel& currencyPanel)
    : _mode(mode), _game(game), _hints(hints), _emoji(emoji), _ending(ending), _analysis(analysis),
      _drawPanel(drawPanel), _simplePopup(simplePopup), _banner(banner), _flags(flags), _prefs(prefs),
      _application(application), _device(device), _currencyPanel(currencyPanel) {}

// Both clocks are built from the same services. Which seat a clock serves is told to it later, by
// the `isPlayers` that `ShowClock` passes on.
GenericGameViewModel::Table::Table(GenericGameViewModel& owner)
    : Board(owner._game),
      PlayerClock(owner._game.Time, owner._application, owner._game.Sounds, owner._device, owner._prefs),
      OpponentClock(owner._game.Time, owner._application, owner._game.Sounds, owner._device, owner._prefs) {}

GenericGameViewState GenericGameViewModel::InitState(const HandOver&) {
    LogCall("InitState");
    _specifics = _mode.Context.CurrentState<GenericGameContextState>();
    _data = _specifics->Data();
    // `Clear` leaves the match state and the turn as they were, so they go back to their defaults
    // here, before a new game can read them.
    _matchState = {};
    _turn = {};
    _hints.StartGame();
    // The table has to exist before `ShowClock` and `ObserveTable`, which reach into it without a
    // check.
    OnlineBoard& board = _table.emplace(*this).Board;
    // Replaces the whole working state: names and clocks of an earlier game go, and the draw,
    // surrender and emoji buttons fall back to disabled.
    _localState = {&board.View().Board(), &board.View()};
    // The cost is read after `StartGame`, which sets the price back to the first step.
    _localState.HintButton = {_hints.CostText(), false, _hints.IsFree()};
    ShowClock({Color::White, true, FreezeReasonType::GameNotStarted, true}, true);
    ShowClock({Color::Black, true, FreezeReasonType::GameNotStarted, true}, false);
    return _localState;
}

void GenericGameViewModel::Init(const HandOver&) {
    Log::Info("In-Model-View Context (Game): " + _data.Room.RoomId, this);
    ObserveTable();
    _emoji.Open(_data.Match->GameId());
    // These come first: the game may have ended while the screen was loading.
    Accounts::Prefs prefs{_prefs};
    // Read before the room is marked on the next line; the other way round, each room would count
    // as visited.
    _matchState.WasRoomVisited = prefs.HasVisitedRoom(_data.Room.RoomId);
    prefs.MarkRoomAsVisited(_data.Room.RoomId);
    _mode.Stats.IncrementPlayedGamesCountersForAds();
    _specifics->IncrementGamesPlayed();
    _data.Match->SetMatchMessageDelegate(this);
    _data.Match->SetConnectionDelegate(this);
    // Not awaited: the names and ratings appear when they arrive, and messages of the match may be
    // handled before that.
    Forget(ShowPlayers());
}

void GenericGameViewModel::Clear() {
    if (_data.Match) {
        // The match holds this object as its delegate, so it has to let go before the table and
        // the data disappear.
        _data.Match->SetMatchMessageDelegate(nullptr);
        _data.Match->SetConnectionDelegate(nullptr);
    }
    // Gives back the fee of a hint that was paid for but hasn't come; without one it does nothing.
    _hints.Refund();
    _emoji.Close();
    _analysis.Close();
    _mode.Bundle.Remove(BundleKey::OnlineDrawState);
    // From here on `Board()` throws and `IsAwaitingMove` is false.
    _table.reset();
    _data = {};
    _specifics.reset();
}

void GenericGameViewModel::ObserveTable() {
    using Game::ChessBoardView;
    const ChessBoardView& board = Board().View();
    Observe(board, &ChessBoardView::OnMoveRequested, [this](const Move& move) { RequestMove(move); });
    Observe(board, &ChessBoardView::OnPieceSelected,
            [this](const std::vector<int>& fields) { SelectPiece(fields); });
    Observe(board, &ChessBoardView::OnWrongSelection,
            [this] { _game.Sounds.PlaySound(AudioClipKey::NEGATIVE_SOUND); });
    Observe(board, &ChessBoardView::OnPieceMoved,
            [this] { _game.Sounds.PlaySound(AudioClipKey::POSITIVE_SOUND); });
    Observe(board, &ChessBoardView::OnNonInteractableBoardPressed, [this] { HandleInactiveBoardPressed(); });

    // Serves both clocks by copying both states, whichever has changed. While `ShowClock` is
    // setting a clock it doesn't publish, so a half-edited state stays away from the view.
    const auto showTick = [this] {
        _localState.Player.Clock = _table->PlayerClock.State();
        _localState.Opponent.Clock = _table->OpponentClock.State();
        if (!_isSettingClock) {
            Publish();
        }
    };
    Observe(_table->PlayerClock, &TurnClock::OnChanged, showTick);
    Observe(_table->OpponentClock, &TurnClock::OnChanged, showTick);
    Observe(_emoji, &EmojiChat::Shown, [this](const QString& icon, bool isPlayers) {
        RaiseEffect(GenericGameViewEffect::ShowEmoji{icon, isPlayers});
    });
}

Task<> GenericGameViewModel::ShowPlayers() {
    // A copy of its own, because `Clear` may empty `_data` during the awaits below.
    const Accounts::UserPtr opponent = _data.Opponent;
    const int playerElo = (co_await _mode.Account.Rating(false, Lifetime())).Elo;
    const int opponentElo = (co_await opponent->Rating(false, Lifetime())).Elo;
    ShowUser(_localState.Player, _mode.Account, playerElo);
    ShowUser(_localState.Opponent, *opponent, opponentElo);
    Publish();
}

void GenericGameViewModel::ShowUser(SeatViewState& seat, const Accounts::User& user, int elo) const {
    const QString& country = user.Profile.CountryCode();
    seat.Name = user.Profile.Name();
    // The avatar is replaced as a whole, and fields not named here take the type's defaults. `Dim`
    // is therefore carried over from the old value. A rating of 1200 shows as "1200", while 0 or
    // less shows as empty text.
    seat.Avatar = {.AvatarID = user.Profile.AvatarId(),
                   .ELO = elo > 0 ? QString::number(elo) : QString(),
                   .CountryName = CountryNameProvider::ProvideCountryName(country),
                   .CountryFlag = _flags.GetFlag(country).toString(),
                   .Dim = seat.Avatar.Dim,
                   .HasSpecialFrame = user.HasGoldenFrame()};
}

// Changes the working state without publishing it; the caller does that when its edits are
// complete. The guard gives the flag its former value back on leaving, even by an exception.
void GenericGameViewModel::ShowClock(const ClockState& clock, bool isPlayers) {
    const QScopedValueRollback unpublished(_isSettingClock, true);
    TurnClock& turnClock = isPlayers ? _table->PlayerClock : _table->OpponentClock;
    turnClock.UpdateState(clock, _game.Texts.Localize("disconnected"), isPlayers);
    (isPlayers ? _localState.Player : _localState.Opponent).Clock = turnClock.State();
}

void GenericGameViewModel::Publish() {
    SetState(_localState);
}

void GenericGameViewModel::PublishWithBoard() {
    // During a review the board belongs to the analysis, so the turn isn't shown on it; the rest
    // of the state is still published.
    if (!_analysis.State().IsInReview) {
        Board().ShowTurn(_turn);
    }
    Publish();
}

void GenericGameViewModel::LogCall(const char* name, const QString& detail) const {
    // Gives "InitState()" without a detail, and "InitState(): x" with the detail "x".
    Log::Info([&] { return Format("{0}(){1}{2}", name, detail.isEmpty() ? "" : ": ", detail); },
              GameScreenLogPrefix);
}

} // namespace Chess::Online

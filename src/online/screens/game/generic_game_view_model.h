#pragma once

#include "online/screens/context/generic_game_context_state.h"
#include "online/screens/game/board/online_board.h"
#include "online/screens/game/game_ending.h"
#include "online/screens/game/generic_game_view_state.h"
#include "ui/framework/simple_popup/simple_popup_data_pack.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class BannerRequests;
class CountryFlags;
class SimplePopup;
} // namespace Chess

namespace Chess::Shop {
class CurrencyPanelViewModel;
} // namespace Chess::Shop

namespace Chess::Online {

class DrawProposalPanelViewModel;
class EmojiChat;
class GameAnalysisViewModel;
class HintPurchases;

/// The game screen of every online mode; what differs comes from the current `GenericGameContextState`.
///
/// The match's messages edit a working state, which is published once for each batch. They are handled in
/// generic_game_messages.cpp, and what the player does in generic_game_actions.cpp.
class GenericGameViewModel : public ViewModel<GenericGameViewState, GenericGameViewEffect::Any>,
                             public IMatchMessageQueueDelegate,
                             public IMatchConnectionDelegate {
    Q_OBJECT

public:
    static constexpr Duration DelayBeforeSummaryPopup = 800ms;
    static constexpr Duration DelayBeforeQuitting = 800ms;

    GenericGameViewModel(OnlineModeServices& mode, Game::GameServices& game, HintPurchases& hints,
                         EmojiChat& emoji, GameEnding& ending, GameAnalysisViewModel& analysis,
                         DrawProposalPanelViewModel& drawPanel, SimplePopup& simplePopup,
                         BannerRequests& banner, CountryFlags& flags, PrefsStorage& prefs,
                         ApplicationEvents& application, Device& device,
                         Shop::CurrencyPanelViewModel& currencyPanel);

    /// Only while the screen is open.
    OnlineBoard& Board() { return _table.value().Board; }
    bool IsMatchCompleted() const { return _matchState.CompleteGame.has_value(); }
    /// Whether the server waits for the player's move, and the board has come to rest.
    bool IsAwaitingMove() const {
        return _table && _turn.IsPlayerTurn && _turn.IsBoardEnabled && _table->Board.IsAtRest();
    }

    void RequestMove(const Move& move);
    Q_INVOKABLE void RequestShowDrawProposalPopup();
    Q_INVOKABLE void RequestDrawAccepted() { Forget(AcceptDraw()); }
    Q_INVOKABLE void RequestDrawRejected() { Forget(RejectDraw()); }
    Q_INVOKABLE void RequestHint();
    Q_INVOKABLE void RequestShowSurrenderPopup();
    Q_INVOKABLE void RequestQuitGame();
    Q_INVOKABLE void RequestEmoji();
    Q_INVOKABLE void RequestUserPlayerCard();
    Q_INVOKABLE void RequestOpponentPlayerCard();
    Q_INVOKABLE void RequestShowSummaryPopup();
    /// The banner makes way for the open menu.
    Q_INVOKABLE void HandleMenuToggled(bool isOpen);

    void OnMessageCompleteGameDelegate(const CompleteGame& game) override;
    void OnMessageMoveDelegate(const Move& move) override;
    void OnMessageInitBoardDelegate(const InitBoard& board) override;
    void OnMessageGameFinishedDelegate() override;
    void OnMessageSetPlayerColorDelegate(Color color) override;
    void OnMessageActivateGameDelegate() override;
    void OnMessageSetAvailableMovesDelegate(const MovesList& moves) override;
    void OnMessageSetSideToMoveDelegate(const SideToMove& side) override;
    void OnMessageSetDrawStateDelegate(const DrawState& draw) override;
    void OnMessageSetPlayerDelegate(const Player& player) override;
    void OnMessageSetPlayerEloDelegate(const PlayerElo& elo) override;
    void OnMessageSetOpponentDelegate(const Player& opponent) override;
    void OnMessageSetOpponentEloDelegate(const PlayerElo& elo) override;
    void OnMessageSetPlayerClockStateDelegate(const ClockState& clock) override;
    void OnMessageSetOpponentClockStateDelegate(const ClockState& clock) override;
    void OnMessagePlayerTournamentProgressDelegate(const PlayerTournamentProgress& progress) override;
    void OnMessageUpdateSaveDelegate(const UpdateSave& save) override;
    void OnMessageAwaitingPlayersDelegate() override;
    void OnMessageShowSummaryDelegate(const ShowSummary& summary) override;
    void OnMessageShowHintDelegate(const ShowHint& hint) override;
    void OnMessageErrorHintDelegate() override;
    void OnMessageMatchJoinFailedDelegate() override;
    void OnMessageHighlightDelegate(const Highlight& highlight) override;
    void OnMessageRevokeHighlightDelegate(const RevokeHighlight& revocation) override;
    void OnMessageBatchCompletedDelegate() override;
    void OnMatchConnectedDelegate() override;
    void OnMatchDisconnectedDelegate() override;

private:
    /// What the screen knows of the match.
    struct MatchState {
        enum class CheckStatus { NoCheck, CheckOpponent, CheckPlayer };

        Color PlayerColor = Color::White;
        Online::DrawState DrawState;
        std::optional<Online::CompleteGame> CompleteGame;
        std::optional<InitBoard> InitialBoard;
        /// How many moves the board has been given; none from a new set-up until the server says.
        std::optional<int> MovesShown = 0;
        CheckStatus Check = CheckStatus::NoCheck;
        bool IsConnected = true;
        /// Until the end of the next batch.
        bool JustReconnected = false;
        bool IsQuitting = false;
        /// The server lost the game: it has no result and counts for nothing.
        bool IsVoid = false;
        /// Whether the room had been played in before this game.
        bool WasRoomVisited = true;
    };
    /// What lives only while the screen is open.
    struct Table {
        explicit Table(GenericGameViewModel& owner);

        OnlineBoard Board;
        TurnClock PlayerClock;
        TurnClock OpponentClock;
    };

    GenericGameViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;
    void ObserveTable();
    Task<> ShowPlayers();
    void ShowUser(SeatViewState& seat, const Accounts::User& user, int elo) const;
    void ShowClock(const ClockState& clock, bool isPlayers);
    void Publish();
    void PublishWithBoard();
    void LogCall(const char* name, const QString& detail = {}) const;

    /// The handler, for a popup to keep: it does nothing once this screen has gone.
    template <class Handler>
    auto WhileOpen(Handler handler) const {
        return [screen = Lifetime(), handler = std::move(handler)](auto... arguments) {
            if (!screen.stop_requested()) {
                handler(arguments...);
            }
        };
    }

    void SelectPiece(const std::vector<int>& fields);
    void HandleInactiveBoardPressed();
    void FinishPromotion(const Move& move, int pieceKind);
    void SendMove(const Move& move);
    Task<> Hint();
    void Confirm(const SimplePopupDataPack& question, Task<> (GenericGameViewModel::*action)());
    Task<> ProposeDraw();
    Task<> AcceptDraw();
    Task<> RejectDraw();
    Task<> Surrender();
    Task<> SurrenderOnQuitGame();
    void ShowPlayerCard(const QString& fruid);

    void TakeControlsAway();
    /// Tells the player that the server lost the game, and takes them out of it. A returned fee first flies
    /// into its header, which would cover the notice.
    Task<> EndVoidGame(bool isFeeReturned);
    Task<> ShowEnd(GameRewards rewards);
    std::function<void()> AnalysisAction();

    OnlineModeServices& _mode;
    Game::GameServices& _game;
    HintPurchases& _hints;
    EmojiChat& _emoji;
    GameEnding& _ending;
    GameAnalysisViewModel& _analysis;
    DrawProposalPanelViewModel& _drawPanel;
    SimplePopup& _simplePopup;
    BannerRequests& _banner;
    CountryFlags& _flags;
    PrefsStorage& _prefs;
    ApplicationEvents& _application;
    Device& _device;
    Shop::CurrencyPanelViewModel& _currencyPanel;

    std::shared_ptr<GenericGameContextState> _specifics;
    OnlineGameContextData _data;
    std::optional<Table> _table;
    MatchState _matchState;
    GenericGameViewState _localState;
    BoardTurn _turn;
    std::optional<ShowHint> _hint;
    bool _isSettingClock = false;
};

} // namespace Chess::Online

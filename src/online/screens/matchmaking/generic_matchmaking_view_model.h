#pragma once

#include "online/match/matchmaking/matchmaker.h"
#include "online/screens/context/generic_matchmaking_context_state.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class AudioController;
class LocalizationManager;
} // namespace Chess

namespace Chess::Online {

struct GenericMatchmakingViewState {
    QUrl LogoSprite;
    /// Two `MatchingPlayerPanel`s.
    QObject* PlayerPanel = nullptr;
    QObject* OpponentPanel = nullptr;
    QString LocalizedInfo;
    bool IsSearching = false;
    bool RetryButtonActive = false;
    VIEW_FIELDS(LogoSprite, PlayerPanel, OpponentPanel, LocalizedInfo, IsSearching, RetryButtonActive)
};

struct GenericMatchmakingViewEffect {
    /// The "versus", with what a win will pay.
    struct StartAnimation {
        int GoldAmount = 0;
        VIEW_FIELDS(GoldAmount)
    };
    using Any = std::variant<StartAnimation>;
};

/// Finds the opponent in every mode, takes the fee and opens the game. What differs between the modes comes
/// from the current `GenericMatchmakingContextState`.
class GenericMatchmakingViewModel
    : public ViewModel<GenericMatchmakingViewState, GenericMatchmakingViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr Duration MatchmakingDelay = 4000ms;

    GenericMatchmakingViewModel(OnlineModeServices& mode, Matchmaker& matchmaker, AvatarProvider& avatars,
                                CountryFlags& flags, LocalizationManager& texts, AudioController& audio,
                                Clock& clock);

    Q_INVOKABLE void RequestTryMatchmaking();
    Q_INVOKABLE void RequestBack();

private:
    GenericMatchmakingViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    /// For a screen whose data another invitation has replaced.
    void FollowNewInvitation();
    Task<> ShowPlayersAndStart();
    Task<> StartMatchmaking();
    Task<> FindAndOpenGame(std::stop_token token);
    void ShowFailure(const std::exception_ptr& error, bool wasCalledOff);
    void ShowInfo(const QString& key, bool isSearching, bool offersRetry);

    OnlineModeServices& _mode;
    Matchmaker& _matchmaker;
    LocalizationManager& _texts;
    AudioController& _audio;
    Clock& _clock;
    Game::MatchingPlayerPanel _playerPanel;
    Game::MatchingPlayerPanel _opponentPanel;
    std::shared_ptr<GenericMatchmakingContextState> _specifics;
    std::stop_token _visit;
    /// Stops the running search when another starts.
    CancellationSource _search;
    /// From the search's match until the next search.
    bool _hasFoundOpponent = false;
    OnlineGameContextData _data;
    MatchmakingLocalizationKeys _keys;
};

} // namespace Chess::Online

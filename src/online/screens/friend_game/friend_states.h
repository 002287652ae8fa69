#pragma once

#include "online/screens/context/generic_game_context_state.h"
#include "online/screens/context/generic_matchmaking_context_state.h"

namespace Chess::Online {

/// The server's news of challenges, passed on by whoever hears its notifications.
class FriendChallenges : public QObject {
    Q_OBJECT

signals:
    /// The sender's id at the game server.
    void Rejected(const QString& senderNakamaId);
};

/// Waits for a friend to come to the game that one of the two proposed.
class FriendMatchmakingContextState : public GenericMatchmakingContextState {
public:
    FriendMatchmakingContextState(OnlineModeServices& services, FriendChallenges& challenges)
        : GenericMatchmakingContextState(services), _challenges(challenges) {}

    ChessScreen OnEnter() override;
    void OnLeave() override;

    Task<Ticket> CreateTicket(std::stop_token token) override;
    MatchmakingLocalizationKeys GetLocalizationKeys() const override;
    Game::AnimationKind GetWaitingAnimationKind() const override { return Game::AnimationKind::Fade; }
    void RequestBackFromMatchmaking() override { Forget(_mode.Context.Exit()); }
    std::stop_token GetAdditionalToken() const override { return _rejection.get_token(); }
    void PrepareSearchAnew() override;

private:
    void OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) override;
    void HandleRejection(const QString& senderNakamaId);

    FriendChallenges& _challenges;
    QMetaObject::Connection _listening;
    std::stop_source _rejection;
};

/// A game with a friend: it costs nothing, pays nothing and isn't counted.
class FriendGameContextState : public GenericGameContextState {
public:
    FriendGameContextState(OnlineModeServices& services, HomeContext& home,
                           Shop::Advertisement& advertisement)
        : GenericGameContextState(services), _home(home), _advertisement(advertisement) {}

    ChessScreen OnEnter() override;
    bool GrantsExperience() const override { return false; }

private:
    void RecordResult(const std::optional<CompleteGame>&) override {}
    Task<> PrepareSummaryPopup() override;
    SummaryPopup DescribeSummaryPopup(Results::PopupData data) override;
    void StartNewGame() override;
    void LeaveGame() override { Forget(_mode.Context.Exit()); }

    HomeContext& _home;
    Shop::Advertisement& _advertisement;
};

} // namespace Chess::Online

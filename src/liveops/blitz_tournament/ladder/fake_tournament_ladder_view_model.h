#pragma once

#include "liveops/blitz_tournament/entry/tournament_entry.h"
#include "liveops/blitz_tournament/ladder/tournament_bracket_view_state.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/count_down_timer.h"

namespace Chess {
class CrashlyticsExceptions;
class DialogManager;
class LocalizationManager;
struct OnlineGamePreferences;
} // namespace Chess
namespace Chess::Online {
struct OnlineModeServices;
class RoomsRepository;
} // namespace Chess::Online

namespace Chess::LiveOps {

struct FakeTournamentLadderViewState {
    QString StatusTextKey;
    /// With the countdown.
    bool IsPlayButtonVisible = false;
    bool IsLoading = false;
    QString TimeText;
    bool IsGlowVisible = false;
    bool IsPlayAgainButtonVisible = false;
    /// Of a new entry; with neither, it is free.
    int GoldPrice = 0;
    int EnergyPrice = 0;
    TournamentBracketViewState Bracket;

    VIEW_FIELDS(StatusTextKey, IsPlayButtonVisible, IsLoading, TimeText, IsGlowVisible,
                IsPlayAgainButtonVisible, GoldPrice, EnergyPrice, Bracket)
};

/// The bracket, between games. The next game must be started before a countdown ends, which starts afresh at
/// every visit and after every failed start; otherwise the tournament is over.
class FakeTournamentLadderViewModel : public ViewModel<FakeTournamentLadderViewState> {
    Q_OBJECT

public:
    FakeTournamentLadderViewModel(TournamentLogicManager& tournament, TournamentEntry& entry,
                                  Online::OnlineModeServices& mode, Online::RoomsRepository& rooms,
                                  Accounts::Wallet& wallet, OnlineGamePreferences& quickGamePreferences,
                                  DialogManager& dialogs, CrashlyticsExceptions& crashes,
                                  LocalizationManager& texts, Clock& clock);

    Q_INVOKABLE void RequestOpenRoomMatching();
    Q_INVOKABLE void RequestJoinTournament() { _entry.JoinTournament(); }
    /// Asks first, while there is a game to play.
    Q_INVOKABLE void RequestBack();

private:
    FakeTournamentLadderViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;

    void StartJoinGameTimer();
    void RequestUpdateJoinGameTimer(int remainingSeconds);
    Task<> RequestCompleteJoinGameTimer();
    Task<> OpenRoomMatching();
    void HandleOpenRoomError(const std::exception_ptr& error);
    void RequestQuitTournament();

    TournamentLogicManager& _tournament;
    TournamentEntry& _entry;
    Online::OnlineModeServices& _mode;
    Online::RoomsRepository& _rooms;
    Accounts::Wallet& _wallet;
    OnlineGamePreferences& _quickGamePreferences;
    DialogManager& _dialogs;
    CrashlyticsExceptions& _crashes;
    LocalizationManager& _texts;
    Clock& _clock;
    CountDownTimer _joinGameTimer;
};

} // namespace Chess::LiveOps

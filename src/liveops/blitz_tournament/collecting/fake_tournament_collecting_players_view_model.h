/*
 * Defines what the gathering screen shows and the view model that drives it. Avatars and status
 * are lasting state, while the gold animation is raised as an effect. The services are held as
 * references and must outlive the view model; the timers are its own.
 */
#pragma once

#include "liveops/blitz_tournament/entry/tournament_entry.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Accounts {
class Account;
}

namespace Chess::LiveOps {

struct TournamentAvatarViewState {
    int AvatarId = 0;
    // True by default, so a newly made slot is an opponent still being looked for. Finding one
    // replaces the whole value.
    bool IsSearching = true;
    bool IsPlayer = false;
    bool HasSpecialFrame = false;

    VIEW_FIELDS(AvatarId, IsSearching, IsPlayer, HasSpecialFrame)
};

struct FakeTournamentCollectingPlayersViewState {
    QString StatusTextKey;
    /// The eight of the quarterfinals, the player first.
    std::vector<TournamentAvatarViewState> Avatars;

    VIEW_FIELDS(StatusTextKey, Avatars)
};

struct FakeTournamentCollectingPlayersViewEffect {
    struct PlayGoldAnimation {
        // The sum of the tournament's rewards, not the prize for one stage.
        int GoldAmount;
        VIEW_FIELDS(GoldAmount)
    };
    using Any = std::variant<PlayGoldAnimation>;
};

/// Stages the gathering of the bracket's players, shows the prizes, and only then takes the entry.
class FakeTournamentCollectingPlayersViewModel
    : public ViewModel<FakeTournamentCollectingPlayersViewState,
                       FakeTournamentCollectingPlayersViewEffect::Any> {
    Q_OBJECT

public:
    FakeTournamentCollectingPlayersViewModel(TournamentLogicManager& tournament, TournamentEntry& entry,
                                             Online::OnlineGameContext& context, Accounts::Account& account,
                                             Clock& clock, Random& random)
        : _tournament(tournament), _entry(entry), _context(context), _account(account), _clock(clock),
          _random(random) {}

    Q_INVOKABLE void OnBackButtonClicked();

private:
    FakeTournamentCollectingPlayersViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    // The timers' callbacks use this object, so they are dropped with the screen.
    void Clear() override { _timers.clear(); }

    // Takes slots 1 to 7, since slot 0 is the player's own.
    void OnAvatarSearchCompleted(int slot);
    void OnAllAvatarsSearchCompleted();

    TournamentLogicManager& _tournament;
    TournamentEntry& _entry;
    Online::OnlineGameContext& _context;
    Accounts::Account& _account;
    Clock& _clock;
    Random& _random;
    /// Empty once the screen is being left, in either direction.
    std::vector<Timer> _timers;
};

} // namespace Chess::LiveOps

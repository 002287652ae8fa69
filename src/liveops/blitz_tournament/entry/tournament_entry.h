#pragma once

#include "liveops/blitz_tournament/model/tournament_logic_manager.h"

namespace Chess {
class UserActivity;
}
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Transaction;
class Wallet;
} // namespace Chess::Accounts
namespace Chess::Online {
class OnlineGameContext;
}

namespace Chess::LiveOps {

/// Getting into a blitz tournament. A shortage opens the offer for gold, or else the one for energy.
class TournamentEntry {
public:
    TournamentEntry(TournamentLogicManager& tournament, Online::OnlineGameContext& context,
                    Accounts::Wallet& wallet, Accounts::IOutOfCurrencyOffer& offer, UserActivity& activity)
        : _tournament(tournament), _context(context), _wallet(wallet), _offer(offer), _activity(activity) {}

    /// If the player could pay, draws a new bracket and goes to collect the players. Nothing is charged yet.
    void JoinTournament();
    /// Uses a free entry or takes the fee, and opens the ladder.
    void PayAndOpenLadder();

private:
    std::optional<Accounts::Transaction> NewFee();

    TournamentLogicManager& _tournament;
    Online::OnlineGameContext& _context;
    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    UserActivity& _activity;
};

} // namespace Chess::LiveOps

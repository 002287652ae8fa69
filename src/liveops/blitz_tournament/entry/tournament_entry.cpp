/*
 * Splits entering into a check and a payment. JoinTournament makes sure that the fee can be met
 * and prepares the bracket; PayAndOpenLadder later settles the entry. Both rely on NewFee, which
 * returns an open transaction, or opens an offer and returns nothing.
 */
#include "liveops/blitz_tournament/entry/tournament_entry.h"

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "liveops/blitz_tournament/flow/fake_tournament_states.h"

namespace Chess::LiveOps {

void TournamentEntry::JoinTournament() {
    if (auto fee = NewFee()) {
        // The transaction served only to test the funds, so it is dropped before the old bracket
        // is cleared and new opponents are drawn.
        fee->Cancel();
        _tournament.Progress().ResetTournamentProgress();
        _tournament.Progress().GenerateOpponentsInitialAvatarIds();
        _context.Open<FakeTournamentCollectingPlayersContextState>();
    }
}

void TournamentEntry::PayAndOpenLadder() {
    if (_tournament.IsTournamentEntryFree()) {
        _tournament.UseTournamentFreeEntry();
    } else if (auto fee = NewFee()) {
        fee->Commit();
        _activity.FakeTournamentJoin();
    }
    _context.Open<FakeTournamentLadderContextState>();
}

std::optional<Accounts::Transaction> TournamentEntry::NewFee() {
    namespace Fee = Accounts::Fee;
    try {
        // A free entry gets a transaction too, so JoinTournament needs no separate case.
        return _wallet.New(_tournament.IsTournamentEntryFree() ? Fee::FakeTournamentJoinFree
                                                               : Fee::FakeTournamentJoin);
    } catch (const Accounts::WalletInsufficientFundsException& shortage) {
        if (shortage.MissingFunds.Gold > 0) {
            _offer.UserNeedsGold({}, true);
        } else {
            _offer.UserNeedsEnergy({}, true);
        }
        return std::nullopt;
    }
}

} // namespace Chess::LiveOps

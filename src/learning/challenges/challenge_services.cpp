/*
 * Charges the wallet for one attempt at a puzzle and turns a refusal for lack of funds into an
 * offer of energy.
 */
#include "learning/challenges/challenge_services.h"

#include "account/wallet/fees.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"

namespace Chess::Learning {

bool ChallengeServices::TryPayForChallenge() {
    try {
        Wallet.New(Accounts::Fee::ChallengeGame).Commit();
    } catch (const Accounts::WalletInsufficientFundsException&) {
        Offer.UserNeedsEnergy({}, true);
        return false;
    }
    // Comes after the commit, so a refused attempt is not counted as bought.
    Activity.BuyChallengeGame();
    return true;
}

} // namespace Chess::Learning

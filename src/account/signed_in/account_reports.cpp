/*
 * Connects wallet and achievement signals to their receivers on construction, after which the
 * object only has to stay alive.
 */
#include "account/signed_in/account_reports.h"

#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/player/profile_stats.h"

namespace Chess::Accounts {

AccountReports::AccountReports(Account& account, Wallet& wallet, ProfileStats& profileStats,
                               UserActivity& activity) {
    Observe(wallet, &Wallet::OnBalanceChanged, [&activity](const BalanceChange& change) {
        activity.HandleBalanceChange(change.Change.Gold, change.Change.Energy, change.TransactionName);
    });

    // The handlers below keep this reference into the account, so the account must outlive them.
    // Each sets the value first and then starts a save that nobody waits for.
    Highlights& highlights = account.OwnHighlights();
    Observe(profileStats, &ProfileStats::CpuLevelHighlightChanged, [&highlights](int level, int reason) {
        highlights.SetHighestReachedCpuLevel({level, reason});
        Forget(highlights.Save());
    });
    Observe(profileStats, &ProfileStats::ChallengesHighlightChanged, [&highlights](int completed, int total) {
        highlights.SetChallengesProgress({completed, total});
        Forget(highlights.Save());
    });
}

} // namespace Chess::Accounts

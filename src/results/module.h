#pragma once

#include "runtime/services.h"

namespace Chess::Results {

/// The summary popup, the analysis popup and the saved review. Needs the wallet and the ads.
void RegisterResults(Services& services);

/// Needs the user cache.
void RegisterEloRanking(Services& services);

/// The dialogs that a screen may hold in place of the popups. Needs `RegisterResults` and `GameEndStrings`.
void RegisterSummaryDialogs(Services& services);

} // namespace Chess::Results

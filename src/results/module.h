#pragma once

#include "runtime/services.h"

namespace Chess::Results {

/// The summary popup, the analysis popup and the saved review. Needs the wallet and the ads.
void RegisterResults(Services& services);

/// Needs the user cache.
void RegisterEloRanking(Services& services);

} // namespace Chess::Results

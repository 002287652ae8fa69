#include "app/features/features.h"

#include "results/module.h"

namespace Chess {

void WireResults(Services& services, StartUpSteps&) {
    Results::RegisterResults(services);
    Results::RegisterEloRanking(services);
}

} // namespace Chess

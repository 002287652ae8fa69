/*
 * Registers the book's services; it adds no start-up step.
 */
#include "app/features/features.h"
#include "learning/book/module.h"

namespace Chess {

void WireBook(Services& services, StartUpSteps& /*steps*/) {
    Learning::RegisterBook(services);
}

} // namespace Chess

#pragma once

#include "results/summary/popup_data.h"

namespace Chess::Results {

/// The key of the text that says why an online game ended. A reason that doesn't go with the outcome is
/// logged, and answered with the outcome's most common text.
QString GetSummaryDescription(Outcome outcome, ResultGenesisType type);

} // namespace Chess::Results

#pragma once

#include "core/texts/localization_manager.h"

namespace Chess::Shop {

/// How long a product switches the ads off: "1 day", "14 days". Empty for no days.
inline QString DaysText(const LocalizationManager& texts, int days) {
    return days < 1 ? QString() : days == 1 ? texts.Localize("one_day") : texts.Localize("elo_days", days);
}

} // namespace Chess::Shop

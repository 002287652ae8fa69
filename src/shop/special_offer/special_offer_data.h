#pragma once

#include "runtime/clock.h"

namespace Chess::Shop {

/// The look of one special offer.
struct SpecialOfferData {
    const char* Id;
    /// Names its pictures and its title.
    const char* Theme;
    bool HasLogoIdleAnimation = true;
    /// From a tap on the menu's chest until the popup opens.
    Duration ButtonClickCompleteDelay = 1200ms;
    bool HasIdleAfterChestOpened = false;

    /// The "logo", or the chest, "closed" or "open".
    QString Picture(const char* which) const { return QString("offers/%1_%2").arg(Theme, which); }
    QString TitleKey() const { return QString("special_offer_") + Theme; }
};

/// Null for an id that is no special offer.
const SpecialOfferData* FindSpecialOfferData(const QString& specialOfferId);
/// Raises `std::invalid_argument` instead.
const SpecialOfferData& ProvideSpecialOfferData(const QString& specialOfferId);

} // namespace Chess::Shop

#pragma once

#include "shop/bonus/bonus_rewards.h"

namespace Chess::Shop {

/// A pack of gold or energy.
struct CurrencyOfferItem {
    QString Id;
    QString FormattedPrice;
    int CurrencyAmount = 0;
    CurrencyType Currency = CurrencyType::MONEY;
    QString NoAdsDuration;
    QString ExtraPercentage;
    bool IsBonusBadgeVisible = false;
    /// Empty for no ribbon.
    QString RibbonLabelText;
    QString Picture;
    /// The three chests move one after another; the piles have no turn.
    std::optional<int> AnimationTurn;

    VIEW_FIELDS(Id, FormattedPrice, CurrencyAmount, Currency, NoAdsDuration, ExtraPercentage,
                IsBonusBadgeVisible, RibbonLabelText, Picture, AnimationTurn)
};

/// The special offer, with the tab's currency in front.
struct SpecialOfferItem {
    QString Id;
    QString FormattedPrice;
    QString Logo;
    QString PromotedCurrencyIcon;
    int PromotedCurrencyValue = 0;
    QString NonPromotedCurrencyIcon;
    int NonPromotedCurrencyValue = 0;
    QString NoAdsDuration;
    BonusRewards Bonus;

    VIEW_FIELDS(Id, FormattedPrice, Logo, PromotedCurrencyIcon, PromotedCurrencyValue,
                NonPromotedCurrencyIcon, NonPromotedCurrencyValue, NoAdsDuration, Bonus)
};

/// One of the bundles, each of which unlocks the next.
struct ProductOfferItem {
    QString Id;
    QString BuyButtonText;
    bool BuyButtonInteractable = false;
    bool IsProductAlreadyBought = false;
    QString ProductIcon;
    int GoldAmount = 0;
    int EnergyAmount = 0;
    QString NoAdsDuration;
    BonusRewards Bonus;
    bool IsSpecialOfferHeaderEnabled = false;
    bool ProgressArrowEnabled = false;

    VIEW_FIELDS(Id, BuyButtonText, BuyButtonInteractable, IsProductAlreadyBought, ProductIcon, GoldAmount,
                EnergyAmount, NoAdsDuration, Bonus, IsSpecialOfferHeaderEnabled, ProgressArrowEnabled)
};

/// A video that pays in the tab's currency.
struct RvOfferItem {
    QString Id;
    int CurrencyAmount = 0;
    CurrencyType Currency = CurrencyType::MONEY;
    QString Picture;
    bool IsRvAvailable = false;
    /// Not available and not loading: no video can be had for now, and the tile says so.
    bool IsRvLoading = false;

    VIEW_FIELDS(Id, CurrencyAmount, Currency, Picture, IsRvAvailable, IsRvLoading)
};

using ShopListItem = std::variant<CurrencyOfferItem, SpecialOfferItem, ProductOfferItem, RvOfferItem>;

} // namespace Chess::Shop

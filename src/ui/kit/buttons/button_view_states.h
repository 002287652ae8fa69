/*
 * Plain values that tell two kinds of buttons what to draw. The defaulted equality takes in a new
 * field by itself, whereas VIEW_FIELDS names its fields one by one.
 */
#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {

/// What a `PurchasebleProgressButton` shows.
struct PurchasableProgressButtonViewState {
    QString ButtonLabelText;
    bool IsInProgress = false;
    bool IsEnabled = true;
    int GoldPrice = 0;
    int EnergyPrice = 0;

    bool operator==(const PurchasableProgressButtonViewState&) const = default;
    VIEW_FIELDS(ButtonLabelText, IsInProgress, IsEnabled, GoldPrice, EnergyPrice)
};

/// What a `HintButtonView` shows.
struct HintButtonViewState {
    QString HintCostText;
    // Not interactable until a state says so, unlike the progress button above.
    bool IsInteractable = false;
    bool IsFree = false;

    bool operator==(const HintButtonViewState&) const = default;
    VIEW_FIELDS(HintCostText, IsInteractable, IsFree)
};

} // namespace Chess

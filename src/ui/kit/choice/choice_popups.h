/*
 * Two concrete choice popups that differ in their tag, title key and items; marking, confirming
 * and closing come from the base class.
 */
#pragma once

#include "ui/kit/choice/choice_popup_view_model.h"

namespace Chess {

class CountryFlags;

/// `ui.ShowPopup(FlagChoicePopupViewModel::Tag, ChoiceRequest{"PL", onSelected})`
class FlagChoicePopupViewModel : public ChoicePopupViewModel {
public:
    // The base closes the popup by this tag, so it has to be the one the popup was shown under.
    static constexpr auto Tag = "FlagChoicePopupView";

    FlagChoicePopupViewModel(UIManager& ui, LocalizationManager& texts, CountryFlags& flags)
        : ChoicePopupViewModel(ui, texts, Tag, "country"), _flags(flags) {}

private:
    std::vector<ChoiceItem> GetItems() const override;

    // Not owned, and read whenever the items are built.
    CountryFlags& _flags;
};

class ClanLogoChoicePopupViewModel : public ChoicePopupViewModel {
public:
    static constexpr auto Tag = "ClanLogoChoicePopupView";

    ClanLogoChoicePopupViewModel(UIManager& ui, LocalizationManager& texts)
        : ChoicePopupViewModel(ui, texts, Tag, "clan_logo") {}

private:
    std::vector<ChoiceItem> GetItems() const override;
};

} // namespace Chess

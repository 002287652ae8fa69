#pragma once

#include "ui/kit/choice/choice_popup_view_model.h"

namespace Chess {
class AvatarProvider;
class CountryFlags;
} // namespace Chess

namespace Chess::Accounts {

/// The avatars that the player owns, the dearest first.
class AvatarChoicePopupViewModel : public ChoicePopupViewModel {
public:
    static constexpr auto Tag = "AvatarChoicePopupView";

    AvatarChoicePopupViewModel(UIManager& ui, LocalizationManager& texts, AvatarProvider& avatars)
        : ChoicePopupViewModel(ui, texts, Tag, "avatar"), _texts(texts), _avatars(avatars) {}

private:
    std::vector<ChoiceItem> GetItems() const override;

    LocalizationManager& _texts;
    AvatarProvider& _avatars;
};

/// All countries, in the order of their codes.
class CountryChoicePopupViewModel : public ChoicePopupViewModel {
public:
    static constexpr auto Tag = "CountryChoicePopupView";

    CountryChoicePopupViewModel(UIManager& ui, LocalizationManager& texts, CountryFlags& flags)
        : ChoicePopupViewModel(ui, texts, Tag, "country"), _flags(flags) {}

private:
    std::vector<ChoiceItem> GetItems() const override;

    CountryFlags& _flags;
};

} // namespace Chess::Accounts

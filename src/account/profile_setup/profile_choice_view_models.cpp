/*
 * Builds the lists that the avatar and the country popup offer. The id of the chosen item goes
 * back to the profile's setup, so it has to be the avatar's number as text, or the country's code.
 */
#include "account/profile_setup/profile_choice_view_models.h"

#include "core/avatars/avatar_provider.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"

namespace Chess::Accounts {

std::vector<ChoiceItem> AvatarChoicePopupViewModel::GetItems() const {
    std::vector<ChoiceItem> items;
    for (const Avatar& avatar : _avatars.GetUnlockedOrderedByPremium()) {
        // Only an avatar that costs nothing gets a label, the others an empty one.
        items.push_back({.Id = QString::number(avatar.Id),
                         .Icon = avatar.Image.toString(),
                         .Label = avatar.Cost == 0 ? _texts.Localize("free") : QString()});
    }
    return items;
}

std::vector<ChoiceItem> CountryChoicePopupViewModel::GetItems() const {
    std::vector<ChoiceItem> items;
    for (const QString& code : CountryProvider::List()) {
        items.push_back({code, _flags.GetFlag(code).toString(), code});
    }
    // The label is the code too, so the list also reads alphabetically.
    std::ranges::sort(items, {}, &ChoiceItem::Id);
    return items;
}

} // namespace Chess::Accounts

/*
 * Fills the two choice popups, one item for each country code or clan logo.
 */
#include "ui/kit/choice/choice_popups.h"

#include "core/countries/countries.h"
#include "ui/kit/pictures.h"

namespace Chess {

std::vector<ChoiceItem> FlagChoicePopupViewModel::GetItems() const {
    std::vector<ChoiceItem> items;
    for (const QString& code : CountryProvider::List()) {
        // The code serves as both id and caption.
        items.push_back({code, _flags.GetFlag(code).toString(), code});
    }
    return items;
}

std::vector<ChoiceItem> ClanLogoChoicePopupViewModel::GetItems() const {
    std::vector<ChoiceItem> items;
    // Logo ids start at 1 and include the count itself; the decimal id is what the popup reports
    // back.
    for (int id = 1; id <= Pictures::ClanLogoCount; ++id) {
        items.push_back({QString::number(id), Pictures::clanLogo(id), {}});
    }
    return items;
}

} // namespace Chess

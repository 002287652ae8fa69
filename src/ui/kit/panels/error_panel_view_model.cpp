#include "ui/kit/panels/error_panel_view_model.h"

#include "core/texts/localization_manager.h"

namespace Chess::GenericErrorStrings {

QString NoInternet(const LocalizationManager& texts) {
    return texts.Localize("no_internet_title") + '\n' + texts.Localize("no_internet_desc");
}

QString SomethingWentWrong(const LocalizationManager& texts) {
    return texts.Localize("something_went_wrong_error");
}

} // namespace Chess::GenericErrorStrings

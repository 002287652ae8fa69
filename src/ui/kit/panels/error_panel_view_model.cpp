/*
 * Supplies the stock failure texts, and reuses the error panel for good news by marking the next
 * panel as a confirmation.
 */
#include "ui/kit/panels/error_panel_view_model.h"

#include "core/texts/localization_manager.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess {

QString GenericErrorStrings::NoInternet(const LocalizationManager& texts) {
    return texts.Localize("no_internet_title") + '\n' + texts.Localize("no_internet_desc");
}

QString GenericErrorStrings::SomethingWentWrong(const LocalizationManager& texts) {
    return texts.Localize("something_went_wrong_error");
}

void ErrorPanelViewModel::ShowConfirmation(const LifetimeOwner& screen, const QString& text) {
    // A panel that is still up would make the new one be dropped, so it is closed first.
    _ui.ClosePanel(Tag);
    // Set before the panel is shown, since `InitState` reads the flag and resets it.
    _isNextAConfirmation = true;
    _ui.ShowPanelFor(screen, Tag, text);
}

void ErrorPanelViewModel::ShowConfirmation(const QString& text) {
    _ui.ClosePanel(Tag);
    _isNextAConfirmation = true;
    _ui.ShowPanel(Tag, text);
}

} // namespace Chess

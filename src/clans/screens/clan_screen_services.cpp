/*
 * Opens the panels and the popup that the clan screens share, so that each screen passes only its
 * data, and reads the server's status code from the error being handled.
 */
#include "clans/screens/clan_screen_services.h"

#include "account/player_card/player_card_popup_view_model.h"
#include "online/protocol/online_errors.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Clans {

void ClanScreenServices::ShowError(const QString& text) const {
    Ui.ShowPanel(ErrorPanelViewModel::Tag, text);
}

void ClanScreenServices::ShowNoInternet() const {
    ShowError(GenericErrorStrings::NoInternet(Texts));
}

void ClanScreenServices::ShowClanInfo(ClanInfoData data) const {
    Ui.ShowPanel(ClanInfoData::Tag, std::move(data));
}

void ClanScreenServices::ShowPlayerCard(const QString& fruid) const {
    Ui.ShowPopup(Accounts::PlayerCardPopupViewModel::Tag, Accounts::PlayerCardRequest{fruid});
}

// Works only inside a catch block, since std::current_exception() is null elsewhere. It looks at
// the cause of the error, and an error without a server response gives an empty optional, which
// compares unequal to every status code.
std::optional<Online::StatusCode> CurrentRefusal() {
    const auto refusal =
        Online::ErrorAs<Online::ApiResponseException>(Online::CauseOf(std::current_exception()));
    return refusal ? std::optional(refusal->GrpcStatusCode) : std::nullopt;
}

} // namespace Chess::Clans

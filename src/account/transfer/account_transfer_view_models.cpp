/*
 * Runs both ends of moving an account between devices: one popup exports a code that can be
 * copied, the other imports an entered code. Both hold a loading panel while they await the
 * account, and show the same error panel if it fails.
 */
#include "account/transfer/account_transfer_view_models.h"

#include "account/signed_in/account.h"
#include "core/analytics/user_activity.h"
#include "core/texts/localization_manager.h"
#include "platform/device.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Accounts {

void AccountTransferCopyPopupViewModel::RequestCopyCode() {
    // The text is empty until the export succeeds, so a press before that, or after a failure,
    // neither copies nor confirms anything.
    if (!State().CodeText.isEmpty()) {
        _device.CopyToClipboard(State().CodeText);
        _messages.ShowConfirmation(*this, _texts.Localize("copied_text_to_clipboard"));
    }
}

void AccountTransferCopyPopupViewModel::RequestClosePopup() {
    _ui.ClosePopup(Tag);
}

Task<> AccountTransferCopyPopupViewModel::GenerateTransferCode() {
    const ScopedLoadingPanel loading(_ui);
    if (const auto code = co_await _account.ExportAccount(Lifetime())) {
        SetState({*code});
    } else {
        _ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
    }
}

void AccountTransferApplyPopupViewModel::RequestClosePopup() {
    _ui.ClosePopup(Tag);
}

Task<> AccountTransferApplyPopupViewModel::Transfer(QString code) {
    const ScopedLoadingPanel loading(_ui);
    if (!co_await _account.ImportAccount(code, Lifetime())) {
        _ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, GenericErrorStrings::SomethingWentWrong(_texts));
        // Returning here leaves the popup open, so the player can correct the code and try again.
        co_return;
    }
    // The popup closes at once: the news stays over the settings.
    _messages.ShowConfirmation(_texts.Localize("process_completed"));
    RequestClosePopup();
    _activity.LogAccountTransfer();
}

} // namespace Chess::Accounts

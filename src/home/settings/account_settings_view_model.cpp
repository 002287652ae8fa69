/*
 * Connects the buttons of the account card to consent, transfer and deletion. The transfer
 * requests just show a popup, while consent and deletion run as tasks that the view does not wait
 * for. Whether there is an account is read from the account's own deleted mark at the start, after
 * an import and after a deletion, so the card follows the account and not the outcome of a
 * request.
 */
#include "home/settings/account_settings_view_model.h"

#include "account/signed_in/account.h"
#include "account/transfer/account_transfer_view_models.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/service/service.h"
#include "shop/consent/consent_handler.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/kit/panels/scoped_loading_panel.h"

#include <QDebug>

namespace Chess::Home {
namespace {

// Log lines of this class are found under this prefix, not under the class's own name.
constexpr auto Prefix = "SettingsViewModel";
constexpr auto NotDeleted = "Account could not be deleted";

} // namespace

AccountSettingsViewState AccountSettingsViewModel::InitState(const HandOver&) {
    return {
        .ConsentEnabled = _consentHandler.IsManageOptionsRequired(),
        .TransferAccountEnabled = _remoteConfig.IsAccountTransferEnabled(),
        .HasAccount = !_account.IsMarkedDeleted(),
    };
}

void AccountSettingsViewModel::Init(const HandOver&) {
    Observe(_account, &Accounts::Account::OnAccountImported, [this] { UpdateHasAccount(); });
}

void AccountSettingsViewModel::RequestConsentChange() {
    // Offline, the player gets the message and the form is not tried.
    if (!_service.IsConnected()) {
        ShowInfo(GenericErrorStrings::NoInternet(_texts));
        return;
    }
    // For the console, also where the game's log is off.
    qInfo().noquote() << "[Consent] RequestConsentChange";
    Forget(_consentHandler.TryShowPrivacyOptionsForm());
}

void AccountSettingsViewModel::RequestAccountTransferPopup() {
    _ui.ShowPopup(Accounts::AccountTransferCopyPopupViewModel::Tag);
}

void AccountSettingsViewModel::RequestAccountPasteCodePopup() {
    _ui.ShowPopup(Accounts::AccountTransferApplyPopupViewModel::Tag);
}

Task<> AccountSettingsViewModel::ConfirmAndDeleteAccount() {
    for (const auto& question : {DeleteAccountPopupDataPack, DeleteAccountConfirmationPopupDataPack}) {
        if (co_await _popup.Ask(question) != SimplePopupAnswer::Declined) {
            co_return;
        }
    }
    ReportDeletion(co_await DeleteAccount());
}

Task<bool> AccountSettingsViewModel::DeleteAccount() {
    Log::Info("Requested account deletion", Prefix);
    // Lives as long as this coroutine, so it is gone before `ReportDeletion` shows its message.
    // Were the two methods merged, the loading panel would still be up at that moment.
    const ScopedLoadingPanel loading(_ui);
    co_return co_await _account.DeleteAccount();
}

void AccountSettingsViewModel::ReportDeletion(bool isDeleted) {
    // A failure leaves `HasAccount` as it was and reports no deletion to the activity log. It is
    // both logged and recorded as an exception, with the same text.
    if (!isDeleted) {
        ShowInfo(GenericErrorStrings::SomethingWentWrong(_texts));
        Log::Error(NotDeleted, Prefix);
        Log::RecordException(NotDeleted);
        return;
    }
    _notice.ShowConfirmation(*this, _texts.Localize("account_deleted"));
    UpdateHasAccount();
    _activity.LogAccountDeleted();
    Log::Info("Account deleted", Prefix);
}

void AccountSettingsViewModel::UpdateHasAccount() {
    Update([this](auto& state) { state.HasAccount = !_account.IsMarkedDeleted(); });
}

void AccountSettingsViewModel::ShowInfo(const QString& info) {
    _ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, info);
}

} // namespace Chess::Home

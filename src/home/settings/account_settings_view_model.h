/*
 * Declares the state and the requests of the account card. The two feature flags are read once,
 * when the state is made, while `HasAccount` is read again after an import or a deletion. Deletion
 * is split in three: one coroutine asks, one deletes and returns whether it worked, and a plain
 * method reports the result.
 */
#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class ErrorPanelViewModel;
class GameRemoteConfig;
class LocalizationManager;
class SimplePopup;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {
class Account;
}

namespace Chess::Online {
class Service;
}

namespace Chess::Shop {
class ConsentHandler;
}

namespace Chess::Home {

struct AccountSettingsViewState {
    // Whether the consent handler required a way to manage the options when the state was made.
    bool ConsentEnabled = false;
    bool TransferAccountEnabled = false;
    /// There is an account to export or delete.
    bool HasAccount = false;

    VIEW_FIELDS(ConsentEnabled, TransferAccountEnabled, HasAccount)
};

/// The lower card of the settings: consent to ads, and moving or deleting the account.
class AccountSettingsViewModel : public ViewModel<AccountSettingsViewState> {
    Q_OBJECT

public:
    // Nothing here is owned: each reference must outlive the view model and the tasks that it
    // starts.
    AccountSettingsViewModel(Accounts::Account& account, Shop::ConsentHandler& consentHandler,
                             Online::Service& service, GameRemoteConfig& remoteConfig, UIManager& ui,
                             SimplePopup& popup, ErrorPanelViewModel& notice, LocalizationManager& texts,
                             UserActivity& activity)
        : _account(account), _consentHandler(consentHandler), _service(service), _remoteConfig(remoteConfig),
          _ui(ui), _popup(popup), _notice(notice), _texts(texts), _activity(activity) {}

    Q_INVOKABLE void RequestConsentChange();
    Q_INVOKABLE void RequestAccountTransferPopup();
    Q_INVOKABLE void RequestAccountPasteCodePopup();
    /// Asks twice, and then deletes.
    Q_INVOKABLE void RequestDeleteAccountPopup() { Forget(ConfirmAndDeleteAccount()); }

private:
    AccountSettingsViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    Task<> ConfirmAndDeleteAccount();
    Task<bool> DeleteAccount();
    void ReportDeletion(bool isDeleted);
    // Asks the account itself and takes no argument, so it serves an import as well as a deletion.
    void UpdateHasAccount();
    void ShowInfo(const QString& info);

    Accounts::Account& _account;
    Shop::ConsentHandler& _consentHandler;
    Online::Service& _service;
    GameRemoteConfig& _remoteConfig;
    UIManager& _ui;
    SimplePopup& _popup;
    ErrorPanelViewModel& _notice;
    LocalizationManager& _texts;
    UserActivity& _activity;
};

} // namespace Chess::Home

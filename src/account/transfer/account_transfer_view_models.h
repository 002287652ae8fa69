/*
 * Declares the view models behind the two account transfer popups. The copying one starts its
 * export as it is initialised and publishes the code through its state. The applying one keeps
 * only the state of its accept button; the code itself comes in with the request and is not
 * stored. Both start their coroutines with `Forget`, so results reach the player through state
 * changes, panels and messages, not through a return value.
 */
#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class Device;
class ErrorPanelViewModel;
class LocalizationManager;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {

class Account;

struct AccountTransferCopyPopupViewState {
    /// Empty until the export has given a code.
    QString CodeText;

    VIEW_FIELDS(CodeText)
};

/// On the old device: gets a new transfer code at every opening, and shows it.
class AccountTransferCopyPopupViewModel : public ViewModel<AccountTransferCopyPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "AccountTransferCopyPopupView";

    AccountTransferCopyPopupViewModel(Account& account, Device& device, UIManager& ui,
                                      ErrorPanelViewModel& messages, LocalizationManager& texts)
        : _account(account), _device(device), _ui(ui), _messages(messages), _texts(texts) {}

    Q_INVOKABLE void RequestCopyCode();
    Q_INVOKABLE void RequestClosePopup();

private:
    AccountTransferCopyPopupViewState InitState(const HandOver&) override { return {}; }
    // Doesn't wait for the export: the popup starts with an empty `CodeText`, and
    // `GenerateTransferCode` fills it in later.
    void Init(const HandOver&) override { Forget(GenerateTransferCode()); }
    Task<> GenerateTransferCode();

    Account& _account;
    Device& _device;
    UIManager& _ui;
    ErrorPanelViewModel& _messages;
    LocalizationManager& _texts;
};

struct AccountTransferApplyPopupViewState {
    // Starts false to match an empty input, then follows `RequestHandleCodeChange`: true for text
    // of one character or more, false once it is emptied.
    bool IsAcceptButtonInteractable = false;

    VIEW_FIELDS(IsAcceptButtonInteractable)
};

/// On the new device: takes a code, exactly as entered, and replaces this device's account with the code's.
class AccountTransferApplyPopupViewModel : public ViewModel<AccountTransferApplyPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "AccountTransferApplyPopupView";

    AccountTransferApplyPopupViewModel(Account& account, UIManager& ui, ErrorPanelViewModel& messages,
                                       LocalizationManager& texts, UserActivity& activity)
        : _account(account), _ui(ui), _messages(messages), _texts(texts), _activity(activity) {}

    Q_INVOKABLE void RequestHandleCodeChange(const QString& code) { SetState({!code.isEmpty()}); }
    Q_INVOKABLE void RequestAccountTransfer(const QString& code) { Forget(Transfer(code)); }
    Q_INVOKABLE void RequestClosePopup();

private:
    AccountTransferApplyPopupViewState InitState(const HandOver&) override { return {}; }
    // Takes the code by value because the coroutine can go on after `RequestAccountTransfer` has
    // returned, when a reference to its argument might no longer be valid.
    Task<> Transfer(QString code);

    Account& _account;
    UIManager& _ui;
    ErrorPanelViewModel& _messages;
    LocalizationManager& _texts;
    UserActivity& _activity;
};

} // namespace Chess::Accounts

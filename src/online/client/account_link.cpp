/*
 * Passes the online layer's questions on to the attached account, and lets coroutines wait until
 * its registration is complete.
 */
#include "online/client/account_link.h"

namespace Chess::Online {

void AccountLink::Attach(IOnlineAccount* account) {
    _account = account;
    if (account) {
        // Not at once: the account is still under construction.
        QMetaObject::invokeMethod(this, &AccountLink::Changed, Qt::QueuedConnection);
    }
}

Task<> AccountLink::WaitUntilCompleted(std::stop_token token) {
    ThrowIfCanceled(token);
    // Changed also fires on attaching, when the registration may still be open, so the condition
    // is tested again after each signal.
    while (!IsCompleted()) {
        co_await WaitForSignal(*this, &AccountLink::Changed, token);
    }
}

Task<std::optional<QString>> AccountLink::GetFirebaseAuthToken() {
    return _account ? _account->GetFirebaseAuthToken() : CompletedTask(std::optional<QString>());
}

} // namespace Chess::Online

#pragma once

#include "core/storage/storage_entry.h"
#include "runtime/completion.h"

namespace Chess {
struct ApplicationInfo;
class PushMessaging;
} // namespace Chess

namespace Chess::Online {
class AccountLink;
class Service;
} // namespace Chess::Online

namespace Chess::Accounts {

/// The numbers are stored.
enum class TokenStatus {
    NeedInitialization = 0,
    NeedSubmissionCreate = 1,
    NeedSubmissionUpdate = 2,
    Submitted = 3
};

/// Keeps this device's push token registered with the backend, resuming where an earlier run stopped.
class Token : public LifetimeOwner {
public:
    Token(Online::Service& onlineService, Online::AccountLink& account, PushMessaging& messaging,
          ApplicationInfo& application, Storage& storage);

    /// Takes the registration as far as it goes; true if the token is submitted. Never fails.
    Task<bool> Initialize(bool allowFirstTimeInitialization);
    /// Ends when a pass first ends with the token submitted, or at once if one already has.
    Task<> OnInitialized(std::stop_token token = {}) const { return _initialized.Wait(std::move(token)); }

    /// Forgets the stored registration, which belonged to another account.
    void Invalidate();

private:
    Task<bool> RunPass();
    Task<TokenStatus> Enter(TokenStatus state);
    Task<TokenStatus> Obtain();
    Task<TokenStatus> Submit(TokenStatus state);
    Task<TokenStatus> CheckSubmitted();
    Task<QString> AskMessaging(TokenStatus state);

    Online::Service& _onlineService;
    Online::AccountLink& _account;
    PushMessaging& _messaging;
    const ApplicationInfo& _application;
    StorageEntry<QString> _token;
    StorageEntry<QString> _lastSubmissionAppVersion;
    StorageEntry<TokenStatus> _storedStatus;
    TokenStatus _state;
    Completion<> _initialized;
};

} // namespace Chess::Accounts

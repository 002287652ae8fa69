#pragma once

#include "account/clearable.h"
#include "account/signed_in/account_state.h"
#include "online/protocol/online_errors.h"
#include "platform/identity.h"

namespace Chess {
class CrashReporter;
class DataFolder;
class LocalizationManager;
class PushMessaging;
class Storage;
} // namespace Chess

namespace Chess::Online {
class Service;
}

namespace Chess::Accounts {

class Highlights;
class LocalProfileStorage;
class Profile;
class UserRepository;

/// A step that failed. Around another error, it keeps that one for the log.
class AccountStateException : public Online::CausedException {
public:
    explicit AccountStateException(const QString& message)
        : CausedException(message.toUtf8().constData(), nullptr) {}
    explicit AccountStateException(std::exception_ptr inner)
        : CausedException("Could not complete account state operation due to exception", std::move(inner)) {}
};

/// What a step may use of the account.
struct AccountInternals {
    Accounts::Profile& Profile;
    /// Null unless this walk is to upload them.
    Accounts::Highlights* Highlights = nullptr;
    const std::vector<IClearable*>& ClearOnDelete;
    /// False when the completed state is to leave the profile alone.
    bool UploadsProfile = true;
};

/// The work of each account state. A step that fails raises, and can be run again from its beginning.
class AccountSteps : public LifetimeOwner {
public:
    AccountSteps(Identity& identity, Online::Service& onlineService, PushMessaging& push,
                 LocalizationManager& texts, UserRepository& users, LocalProfileStorage& storedProfile,
                 DataFolder& folder, Storage& storage, CrashReporter& crashReporter);

    /// Does the state's step and names the next state. The last state of a chain names itself.
    Task<StateNumber> Enter(StateNumber state, AccountInternals internals, std::stop_token token);

    /// The signed-in identity, if any.
    std::optional<IdentityUser> GetFirebaseUser(StateNumber state) const;
    /// The id of that identity. Raises if there is none.
    QString UserId(StateNumber state) const;
    /// Replaces the identity with the one that the token stands for.
    Task<> Reauthenticate(QString customFirebaseToken);

private:
    Task<> CreateFirebaseUser(std::stop_token token);
    Task<> CreateApiUser(Profile& profile, std::stop_token token);
    void SetUpPlatform();
    Task<> UploadProfile(Profile& profile, std::optional<IdentityUser> user, std::stop_token token);
    Task<> UploadHighlights(Highlights& highlights, std::stop_token token);
    Task<> DeleteApiUser();
    void SignOut();
    void DeleteUserData(const std::vector<IClearable*>& clearOnDelete);
    /// Raises if there is no identity.
    static QString IdOf(const std::optional<IdentityUser>& user);

    Identity& _identity;
    Online::Service& _onlineService;
    PushMessaging& _push;
    LocalizationManager& _texts;
    UserRepository& _users;
    LocalProfileStorage& _storedProfile;
    DataFolder& _folder;
    Storage& _storage;
    CrashReporter& _crashReporter;
};

} // namespace Chess::Accounts

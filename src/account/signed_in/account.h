#pragma once

#include "account/clearable.h"
#include "account/signed_in/account_state.h"
#include "account/users/user.h"
#include "core/storage/storage_entry.h"
#include "online/client/account_link.h"
#include "online/protocol/chat_encoder.h"

namespace Chess {
class AsyncTaskUtils;
class CrashReporter;
class Identity;
} // namespace Chess

namespace Chess::Online {
class Service;
}

namespace Chess::Accounts {

class AccountSteps;
class LocalHighlightsStorage;
class LocalProfileStorage;
class Stats;
class Token;

/// The player signed in on this device, kept in step with the backend.
///
/// Setup, uploads and deletion are one walk over `StateNumber`. Only one walk runs at a time, and each state
/// is stored when it is reached, so whatever a run leaves unfinished goes on in the next. No operation here
/// fails: errors are logged, and answered with false or none.
///
/// `Wallet`, `Stats`, `Prefs`, `Purchases` and the push `Token` are services of their own.
class Account : public QObject, public User, public Online::IOnlineAccount, private IClearable {
    Q_OBJECT

public:
    Account(UserRepository& users, LocalProfileStorage& storedProfile,
            LocalHighlightsStorage& storedHighlights, Stats& stats, AccountSteps& steps, Token& fcmToken,
            Online::Service& onlineService, Online::AccountLink& link, Identity& identity,
            CrashReporter& crashReporter, AsyncTaskUtils& tasks, Storage& storage);
    ~Account() override;

    /// Starts the setup and the synchronization. Call it once, after the player's consent.
    void Initialize();

    bool IsCompleted() const override { return StatusOf(_state) == OperationalStatus::Completed; }
    /// Being deleted, or deleted. Only saving the profile creates a new account.
    bool IsMarkedDeleted() const { return StatusOf(_state) >= OperationalStatus::BeingDeleted; }
    bool HasOnboardingCompleted() const;
    QString Fruid() const override { return _fruid; }
    /// The player's own highlights, without any fetch: set a value, then `Forget(Save())`.
    Accounts::Highlights& OwnHighlights() { return _highlights; }

    /// Finishes the setup if need be, uploads an edited profile, and connects. On false, stay offline.
    Task<bool> AwaitCompleted(std::stop_token token = {});
    /// The same, and then takes the profile and the ratings from the backend.
    Task<> Refresh();
    Task<std::optional<QString>> GetFirebaseAuthToken() override;

    Online::OnlineSubstatus OnlineStatus() const { return _currentOnlineStatus; }
    /// Tells the game server now, and after every connection.
    void SetOnlineStatus(Online::OnlineSubstatus status);

    /// The object must be a service. Registering it twice changes nothing.
    void RegisterClearableOnDelete(IClearable& clearable);
    /// Deletes the backend's user and everything on this device.
    Task<bool> DeleteAccount();

    /// The code that moves this account to another device. It is a secret.
    Task<std::optional<QString>> ExportAccount(std::stop_token token = {});
    /// Deletes this device's account and becomes the code's. A code that is unknown, damaged or this very
    /// account's changes nothing.
    Task<bool> ImportAccount(QString transferToken, std::stop_token token = {});

signals:
    void OnAccountImported();
    /// The profile's avatar was changed away from the profile's own screens, as by a prize: avatars on show
    /// take it up.
    void OnAvatarSelected();
    /// A refresh brought more experience than the device knew of.
    void OnXpGained(int xp);

private:
    /// What the completed state of a walk uploads. A walk for the highlights alone still sets the account up
    /// with the profile, since the backend user can't be created without one.
    enum class Upload { Profile, ProfileAndHighlights, Highlights };

    /// The walk, in account_walk.cpp.
    Task<bool> SaveChanges(Upload upload, bool recreateIfDeleted);
    Task<bool> SetupOrUpdateAccount(Upload upload, bool recreateIfDeleted, std::stop_token token);
    Task<bool> RunSetupOrUpdate(Upload upload, bool recreateIfDeleted, std::stop_token token);
    void RestoreAccountState(bool recreateDeletedAccount);
    Task<bool> ConfigureAccountFrom(StateNumber forced, Upload upload);
    Task<bool> ConfigureAccount(Upload upload, std::stop_token token);
    Task<bool> Walk(Upload upload, std::stop_token token);
    void SetState(StateNumber state);
    void AdoptIdentity();

    /// The transfer, in account_transfer.cpp.
    Task<bool> BecomeAccountOf(Online::SignInTokenRetrievedData transfer);
    bool Refuse(const QString& reason);

    Task<> CompleteAndSynchronize();
    void HandleConnected(bool wasReconnected);
    Task<> Synchronize();
    Task<> UpdateLocalFromServer(bool forceUpdateHighlights = false);
    Task<> SendCurrentOnlineStatus();
    void Clear() override;

    UserRepository& _users;
    LocalProfileStorage& _storedProfile;
    Stats& _stats;
    AccountSteps& _steps;
    Token& _fcmToken;
    Online::Service& _onlineService;
    Online::AccountLink& _link;
    Identity& _identity;
    CrashReporter& _crashReporter;
    AsyncTaskUtils& _tasks;
    Storage& _storage;

    StorageEntry<StateNumber> _storedState;
    StateNumber _state;
    bool _isWalking = false;
    std::vector<IClearable*> _clearOnDelete;
    bool _synchronizationAfterConnectedNeeded = true;
    bool _firebaseAuthTokenNeedRefresh = false;
    QString _lastKnownImportExportToken;
    Online::OnlineSubstatus _currentOnlineStatus = Online::OnlineSubstatus::Default;
};

} // namespace Chess::Accounts

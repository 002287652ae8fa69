/*
 * Keeps the local data of the signed-in player and the backend's record in agreement. Saves of the
 * stored profile and highlights are routed into the account walk, and start-up runs that walk
 * before it synchronizes. A reconnection synchronizes again, and every connection sends the online
 * status once more. Failed requests are logged here and end the operation without reaching the
 * caller.
 */
#include "account/signed_in/account.h"

#include "account/current_error.h"
#include "account/signed_in/account_steps.h"
#include "account/signed_in/local_stores.h"
#include "account/signed_in/push_token.h"
#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "online/service/service.h"

namespace Chess::Accounts {

using namespace Online;

// The list of clearables starts with the account itself, so a deletion resets the account's own
// fields before those of services registered later. The stored state must stay declared before the
// current one, which is read from it.
Account::Account(UserRepository& users, LocalProfileStorage& storedProfile,
                 LocalHighlightsStorage& storedHighlights, Stats& stats, AccountSteps& steps, Token& fcmToken,
                 Service& onlineService, AccountLink& link, Identity& identity, CrashReporter& crashReporter,
                 AsyncTaskUtils& tasks, Storage& storage)
    : User(users, storedProfile, storedHighlights, std::make_unique<LocalRating>(stats.Stored)),
      _users(users), _storedProfile(storedProfile), _stats(stats), _steps(steps), _fcmToken(fcmToken),
      _onlineService(onlineService), _link(link), _identity(identity), _crashReporter(crashReporter),
      _tasks(tasks), _storage(storage),
      _storedState(storage, "key_account_setup_state", StateNumber::CreateFirebaseUser, Transfer::No),
      // A stored number that names no step (a damaged entry) would leave the walk no step to enter, so that
      // every walk failed and the account was never completed: it starts at the first step, as a new one
      // does.
      _state(IsKnown(_storedState.Value()) ? _storedState.Value() : StateNumber::CreateFirebaseUser),
      _clearOnDelete{this} {
    // The two handlers differ in their last argument: saving the profile may create a new account
    // after a deletion, while saving highlights never does.
    storedProfile.SaveHandler = [this] { return SaveChanges(Upload::Profile, true); };
    storedHighlights.SaveHandler = [this] { return SaveChanges(Upload::Highlights, false); };
    _users.Attach(this);
    _link.Attach(this);
}

// Detaches in the reverse order of the constructor, so that neither the link nor the repository
// keeps a pointer to a destroyed account.
Account::~Account() {
    RenewLifetime();
    _link.Attach(nullptr);
    _users.Attach(nullptr);
}

void Account::Initialize() {
    // Observed before the walk starts, because the walk's completed step opens the connection and
    // its signal would otherwise be missed.
    Observe(_onlineService, &Service::OnConnected,
            [this](bool wasReconnected) { HandleConnected(wasReconnected); });
    Forget(CompleteAndSynchronize());
}

bool Account::HasOnboardingCompleted() const {
    return _stats.HasOnboardingCompleted();
}

Task<bool> Account::AwaitCompleted(std::stop_token token) {
    // Passing false for the recreation means that merely waiting for the account never brings a
    // deleted one back.
    return SetupOrUpdateAccount(Upload::Profile, false, std::move(token));
}

Task<> Account::Refresh() {
    Log::Info("Force refreshing user data from server", this);
    if (co_await AwaitCompleted()) {
        co_await UpdateLocalFromServer();
    }
}

Task<std::optional<QString>> Account::GetFirebaseAuthToken() {
    try {
        // The id is dropped; the call is made for its exception. With nobody signed in, or before
        // the first setup step is done, it raises, and the handler below answers with none.
        std::ignore = _steps.UserId(_state);
        const QString token = co_await _identity.GetIdTokenAsync(_firebaseAuthTokenNeedRefresh);
        // Lowered only once a token has arrived, so a forced refresh that fails is still forced
        // the next time.
        _firebaseAuthTokenNeedRefresh = false;
        co_return token;
    } catch (const std::exception& error) {
        Log::Error(Format("Could not retrieve firebase auth token: {0}", error.what()), {}, Log::Breadcrumb);
        Log::RecordException(error);
        co_return std::nullopt;
    }
}

void Account::SetOnlineStatus(OnlineSubstatus status) {
    // Stored before it is sent, so that a status which can't be delivered now goes out with the
    // next connection.
    _currentOnlineStatus = status;
    Forget(SendCurrentOnlineStatus());
}

void Account::RegisterClearableOnDelete(IClearable& clearable) {
    if (std::ranges::find(_clearOnDelete, &clearable) == _clearOnDelete.end()) {
        _clearOnDelete.push_back(&clearable);
    }
}

Task<bool> Account::DeleteAccount() {
    // The upload choice has no effect here, since only the completed step reads it and the
    // deletion steps don't lead there.
    return ConfigureAccountFrom(StateNumber::Delete, Upload::Profile);
}

Task<> Account::CompleteAndSynchronize() {
    if (co_await AwaitCompleted()) {
        // Lowered before synchronizing, so that a first connection arriving meanwhile doesn't
        // start a second synchronization. If the setup fails, the flag stays up and the next
        // connection does the work.
        _synchronizationAfterConnectedNeeded = false;
        co_await Synchronize();
    }
}

void Account::HandleConnected(bool wasReconnected) {
    if (wasReconnected || _synchronizationAfterConnectedNeeded) {
        Log::Info("OnConnected: ensure account is up to date", this);
        Forget(Synchronize());
    }
    Forget(SendCurrentOnlineStatus());
}

Task<> Account::Synchronize() {
    // Local edits go up before the record is read, so that the record can already contain them.
    co_await Profile.Save();
    co_await _highlights.Save();
    co_await UpdateLocalFromServer();
    co_await _fcmToken.Initialize(false);
}

Task<> Account::UpdateLocalFromServer(bool forceUpdateHighlights) {
    Log::Info("Updating local user data from server", this);
    UserDto record;
    try {
        record = co_await _onlineService.Try(
            [id = _fruid, withHighlights = forceUpdateHighlights ||
                                           !_highlights.IsEmpty()](ApiClient& api, std::stop_token attempt) {
                return api.GetUserAsync(id, true, withHighlights, attempt);
            });
        Log::Info([&] { return "User DTO: " + ToText(record); }, this);
    } catch (const std::exception&) {
        Log::Error(Format("Could not update local user data from server: {0}", CurrentError()), this);
        co_return;
    }
    // The account may have been deleted or replaced meanwhile.
    if (record.Data.Fruid != _fruid) {
        co_return;
    }
    const int xpBefore = _rating->Scores().Xp;
    UpdateFromApiResponse(record);
    // With 120 points before and 150 after, 30 is announced. An equal or lower total announces
    // nothing.
    if (const int xp = _rating->Scores().Xp; xp > xpBefore) {
        emit OnXpGained(xp - xpBefore);
    }
    // A rating of zero or less counts as none and leaves the local one alone.
    if (const int elo = (co_await Rating()).Elo; elo > 0) {
        Log::Info("Updating local elo", this);
        _stats.EnsureEloIsUpToDate(elo);
    }
    Log::Info("Local user data updated from server", this);
}

Task<> Account::SendCurrentOnlineStatus() {
    // Indexed by the status number without a check, so a new status needs its name here, in the
    // same position.
    constexpr std::array Names{"Default", "DoNotDisturb", "Playing"};
    Log::Info(
        Format("Sending current online status: {0}", Names[static_cast<std::size_t>(_currentOnlineStatus)]),
        this);
    try {
        co_await _onlineService.Try(
            [this](SocketClient& socket, std::stop_token) {
                // Read when the attempt runs, not when the send was requested, so the latest
                // status is sent.
                socket.SetOnlineStatus(_currentOnlineStatus);
                return CompletedTask();
            },
            Lifetime());
    } catch (const std::exception& error) {
        Log::Error(QString(error.what()));
    }
}

void Account::Clear() {
    _fruid.clear();
    _nakamaId.clear();
    _goldenFrame = {};
    _highlights.Clear();
    _fcmToken.Invalidate();
    // The next account learns its game-server id from its first synchronization.
    _synchronizationAfterConnectedNeeded = true;
}

} // namespace Chess::Accounts

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/signed_in/account_steps.h"
#include "core/log/bool_text.h"
#include "core/tasks/async_task_utils.h"
#include "platform/crash_reporter.h"

namespace Chess::Accounts {
namespace {

constexpr auto ConfigureAccountTaskName = "configure-account";
constexpr auto SetupOrUpdateAccountTaskName = "setup-or-update-account";

} // namespace

Task<bool> Account::SaveChanges(Upload upload, bool recreateIfDeleted) {
    bool isSaved = co_await SetupOrUpdateAccount(upload, recreateIfDeleted, {});
    const auto hasUnsentChanges = [&] {
        return (upload != Upload::Highlights && Profile.IsDirty()) ||
               (upload != Upload::Profile && _highlights.IsDirty() && !_highlights.IsEmpty());
    };
    // The walk that this call joined may have been past its uploads.
    while (isSaved && hasUnsentChanges()) {
        isSaved = co_await SetupOrUpdateAccount(upload, recreateIfDeleted, {});
    }
    co_return isSaved;
}

Task<bool> Account::SetupOrUpdateAccount(Upload upload, bool recreateIfDeleted, std::stop_token token) {
    return _tasks.CreateOrAwait<bool>(SetupOrUpdateAccountTaskName, [=, this](std::stop_token) {
        return RunSetupOrUpdate(upload, recreateIfDeleted, token);
    });
}

Task<bool> Account::RunSetupOrUpdate(Upload upload, bool recreateIfDeleted, std::stop_token token) {
    if (StatusOf(_state) == OperationalStatus::BeingDeleted) {
        Log::Warning("Account is in deleting state, need to finish deletion first", this);
        if (!co_await ConfigureAccount(upload, token)) {
            co_return false;
        }
    }
    RestoreAccountState(recreateIfDeleted);
    if (!co_await ConfigureAccount(upload, token) || !IsCompleted()) {
        co_return false;
    }
    Log::Info("Account completed successfully", this);
    co_return true;
}

void Account::RestoreAccountState(bool recreateDeletedAccount) {
    Log::Info(Format("Account state is: {0}", NameOf(_state)), this);
    const bool recreateIfDeleted = recreateDeletedAccount && _state == StateNumber::Deleted;
    // Every state after the anonymous sign-in works with the identity, not the completed one alone: a
    // backend creation without one could only fail, walk after walk, and the account would never complete.
    const bool needsIdentity = _state > StateNumber::CreateFirebaseUser && _state <= StateNumber::Completed;
    const bool isIdentityMissing = needsIdentity && !_steps.GetFirebaseUser(_state);
    if (recreateIfDeleted || isIdentityMissing) {
        Log::Warning(
            Format("Recreating user account: account previously deleted = {0}, missing firebase user: {1}",
                   BoolText(recreateIfDeleted), BoolText(isIdentityMissing)),
            this, Log::Breadcrumb);
        SetState(StateNumber::CreateFirebaseUser);
    }
}

Task<bool> Account::ConfigureAccountFrom(StateNumber forced, Upload upload) {
    // A running walk would overwrite the forced state, and its result would pass for ours.
    while (_isWalking) {
        co_await ConfigureAccount(upload, {});
    }
    SetState(forced);
    co_return co_await ConfigureAccount(upload, {});
}

Task<bool> Account::ConfigureAccount(Upload upload, std::stop_token token) {
    return _tasks.CreateOrAwait<bool>(ConfigureAccountTaskName,
                                      [=, this](std::stop_token) { return Walk(upload, token); });
}

Task<bool> Account::Walk(Upload upload, std::stop_token token) {
    Log::Info("Configuring user account", this);
    _isWalking = true;
    const auto end = Finally([this] { _isWalking = false; });
    const AccountInternals internals{Profile, upload == Upload::Profile ? nullptr : &_highlights,
                                     _clearOnDelete, upload != Upload::Highlights};
    try {
        for (bool hasFinished = false; !hasFinished;) {
            if (token.stop_requested()) {
                co_return false;
            }
            Log::Info(Format("Entering account state: {0}", NameOf(_state)), this);
            // The identity is taken before the completed step rather than after the walk: that step's
            // uploads are addressed by the account's id, which a fresh account would not have yet.
            if (IsCompleted()) {
                AdoptIdentity();
            }
            const StateNumber next = co_await _steps.Enter(_state, internals, token);
            hasFinished = next == _state;
            Log::Info(
                Format("New account state: {0}, has finished: {1}", NameOf(next), BoolText(hasFinished)),
                this);
            SetState(next);
        }
    } catch (const std::exception&) {
        Log::Error(Format("Error while configuring account: {0}", CurrentError()), this, Log::Breadcrumb);
        co_return false;
    }
    co_return true;
}

void Account::SetState(StateNumber state) {
    _state = state;
    _storedState.Set(state);
}

void Account::AdoptIdentity() {
    _fruid = _steps.UserId(_state);
    _crashReporter.SetUserId(_fruid);
    _link.NotifyCompleted();
}

} // namespace Chess::Accounts

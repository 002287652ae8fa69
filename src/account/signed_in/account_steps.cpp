/*
 * Carries out one step of the account's setup or deletion for each call of Enter, which answers
 * with the state to enter next. Setup goes from an anonymous identity through the backend user and
 * the notification channels to the completed state, where edits are uploaded and the connection is
 * opened. Deletion closes the connection, removes the backend user, signs out and then wipes the
 * device, in that order because removing the user needs the identity's id. No progress is kept
 * here: the caller holds the state, and a step that raised is entered again with the same one.
 */
#include "account/signed_in/account_steps.h"

#include "account/current_error.h"
#include "account/signed_in/local_stores.h"
#include "account/users/user_repository.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "core/storage/persistent_storage.h"
#include "core/storage/storage.h"
#include "core/texts/localization_manager.h"
#include "online/service/service.h"
#include "platform/crash_reporter.h"
#include "platform/push_messaging.h"

namespace Chess::Accounts {

using enum StateNumber;
using Online::ApiClient;

namespace {

constexpr auto ChannelIdOnlineGame = "online_game_channel";
constexpr auto ChannelIdMiniChat = "online_game_minichat";
constexpr int ChannelImportance = 3;

enum class OwnFailure { Wrap, PassOn };

/// Logs the error being handled, and fails the step with it inside. A step's own failure, which says what
/// went wrong already, may pass on as it is.
[[noreturn]] void Fail(StateNumber state, const char* what, bool logToCrashlytics = false,
                       OwnFailure own = OwnFailure::Wrap) {
    // Works only inside a catch block, since both the logged text and the exception kept within
    // are taken from the error being handled.
    Log::Error(Format("{0}: {1}", what, CurrentError()), NameOf(state), logToCrashlytics);
    const std::exception_ptr error = std::current_exception();
    // For example, a missing identity leaves with its own message, "Nobody is signed in", instead
    // of the general text about a failed state operation.
    if (own == OwnFailure::PassOn && Online::ErrorAs<AccountStateException>(error)) {
        std::rethrow_exception(error);
    }
    throw AccountStateException(error);
}

} // namespace

AccountSteps::AccountSteps(Identity& identity, Online::Service& onlineService, PushMessaging& push,
                           LocalizationManager& texts, UserRepository& users,
                           LocalProfileStorage& storedProfile, DataFolder& folder, Storage& storage,
                           CrashReporter& crashReporter)
    : _identity(identity), _onlineService(onlineService), _push(push), _texts(texts), _users(users),
      _storedProfile(storedProfile), _folder(folder), _storage(storage), _crashReporter(crashReporter) {}

// The internals hold references and pointers, so what they refer to must live until the returned
// task has finished.
Task<StateNumber> AccountSteps::Enter(StateNumber state, AccountInternals internals, std::stop_token token) {
    switch (state) {
    // Unset has no work of its own and is treated as the first step.
    case Unset:
    case StateNumber::CreateFirebaseUser:
        co_await CreateFirebaseUser(token);
        co_return StateNumber::CreateApiUser;
    case StateNumber::CreateApiUser:
        co_await CreateApiUser(internals.Profile, token);
        co_return PlatformSetup;
    case PlatformSetup:
        SetUpPlatform();
        co_return Completed;
    case Completed: {
        // A missing user doesn't fail the step here. It raises later, in the upload, and only if
        // the profile has edits to send.
        const auto user = GetFirebaseUser(Completed);
        if (internals.UploadsProfile) {
            co_await UploadProfile(internals.Profile, user, token);
        }
        if (internals.Highlights) {
            co_await UploadHighlights(*internals.Highlights, token);
        }
        // The connection is started but not awaited, so a slow or failed connection doesn't keep
        // the account from being completed. A failed upload above raises first, and then no
        // connection is started.
        if (!_onlineService.IsConnected()) {
            Forget(_onlineService.ConnectAsync(token));
        }
        co_return Completed;
    }
    case Delete:
        Log::Info("[Delete account] Account deletion begin", NameOf(state));
        co_await _onlineService.Disconnect(true);
        co_return StateNumber::DeleteApiUser;
    case StateNumber::DeleteApiUser:
        // Must come before the sign-out, which takes away the id that this request needs.
        co_await DeleteApiUser();
        co_return DeleteFirebaseUser;
    case DeleteFirebaseUser:
        SignOut();
        co_return StateNumber::DeleteUserData;
    case StateNumber::DeleteUserData:
        DeleteUserData(internals.ClearOnDelete);
        co_return Deleted;
    case Deleted:
        break;
    }
    Log::Info("[Delete account] Account deletion finished", NameOf(state));
    // The defaults are written first, so that the reload finds them in place of the deleted
    // profile. Entering this state again just repeats both and stays here.
    _storedProfile.WriteProfileDefaults();
    internals.Profile.Reload();
    co_return Deleted;
}

std::optional<IdentityUser> AccountSteps::GetFirebaseUser(StateNumber state) const {
    // In this state the identity is yet to be created, so asking for it is a mistake of the caller
    // and raises instead of answering with none.
    if (state == StateNumber::CreateFirebaseUser) {
        throw AccountStateException(
            Format("Wrong state to call GetFirebaseUser(): state = {0}", NameOf(state)));
    }
    Log::Info("Getting firebase user", NameOf(state), Log::Breadcrumb);
    if (const auto user = _identity.CurrentUser(); user && user->IsValid()) {
        return user;
    }
    // The identity knows its user from the start, so there is nothing to wait for.
    _crashReporter.AddBreadcrumb("Not cached firebase user, get it from _authStateChanged()");
    const auto user = _identity.CurrentUser();
    _crashReporter.AddBreadcrumb(Format("_authStateChanged(): user is null = {0}", BoolText(!user)));
    return user && user->IsValid() ? user : std::nullopt;
}

Task<> AccountSteps::Reauthenticate(QString customFirebaseToken) {
    Log::Info("Signing in with a custom token", NameOf(Deleted));
    // The old identity is given up first. If the sign-in then fails, nobody is signed in.
    _identity.SignOut();
    co_await _identity.SignInWithCustomTokenAsync(customFirebaseToken);
    // Also serves as the check of the sign-in, because it raises if no valid user came of it. The
    // state passed only labels the log, but it can't be the first one, which is refused.
    const QString userId = UserId(Deleted);
    Log::Info(Format("Logged in as user: {0}", userId), NameOf(Deleted));
}

Task<> AccountSteps::CreateFirebaseUser(std::stop_token token) {
    constexpr auto State = StateNumber::CreateFirebaseUser;
    Log::Info("Creating anonymous firebase user", NameOf(State), Log::Breadcrumb);
    try {
        // The only point where this step can be canceled, as the sign-in takes no token. The
        // cancellation is caught below and leaves as a failed step like any other error.
        ThrowIfCanceled(token);
        co_await _identity.SignInAnonymouslyAsync();
    } catch (const std::exception&) {
        Fail(State, "Error creating anonymous firebase user", Log::Breadcrumb);
    }
}

Task<> AccountSteps::CreateApiUser(Profile& profile, std::stop_token token) {
    constexpr auto State = StateNumber::CreateApiUser;
    Log::Info("Creating user account on server", NameOf(State), Log::Breadcrumb);
    try {
        // A copy of the values, so that repeated attempts send the same data and the answer can be
        // compared with what was really sent.
        const auto sent = profile.Values();
        co_await _onlineService.Try(
            [id = UserId(State), sent](ApiClient& api, std::stop_token attempt) {
                return api.CreateUserAsync(id, sent.Name, sent.AvatarId, sent.CountryCode, attempt);
            },
            token);
        // If avatar 2 was sent and the player chose 5 during the request, the values differ and
        // the profile stays dirty, so the completed step sends the 5. Without a change the flag is
        // lowered.
        profile.SetDirty(profile.Values() != sent);
        Log::Info("User account successfully created on server", NameOf(State));
    } catch (const std::exception&) {
        Fail(State, "Error creating account on server", Log::Breadcrumb, OwnFailure::PassOn);
    }
}

// The channel texts are localized when the step runs, so they are in the language set at that
// moment. Nothing is caught here, so an error leaves Enter unwrapped.
void AccountSteps::SetUpPlatform() {
    Log::Info("Performing platform setup", NameOf(PlatformSetup), Log::Breadcrumb);
    _push.CreateNotificationChannel({ChannelIdOnlineGame, _texts.Localize("notification_channel_online_name"),
                                     _texts.Localize("notification_channel_online_description"),
                                     ChannelImportance});
    _push.CreateNotificationChannel({ChannelIdMiniChat, _texts.Localize("notification_channel_chat_name"),
                                     _texts.Localize("notification_channel_chat_description"),
                                     ChannelImportance});
}

Task<> AccountSteps::UploadProfile(Profile& profile, std::optional<IdentityUser> user,
                                   std::stop_token token) {
    // Checked before the id is needed, so a clean profile passes even when nobody is signed in.
    if (!profile.IsDirty()) {
        Log::Info("Updating user account on server: skipped (not dirty)", NameOf(Completed));
        co_return;
    }
    Log::Info("Updating user account on server", NameOf(Completed));
    try {
        const auto sent = profile.Values();
        co_await _onlineService.Try(
            [id = IdOf(user), sent](ApiClient& api, std::stop_token attempt) {
                return api.UpdateUserData(id, sent.Name, sent.AvatarId, sent.CountryCode, attempt);
            },
            token);
        // An edit made while the request was under way is still to be sent.
        profile.SetDirty(profile.Values() != sent);
        Log::Info("User account successfully updated on server", NameOf(Completed));
    } catch (const std::exception&) {
        Fail(Completed, "Error updating account on server", false, OwnFailure::PassOn);
    }
}

Task<> AccountSteps::UploadHighlights(Highlights& highlights, std::stop_token token) {
    if (!highlights.IsDirty()) {
        Log::Info("Saving highlights on server: skipped (not dirty)", NameOf(Completed));
        co_return;
    }
    Log::Info("Saving highlights on server", NameOf(Completed));
    // Taken once and compared again after the request. When there is nothing to send it is empty,
    // and the dirty flag is left as it was.
    const auto sent = highlights.AsJObject();
    if (!sent) {
        Log::Warning("Highlights empty, skipping", NameOf(Completed));
        co_return;
    }
    try {
        co_await _onlineService.Try(
            [sent](ApiClient& api, std::stop_token attempt) {
                return api.SendUserHighlights(*sent, attempt);
            },
            token);
        // A highlight reached during the request makes the two differ, which keeps the flag up for
        // the next upload.
        highlights.SetDirty(highlights.AsJObject() != sent);
        Log::Info("Highlights saved successfully on server", NameOf(Completed));
    } catch (const std::exception&) {
        Fail(Completed, "Could not save highlights on server");
    }
}

Task<> AccountSteps::DeleteApiUser() {
    Log::Info("[Delete account] Delete user via API", NameOf(StateNumber::DeleteApiUser));
    // Without an identity there is no id to delete by, so the step counts as done and the chain
    // goes on.
    if (const auto user = GetFirebaseUser(StateNumber::DeleteApiUser)) {
        // Gets no stop token, so canceling the walk doesn't cut the request short. An error isn't
        // caught here: it ends the step before the sign-out, and the identity is still there for
        // another try.
        co_await _onlineService.Try([id = user->UserId](ApiClient& api, std::stop_token attempt) {
            return api.DeleteUserAsync(id, attempt);
        });
        Log::Info("[Delete account] User deleted via API");
    }
}

void AccountSteps::SignOut() {
    Log::Info("[Delete account] Sign out firebase user", NameOf(DeleteFirebaseUser));
    try {
        // An identity error is recorded but doesn't stop the deletion, so the local data is still
        // wiped in the next step. Other exceptions do leave the step.
        _identity.SignOut();
    } catch (const IdentityException& error) {
        Log::Error(Format("ErrorCode {0} ||| Message {1}", error.ErrorCode, error.what()),
                   NameOf(DeleteFirebaseUser), Log::Breadcrumb);
        Log::RecordException(error);
    }
}

void AccountSteps::DeleteUserData(const std::vector<IClearable*>& clearOnDelete) {
    Log::Info("[Delete account] Delete user data", NameOf(StateNumber::DeleteUserData));
    _users.Clear();
    PersistentStorage::Clear(_folder);
    // A copy, since clearing may make a service that registers itself.
    for (IClearable* clearable : std::vector(clearOnDelete)) {
        // A service that registers itself during the loop isn't visited in this run.
        clearable->Clear();
    }
    // Comes last, so that entries written by the clearables while they reset themselves are erased
    // too.
    _storage.ClearAll();
}

QString AccountSteps::UserId(StateNumber state) const {
    return IdOf(GetFirebaseUser(state));
}

// Turns a missing identity into the step's own failure, which the profile steps pass on unwrapped.
QString AccountSteps::IdOf(const std::optional<IdentityUser>& user) {
    if (!user) {
        throw AccountStateException("Nobody is signed in");
    }
    return user->UserId;
}

} // namespace Chess::Accounts

/*
 * Walks a stored state machine that obtains the device's push token, submits it to the backend and
 * checks it again later. Initialize guards the entry, RunPass repeats Enter and stores each new
 * status, and a step that returns the status already stored ends the pass. Since the status is
 * saved between steps, a failed submission is taken up again by the next pass without starting
 * over. Submit handles its own request failures; exceptions from the other steps are caught in
 * Initialize.
 */
#include "account/signed_in/push_token.h"

#include "account/current_error.h"
#include "core/log/log.h"
#include "online/client/account_link.h"
#include "online/service/service.h"
#include "platform/application_info.h"
#include "platform/push_messaging.h"

namespace Chess::Accounts {

using enum TokenStatus;

namespace {

/// Stands in the log where the token would.
constexpr auto Mask = "***";

// A stored number outside 0 to 3, say 7, restarts the registration. NameOf relies on this, as it
// indexes its array with the status.
TokenStatus Known(TokenStatus status) {
    return status >= NeedInitialization && status <= Submitted ? status : NeedInitialization;
}

const char* NameOf(TokenStatus state) {
    constexpr std::array Names{"TokenStateNeedInitialization", "TokenStateNeedSubmissionCreate",
                               "TokenStateNeedSubmissionUpdate", "TokenStateSubmitted"};
    return Names[static_cast<std::size_t>(state)];
}

} // namespace

// The state is read from _storedStatus, so that member has to stay declared before _state.
Token::Token(Online::Service& onlineService, Online::AccountLink& account, PushMessaging& messaging,
             ApplicationInfo& application, Storage& storage)
    : _onlineService(onlineService), _account(account), _messaging(messaging), _application(application),
      _token(storage, "key_fcm_token", {}, Transfer::No),
      _lastSubmissionAppVersion(storage, "key_account_fcm_last_submission_app_version", {}, Transfer::No),
      _storedStatus(storage, "key_account_fcm_token_status", NeedInitialization, Transfer::No),
      _state(Known(_storedStatus.Value())) {
    Log::Info(Format("Fcm: constructed with state: {0}", NameOf(_state)), this);
}

Task<bool> Token::Initialize(bool allowFirstTimeInitialization) {
    // Only a device with no token yet is held back; one that has a stored token goes on whatever
    // the flag says.
    if (_state == NeedInitialization && _token.Value().isEmpty() && !allowFirstTimeInitialization) {
        Log::Warning(
            "Token has not been initialized yet. First-time initialization not allowed now, skipping", this);
        co_return false;
    }
    if (!_account.IsCompleted()) {
        Log::Warning("Fcm: account is not completed", this);
        co_return false;
    }
    try {
        co_return co_await RunPass();
    } catch (const std::exception&) {
        Log::Error(Format("Fcm: could not initialize Fcm Token: {0}", CurrentError()), this);
        co_return false;
    }
}

void Token::Invalidate() {
    _storedStatus.Set(NeedInitialization);
    _token.Set({});
}

Task<bool> Token::RunPass() {
    Log::Info(Format("Fcm: current state is: {0}", NameOf(_state)), this);
    // A first run goes from 0 to 1 to 3, then CheckSubmitted returns 3 again and the loop ends. If
    // the submission fails, Submit returns 1, which is already stored, so the loop ends there.
    while (true) {
        Log::Info(Format("Fcm: {0}.OnEnter()", NameOf(_state)), this);
        _state = co_await Enter(_state);
        if (_state == _storedStatus.Value()) {
            break;
        }
        _storedStatus.Set(_state);
        Log::Info(Format("Fcm: new state is: {0}", NameOf(_state)), this);
    }
    Log::Info(Format("Fcm: state did not change: {0}, assuming complete for now", NameOf(_state)), this);
    if (_state != Submitted) {
        co_return false;
    }
    _initialized.TrySetResult();
    co_return true;
}

Task<TokenStatus> Token::Enter(TokenStatus state) {
    if (state == NeedInitialization) {
        return Obtain();
    }
    return state == Submitted ? CheckSubmitted() : Submit(state);
}

Task<TokenStatus> Token::Obtain() {
    // Read before the token is overwritten below: afterwards a first token would look like a
    // replacement and be sent as an UPDATE.
    const bool isFirst = _token.Value().isEmpty();
    const QString token = co_await AskMessaging(NeedInitialization);
    _token.Set(token);
    if (token.isEmpty()) {
        co_return NeedInitialization;
    }
    co_return isFirst ? NeedSubmissionCreate : NeedSubmissionUpdate;
}

Task<TokenStatus> Token::Submit(TokenStatus state) {
    const bool created = state == NeedSubmissionCreate;
    const char* request = created ? "CREATE" : "UPDATE";
    Log::Info(Format("Fcm: Sending {0} request with Fcm Token: {1}", request, Mask), NameOf(state));
    try {
        co_await _onlineService.Try(
            [token = _token.Value(), created](Online::ApiClient& api, std::stop_token attempt) {
                return api.SendFcmTokenAsync(token, created, attempt);
            });
    } catch (const std::exception& error) {
        Log::Error(Format("Fcm: Sending {0} request failed: {1}", request, CurrentError()), NameOf(state));
        Log::RecordException(error);
        co_return state;
    }
    // Stored before Submitted is returned: CheckSubmitted runs next in the same pass and would
    // otherwise see a version change and start over.
    _lastSubmissionAppVersion.Set(_application.Version);
    co_return Submitted;
}

Task<TokenStatus> Token::CheckSubmitted() {
    if (_lastSubmissionAppVersion.Value() != _application.Version) {
        Log::Warning("Fcm: app version has changed, initialization required", NameOf(Submitted));
        co_return NeedInitialization;
    }
    const QString token = co_await AskMessaging(Submitted);
    // An empty answer from messaging counts as unchanged, so a registration that was accepted is
    // not dropped for it.
    if (token.isEmpty() || token == _token.Value()) {
        co_return Submitted;
    }
    Log::Warning(Format("Fcm: token has changed (`{0}` != `{0}`), need to update", Mask), NameOf(Submitted));
    // Submit sends the stored token, so the new one has to be in place first.
    _token.Set(token);
    co_return NeedSubmissionUpdate;
}

Task<QString> Token::AskMessaging(TokenStatus state) {
    const QString token = co_await _messaging.GetTokenAsync();
    if (token.isEmpty()) {
        Log::Warning("Fcm: could not get Fcm Token from Firebase", NameOf(state));
    }
    co_return token;
}

} // namespace Chess::Accounts

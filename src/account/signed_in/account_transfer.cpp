#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/signed_in/account_steps.h"
#include "account/signed_in/local_stores.h"
#include "account/signed_in/push_token.h"
#include "core/log/log.h"
#include "core/storage/storage.h"
#include "core/storage/transfer_code.h"
#include "online/service/service.h"

namespace Chess::Accounts {

using namespace Online;

namespace {

constexpr auto SameDeviceError = "Exporting and importing account on the same device is not allowed";
constexpr auto ImportDataError = "There was an error while importing account data";

/// Whom a custom token signs in: the "uid" claim of the JSON web token.
QString UserIdOf(const QString& customToken) {
    const QByteArray claims =
        QByteArray::fromBase64(customToken.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    return MemberOr<QString>(TryParseJson(claims).value_or(Json()), "uid");
}

bool CanBeUnpacked(const QString& exported) {
    try {
        TransferCode::Decode(exported);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Task<std::optional<QString>> Account::ExportAccount(std::stop_token token) {
    Log::Info("Exporting account", this);
    try {
        _lastKnownImportExportToken = co_await _onlineService.Try(
            [&storage = _storage](ApiClient& api, std::stop_token attempt) {
                return api.CreateTransferSignInToken(storage.Export(), attempt);
            },
            token);
        Log::Info("Account exported successfully", this);
        co_return _lastKnownImportExportToken;
    } catch (const std::exception&) {
        Refuse(Format("Could not export account: {0}", CurrentError()));
        co_return std::nullopt;
    }
}

Task<bool> Account::ImportAccount(QString transferToken, std::stop_token token) {
    Log::Info("Importing account", this);
    if (transferToken == _lastKnownImportExportToken) {
        co_return Refuse(SameDeviceError);
    }
    try {
        auto transfer = co_await _onlineService.Try(
            [transferToken](ApiClient& api, std::stop_token attempt) {
                return api.GetTransferSignInToken(transferToken, attempt);
            },
            token);
        // The code of an earlier run is forgotten, but it still names this very account: importing it would
        // delete the account on the backend and then sign in as the user just deleted.
        if (const auto current = _identity.CurrentUser();
            current && current->UserId == UserIdOf(transfer.FirebaseCustomToken)) {
            co_return Refuse(SameDeviceError);
        }
        // Read before anything is deleted: values that can't be unpacked would cost the player this account
        // and bring neither the gold nor the progress of the other one.
        if (!CanBeUnpacked(transfer.TransferData.Data)) {
            co_return Refuse(ImportDataError);
        }
        co_return co_await BecomeAccountOf(std::move(transfer));
    } catch (const std::exception&) {
        co_return Refuse(Format("Could not import account: {0}", CurrentError()));
    }
}

Task<bool> Account::BecomeAccountOf(SignInTokenRetrievedData transfer) {
    // An account that was never completed has nothing on the backend worth deleting.
    if (!co_await ConfigureAccountFrom(IsCompleted() ? StateNumber::Delete : StateNumber::DeleteUserData,
                                       Upload::Profile)) {
        co_return Refuse("There was an error while deleting current account during import");
    }
    _firebaseAuthTokenNeedRefresh = true;
    co_await _onlineService.Disconnect(true);
    co_await _steps.Reauthenticate(transfer.FirebaseCustomToken);

    if (!_storage.Import(transfer.TransferData.Data)) {
        // Only a write can fail by now, and the device is already signed in as the other account: go on.
        Log::Warning(ImportDataError, this);
        Log::RecordException(ImportDataError);
    }
    _storedProfile.WriteProfileDefaults();
    _fcmToken.Invalidate();
    Profile.Reload();
    if (co_await ConfigureAccountFrom(StateNumber::Completed, Upload::ProfileAndHighlights)) {
        co_await UpdateLocalFromServer(true);
    }
    emit OnAccountImported();
    Log::Info("Account imported successfully", this);
    co_return true;
}

bool Account::Refuse(const QString& reason) {
    Log::Error(reason, this);
    Log::RecordException(reason);
    return false;
}

} // namespace Chess::Accounts

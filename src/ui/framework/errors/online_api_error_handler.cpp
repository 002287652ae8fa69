/*
 * Turns a caught exception into at most one visible reaction. `HandleError` first reduces it to a
 * single cause: an aggregate goes through `ExtractAggregateException`, anything else through
 * `Online::CauseOf`. The cause is then tested from the special cases down to the general alert,
 * and the first match wins.
 */
#include "ui/framework/errors/online_api_error_handler.h"

#include "core/config/app_config.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/online_errors.h"
#include "platform/alert_dialog.h"
#include "ui/framework/errors/wrong_api_view_models.h"

namespace Chess {

using Online::ErrorAs;

// Recursion keeps the order, so [A, [B, C], D] gives A, B, C, D. Null pointers are dropped, and an
// aggregate of nothing but nulls gives an empty list.
std::vector<std::exception_ptr> AggregateException::Flatten() const {
    std::vector<std::exception_ptr> errors;
    for (const std::exception_ptr& error : InnerExceptions) {
        if (const auto nested = ErrorAs<AggregateException>(error)) {
            std::ranges::copy(nested->Flatten(), std::back_inserter(errors));
        } else if (error) {
            errors.push_back(error);
        }
    }
    return errors;
}

OnlineApiErrorHandler::OnlineApiErrorHandler(UIManager& ui, AlertDialog& alert, LocalizationManager& texts,
                                             AppConfig& config)
    : _ui(ui), _alert(alert), _texts(texts), _isDevelopmentMode(config.IsDevelopmentMode) {}

void OnlineApiErrorHandler::HandleError(const std::exception_ptr& error, bool showErrorDialog,
                                        bool logException) {
    const auto aggregate = ErrorAs<AggregateException>(error);
    const auto cause = aggregate ? ExtractAggregateException(*aggregate) : Online::CauseOf(error);
    // The console's own error line, as for any error that reaches the console.
    Log::Error([&] { return Online::DescribeFully(aggregate ? cause : error); });
    // A cancellation has reached the console by now, but it is neither recorded nor shown.
    if (ErrorAs<OperationCanceledException>(cause)) {
        return;
    }
    // An aggregate is not recorded, even if `logException` is set.
    if (logException && !aggregate) {
        Log::RecordException(Describe(cause));
    }
    if (Online::ApiErrorType::IsUnsupportedClientVersion(cause)) {
        ShowWrongAPIPopup();
    } else if (ErrorAs<Online::NetworkException>(cause) || ErrorAs<Online::NoInternetException>(cause)) {
        // Shown even when `showErrorDialog` is false, which silences only the alert below.
        _ui.ShowPanel("ErrorPanelView",
                      _texts.Localize("no_internet_title") + "\n" + _texts.Localize("no_internet_desc"));
    } else if (showErrorDialog) {
        _alert.DisplayDialog(_texts.Localize("error_key"), Describe(cause));
    }
}

std::exception_ptr
OnlineApiErrorHandler::ExtractAggregateException(const AggregateException& aggregate) const {
    const auto errors = aggregate.Flatten();
    for (const std::exception_ptr& error : errors) {
        // A network failure wins over errors before it: [A, network] gives the network one, also
        // in development mode.
        if (ErrorAs<Online::NetworkException>(error)) {
            return error;
        }
    }
    // `front()` needs at least one error, so an empty aggregate gets the general message in either
    // mode.
    if (_isDevelopmentMode && !errors.empty()) {
        return errors.front();
    }
    return std::make_exception_ptr(
        std::runtime_error(_texts.Localize("something_went_wrong_error").toStdString()));
}

void OnlineApiErrorHandler::ShowWrongAPIPopup() {
    // One at a time: a second, identical popup would stay behind after the player has answered the first.
    _ui.ShowPanel(WrongApiPopupViewModel::Tag);
}

} // namespace Chess

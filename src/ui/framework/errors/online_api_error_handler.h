#pragma once

#include <exception>
#include <stdexcept>
#include <vector>

namespace Chess {

class AlertDialog;
struct AppConfig;
class LocalizationManager;
class UIManager;

/// The failures of several requests that ran together.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), InnerExceptions(std::move(inner)) {}

    /// The inner errors, with those of nested aggregates in their place.
    std::vector<std::exception_ptr> Flatten() const;

    std::vector<std::exception_ptr> InnerExceptions;
};

/// Decides what the player sees of a failed online request.
class OnlineApiErrorHandler {
public:
    OnlineApiErrorHandler(UIManager& ui, AlertDialog& alert, LocalizationManager& texts, AppConfig& config);

    /// Nothing for a cancellation, the update prompt for an outdated game, the no-internet panel for a
    /// network failure; for the rest an alert, if `showErrorDialog`. Pass `std::current_exception()`.
    void HandleError(const std::exception_ptr& error, bool showErrorDialog, bool logException);

    /// The one error of several that the player should hear of.
    std::exception_ptr ExtractAggregateException(const AggregateException& aggregate) const;
    void ShowWrongAPIPopup();

private:
    UIManager& _ui;
    AlertDialog& _alert;
    LocalizationManager& _texts;
    const bool _isDevelopmentMode;
};

} // namespace Chess

#pragma once

#include "platform/desktop/window_alert_dialog.h"
#include "ui/framework/view/view_model.h"

namespace Chess {

struct AlertViewState {
    bool IsVisible = false;
    QString Title;
    QString Message;

    VIEW_FIELDS(IsVisible, Title, Message)
};

/// Draws the platform's alerts in the game's window, which is how the desktop shows them.
class AlertViewModel : public ViewModel<AlertViewState> {
    Q_OBJECT

public:
    explicit AlertViewModel(WindowAlertDialog& alert) : _alert(alert) {}

    Q_INVOKABLE void Dismiss() { _alert.Dismiss(); }

private:
    AlertViewState InitState(const HandOver&) override {
        return {_alert.IsVisible(), _alert.Title(), _alert.Message()};
    }
    void Init(const HandOver&) override {
        Observe(_alert, &WindowAlertDialog::changed, [this] { SetState(InitState({})); });
    }

    WindowAlertDialog& _alert;
};

} // namespace Chess

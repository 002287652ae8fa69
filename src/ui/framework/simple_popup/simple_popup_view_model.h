/*
 * Declares the state that the popup's view renders and the view model behind its buttons. The
 * calls from QML share one path, which accepts a single answer per opening and takes its handlers
 * from the stored request.
 */
#pragma once

#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess {

class LocalizationManager;

struct SimplePopupViewState {
    QString TitleText;
    QString DescriptionText;
    QString AcceptButtonText;
    QString DeclineButtonText;
    bool DeclineButtonActive = false;
    bool TitleHeaderActive = false;
    bool CloseButtonActive = false;
    // Also 0 when the request has no fee.
    int Fee = 0;
    bool IsFeeInEnergy = false;

    VIEW_FIELDS(TitleText, DescriptionText, AcceptButtonText, DeclineButtonText, DeclineButtonActive,
                TitleHeaderActive, CloseButtonActive, Fee, IsFeeInEnergy)
};

class SimplePopupViewModel : public ViewModel<SimplePopupViewState> {
    Q_OBJECT

public:
    SimplePopupViewModel(UIManager& ui, ViewModelBundle& bundle, LocalizationManager& texts);

    Q_INVOKABLE void Accept() { Answer(_request.PositiveAction); }
    Q_INVOKABLE void Decline() { Answer(_request.NegativeAction); }
    // Has no action of its own, but still runs the request's close action and hides the popup.
    Q_INVOKABLE void RequestClose() { Answer({}); }

private:
    SimplePopupViewState InitState(const HandOver& data) override;
    // Also lets go of whatever the handlers have captured.
    void Clear() override { _request = {}; }
    void Answer(std::function<void()> action);

    UIManager& _ui;
    ViewModelBundle& _bundle;
    LocalizationManager& _texts;
    SimplePopupRequest _request;
    bool _isAnswered = false;
};

} // namespace Chess

#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {

class LocalizationManager;
class UIManager;

/// The two messages that most failures show.
namespace GenericErrorStrings {
QString NoInternet(const LocalizationManager& texts);
QString SomethingWentWrong(const LocalizationManager& texts);
} // namespace GenericErrorStrings

struct ErrorPanelViewState {
    QString ErrorDescription;
    bool IsConfirmation = false;

    VIEW_FIELDS(ErrorDescription, IsConfirmation)
};

/// A message that drifts up, fades and closes itself, or goes with the screen that showed it:
/// `ui.ShowPanelFor(*this, ErrorPanelViewModel::Tag, text)`. While one is shown, a second is dropped.
class ErrorPanelViewModel : public ViewModel<ErrorPanelViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ErrorPanelView";

    explicit ErrorPanelViewModel(UIManager& ui) : _ui(ui) {}

    /// Shows good news, in place of any message that is still up, until it or the screen goes.
    void ShowConfirmation(const LifetimeOwner& screen, const QString& text);
    /// The same, for news that the screen announces as it closes.
    void ShowConfirmation(const QString& text);

private:
    ErrorPanelViewState InitState(const HandOver& data) override {
        return {data.Or(QString()), std::exchange(_isNextAConfirmation, false)};
    }

    UIManager& _ui;
    bool _isNextAConfirmation = false;
};

/// A spinner that keeps all input from the screen until the panel is closed.
struct LoadingPanel {
    static constexpr auto Tag = "LoadingPanel";
};

} // namespace Chess

#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {

class LocalizationManager;

/// The two messages that most failures show.
namespace GenericErrorStrings {
QString NoInternet(const LocalizationManager& texts);
QString SomethingWentWrong(const LocalizationManager& texts);
} // namespace GenericErrorStrings

struct ErrorPanelViewState {
    QString ErrorDescription;

    VIEW_FIELDS(ErrorDescription)
};

/// A message that drifts up, fades and closes itself: `ui.ShowPanel(ErrorPanelViewModel::Tag, text)`.
/// While one is shown, a second is dropped.
class ErrorPanelViewModel : public ViewModel<ErrorPanelViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ErrorPanelView";

private:
    ErrorPanelViewState InitState(const HandOver& data) override { return {data.Or(QString())}; }
};

/// A spinner that keeps all input from the screen until the panel is closed.
struct LoadingPanel {
    static constexpr auto Tag = "LoadingPanel";
};

} // namespace Chess

/*
 * Links the popup to the analysis behind it through two handlers taken from the hand-over. The
 * view's calls use up the handlers, while progress reports flow the other way into the state.
 */
#include "results/analysis/analysis_in_progress_popup_view_model.h"

#include "runtime/format.h"

namespace Chess::Results {

AnalysisInProgressPopupViewState AnalysisInProgressPopupViewModel::InitState(const HandOver& data) {
    _request = data.Or(Request());
    return {};
}

void AnalysisInProgressPopupViewModel::RequestTimelineStepUpdate(float progress, int currentStep,
                                                                 int maxStep) {
    SetState({progress, Format("{}/{}", currentStep, maxStep)});
}

void AnalysisInProgressPopupViewModel::RequestPopupShown() {
    // Emptied before the call, so a second signal from the view cannot start the analysis twice.
    if (const auto start = std::exchange(_request.OnPopupShown, {})) {
        start();
    }
}

void AnalysisInProgressPopupViewModel::RequestAnalysisInterrupted() {
    // Dropping both handlers keeps an analysis that is stopped during the entrance from starting.
    if (const auto stop = std::exchange(_request, {}).OnAnalysisInterrupted) {
        stop();
    }
    // The stop handler runs first and may already have closed the popup.
    if (_ui.IsOpen(Tag)) {
        _ui.ClosePopup(Tag);
    }
}

} // namespace Chess::Results

#pragma once

#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Results {

struct AnalysisInProgressPopupViewState {
    /// From 0 to 1.
    float AnalysisLoadProgress = 0;
    QString CurrentStepText;

    VIEW_FIELDS(AnalysisLoadProgress, CurrentStepText)
};

/// Shows how far an analysis is, and lets the player stop it. The opener closes it when the analysis ends.
class AnalysisInProgressPopupViewModel : public ViewModel<AnalysisInProgressPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "AnalysisInProgressPopupView";

    struct Request {
        /// Its entrance is over: time to start.
        std::function<void()> OnPopupShown;
        /// The popup closes itself afterwards.
        std::function<void()> OnAnalysisInterrupted;
    };

    explicit AnalysisInProgressPopupViewModel(UIManager& ui) : _ui(ui) {}

    /// Has the shape of `AnalysisProgress`.
    void RequestTimelineStepUpdate(float progress, int currentStep, int maxStep);

    Q_INVOKABLE void RequestPopupShown();
    Q_INVOKABLE void RequestAnalysisInterrupted();

private:
    AnalysisInProgressPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _request = {}; }

    UIManager& _ui;
    Request _request;
};

} // namespace Chess::Results

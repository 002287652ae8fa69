#pragma once

#include "results/summary/summary_variants.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Shop {
class Advertisement;
}

namespace Chess::Results {

/// The popup at the end of every game. It is opened with a `PopupData`.
///
/// A tournament's popup derives from it: its `InitState` and `Init` pass the `PopupData` on to these, and
/// adjust the state or fill its `Extension`. Its view is a `SummaryPopupView` with rows of its own.
class SummaryPopupViewModel : public ViewModel<SummaryPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "SummaryPopupView";

    SummaryPopupViewModel(SummaryVariants& variants, Shop::Advertisement& advertisement, Clock& clock);

    Q_INVOKABLE void RequestNewGame() { Report(_popup.OnNewGamePressed); }
    Q_INVOKABLE void RequestAnalysis() { Report(_popup.OnAnalysisPressed); }
    Q_INVOKABLE void RequestOverlay() { Report(_popup.OnOverlayPressed); }

protected:
    SummaryPopupViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;
    /// Whether a reopened popup sets a newcomer's bar at its new value at once, rather than fill it again.
    virtual bool StandsBarWhenReopened() const { return _popup.Result == Outcome::Lose; }

private:
    /// By value: a handler may close the popup, and so drop itself.
    static void Report(std::function<void()> handler);

    void PlayOpening();
    void FollowRating();
    void ShowRating(const RatingViewState& rating);

    SummaryVariants& _variants;
    Shop::Advertisement& _advertisement;
    PopupData _popup;
    Timeline _opening;
    RatingProgress _rating;
};

} // namespace Chess::Results

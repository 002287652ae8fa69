#pragma once

#include "core/texts/localization_manager.h"
#include "results/summary/summary_popup_view_model.h"

namespace Chess::LiveOps {

struct TournamentSummaryPopupData {
    Results::PopupData Popup;
    /// Only after the final.
    std::optional<bool> HasWonTournament;
};

/// The summary of a tournament game. It shows the stage's prize at once, and after the final the podium.
class SummaryTournamentPopupViewModel : public Results::SummaryPopupViewModel {
public:
    static constexpr auto Tag = "SummaryTournamentPopupView";
    static constexpr auto FinalTag = "SummaryFinalTournamentPopupView";

    SummaryTournamentPopupViewModel(Results::SummaryVariants& variants, Shop::Advertisement& advertisement,
                                    Clock& clock, LocalizationManager& texts)
        : SummaryPopupViewModel(variants, advertisement, clock), _texts(texts) {}

private:
    Results::SummaryPopupViewState InitState(const HandOver& data) override {
        const auto& [popup, hasWonTournament] = data.As<TournamentSummaryPopupData>();
        Results::SummaryPopupViewState state = SummaryPopupViewModel::InitState(popup);
        state.Revealed.Reward = true;
        // The tournament's analysis button names its price without a colon.
        state.Base.AnalysisPriceText = _texts.Localize("price");
        if (hasWonTournament) {
            state.Emblem = *hasWonTournament ? "events/podium_first" : "events/podium_second";
        }
        return state;
    }

    void Init(const HandOver& data) override {
        SummaryPopupViewModel::Init(data.As<TournamentSummaryPopupData>().Popup);
    }

    /// Back from the analysis, the tournament's popup shows where things stand, whatever the result.
    bool StandsBarWhenReopened() const override { return true; }

    LocalizationManager& _texts;
};

} // namespace Chess::LiveOps

/*
 * Registers the result services and the views that depend on them, in three groups that an
 * application can take separately. The first holds the saved review and the popups, the second the
 * ranking panel, and the third the dialogs that screens hold themselves.
 */
#include "results/module.h"

#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "account/wallet/wallet.h"
#include "core/config/game_remote_config.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/analysis/game_analysis_interrupted_panel.h"
#include "results/dialogs/elo_summary_popup.h"
#include "results/ranking/elo_onboarding_progress_ranking_popup.h"
#include "results/ranking/elo_ranking_panel.h"
#include "results/review/game_review_save.h"
#include "results/review/unfinished_game_dialog_view_model.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop/ads/advertisement.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Results {

void RegisterResults(Services& services) {
    services.Add<GameReviewSave>();
    services.Add<SummaryVariants>();
    AddView<SummaryPopupViewModel>(services);
    AddView<AnalysisInProgressPopupViewModel>(services);
    AddView<UnfinishedGameDialogViewModel>(services);
}

void RegisterEloRanking(Services& services) {
    // The panel attaches and dismisses itself by this same `Tag`, so both sides must keep using
    // the one constant.
    AddView<EloRankingPanel>(services, EloRankingPanel::Tag);
}

void RegisterSummaryDialogs(Services& services) {
    // The bundle refers to the `GameReviewSave` that `RegisterResults` adds. The base dialog and
    // the engine variant take their services from it through the same constructor.
    services.Add<SummaryDialogServices>();
    AddView<SummaryDialogLogic>(services, "SummaryDialogLogic");
    AddView<CpuGameSummaryDialogLogic>(services, "CpuGameSummaryDialogLogic");
    AddView<EloSummaryPopup>(services, "EloSummaryPopup");
    AddView<OnboardingEloSummaryPopup>(services, "OnboardingEloSummaryPopup");
    AddView<EloOnboardingProgressRankingPopup>(services, "EloOnboardingProgressRankingPopup");
    AddView<GameAnalysisInterruptedPanel>(services, "GameAnalysisInterruptedPanel");
}

} // namespace Chess::Results

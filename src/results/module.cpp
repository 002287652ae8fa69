#include "results/module.h"

#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "account/wallet/wallet.h"
#include "core/config/game_remote_config.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/ranking/elo_ranking_panel.h"
#include "results/review/game_review_save.h"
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
}

void RegisterEloRanking(Services& services) {
    AddView<EloRankingPanel>(services, EloRankingPanel::Tag);
}

} // namespace Chess::Results

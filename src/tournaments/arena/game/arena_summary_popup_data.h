#pragma once

#include "online/match/types/show_summary.h"
#include "results/summary/popup_data.h"
#include "tournaments/arena/model/arena_tournament.h"

namespace Chess::Arena {

/// What one game and the videos after it have brought. Each game has its own, which outlasts its popup.
struct ArenaGameProgress {
    /// None until the match summary arrives.
    std::optional<Online::ShowSummary::TournamentProgress> Standing;
    bool RvWatched = false;
};

struct ArenaSummaryPopupData {
    /// Null if the event has ended meanwhile.
    ArenaTournamentPtr Tournament;
    Results::PopupData Popup;
    std::shared_ptr<ArenaGameProgress> Progress;
};

} // namespace Chess::Arena

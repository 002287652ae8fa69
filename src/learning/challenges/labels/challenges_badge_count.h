#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
struct StatsStorage;
}

namespace Chess::Learning {

class ChallengeLevelsSO;

struct ChallengesBadgeViewState {
    int Shoes = 0;
    /// 0 until it is known.
    int AvailableShoes = 0;

    VIEW_FIELDS(Shoes, AvailableShoes)
};

/// The player's shoes out of all there are, for the menu's button.
class ChallengesBadgeCount : public ViewModel<ChallengesBadgeViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ChallengesBadgeCount";

    ChallengesBadgeCount(ChallengeLevelsSO& levels, StatsStorage& stats) : _levels(levels), _stats(stats) {}

private:
    ChallengesBadgeViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    Task<> Recalculate();

    ChallengeLevelsSO& _levels;
    StatsStorage& _stats;
};

} // namespace Chess::Learning

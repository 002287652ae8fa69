#pragma once

#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "ui/framework/view/view_value.h"

namespace Chess::LiveOps {

/// A slot of the bracket: a player, or the prize for getting there.
struct TournamentBracketItemViewState {
    std::optional<int> Reward;
    int AvatarId = 0;
    bool IsUser = false;
    /// A winner's frame and line are lit, and a loser is dimmed.
    GameStatus Status = GameStatus::NOT_STARTED;

    VIEW_FIELDS(Reward, AvatarId, IsUser, Status)
};

struct TournamentBracketViewState {
    /// The eight of the quarterfinals, the four of the semifinals, and the two of the final.
    std::vector<TournamentBracketItemViewState> Items;
    TournamentBracketItemViewState Champion;

    static TournamentBracketViewState Of(const TournamentLogicManager& tournament);

    VIEW_FIELDS(Items, Champion)
};

} // namespace Chess::LiveOps

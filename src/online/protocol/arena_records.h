// The metadata document of an arena tournament.
#pragma once

#include "online/protocol/rpc_records.h"

#include <QDate>

namespace Chess::Online {

enum class ArenaFeeForReason { None, Join, Game };

inline TextList ValueNames(ArenaFeeForReason) {
    return {"None", "Join", "Game"};
}

/// How a prize group is captioned.
namespace PrizeCaption {
constexpr int None = 0;
constexpr int Winner = 1;
constexpr int Top = 2;
constexpr int RankFromTo = 3;
constexpr int Participation = 4;
} // namespace PrizeCaption

namespace PrizeGroupId {
/// The prize of one won game.
constexpr auto GameWin = "game_win";
/// The prizes by final rank, from the best.
constexpr auto BoxA = "box_a";
constexpr auto BoxB = "box_b";
constexpr auto BoxC = "box_c";
} // namespace PrizeGroupId

struct ArenaMetadata {
    struct Params {
        int TurnTime = 0;

        void VisitMembers(auto& visit) { visit("turn_time", TurnTime); }
    };

    struct Modifier {
        int Id = 0;
        ArenaMetadata::Params Params;

        void VisitMembers(auto& visit) {
            visit("id", Id);
            visit("params", Params);
        }
    };

    struct Game {
        std::vector<Modifier> Modifiers;
        QString InitialFen;

        void VisitMembers(auto& visit) {
            visit("modifiers", Modifiers);
            visit("initial_fen", InitialFen);
        }
    };

    struct PrizeGroup {
        int ConditionType = 0;
        /// The final ranks that win it, both included.
        int ConditionRankFrom = 0;
        int ConditionRankTo = 0;
        std::vector<PrizeResource> Prizes;
        QString GroupId;
        int PresentationCaptionId = PrizeCaption::None;

        void VisitMembers(auto& visit) {
            visit("condition_type", ConditionType);
            visit("condition_rank_from", ConditionRankFrom);
            visit("condition_rank_to", ConditionRankTo);
            visit("prizes", Prizes);
            visit("group_id", GroupId);
            visit("presentation_caption_id", PresentationCaptionId);
        }
    };

    struct Fee {
        ArenaFeeForReason For = ArenaFeeForReason::None;
        std::optional<std::vector<PrizeResource>> Resources;

        void VisitMembers(auto& visit) {
            visit("for", For);
            visit("resources", Resources);
        }
    };

    /// The oldest arena rules with which a game can take part.
    int MinLogicVersion = 0;
    ArenaMetadata::Game Game;
    std::vector<PrizeGroup> PrizeGroups;
    std::vector<Fee> Fees;
    TextList ChampionshipsIds;

    void VisitMembers(auto& visit) {
        visit("min_logic_version", MinLogicVersion);
        visit("game", Game);
        visit("prize_groups", PrizeGroups);
        visit("fees", Fees);
        visit("championships", ChampionshipsIds);
    }
};

/// The ranking over all the arena points of that month, such as "chesschampionship251201".
inline QString GetChampionshipId(QDate utcDate) {
    return "chesschampionship" + utcDate.toString("yyMM") + "01";
}

} // namespace Chess::Online

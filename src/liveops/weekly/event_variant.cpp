/*
 * Keeps one fixed set of popup names, text keys and report members for each weekly event, and
 * picks the set by event type. The shared popups and their view models look their event up here.
 */
#include "liveops/weekly/event_variant.h"

namespace Chess::LiveOps {

const EventVariant& EventVariant::Of(LiveOpsType type) {
    // Static, so the returned reference stays valid for as long as the program runs. The reports
    // are pointers to members, which the caller applies to its own UserActivity.
    static constexpr EventVariant race{
        .ButtonView = "VoruzoRiraButtonView",
        .JoinPopup = "VoruzoRiraJoinPopupView",
        .PrizePopup = "VoruzoRiraPrizePopupView",
        .TitleKey = "voruzo_rira",
        .JoinDescriptionKey = "voruzo_rira_join_desc",
        .PrizeDescriptionKey = "voruzo_rira_prize_desc",
        .PointIcon = "events/race_point",
        .Joined = &UserActivity::VoruzoRiraJoin,
        .GameStarted = &UserActivity::VoruzoRiraGameStart,
        .Scored = &UserActivity::VoruzoRiraScorePoint,
        .ReturnsAfterOffer = false,
    };
    static constexpr EventVariant islands{
        .ButtonView = "VadoveZadireButtonView",
        .JoinPopup = "VadoveZadireJoinPopupView",
        .PrizePopup = "VadoveZadirePrizePopupView",
        .TitleKey = "vadove_zadire",
        .JoinDescriptionKey = "vadove_zadire_join_desc",
        .PrizeDescriptionKey = "vadove_zadire_prize_desc",
        .PointIcon = "events/islands_point",
        .Joined = &UserActivity::VadoveZadireJoin,
        .GameStarted = &UserActivity::VadoveZadireStartGame,
        .Scored = &UserActivity::VadoveZadireScorePoint,
        .ReturnsAfterOffer = true,
    };
    // A further event type would silently get the race's entry until it is told apart here.
    return type == LiveOpsType::VadoveZadire ? islands : race;
}

} // namespace Chess::LiveOps

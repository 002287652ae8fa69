#pragma once

#include "core/analytics/user_activity.h"
#include "liveops/schedule/live_ops_event.h"

namespace Chess::LiveOps {

/// All that tells the two weekly events apart on the screens they share.
struct EventVariant {
    using Report = const UserActivity::Event UserActivity::*;

    const char* ButtonView;
    const char* JoinPopup;
    const char* PrizePopup;
    const char* TitleKey;
    const char* JoinDescriptionKey;
    const char* PrizeDescriptionKey;
    /// Flies to the button after a game that scored.
    const char* PointIcon;
    Report Joined;
    Report GameStarted;
    Report Scored;
    /// Whether the prize popup comes back after an offer has taken its place.
    bool ReturnsAfterOffer;

    /// That of the race for any type but the islands.
    static const EventVariant& Of(LiveOpsType type);
};

} // namespace Chess::LiveOps

#pragma once

#include "liveops/schedule/live_ops_event.h"
#include "runtime/task.h"

namespace Chess::LiveOps {

/// What the player takes part in while an event runs. An implementation also names its type:
///
///     static constexpr LiveOpsType Type = LiveOpsType::Arena;
class ILiveOpsTournament {
public:
    virtual ~ILiveOpsTournament() = default;

    virtual bool IsEnded() const = 0;
    virtual bool IsStarted() const = 0;
    virtual LiveOpsType GetLiveOpsType() const = 0;
};

using TournamentPtr = std::shared_ptr<ILiveOpsTournament>;

/// How each type of event gets its tournament. A feature adds its own in its `Register…` function:
///
///     services.Get<TournamentFactories>().ByType[LiveOpsType::Arena] = [&](auto event, auto token) {
///         return services.Get<ArenaTournaments>().Fetch(event.template As<LiveOpsEvent::Arena>(), token);
///     };
struct TournamentFactories {
    /// Answers null if the event has no tournament. A failure is logged, and counts as null.
    using Factory = std::function<Task<TournamentPtr>(LiveOpsEvent event, std::stop_token token)>;

    std::map<LiveOpsType, Factory> ByType;
};

} // namespace Chess::LiveOps

/*
 * Tells an event's type, whether it runs at a given time and how it reads in the log, each by the
 * kind that its variant holds. An unsupported event has no type and never runs.
 */
#include "liveops/schedule/live_ops_event.h"

namespace Chess::LiveOps {
namespace {

bool IsRunning(const LiveOpsEvent::NotSupported&, UtcTime) {
    return false;
}

bool IsRunning(const LiveOpsEvent::Arena& event, UtcTime now) {
    // Rounded down to whole seconds to match the event's own times. With an end of 200, the moment
    // 199.9 becomes 199 and still counts, while 200.0 doesn't.
    const auto seconds = floor<std::chrono::seconds>(now).time_since_epoch().count();
    return event.StartAtUtc <= seconds && seconds < event.EndAtUtc;
}

bool IsRunning(const LiveOpsEvent::Weekly& event, UtcTime now) {
    return event.StartAt <= now && now < event.EndAt;
}

QString TextOf(const char* name, const LiveOpsEvent::Weekly& event) {
    QStringList rewards;
    for (const auto& reward : event.Rewards) {
        rewards.append(Format("{}", reward.Name));
    }
    return Format("{} {{ Id = {}, StartAt = {}, EndAt = {}, Rewards = [{}] }}", name, event.Id,
                  event.StartAt.time_since_epoch().count(), event.EndAt.time_since_epoch().count(),
                  rewards.join(", "));
}

} // namespace

// Index 0 is NotSupported, so VoruzoRira at index 2 gives 1, its value in LiveOpsType. A new kind
// needs the matching place in both lists.
std::optional<LiveOpsType> LiveOpsEvent::Type() const {
    // The kinds after the first stand in the order of the types.
    return std::holds_alternative<NotSupported>(Details)
               ? std::nullopt
               : std::optional(static_cast<LiveOpsType>(Details.index() - 1));
}

bool LiveOpsEvent::IsTournamentAvailable(UtcTime now) const {
    // VoruzoRira and VadoveZadire have no overload of their own and reach the one for their base,
    // Weekly.
    return std::visit([now](const auto& event) { return IsRunning(event, now); }, Details);
}

QString LiveOpsEvent::ToString() const {
    if (const auto* arena = std::get_if<Arena>(&Details)) {
        return Format("Arena {{ Id = {}, StartAtUtc = {}, EndAtUtc = {}, CategoryId = {} }}", arena->Id,
                      arena->StartAtUtc, arena->EndAtUtc, arena->CategoryId);
    }
    if (const auto* race = std::get_if<VoruzoRira>(&Details)) {
        return TextOf("VoruzoRira", *race);
    }
    if (const auto* islands = std::get_if<VadoveZadire>(&Details)) {
        return TextOf("VadoveZadire", *islands);
    }
    return "NotSupported { }";
}

} // namespace Chess::LiveOps

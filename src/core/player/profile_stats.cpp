/*
 * Reads the player's achievements from StatsStorage and emits signals when a highlight should be
 * published. SetBestCpuGameResult is the one method here that writes: it stores a better result
 * first and then emits, so listeners that read back see the new state.
 */
#include "core/player/profile_stats.h"

#include "core/levels/cpu_levels.h"
#include "core/player/storages.h"
#include "core/rooms/room_pictures.h"

namespace Chess {

int ProfileStats::ChallengesTotal() const {
    return _stats.AvailableChallengesCount.Value();
}

void ProfileStats::RegisterChallengesProgressHighlight() {
    emit ChallengesHighlightChanged(ChallengesCompleted(), ChallengesTotal());
}

int ProfileStats::GetBestCpuWonOrDraw() const {
    return BestLevelWonOrDrawn(_stats);
}

CpuGameResult ProfileStats::GetCpuGameResultForDifficulty(int level) const {
    return _stats.CpuBestLevelResult.Value().ValueOr(level);
}

int ProfileStats::GetHighlightsHighestReachedCpuReason(int level) const {
    return GetCpuGameResultForDifficulty(level) == CpuGameResult::WIN ? 1 : 0;
}

void ProfileStats::SetBestCpuGameResult(int level, CpuGameResult result) {
    // Relies on better results comparing greater. A level without an entry counts as NONE, so even
    // a first loss is stored.
    if (GetCpuGameResultForDifficulty(level) >= result) {
        return;
    }
    // Taken before the update, which may raise it.
    const int bestBefore = GetBestCpuWonOrDraw();
    _stats.CpuBestLevelResult.Update([&](auto& results) { results[level] = result; });
    // With a best level of 4, a first win at level 2 is stored without a signal, and turning the
    // draw at 4 into a win emits (4, 1). A first loss at 5 also gets here and emits level 4 again.
    if (level >= bestBefore) {
        const int best = GetBestCpuWonOrDraw();
        emit CpuLevelHighlightChanged(best, GetHighlightsHighestReachedCpuReason(best));
    }
}

QString ProfileStats::RoomWithMostWinsId() const {
    std::pair<QString, int> best;
    for (const auto& room : _stats.WinsPerRoom.Value()) {
        // With A 3, B 5 and C 5 in that order, >= lets C replace B.
        best = room.second >= best.second ? room : best;
    }
    return best.first;
}

QUrl ProfileStats::RoomIconForHighestWinRoom() const {
    return OnlineRoomLogoProvider::ProvideRoomLogo(RoomWithMostWinsId());
}

} // namespace Chess

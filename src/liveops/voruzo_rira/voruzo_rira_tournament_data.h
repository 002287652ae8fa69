#pragma once

#include "liveops/weekly/participant.h"
#include "runtime/clock.h"

namespace Chess::LiveOps {

/// Where a racer stands.
struct Standing {
    /// Steps made.
    int Progress = 0;
    bool IsPodium = false;
    /// On the podium by arrival; behind it by progress, which equals share. 0 before anyone has moved.
    int Place = 0;

    bool operator==(const Standing&) const = default;
};

struct PlayerProgress : Participant {
    Standing Current;
    /// Where the board's animation starts.
    Standing Previous;
};

/// The race, as it is stored. The player steps by winning, the rivals by chance as time passes.
struct VoruzoRiraTournamentData {
    static constexpr int PodiumCount = 3;
    static constexpr int DefaultGameCount = 5;
    static constexpr int DefaultPlayerCount = 8;
    /// Each rival gets one chance to step in this time.
    static constexpr Duration AverageMatchTime = 3min;
    static constexpr int RivalStepPercent = 20;

    /// The event that the player has joined.
    std::optional<QString> Id;
    UtcTime LastUpdateTimestamp;
    /// In track order.
    std::vector<PlayerProgress> Players;
    bool HasRewardsToClaim = false;
    /// The steps from start to finish.
    int GameCount = DefaultGameCount;
    int PlayerCount = DefaultPlayerCount;

    void Join(const QString& tournamentId, UtcTime now, Random& random);
    /// Moves the player a step, or else the rivals for all the whole slots of time since they last moved.
    void Advance(bool advancePlayer, UtcTime now, Random& random);
    /// The next board then shows no movement.
    void SaveAllProgresses();

    /// The podium is full, or the player is on it.
    bool IsFinished() const { return Winners() >= PodiumCount || PlayerPodiumPlace().has_value(); }
    std::optional<int> PlayerPodiumPlace() const;
    bool IsSound() const;

private:
    int Winners() const;
    void IncrementProgress(PlayerProgress& racer) const;
    void IncrementOthersProgress(qint64 slotCount, Random& random);
    void AssignPlaces();
};

void to_json(Json& json, const Standing& standing);
void from_json(const Json& json, Standing& standing);
void to_json(Json& json, const PlayerProgress& racer);
void from_json(const Json& json, PlayerProgress& racer);
void to_json(Json& json, const VoruzoRiraTournamentData& data);
void from_json(const Json& json, VoruzoRiraTournamentData& data);

} // namespace Chess::LiveOps

/*
 * Runs the race at two paces: the player makes one step for each advancing call, the rivals step
 * by chance for each whole slot of time. After either move, those on the podium keep their places
 * of arrival and AssignPlaces ranks the others anew. Once the race has finished, Advance changes
 * nothing more.
 */
#include "liveops/voruzo_rira/voruzo_rira_tournament_data.h"

#include "core/log/log.h"

namespace Chess::LiveOps {
namespace {

constexpr auto FinishedMessage = "Advance(): Race has finished";

} // namespace

void VoruzoRiraTournamentData::Join(const QString& tournamentId, UtcTime now, Random& random) {
    Id = tournamentId;
    // The rivals' time starts here, or their first catching up would count time from before the
    // race.
    LastUpdateTimestamp = now;
    Players = DrawParticipants<PlayerProgress>(PlayerCount, random);
}

void VoruzoRiraTournamentData::Advance(bool advancePlayer, UtcTime now, Random& random) {
    if (IsFinished()) {
        return Log::Warning(FinishedMessage, this);
    }
    // Negative if the clock was set back.
    const auto slotCount =
        static_cast<qint64>(std::floor(ToSeconds(now - LastUpdateTimestamp) / ToSeconds(AverageMatchTime)));
    // This return leaves the timestamp alone, so short waits add up: a look after 2 minutes moves
    // nobody, and another 2 minutes later finds 4 minutes and one slot. A clock set back by a
    // second gives floor(-1/180) = -1 and goes on: no slot runs, but the timestamp takes the new
    // time.
    if (!advancePlayer && slotCount == 0) {
        return Log::Info("Advance() skipped, no games could be played until now", this);
    }
    for (PlayerProgress& racer : Players) {
        // Refreshes just the side that is about to move, so that a win keeps the rivals' unseen
        // movement and their catching up keeps the player's.
        if (racer.IsPlayer == advancePlayer) {
            racer.Previous = racer.Current;
        }
        if (racer.IsPlayer && advancePlayer) {
            IncrementProgress(racer);
        }
    }
    if (!advancePlayer) {
        IncrementOthersProgress(slotCount, random);
        // After 7 minutes two slots have run, and the odd minute isn't carried over.
        LastUpdateTimestamp = now;
    }
    AssignPlaces();
    HasRewardsToClaim = PlayerPodiumPlace().has_value();
    Log::Info([&] { return "Advance: " + ToText(Players); }, this);
    if (IsFinished()) {
        Log::Warning(FinishedMessage, this);
    }
}

void VoruzoRiraTournamentData::SaveAllProgresses() {
    for (PlayerProgress& racer : Players) {
        racer.Previous = racer.Current;
    }
}

std::optional<int> VoruzoRiraTournamentData::PlayerPodiumPlace() const {
    const auto player = std::ranges::find_if(Players, &PlayerProgress::IsPlayer);
    return player != Players.end() && player->Current.IsPodium ? std::optional(player->Current.Place)
                                                               : std::nullopt;
}

bool VoruzoRiraTournamentData::IsSound() const {
    // Without a podium place for the player, 1 stands in and passes. A podium place stored as 0 or
    // 4 fails.
    const int place = PlayerPodiumPlace().value_or(1);
    return std::ssize(Players) >= PodiumCount && place >= 1 && place <= PodiumCount;
}

int VoruzoRiraTournamentData::Winners() const {
    return static_cast<int>(std::ranges::count_if(Players, &Standing::IsPodium, &PlayerProgress::Current));
}

void VoruzoRiraTournamentData::IncrementProgress(PlayerProgress& racer) const {
    // A racer at the finish isn't moved again. The place is worked out before the flag is set, or
    // the racer would count itself: with two on the podium it gets 3.
    if (racer.Current.Progress < GameCount && ++racer.Current.Progress == GameCount) {
        racer.Current.Place = Winners() + 1;
        racer.Current.IsPodium = true;
    }
}

// Goes slot by slot so that earlier arrivals take the better places; within a slot, track order
// decides. The podium is checked before each racer, so a third arrival ends the loop however many
// slots remain.
void VoruzoRiraTournamentData::IncrementOthersProgress(qint64 slotCount, Random& random) {
    for (qint64 slot = 0; slot < slotCount; ++slot) {
        for (PlayerProgress& racer : Players) {
            if (Winners() >= PodiumCount) {
                return;
            }
            if (!racer.IsPlayer && random.Range(0, 100) < RivalStepPercent) {
                IncrementProgress(racer);
            }
        }
    }
}

void VoruzoRiraTournamentData::AssignPlaces() {
    // Holds each progress once, highest first, so equals share a place and the next group takes
    // the next number. With one racer on the podium and others at 4, 4 and 2, the places are 2, 2
    // and 3.
    std::set<int, std::greater<>> progresses;
    for (const PlayerProgress& racer : Players) {
        if (!racer.Current.IsPodium) {
            progresses.insert(racer.Current.Progress);
        }
    }
    for (PlayerProgress& racer : Players) {
        if (!racer.Current.IsPodium) {
            const auto ahead = std::distance(progresses.begin(), progresses.find(racer.Current.Progress));
            racer.Current.Place = Winners() + 1 + static_cast<int>(ahead);
        }
    }
}

void to_json(Json& json, const Standing& standing) {
    json = {{"progress", standing.Progress}, {"is_podium", standing.IsPodium}, {"place", standing.Place}};
}

void from_json(const Json& json, Standing& standing) {
    ReadMember(json, "progress", standing.Progress);
    ReadMember(json, "is_podium", standing.IsPodium);
    ReadMember(json, "place", standing.Place);
}

void to_json(Json& json, const PlayerProgress& racer) {
    // The current standing lies flat beside the participant's own members and the previous one is
    // nested, so reading takes the current one from the same object.
    Json members = racer.Current;
    members["previous"] = racer.Previous;
    json = racer.ToJson(members);
}

void from_json(const Json& json, PlayerProgress& racer) {
    racer.Read(json);
    from_json(json, racer.Current);
    ReadMember(json, "previous", racer.Previous);
}

void to_json(Json& json, const VoruzoRiraTournamentData& data) {
    json = {{"voruzo_rira_id", data.Id},
            {"last_update_timestamp", data.LastUpdateTimestamp.time_since_epoch().count()},
            {"state", data.Players},
            {"rewards", Json::array()},
            {"has_rewards_to_claim", data.HasRewardsToClaim},
            {"game_count", data.GameCount},
            {"player_count", data.PlayerCount}};
}

void from_json(const Json& json, VoruzoRiraTournamentData& data) {
    // Treats 0 like a missing number, so the counts fall back to 5 and 8. The fallback's type is
    // also the number's, which keeps the timestamp in 64 bits.
    const auto numberOr = [&](const char* name, auto fallback) {
        decltype(fallback) number = 0;
        ReadMember(json, name, number);
        return number != 0 ? number : fallback;
    };
    ReadMember(json, "voruzo_rira_id", data.Id);
    data.LastUpdateTimestamp = UtcTime(Duration(numberOr("last_update_timestamp", qint64())));
    ReadMember(json, "state", data.Players);
    ReadMember(json, "has_rewards_to_claim", data.HasRewardsToClaim);
    data.GameCount = numberOr("game_count", VoruzoRiraTournamentData::DefaultGameCount);
    data.PlayerCount = numberOr("player_count", VoruzoRiraTournamentData::DefaultPlayerCount);
}

} // namespace Chess::LiveOps

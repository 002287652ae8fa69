/*
 * Keeps the achievements on a player's card in step between the game, a local store and the
 * backend. A change made by the game goes through `Set`, which stores all sections as one JSON
 * text and marks the store dirty; `Save` uploads and lifts the mark on success. Server records
 * come in through `UpdateFromApiResponse`, which gives way to changes not yet uploaded. Without a
 * store the setters throw, but server records are still taken in memory.
 */
#include "account/users/highlights.h"

#include "account/storage/stats.h"
#include "core/log/log.h"

namespace Chess::Accounts {
namespace {

constexpr auto CpuLevelSection = "highest_reached_cpu_level";
constexpr auto ChallengesSection = "challenges_progress";
constexpr auto OnlineSection = "online";

// What the backend accepts.
constexpr int MaxCpuLevel = 10;
constexpr int MaxChallenges = 999;
constexpr int MinRoomIdLength = 3;
constexpr int MaxRoomIdLength = 20;
constexpr int MaxWins = 10000;

bool IsFromOneTo(int max, std::optional<int> value) {
    // Both ends are accepted. A missing value fails just as 0 does, so a section with nothing
    // reached yet is not uploaded.
    return value && *value >= 1 && *value <= max;
}

// The reason is the one the engine results write and every card reads: a win or a draw at that level. Any
// other code is refused, so that the section reaches other players at all.
bool MayUpload(const std::optional<HighestReachedCpuLevelHighlights>& section) {
    return section && IsFromOneTo(MaxCpuLevel, section->Level) &&
           (section->Reason == section->ReasonDraw || section->Reason == section->ReasonWin);
}

bool MayUpload(const ChallengesProgressHighlights& section) {
    return IsFromOneTo(MaxChallenges, section.Completed) && IsFromOneTo(MaxChallenges, section.Total);
}

bool MayUpload(const RoomWithMostWinsHighlights& section) {
    return section.Id.size() >= MinRoomIdLength && section.Id.size() <= MaxRoomIdLength &&
           IsFromOneTo(MaxWins, section.WinsCount);
}

std::optional<Online::HighlightsDto> ReadRecord(const QString& text) {
    try {
        // Text that doesn't parse goes on as a null Json. If the conversion throws a Json
        // exception, there is no record and the constructor keeps the default values.
        return TryParseJson(text.toUtf8()).value_or(Json()).get<Online::HighlightsDto>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace

Highlights::Highlights(IHighlightsStore& store) : _store(&store) {
    if (const auto record = ReadRecord(store.Text())) {
        // Loading is not a change, so nothing is logged. `Take` also clears `_needRefresh`, so
        // stored highlights that could be read count as up to date.
        Take(*record, false);
    }
}

template <class Section>
void Highlights::Set(Section& section, const Section& value) {
    // Comes before the comparison, so that highlights without a store throw even when the value
    // would stay the same.
    IHighlightsStore& store = Store();
    if (section == value) {
        return;
    }
    section = value;
    // Must follow the assignment, because `StoredForm` reads the members.
    const QString text = ToText(StoredForm());
    store.SetText(text);
    store.SetDirty(true);
    Log::Info([&] { return "Highlights modified: " + text; }, this);
}

void Highlights::SetHighestReachedCpuLevel(const HighestReachedCpuLevelHighlights& value) {
    // The stored form holds this part even while it is missing, so taking it with the values it had
    // changes nothing there.
    if (_cpuLevel.value_or(HighestReachedCpuLevelHighlights()) == value) {
        // Called only for its exception, which `Set` would otherwise have raised.
        Store();
        _cpuLevel = value;
        return;
    }
    Set(_cpuLevel, std::optional(value));
}

void Highlights::SetChallengesProgress(const ChallengesProgressHighlights& value) {
    Set(_challenges, value);
}

void Highlights::SetRoomWithMostWins(const RoomWithMostWinsHighlights& value) {
    Set(_room, value);
}

void Highlights::UpdateFromStats(Stats& stats) {
    // With no game won this gives an empty id and a count of 0, which `MayUpload` refuses.
    SetRoomWithMostWins({stats.RoomWithMostWinsId(), stats.RoomWithMostWinsWinCount()});
    Forget(Save());
}

Task<bool> Highlights::Save() {
    if (IsDirty()) {
        // A failed upload sets the mark again, so a later `Save` retries. `IsDirty` is false
        // without a store, so `_store` is never null here.
        SetDirty(!co_await _store->Upload());
    }
    co_return !IsDirty();
}

void Highlights::UpdateFromApiResponse(const std::optional<Online::HighlightsDto>& record, bool made) {
    // Leaving here also leaves `_needRefresh` as it was, since `Take` is what clears it.
    if (!record || IsDirty()) {
        return;
    }
    Take(*record, !made);
    if (_store) {
        // Written directly, not through `Set`, so that values which came from the server aren't
        // marked for upload.
        _store->SetText(ToText(StoredForm()));
    }
}

std::optional<Json> Highlights::AsJObject() const {
    Json data = StoredForm();
    for (const auto& [name, mayUpload] :
         {std::pair(CpuLevelSection, MayUpload(_cpuLevel)),
          std::pair(ChallengesSection, MayUpload(_challenges)), std::pair(OnlineSection, MayUpload(_room))}) {
        // Each section is judged alone: with 0 of 10 challenges completed, the challenges are
        // dropped and the other sections can still go out.
        if (!mayUpload) {
            data.erase(name);
        }
    }
    if (data.empty()) {
        return std::nullopt;
    }
    return Json{{"data", data}};
}

void Highlights::Clear() {
    // `_needRefresh` isn't touched, so clearing does not by itself ask for a new fetch.
    _cpuLevel.reset();
    _challenges = {};
    _room = {};
}

IHighlightsStore& Highlights::Store() const {
    if (!_store) {
        throw HighlightsImmutableException();
    }
    return *_store;
}

void Highlights::Take(const Online::HighlightsDto& record, bool logChanges) {
    _needRefresh = false;
    // Values are taken one at a time, each change logged with the form it leaves, as a change made by the
    // game is.
    const auto take = [&](auto& value, const auto& taken) {
        if (value == taken) {
            return;
        }
        value = taken;
        if (logChanges) {
            const QString text = ToText(StoredForm());
            Log::Info([&] { return "Highlights modified: " + text; }, this);
        }
    };
    if (const auto& cpuLevel = record.HighestReachedCpuLevel) {
        if (!_cpuLevel) {
            _cpuLevel.emplace();
        }
        // Going from level 3 with reason 0 to level 4 with reason 1 logs two forms, the first
        // showing level 4 still with reason 0.
        take(_cpuLevel->Level, std::optional(cpuLevel->Level));
        take(_cpuLevel->Reason, std::optional(cpuLevel->Reason));
    }
    if (const auto& challenges = record.ChallengesProgress) {
        take(_challenges.Completed, std::optional(challenges->Completed));
        take(_challenges.Total, std::optional(challenges->Total));
    }
    // The online section may come without a room, and a room without an id; what is missing keeps
    // its old value.
    if (const auto room = record.Online ? record.Online->RoomWithMostWins : std::nullopt) {
        take(_room.WinsCount, std::optional(room->WinsCount));
        if (room->Id) {
            take(_room.Id, *room->Id);
        }
    }
}

Json Highlights::StoredForm() const {
    return {{CpuLevelSection, _cpuLevel.value_or(HighestReachedCpuLevelHighlights())},
            {ChallengesSection, _challenges},
            {OnlineSection, {{"room_with_most_wins", _room}}}};
}

} // namespace Chess::Accounts

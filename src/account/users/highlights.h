#pragma once

#include "online/protocol/user_records.h"
#include "runtime/task.h"

namespace Chess::Accounts {

class Stats;

class HighlightsImmutableException : public std::logic_error {
public:
    HighlightsImmutableException() : std::logic_error("Highlights are immutable") {}
};

struct HighestReachedCpuLevelHighlights {
    static constexpr int ReasonDraw = 0;
    static constexpr int ReasonWin = 1;

    std::optional<int> Level;
    std::optional<int> Reason;

    bool operator==(const HighestReachedCpuLevelHighlights&) const = default;
    void VisitMembers(auto& visit) {
        visit("level", Level);
        visit("reason", Reason);
    }
};

struct ChallengesProgressHighlights {
    std::optional<int> Completed;
    std::optional<int> Total;

    bool operator==(const ChallengesProgressHighlights&) const = default;
    void VisitMembers(auto& visit) {
        visit("completed", Completed);
        visit("total", Total);
    }
};

struct RoomWithMostWinsHighlights {
    QString Id;
    std::optional<int> WinsCount;

    bool operator==(const RoomWithMostWinsHighlights&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("wins_count", WinsCount);
    }
};

/// Where highlights that may be changed are kept.
class IHighlightsStore {
public:
    virtual QString Text() = 0;
    virtual void SetText(const QString& json) = 0;
    virtual bool IsDirty() = 0;
    virtual void SetDirty(bool isDirty) = 0;
    virtual Task<bool> Upload() = 0;

protected:
    ~IHighlightsStore() = default;
};

/// The three achievements on a player's card. Only the signed-in player's have a store; changing any other
/// player's raises `HighlightsImmutableException`.
class Highlights : public LifetimeOwner {
public:
    Highlights() = default;
    explicit Highlights(IHighlightsStore& store);

    /// None until a record with that part has come, or the game has written it.
    const std::optional<HighestReachedCpuLevelHighlights>& HighestReachedCpuLevel() const {
        return _cpuLevel;
    }
    const ChallengesProgressHighlights& ChallengesProgress() const { return _challenges; }
    const RoomWithMostWinsHighlights& RoomWithMostWins() const { return _room; }

    /// A change is stored at once, and uploaded by the next `Save`.
    void SetHighestReachedCpuLevel(const HighestReachedCpuLevelHighlights& value);
    void SetChallengesProgress(const ChallengesProgressHighlights& value);
    void SetRoomWithMostWins(const RoomWithMostWinsHighlights& value);
    /// Takes the room with the most wins, and starts saving.
    void UpdateFromStats(Stats& stats);

    bool IsDirty() const { return _store && _store->IsDirty(); }
    void SetDirty(bool isDirty) { Store().SetDirty(isDirty); }
    /// Uploads the highlights if they are dirty. True if they are clean afterwards.
    Task<bool> Save();

    bool NeedRefresh() const { return _needRefresh; }
    void Invalidate() { _needRefresh = true; }
    /// Takes the sections that the record has, unless there are changes still to be uploaded.
    /// Each value it changes is logged, unless the record is the one the highlights are `made` from.
    void UpdateFromApiResponse(const std::optional<Online::HighlightsDto>& record, bool made = false);

    /// The body of an upload: the sections that the backend accepts, or none if there is no such section.
    std::optional<Json> AsJObject() const;
    bool IsEmpty() const { return !AsJObject(); }

    /// Forgets the values, leaving the store alone.
    void Clear();

private:
    IHighlightsStore& Store() const;
    template <class Section>
    void Set(Section& section, const Section& value);
    void Take(const Online::HighlightsDto& record, bool logChanges);
    Json StoredForm() const;

    IHighlightsStore* _store = nullptr;
    std::optional<HighestReachedCpuLevelHighlights> _cpuLevel;
    ChallengesProgressHighlights _challenges;
    RoomWithMostWinsHighlights _room;
    bool _needRefresh = true;
};

} // namespace Chess::Accounts

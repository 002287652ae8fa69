/*
 * Declares stores that read and write through to stored entries and hold no copies of their own.
 * The profile and highlights stores also keep a dirty flag and pass uploads to a SaveHandler,
 * which the owner has to assign before the first save or upload.
 */
#pragma once

// Where the signed-in player's profile, highlights and rating live: in the preferences, unlike everybody
// else's.

#include "account/users/highlights.h"
#include "account/users/profile.h"
#include "account/users/rating.h"
#include "core/player/storages.h"

namespace Chess {
class Device;
class Random;
} // namespace Chess

namespace Chess::Accounts {

using UploadHandler = std::function<Task<bool>()>;

class LocalProfileStorage final : public IProfileStore {
public:
    static constexpr int DefaultAvatarId = 1;
    static constexpr auto DefaultFallbackCountryCode = "PL";

    LocalProfileStorage(AccountStorage& stored, Device& device, Random& random);

    /// Gives a profile that lacks them a name, an avatar and a country.
    void WriteProfileDefaults();

    Online::UserProfileBody Load() override;
    Task<bool> Save(Online::UserProfileBody values) override;
    // The flag is stored rather than held in memory, so a change that was not sent is still known
    // after a restart.
    bool IsDirty() override { return _stored.AccountIsProfileDirty.Value(); }
    void SetDirty(bool isDirty) override { _stored.AccountIsProfileDirty.Set(isDirty); }

    UploadHandler SaveHandler;

private:
    // Held by reference: all three must outlive this store.
    AccountStorage& _stored;
    Device& _device;
    Random& _random;
};

class LocalHighlightsStorage final : public IHighlightsStore {
public:
    explicit LocalHighlightsStorage(Storage& storage);

    QString Text() override { return _text.Value(); }
    void SetText(const QString& json) override { _text.Set(json); }
    bool IsDirty() override { return _isDirty.Value(); }
    void SetDirty(bool isDirty) override { _isDirty.Set(isDirty); }
    Task<bool> Upload() override;

    UploadHandler SaveHandler;

private:
    StorageEntry<QString> _text;
    StorageEntry<bool> _isDirty;
};

class LocalRating final : public BaseRating {
public:
    explicit LocalRating(StatsStorage& stats) : _stats(stats) {}

    RatingScores Scores() const override { return {_stats.EloRating.Value(), _stats.XpRating.Value()}; }

private:
    void Take(std::optional<int> elo, std::optional<int> xp) override;

    StatsStorage& _stats;
};

} // namespace Chess::Accounts

#pragma once

#include "core/avatars/avatar_unlock_data.h"
#include "runtime/task.h"

#include <QUrl>

namespace Chess {

class GameRemoteConfig;
class Random;

struct Avatar {
    static constexpr int NotListed = -1;

    int Id = 0;
    /// In gold; 0 is free.
    int Cost = 0;
    int OrderIndex = NotListed;
    /// Won, never bought.
    bool IsReward = false;
    QUrl Image;
    /// The idle motion of an animated avatar; empty for a still one.
    QString Animation;

    bool operator==(const Avatar&) const = default;
};

/// The avatars that ship with the game, with the prices and the order that the server gives them.
class AvatarProvider : public LifetimeOwner {
public:
    using List = std::vector<Avatar>;

    /// The id of a player who hasn't chosen yet.
    static constexpr int TempAvatarId = -1;

    AvatarProvider(GameRemoteConfig& remoteConfig, AvatarUnlockData& unlockData, Random& random);

    /// Applies the server's list. A malformed one is logged, and the prices and order stay as they were: it
    /// doesn't fail, since start-up awaits it and would stop on the splash screen.
    Task<> InitializeAsync();

    int Count() const { return static_cast<int>(_avatars.size()); }
    const List& GetAll() const { return _avatars; }
    /// The first avatar stands in for an unknown id. Raises for an id below 1.
    const Avatar& ProvideAvatar(int id) const;
    /// The fallback picture for an id below 1.
    QUrl ProvideAvatarSprite(int id) const;
    static QUrl FallbackAvatarSprite();
    /// The motion an animated avatar plays ("breathe", "sway", "hop", "shine"); empty for a still avatar and
    /// for an id below 1.
    static QString ProvideAvatarAnimationTemplate(int id);

    bool IsUnlocked(int id) const { return _unlockData.WasAvatarUnlocked(id); }
    void Unlock(int id) { _unlockData.AddUnlocked(id); }

    List GetOrderedFree() const;
    List GetOrderedPurchasable() const;
    List GetOrderedUnlocked() const;
    List GetOrderedUnlockedRewards() const;
    List GetOrderedRewardAvatars() const;
    /// The dearest first.
    List GetUnlockedOrderedByPremium() const;

    /// These answer the first avatar if there is none of the kind.
    Avatar GetRandomUnlocked() const { return PickFrom(GetOrderedUnlocked()); }
    int GetRandomFreeAvatarId() const { return PickFrom(GetOrderedFree()).Id; }
    int GetRandomPaidAvatarId() const { return PickFrom(GetOrderedPurchasable()).Id; }
    int GetRandomRewardAvatarId() const { return PickFrom(GetOrderedRewardAvatars()).Id; }

private:
    List Ordered(const std::function<bool(const Avatar&)>& isWanted) const;
    Avatar PickFrom(const List& list) const;

    GameRemoteConfig& _remoteConfig;
    AvatarUnlockData& _unlockData;
    Random& _random;
    List _avatars;
};

} // namespace Chess

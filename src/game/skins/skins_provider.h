#pragma once

#include "account/clearable.h"
#include "game/skins/skin.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "runtime/task.h"

namespace Chess {
class GameRemoteConfig;
struct PrefsStorage;
} // namespace Chess

namespace Chess::Game {

/// The catalogue of skins. The remote configuration says which are listed, in what order, and which are
/// labelled free. Skins of equal order keep their catalogue order.
class SkinsProvider final : public LifetimeOwner, public Accounts::IClearable {
public:
    using Skins = std::vector<Skin>;

    SkinsProvider(SkinUnlockDataHandler& unlockData, PrefsStorage& prefs, GameRemoteConfig& config);

    /// Applies the remote list, once for the run. If that can't be read, the packaged order stays.
    Task<> InitializeAsync(std::stop_token token = {});

    const Skins& GetAll() const { return _skins; }
    /// The listed skins, after any unlisted ones that the player owns.
    Skins GetAllOrdered() const;
    Skins GetUnlocked(bool triedAsUnlocked) const;
    /// These three hold listed skins only.
    Skins GetLocked(bool triedAsUnlocked) const;
    Skins GetFree() const;
    Skins GetPurchasable() const;
    /// The unlisted skins that the player owns.
    Skins GetOwnedSpecials() const;

    /// For an unknown id, the first of the catalogue.
    const Skin& GetSkin(int skinId) const;
    /// For an id that the player doesn't own, the first that they do.
    std::optional<Skin> GetUnlockedSkin(int skinId) const;

    bool UnfeaturedSkinsAvailable() const { return !UnfeaturedSkins().empty(); }
    void AddPurchasableSkinsToAlreadyFeatured();

    void Clear() override;

private:
    struct SkinData;

    Skins Ordered(const std::function<bool(const Skin&)>& isWanted) const;
    Skins UnfeaturedSkins() const;
    void UpdateSkinsData(const std::vector<SkinData>& entries);

    SkinUnlockDataHandler& _unlockData;
    PrefsStorage& _prefs;
    GameRemoteConfig& _config;
    Skins _skins;
};

} // namespace Chess::Game

/*
 * Joins the catalogue of board art with a parsed list of order and free flags, and answers queries
 * from the result. The constructor applies the packaged list, so every query works before
 * InitializeAsync replaces it with the configured one. Both go through UpdateSkinsData, the one
 * place that changes the skins. The list queries filter through Ordered and return copies, which a
 * later update doesn't reach. Ownership isn't kept here but asked of the unlock data on each call.
 */
#include "game/skins/skins_provider.h"

#include "core/config/game_remote_config.h"
#include "core/json/lenient_json.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "game/skins/board_art.h"
#include "game/skins/stored_ids.h"
#include "runtime/pool.h"

namespace Chess::Game {

// One entry of the configured list, matched to a catalogue skin by its Id.
struct SkinsProvider::SkinData {
    int Id = 0;
    bool IsFree = false;
    int OrderIndex = 0;

    friend void from_json(const Json& json, SkinData& data) {
        ReadMember(json, "id", data.Id);
        ReadMember(json, "free", data.IsFree);
        ReadMember(json, "orderIndex", data.OrderIndex);
    }

    static std::vector<SkinData> Parse(const QString& text) {
        return FromJson<std::vector<SkinData>>(ParseJson(text));
    }
};

SkinsProvider::SkinsProvider(SkinUnlockDataHandler& unlockData, PrefsStorage& prefs, GameRemoteConfig& config)
    : _unlockData(unlockData), _prefs(prefs), _config(config), _skins(BoardArt::Skins()) {
    // The catalogue must be filled by now, as the update only walks the skins it finds there. No
    // handler stands around this parse, so an exception from it ends construction.
    UpdateSkinsData(SkinData::Parse(config.GetSkinsData.Default()));
}

Task<> SkinsProvider::InitializeAsync(std::stop_token token) {
    try {
        // The text is copied into the lambda before the pool gets it, so the parse there touches
        // no member.
        UpdateSkinsData(co_await WithCancellation(
            RunOnPool([text = _config.GetSkinsData()] { return SkinData::Parse(text); }), token));
    } catch (const OperationCanceledException&) {
        // Cancellation goes on to the caller instead of being logged as unreadable data.
        throw;
    } catch (const std::exception& error) {
        // A parse that throws does so before UpdateSkinsData is entered, so no skin is left half
        // updated.
        Log::Error(Format("Cannot read skins_data: {0}", error.what()), this);
    }
}

void SkinsProvider::UpdateSkinsData(const std::vector<SkinData>& entries) {
    // Walking the catalogue, not the entries, ignores ids that have no art and resets skins that
    // the list leaves out. Of two entries with the same id the first counts. An empty list makes
    // every skin unlisted and not free.
    for (Skin& skin : _skins) {
        const auto entry = std::ranges::find(entries, skin.SkinId, &SkinData::Id);
        const bool isKnown = entry != entries.end();
        skin.OrderIndex = isKnown ? entry->OrderIndex : Skin::Unlisted;
        skin.IsFree = isKnown && entry->IsFree;
    }
}

SkinsProvider::Skins SkinsProvider::Ordered(const std::function<bool(const Skin&)>& isWanted) const {
    Skins skins;
    for (const Skin& skin : _skins) {
        if (isWanted(skin)) {
            // The upper bound puts a skin behind those of equal order: A, B and C with orders 2, 1
            // and 2 come out as B, A, C. A lower bound would turn A and C round.
            skins.insert(std::ranges::upper_bound(skins, skin.OrderIndex, {}, &Skin::OrderIndex), skin);
        }
    }
    return skins;
}

SkinsProvider::Skins SkinsProvider::GetAllOrdered() const {
    return Ordered(
        [&](const Skin& skin) { return skin.IsListed() || _unlockData.WasSkinUnlocked(skin.SkinId); });
}

SkinsProvider::Skins SkinsProvider::GetUnlocked(bool triedAsUnlocked) const {
    return Ordered([&](const Skin& skin) { return _unlockData.IsUnlocked(skin.SkinId, triedAsUnlocked); });
}

// For the same flag, a listed skin is either here or in GetUnlocked; an unlisted one that isn't
// unlocked is in neither.
SkinsProvider::Skins SkinsProvider::GetLocked(bool triedAsUnlocked) const {
    return Ordered([&](const Skin& skin) {
        return skin.IsListed() && !_unlockData.IsUnlocked(skin.SkinId, triedAsUnlocked);
    });
}

SkinsProvider::Skins SkinsProvider::GetFree() const {
    return Ordered([](const Skin& skin) { return skin.IsListed() && skin.IsFree; });
}

// Ownership isn't asked, so skins that the player has already bought are included.
SkinsProvider::Skins SkinsProvider::GetPurchasable() const {
    return Ordered([](const Skin& skin) { return skin.IsListed() && !skin.IsFree; });
}

SkinsProvider::Skins SkinsProvider::GetOwnedSpecials() const {
    return Ordered(
        [&](const Skin& skin) { return !skin.IsListed() && _unlockData.WasSkinUnlocked(skin.SkinId); });
}

// The reference points into the catalogue, so a later update shows through it. The fallback needs
// a catalogue that isn't empty.
const Skin& SkinsProvider::GetSkin(int skinId) const {
    if (const auto skin = std::ranges::find(_skins, skinId, &Skin::SkinId); skin != _skins.end()) {
        return *skin;
    }
    Log::Warning(Format(
        "### No such unlocked skinSet in skin set list: {0}; returning first skin on the list", skinId));
    return _skins.front();
}

std::optional<Skin> SkinsProvider::GetUnlockedSkin(int skinId) const {
    const Skins unlocked = GetUnlocked(false);
    if (const auto skin = std::ranges::find(unlocked, skinId, &Skin::SkinId); skin != unlocked.end()) {
        return *skin;
    }
    Log::Warning(Format(
        "### No such unlocked skinSet in unlocked list: {0}; returning first skin on the list", skinId));
    // With nothing unlocked there is no skin to fall back on, so the result is empty.
    return unlocked.empty() ? std::nullopt : std::optional(unlocked.front());
}

SkinsProvider::Skins SkinsProvider::UnfeaturedSkins() const {
    // Ids that can't be read count as none, which makes every purchasable skin unfeatured again.
    const std::vector<int> featured = StoredIds::Read(_prefs.AlreadyFeaturedSkinIds);
    Skins skins = GetPurchasable();
    std::erase_if(skins, [&](const Skin& skin) { return std::ranges::count(featured, skin.SkinId) > 0; });
    return skins;
}

void SkinsProvider::AddPurchasableSkinsToAlreadyFeatured() {
    std::vector<int> featured = StoredIds::Read(_prefs.AlreadyFeaturedSkinIds);
    // Only ids not yet stored are added, so none is doubled: with 3 and 5 stored and 5 and 7
    // purchasable, the list becomes 3, 5, 7.
    std::ranges::transform(UnfeaturedSkins(), std::back_inserter(featured), &Skin::SkinId);
    _prefs.AlreadyFeaturedSkinIds.Set(ToText(featured));
}

// The catalogue stays, since its order and flags come from the configuration and not from the
// player.
void SkinsProvider::Clear() {
    _unlockData.ClearTriedSkinId();
    _prefs.AlreadyFeaturedSkinIds.Delete();
}

} // namespace Chess::Game

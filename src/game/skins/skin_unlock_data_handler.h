#pragma once

#include <QString>

#include <vector>

namespace Chess::Accounts {
struct Purchases;
}

namespace Chess::Game {

/// Which skins the player owns, has tried, is trying and used last. A damaged list reads as its default.
class SkinUnlockDataHandler {
public:
    static constexpr int NoSkin = -1;

    explicit SkinUnlockDataHandler(Accounts::Purchases& purchases) : _purchases(purchases) {}

    std::vector<int> UnlockedSkinIds() const;
    bool WasSkinUnlocked(int skinId) const;
    /// Owned, or, if that is to count, on trial.
    bool IsUnlocked(int skinId, bool triedAsUnlocked) const;
    void AddUnlockedSkinId(int skinId);

    std::vector<int> TriedSkinIds() const;
    bool WasSkinTried(int skinId) const;
    void AddAlreadyTriedSkinId(int skinId);

    int GetCurrentlyTriedSkinId() const;
    bool IsSkinCurrentlyTried() const { return GetCurrentlyTriedSkinId() != NoSkin; }
    bool IsSkinCurrentlyTried(int skinId) const { return GetCurrentlyTriedSkinId() == skinId; }
    /// Starts a trial, after which the skin counts as tried.
    void SetCurrentlyTriedSkinId(int skinId);
    void ClearTriedSkinId();

    /// Takes over the theme of an older version first, if one is stored.
    int LastUsedUnlockedSkinId();
    /// Ignores a skin that the player doesn't own.
    void SetLastUsedUnlockedSkinId(int skinId);
    static int ParseSkinIdFromLegacySkinTheme(const QString& skinTheme);

    void ResetPersistentSkinsUnlockData();

private:
    Accounts::Purchases& _purchases;
};

} // namespace Chess::Game

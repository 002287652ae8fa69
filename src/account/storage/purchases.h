#pragma once

#include "core/player/storages.h"

namespace Chess::Accounts {

/// The skins, avatars and offers that the player owns. Plain values are in `Stored`.
struct Purchases {
    PurchaseStorage& Stored;

    void ResetSkinUnlockData() {
        Stored.PurchasesCurrentlyTriedSkinId.Delete();
        Stored.PurchasesLastUsedUnlockedSkinId.Delete();
        Stored.PurchasesUnlockedSkinIds.Delete();
        Stored.PurchasesTriedSkinIds.Delete();
    }

    void ResetAvatarsUnlockData() {
        Stored.PurchasesDefaultAvatarId.Set(1);
        Stored.PurchasesUnlockedAvatarsIds.Delete();
    }

    /// The board theme that an older version stored.
    bool HasLegacySkinThemeValue() const { return Stored.PurchasesLegacySkinTheme.Exists(); }
    QString LegacySkinTheme() const { return Stored.PurchasesLegacySkinTheme.Value(); }
    void RemoveLegacySkinThemeValue() { Stored.PurchasesLegacySkinTheme.Delete(); }
};

} // namespace Chess::Accounts

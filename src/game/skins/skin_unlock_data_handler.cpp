/*
 * Keeps the player's owned, tried, currently tried and last used skins in the stored purchases.
 * Nothing is cached here: each question reads the stored entries again, so an answer follows the
 * latest change. Starting a trial writes two entries, the current trial and the list of tried
 * skins, and ending it resets only the first.
 */
#include "game/skins/skin_unlock_data_handler.h"

#include "account/storage/purchases.h"
#include "core/log/log.h"
#include "game/skins/stored_ids.h"

namespace Chess::Game {
namespace {

constexpr int FirstSkinId = 1;

} // namespace

std::vector<int> SkinUnlockDataHandler::UnlockedSkinIds() const {
    // Skins 1, 2 and 3 are the default list, so they count as owned when the stored list can't be
    // read.
    return StoredIds::Read(_purchases.Stored.PurchasesUnlockedSkinIds, {1, 2, 3});
}

bool SkinUnlockDataHandler::WasSkinUnlocked(int skinId) const {
    return std::ranges::count(UnlockedSkinIds(), skinId) > 0;
}

bool SkinUnlockDataHandler::IsUnlocked(int skinId, bool triedAsUnlocked) const {
    // With skin 5 on trial but not owned, the answer for 5 is true only if triedAsUnlocked is set.
    return WasSkinUnlocked(skinId) || (triedAsUnlocked && IsSkinCurrentlyTried(skinId));
}

void SkinUnlockDataHandler::AddUnlockedSkinId(int skinId) {
    // The list as read, defaults included, goes along with the new id.
    StoredIds::Append(_purchases.Stored.PurchasesUnlockedSkinIds, UnlockedSkinIds(), skinId);
}

std::vector<int> SkinUnlockDataHandler::TriedSkinIds() const {
    return StoredIds::Read(_purchases.Stored.PurchasesTriedSkinIds);
}

bool SkinUnlockDataHandler::WasSkinTried(int skinId) const {
    return std::ranges::count(TriedSkinIds(), skinId) > 0;
}

void SkinUnlockDataHandler::AddAlreadyTriedSkinId(int skinId) {
    StoredIds::Append(_purchases.Stored.PurchasesTriedSkinIds, TriedSkinIds(), skinId);
}

int SkinUnlockDataHandler::GetCurrentlyTriedSkinId() const {
    return _purchases.Stored.PurchasesCurrentlyTriedSkinId.Value();
}

void SkinUnlockDataHandler::SetCurrentlyTriedSkinId(int skinId) {
    _purchases.Stored.PurchasesCurrentlyTriedSkinId.Set(skinId);
    AddAlreadyTriedSkinId(skinId);
}

void SkinUnlockDataHandler::ClearTriedSkinId() {
    // NoSkin stands for no trial. The list of tried skins is untouched, so the first trial is not
    // free again.
    _purchases.Stored.PurchasesCurrentlyTriedSkinId.Set(NoSkin);
}

int SkinUnlockDataHandler::LastUsedUnlockedSkinId() {
    auto& lastUsed = _purchases.Stored.PurchasesLastUsedUnlockedSkinId;
    // An old theme value is converted on the first read and then removed. If it stayed, each later
    // read would overwrite the skin the player has chosen since. This write is why the method is
    // not const.
    if (_purchases.HasLegacySkinThemeValue()) {
        lastUsed.Set(ParseSkinIdFromLegacySkinTheme(_purchases.LegacySkinTheme()));
        _purchases.RemoveLegacySkinThemeValue();
    }
    return lastUsed.Value();
}

void SkinUnlockDataHandler::SetLastUsedUnlockedSkinId(int skinId) {
    // Refusing skins that aren't owned keeps a skin on trial from becoming the one boards return
    // to afterwards.
    if (!WasSkinUnlocked(skinId)) {
        Log::Info(Format("### !UnlockedSkinIds.Contains(skinId) {0}", skinId));
        return;
    }
    _purchases.Stored.PurchasesLastUsedUnlockedSkinId.Set(skinId);
    _purchases.Stored.PurchasesUnlockedSkinIds.Save();
}

int SkinUnlockDataHandler::ParseSkinIdFromLegacySkinTheme(const QString& skinTheme) {
    // Only the last character counts: "SkinTheme03" gives 3. An empty text, or one that doesn't
    // end in a digit, gives the first skin, 1.
    return !skinTheme.isEmpty() && skinTheme.back().isDigit() ? skinTheme.back().digitValue() : FirstSkinId;
}

void SkinUnlockDataHandler::ResetPersistentSkinsUnlockData() {
    _purchases.ResetSkinUnlockData();
}

} // namespace Chess::Game

/*
 * Reads the owned avatar ids from the purchase storage on each question and writes the whole list
 * back when one is added.
 */
#include "core/avatars/avatar_unlock_data.h"

#include "core/player/storages.h"

namespace Chess {

std::vector<int> AvatarUnlockData::UnlockedIds() const {
    const auto& entry = _purchases.PurchasesUnlockedAvatarsIds;
    const auto stored = TryParseJson(entry.Value().toUtf8());
    // Text that doesn't parse or isn't an array gives way to the entry's default list.
    return FromJson<std::vector<int>>(stored && stored->is_array() ? *stored : ParseJson(entry.Default()));
}

bool AvatarUnlockData::WasAvatarUnlocked(int id) const {
    return std::ranges::count(UnlockedIds(), id) > 0;
}

void AvatarUnlockData::AddUnlocked(int id) {
    if (!WasAvatarUnlocked(id)) {
        auto ids = UnlockedIds();
        ids.push_back(id);
        _purchases.PurchasesUnlockedAvatarsIds.Set(ToText(ids));
    }
}

} // namespace Chess

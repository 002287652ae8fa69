#pragma once

#include <vector>

namespace Chess {

struct PurchaseStorage;

/// Which avatars the player owns. It keeps no copy, so it follows an import or a deletion by itself.
class AvatarUnlockData {
public:
    explicit AvatarUnlockData(PurchaseStorage& purchases) : _purchases(purchases) {}

    std::vector<int> UnlockedIds() const;
    bool WasAvatarUnlocked(int id) const;
    void AddUnlocked(int id);

private:
    PurchaseStorage& _purchases;
};

} // namespace Chess

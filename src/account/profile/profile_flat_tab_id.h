#pragma once

#include <stdexcept>
#include <string>

namespace Chess::Accounts {

enum class ProfileFlatTabID { PROFILE = 0, ONLINE_GAME_STATS = 1, AVATARS = 3, BOARD_THEMES = 4 };

namespace ProfileFlatTabIDParser {

/// Raises `std::out_of_range` for a number that is no tab.
inline ProfileFlatTabID From(int tabId) {
    using enum ProfileFlatTabID;
    for (const ProfileFlatTabID tab : {PROFILE, ONLINE_GAME_STATS, AVATARS, BOARD_THEMES}) {
        if (static_cast<int>(tab) == tabId) {
            return tab;
        }
    }
    throw std::out_of_range("invalid shop tab ID !!!: " + std::to_string(tabId));
}

} // namespace ProfileFlatTabIDParser
} // namespace Chess::Accounts

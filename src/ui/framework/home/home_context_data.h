#pragma once

#include "ui/framework/view/view_value.h"

#include <limits>

namespace Chess {

/// The home screen's tabs, from left to right.
enum class NavigationBarTab { NONE = -1, SHOP, BOOK, MENU, FRIENDS, CLANS };

enum class ShopTabID { PRODUCTS = 0, ENERGY = 3, GOLD = 4, NONE = std::numeric_limits<int>::max() };

enum class CategoryId { Openings, Facts, Players };
enum class PageType { List, Content };

/// The address of a page of the Book.
struct PageData {
    Chess::CategoryId CategoryId = Chess::CategoryId::Openings;
    Chess::PageType PageType = Chess::PageType::List;
    /// Empty for a list.
    QString PageId;

    VIEW_FIELDS(CategoryId, PageType, PageId)
    bool operator==(const PageData&) const = default;
};

/// Where on the home screen the player is to be.
struct HomeContextData {
    /// None means the menu.
    std::optional<NavigationBarTab> MenuDesiredTabId;
    std::optional<ShopTabID> ShopDesiredTabId;
    std::optional<Chess::PageData> PageData;

    VIEW_FIELDS(MenuDesiredTabId, ShopDesiredTabId, PageData)
    bool operator==(const HomeContextData&) const = default;
};

} // namespace Chess

#pragma once

#include "runtime/lifetime.h"

namespace Chess {
class HomeContext;
}
namespace Chess::Accounts {
class Account;
}

namespace Chess::Learning {

class BookData;

/// Tells the Book of XP that the account gained elsewhere, and of an import made in the settings.
class BookAccountLink : public LifetimeOwner {
public:
    BookAccountLink(BookData& book, Accounts::Account& account, HomeContext& home);

private:
    QMetaObject::Connection _onAccountImported;
};

} // namespace Chess::Learning

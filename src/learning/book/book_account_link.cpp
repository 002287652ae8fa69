/*
 * Passes account events on to the Book: XP whenever it is gained, an import only while the
 * settings are open.
 */
#include "learning/book/book_account_link.h"

#include "account/signed_in/account.h"
#include "learning/book/book_data.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Learning {

using Accounts::Account;

BookAccountLink::BookAccountLink(BookData& book, Account& account, HomeContext& home) {
    Observe(account, &Account::OnXpGained, [&book](int xp) { book.TryUnlockNextPages(xp); });
    Observe(home, &HomeContext::SettingsEntered, [this, &book, &account] {
        // The connection is kept so that SettingsLeft can cut it; an import after that leaves
        // unread pages counting as new.
        _onAccountImported =
            Observe(account, &Account::OnAccountImported, [&book] { book.SetUnlockedPagesSeen(); });
    });
    Observe(home, &HomeContext::SettingsLeft, [this] { QObject::disconnect(_onAccountImported); });
}

} // namespace Chess::Learning

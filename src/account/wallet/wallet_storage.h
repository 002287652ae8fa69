#pragma once

#include "core/storage/storage_entry.h"

namespace Chess::Accounts {

/// The two balances. Change them through `Wallet`.
struct WalletStorage {
    Storage& Store;
    StorageEntry<int> Gold{Store, "key_money_count", 1000, Transfer::Yes};
    StorageEntry<int> Energy{Store, "key_energy_currency_count", 16, Transfer::Yes};
};

} // namespace Chess::Accounts

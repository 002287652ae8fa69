#pragma once

#include "account/wallet/defined_transaction.h"

#include <map>

namespace Chess {
class GameRemoteConfig;
}

namespace Chess::Accounts {

struct TransactionData {
    QString Name;
    Accounts::Amount Amount;
    /// The label of the remote table that gave the amount, or "default".
    QString Version;

    QString ToString() const;
};

/// The amounts of fees and rewards, as the remote configuration has them at the moment.
class TransactionTable {
public:
    explicit TransactionTable(GameRemoteConfig& config) : _config(config) {}

    /// The remote amount, else the coded one. A malformed remote table counts as empty.
    TransactionData Get(const DefinedTransaction& definition);

private:
    using AmountList = std::map<std::string, Amount, std::less<>>;

    struct TransactionsJson {
        QString Version;
        AmountList Fee;
        AmountList Reward;
    };

    static TransactionsJson FromJson(const QString& text);

    GameRemoteConfig& _config;
    QString _parsedText;
    TransactionsJson _table;
};

} // namespace Chess::Accounts

#pragma once

#include "account/wallet/fees.h"
#include "account/wallet/rewards.h"
#include "account/wallet/transaction.h"
#include "account/wallet/transaction_table.h"

#include <QObject>

namespace Chess::Accounts {

struct WalletStorage;

class WalletInsufficientFundsException : public std::runtime_error {
public:
    WalletInsufficientFundsException(Amount walletBalance, Amount missingFunds)
        : std::runtime_error("Insufficient funds"), WalletBalance(walletBalance), MissingFunds(missingFunds) {
    }

    QString ToString() const;

    Amount WalletBalance;
    /// 0 for a currency that suffices.
    Amount MissingFunds;
};

/// A fee or reward was given a negative amount.
class WrongAmountException : public std::runtime_error {
public:
    WrongAmountException(const std::string& argument, const std::string& cause)
        : std::runtime_error(argument + ' ' + cause) {}
};

struct BalanceChange {
    Amount OldBalance;
    Amount Change;
    Amount NewBalance;
    /// To be shown without the gain animation.
    bool IsSilent = false;
    QString TransactionName;

    bool operator==(const BalanceChange&) const = default;
};

/// The player's gold and energy. Ask for a transaction before the action, and commit it when the action
/// happens:
///
///     try {
///         wallet.New(Fee::CpuHint).Commit();
///     } catch (const WalletInsufficientFundsException& shortage) {
///         offer.UserNeeds(shortage.MissingFunds);
///     }
///
/// Nothing is reserved in between, so a late commit can leave a balance below zero.
class Wallet : public QObject {
    Q_OBJECT

public:
    Wallet(WalletStorage& balances, GameRemoteConfig& config);

    Amount Balance() const;

    /// The price or prize to show: positive for fees too.
    Amount AmountOf(const DefinedTransaction& definition);
    bool IsAffordable(const DefinedTransaction& definition);

    /// These raise `WalletInsufficientFundsException` or `WrongAmountException`.
    [[nodiscard]] Transaction New(const DefinedTransaction& definition);
    [[nodiscard]] Transaction New(const DefinedTransaction& definition, Amount overridden);
    /// For the few amounts that have no definition; prefer adding one.
    [[nodiscard]] Transaction CreateFee(Amount amount, bool silent = false, const QString& name = "none");
    [[nodiscard]] Transaction CreateReward(Amount amount, bool silent = false, const QString& name = "none");

    /// Takes a signed amount. Raises `WalletInsufficientFundsException` if a debited part isn't covered.
    [[nodiscard]] Transaction CreateTransaction(Amount amount, bool silent = false, QString name = {});

signals:
    /// From inside every commit and rollback of an amount that isn't zero.
    void OnBalanceChanged(const Chess::Accounts::BalanceChange& change);
    /// The account was deleted or imported: read the balance anew.
    void OnBalanceReplaced();

private:
    Transaction Create(const DefinedTransaction& definition, const TransactionData& data);
    Transaction CreateAdHoc(DefinedTransaction::Direction kind, Amount amount, bool silent,
                            const QString& name);
    bool ChangeBalance(const Transaction& transaction, bool silent);

    WalletStorage& _balances;
    TransactionTable _table;
};

} // namespace Chess::Accounts

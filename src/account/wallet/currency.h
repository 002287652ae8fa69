#pragma once

#include "account/wallet/wallet_storage.h"

#include <QObject>

namespace Chess::Accounts {

/// The older view of one balance. It writes past the wallet, and only between `Unlock` and `Lock`.
class Currency : public QObject {
    Q_OBJECT

public:
    int GetValue() const { return _balance.Value(); }

    void Lock() { _allowModification = false; }
    void Unlock() { _allowModification = true; }

    /// These raise `std::logic_error` while locked.
    void Add(int amount, bool notify = true);
    virtual void Subtract(int amount);

signals:
    void OnValueUpdateAction();
    void OnSubtractedAction();
    void OnAddedAction(int amount);

protected:
    explicit Currency(StorageEntry<int>& balance) : _balance(balance) {}

private:
    void Change(int amount);

    StorageEntry<int>& _balance;
    bool _allowModification = false;
};

class Money : public Currency {
public:
    explicit Money(WalletStorage& balances) : Currency(balances.Gold) {}
};

class Energy : public Currency {
    Q_OBJECT

public:
    explicit Energy(WalletStorage& balances) : Currency(balances.Energy) {}

    void Subtract(int amount) override;

signals:
    void OnPreSubtractAction(int amount);
};

} // namespace Chess::Accounts

#pragma once

#include "account/wallet/amount.h"

#include <functional>
#include <memory>

namespace Chess::Accounts {

/// A change of the balance that the wallet has approved, but not yet made. Copies are the same
/// transaction, so it is applied at most once however it is handed around.
class Transaction {
public:
    /// Answers whether the change was made.
    using ChangeHandler = std::function<bool(const Transaction&)>;

    Transaction(Accounts::Amount amount, QString name, ChangeHandler walletChangeHandler,
                bool isRollback = false);

    /// Negative for a fee.
    Accounts::Amount Amount() const { return _shared->Change; }
    /// The name of the fee or reward; may be empty.
    const QString& Name() const { return _shared->Name; }
    bool IsRollback() const { return _shared->IsRollback; }

    /// Each answers false, and changes nothing, when it is too early or too late for it, or when the
    /// balance can't be stored; then it can be tried again.
    bool Commit();
    /// Undoes a commit.
    bool Rollback();
    /// Rules out a commit.
    bool Cancel();

    QString ToString() const;

private:
    enum class State { Created, Committed, RolledBack, Cancelled };

    struct Shared {
        Accounts::Amount Change;
        QString Name;
        ChangeHandler Apply;
        bool IsRollback = false;
        State Current = State::Created;
    };

    bool Move(State from, State to);
    Transaction Inverted() const;

    std::shared_ptr<Shared> _shared;
};

} // namespace Chess::Accounts

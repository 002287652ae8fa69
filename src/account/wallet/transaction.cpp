/*
 * Carries an approved change of balance through a small state machine. `Commit` and `Rollback`
 * move the state, then hand the change to the wallet's handler, and put the state back if the
 * handler answers false. Copies point to one shared state, so what one copy does decides what the
 * others may still do.
 */
#include "account/wallet/transaction.h"

#include "core/log/bool_text.h"
#include "core/log/log.h"

namespace Chess::Accounts {

Transaction::Transaction(Accounts::Amount amount, QString name, ChangeHandler walletChangeHandler,
                         bool isRollback)
    : _shared(std::make_shared<Shared>(amount, std::move(name), std::move(walletChangeHandler), isRollback)) {
    Log::Info([&] { return "Created transaction: " + ToString(); }, this);
}

bool Transaction::Commit() {
    // The state moves before the handler runs, so a listener that commits the same transaction
    // again from inside gets false, not a second change.
    if (!Move(State::Created, State::Committed)) {
        return false;
    }
    Log::Info([&] { return "Commit: " + ToString(); }, this);
    // A listener of the wallet may destroy whatever holds this handle.
    const Transaction held = *this;
    if (!held._shared->Apply(held)) {
        held._shared->Current = State::Created;
        return false;
    }
    return true;
}

bool Transaction::Rollback() {
    if (!Move(State::Committed, State::RolledBack)) {
        return false;
    }
    Log::Info([&] { return "Rollback: " + ToString(); }, this);
    const auto held = _shared;
    // The inverse goes straight to the handler with its own fresh state: a fee of -5 gold is
    // undone by +5. No shortage is checked here, so undoing a reward that is already spent can
    // leave the balance below zero.
    const Transaction inverse = Inverted();
    if (!inverse._shared->Apply(inverse)) {
        held->Current = State::Committed;
        return false;
    }
    return true;
}

bool Transaction::Cancel() {
    return Move(State::Created, State::Cancelled);
}

QString Transaction::ToString() const {
    return Format("[Features.User.Local.Wallet.Transaction <Name: {0}, IsRollBack: {1}, Amount: {2}>]",
                  Name(), BoolText(IsRollback()), Amount().ToString());
}

bool Transaction::Move(State from, State to) {
    if (_shared->Current != from) {
        return false;
    }
    _shared->Current = to;
    return true;
}

Transaction Transaction::Inverted() const {
    return {Amount().Invert(), Name(), _shared->Apply, true};
}

} // namespace Chess::Accounts

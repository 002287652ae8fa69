/*
 * Changes a stored balance and signals it; while locked, Change throws before touching the
 * balance.
 */
#include "account/wallet/currency.h"

namespace Chess::Accounts {

void Currency::Add(int amount, bool notify) {
    Change(amount);
    if (notify) {
        emit OnAddedAction(amount);
    }
}

void Currency::Subtract(int amount) {
    Change(-amount);
    emit OnSubtractedAction();
}

void Currency::Change(int amount) {
    if (!_allowModification) {
        throw std::logic_error("Trying to modify currency amount without lock/unlock block");
    }
    _balance.Add(amount);
    emit OnValueUpdateAction();
}

// Listeners of the first signal still see the old balance, since the base class changes it
// afterwards.
void Energy::Subtract(int amount) {
    emit OnPreSubtractAction(amount);
    Currency::Subtract(amount);
}

} // namespace Chess::Accounts

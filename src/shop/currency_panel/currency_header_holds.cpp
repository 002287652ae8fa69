#include "shop/currency_panel/currency_header_holds.h"

namespace Chess::Shop {

CurrencyHeaderHold::CurrencyHeaderHold(CurrencyHeaderHolds& holds) : _holds(&holds) {
    holds.Add(1);
}

CurrencyHeaderHold& CurrencyHeaderHold::operator=(CurrencyHeaderHold&& other) noexcept {
    if (this != &other) {
        // The new hold is already counted, so a holder that takes the headers afresh never frees them.
        Release();
        _holds = std::exchange(other._holds, nullptr);
    }
    return *this;
}

void CurrencyHeaderHold::Release() {
    if (const QPointer<CurrencyHeaderHolds> holds = std::exchange(_holds, nullptr)) {
        holds->Add(-1);
    }
}

void CurrencyHeaderHolds::Add(int change) {
    const bool wereFree = AreHeadersFree();
    _count += change;
    if (AreHeadersFree() != wereFree) {
        emit Changed();
    }
}

} // namespace Chess::Shop

/*
 * Gives each address an allowance that requests use up and time refills, up to a cap; a request
 * that finds less than one left is refused.
 */
#include "backend/http/address_rate.h"

namespace Chess::Backend {
namespace {

/// Past this many addresses, those that have their whole allowance again are forgotten.
constexpr std::size_t AddressesKept = 10'000;

} // namespace

AddressRate::AddressRate(Clock& clock, int atOnce, int perSecond)
    : _clock(clock), _atOnce(atOnce), _perSecond(perSecond) {}

void AddressRate::Take(const Request& request) {
    const Duration now = _clock.Now();
    const auto refilled = [&](const Allowance& allowance) {
        // With 5 at once and 2 a second, an empty allowance holds 3 after 1.5 seconds, and 5 from
        // 2.5 seconds on.
        return std::min(_atOnce, allowance.Left + ToSeconds(now - allowance.At) * _perSecond);
    };
    if (_allowances.size() > AddressesKept) {
        // Forgetting a full allowance changes nothing, since a new one starts full.
        std::erase_if(_allowances, [&](const auto& entry) { return refilled(entry.second) >= _atOnce; });
    }
    Allowance& allowance = _allowances.try_emplace(request.Address, Allowance{_atOnce, now}).first->second;
    allowance = {refilled(allowance), now};
    if (allowance.Left < 1) {
        throw Refusal(Code::Unavailable, "Too many requests from this address; try again in a moment.");
    }
    allowance.Left -= 1;
}

} // namespace Chess::Backend

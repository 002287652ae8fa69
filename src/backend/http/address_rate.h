#pragma once

#include "backend/http/request.h"
#include "runtime/clock.h"

#include <unordered_map>

namespace Chess::Backend {

/// How often one address may ask for something: a few times at once, and then so many times a second.
class AddressRate {
public:
    AddressRate(Clock& clock, int atOnce, int perSecond);

    /// Refuses the request if its address has asked too often.
    void Take(const Request& request);

private:
    struct Allowance {
        double Left = 0;
        Duration At;
    };

    Clock& _clock;
    const double _atOnce;
    const double _perSecond;
    std::unordered_map<QString, Allowance> _allowances;
};

} // namespace Chess::Backend

#pragma once

#include "runtime/task.h"

namespace Chess {

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

/// Asks whether the player agrees to ads, where the law demands it. Each task answers false for an error.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual Task<bool> UpdateInformation(bool isUnderAgeOfConsent) = 0;
    virtual Task<bool> LoadAndShowFormIfRequired() = 0;
    virtual Task<bool> ShowPrivacyOptionsForm() = 0;

    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Forgets the answer, so that the next start asks again.
    virtual void Reset() = 0;
};

} // namespace Chess

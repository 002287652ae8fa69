#pragma once

#include "platform/consent_service.h"
#include "runtime/lifetime.h"

namespace Chess::Shop {

/// Asks for the player's consent to ads at start-up, and lets them change it in the settings.
class ConsentHandler : public LifetimeOwner {
public:
    explicit ConsentHandler(ConsentService& consent) : _consent(consent) {}

    /// True if the form was answered, or wasn't needed.
    Task<bool> TryShowConsentFormAsync(std::stop_token token = {}) {
        const auto complete = Finally([this] { _consentCompleted = true; });
        const bool isUpdated = co_await _consent.UpdateInformation(/*isUnderAgeOfConsent=*/false);
        if (!isUpdated || token.stop_requested()) {
            co_return false;
        }
        co_return co_await _consent.LoadAndShowFormIfRequired();
    }

    Task<bool> TryShowPrivacyOptionsForm() { return _consent.ShowPrivacyOptionsForm(); }

    /// Whether the settings must offer the privacy options.
    bool IsManageOptionsRequired() const {
        return _consent.PrivacyOptions() == PrivacyOptionsRequirement::Required;
    }
    bool CanRequestAds() const { return _consent.CanRequestAds(); }
    /// The start-up step has ended, in whatever way.
    bool ConsentCompleted() const { return _consentCompleted; }

private:
    ConsentService& _consent;
    bool _consentCompleted = false;
};

} // namespace Chess::Shop

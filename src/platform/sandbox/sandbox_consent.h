#pragma once

#include "platform/consent_service.h"
#include "platform/data_folder.h"
#include "platform/sandbox/sandbox_sheet.h"

namespace Chess {

/// Asks every player once, and keeps the answer in the data folder.
class SandboxConsent : public SandboxSheet, public ConsentService, public LifetimeOwner {
public:
    /// Answers ahead of the first start, for a game that nobody sits in front of.
    static void StoreAnswer(const DataFolder& folder, bool isGranted);

    explicit SandboxConsent(DataFolder& folder);

    bool IsReachable = true;

    Task<bool> UpdateInformation(bool) override { return CompletedTask(IsReachable); }
    Task<bool> LoadAndShowFormIfRequired() override;
    Task<bool> ShowPrivacyOptionsForm() override;
    PrivacyOptionsRequirement PrivacyOptions() const override { return PrivacyOptionsRequirement::Required; }
    bool CanRequestAds() const override { return _isGranted.value_or(false); }
    void Reset() override;

    void Answer(bool isGranted);

private:
    DataFolder& _folder;
    std::optional<bool> _isGranted;
};

} // namespace Chess

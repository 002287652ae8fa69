#include "platform/sandbox/sandbox_consent.h"

#include <QScopeGuard>

namespace Chess {
namespace {

constexpr auto FileName = "sandbox_consent.txt";
constexpr auto Granted = "granted";
constexpr auto Refused = "refused";

} // namespace

void SandboxConsent::StoreAnswer(const DataFolder& folder, bool isGranted) {
    folder.Write(FileName, isGranted ? Granted : Refused);
}

SandboxConsent::SandboxConsent(DataFolder& folder) : _folder(folder) {
    const QByteArray answer = folder.Read(FileName).value_or("").trimmed();
    if (answer == Granted || answer == Refused) {
        _isGranted = answer == Granted;
    } else if (!answer.isEmpty()) {
        // An empty file is an answer taken back, which asks again.
        folder.ReportDamaged(FileName, "neither answer");
    }
}

Task<bool> SandboxConsent::LoadAndShowFormIfRequired() {
    return _isGranted.has_value() ? CompletedTask(true) : ShowPrivacyOptionsForm();
}

Task<bool> SandboxConsent::ShowPrivacyOptionsForm() {
    co_await Open();
    co_return true;
}

void SandboxConsent::Reset() {
    _isGranted.reset();
    _folder.Write(FileName, {});
}

void SandboxConsent::Answer(bool isGranted) {
    _isGranted = isGranted;
    // Start-up waits for the sheet, even when the disk is full.
    const auto close = qScopeGuard([this] { Close(); });
    StoreAnswer(_folder, isGranted);
}

} // namespace Chess

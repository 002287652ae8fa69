/*
 * Compares the game's version with the configured minimum by turning both into single numbers, and
 * throws if the game's is lower.
 */
#include "core/config/api_compatibility_verifier.h"

#include "core/config/game_remote_config.h"
#include "online/protocol/online_errors.h"
#include "platform/application_info.h"
#include "runtime/format.h"

namespace Chess {

void ApiCompatibilityVerifier::AssertApiCompatibility() const {
    const QString required = _remoteConfig.GetSupportedMinApiClientVersion();
    if (!IsAppVersionGreaterOrEqualThanVersion(required)) {
        throw Online::ClientNotSupportedException(
            Format("Current version: {}, Required version = {}", _application.Version, required));
    }
}

bool ApiCompatibilityVerifier::IsAppVersionGreaterOrEqualThanVersion(const QString& version) const {
    return ParsedVersionFromVersion(_application.Version) >= ParsedVersionFromVersion(version);
}

qint64 ApiCompatibilityVerifier::ParsedVersionFromVersion(const QString& version) {
    // "1.2.3" gives 100000 + 20 + 3 = 100023.
    constexpr std::array<qint64, 3> factors{100'000, 10, 1};
    const QStringList parts = version.split('.');
    qint64 value = 0;
    for (int i = 0; i < std::ssize(factors); ++i) {
        bool isNumber = false;
        value += factors[i] * parts.value(i).toInt(&isNumber);
        if (!isNumber) {
            throw std::invalid_argument(fmt::format("Not a version: {}", version));
        }
    }
    return value;
}

} // namespace Chess

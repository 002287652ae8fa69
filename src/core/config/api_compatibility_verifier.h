#pragma once

#include <QString>

namespace Chess {

struct ApplicationInfo;
class GameRemoteConfig;

/// Keeps a game that is too old away from the backend.
class ApiCompatibilityVerifier {
public:
    ApiCompatibilityVerifier(GameRemoteConfig& remoteConfig, ApplicationInfo& application)
        : _remoteConfig(remoteConfig), _application(application) {}

    /// Raises `Online::ClientNotSupportedException` if the server asks for a newer version.
    void AssertApiCompatibility() const;
    bool IsAppVersionGreaterOrEqualThanVersion(const QString& version) const;

    /// "3.1.2" is 300012. Published versions rely on the minor counting only tenfold, so 3.1.12 equals 3.2.2.
    /// Raises unless the text starts with three numbers.
    static qint64 ParsedVersionFromVersion(const QString& version);

private:
    GameRemoteConfig& _remoteConfig;
    const ApplicationInfo& _application;
};

} // namespace Chess

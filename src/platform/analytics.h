#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace Chess {

struct AnalyticsParameter {
    QString Name;
    std::variant<QString, qint64> Value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Receives analytics events. Features report through `UserActivity`.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Off until the player has consented.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Chess

#pragma once

#include "platform/analytics.h"

namespace Chess {

struct AppConfig;

/// The one place that sends analytics events. A name or value beyond the service's limits is reported to
/// the crash reporter, and the event is sent all the same.
class FirebaseLogger {
public:
    FirebaseLogger(Analytics& analytics, AppConfig& config) : _analytics(analytics), _config(config) {}

    void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters = {});
    /// Sends "name_count" for the counts 1 to 5 and the tens up to 100.
    void LogEventCounter(const QString& name, int count);

private:
    Analytics& _analytics;
    const AppConfig& _config;
};

} // namespace Chess

#pragma once

#include "platform/analytics.h"

namespace Chess {

struct AppConfig;
struct ApplicationInfo;

/// The one place that sends analytics events. A name or value beyond the service's limits is reported to
/// the crash reporter, and the event is sent all the same.
class FirebaseLogger {
public:
    FirebaseLogger(Analytics& analytics, AppConfig& config, ApplicationInfo& application)
        : _analytics(analytics), _config(config), _application(application) {}

    /// Development and debug builds also echo each event to the console.
    void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters = {});
    /// Sends "name_count" for the counts 1 to 5 and the tens up to 100.
    void LogEventCounter(const QString& name, int count);

private:
    Analytics& _analytics;
    const AppConfig& _config;
    const ApplicationInfo& _application;
};

} // namespace Chess

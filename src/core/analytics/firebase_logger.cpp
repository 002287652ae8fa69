/*
 * Checks the names and values of analytics events and sends them. A check only records an
 * exception and returns, so nothing is shortened, renamed or dropped. Counters are thinned out
 * first and then take the same path as other events.
 */
#include "core/analytics/firebase_logger.h"

#include "core/config/app_config.h"
#include "core/log/log.h"
#include "platform/application_info.h"

#include <QRegularExpression>

namespace Chess {
namespace {

constexpr int MaxNameLength = 40;
constexpr int MaxValueLength = 100;

void CheckLength(const char* what, const QString& text, int limit) {
    if (text.size() > limit) {
        Log::RecordException(Format("{0} {1} is too long. Max length is {2}.", what, text, limit));
    }
}

void CheckName(const char* what, const QString& name) {
    // Built once, on the first call. An empty name passes without a report.
    static const QRegularExpression namePattern("^([a-zA-Z][a-zA-Z0-9_]+)$");
    CheckLength(what, name, MaxNameLength);
    if (!name.isEmpty() && !namePattern.match(name).hasMatch()) {
        Log::RecordException(Format("{0} {1} may only contain alphanumeric characters and underscores and "
                                    "must start with an alphabetic character.",
                                    what, name));
    }
}

void CheckParameter(const AnalyticsParameter& parameter) {
    // Numbers are measured as text too, by their printed length.
    const QString value = std::visit([](const auto& held) { return Format("{}", held); }, parameter.Value);
    if (!parameter.Name.isEmpty() && !value.isEmpty()) {
        CheckName("Parameter name", parameter.Name);
        CheckLength("Parameter value", value, MaxValueLength);
    }
}

bool ShouldLogEventCounter(int count) {
    // So 5 passes, 6 to 9 do not, 10 does, 15 does not, and 110 is over the top.
    return count >= 1 && count <= 100 && (count <= 5 || count % 10 == 0);
}

} // namespace

void FirebaseLogger::LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) {
    std::ranges::for_each(parameters, CheckParameter);
    CheckName("Event name", name);
    _analytics.LogEvent(name, parameters);
    if (_config.IsDevelopmentMode || _application.IsDebugBuild) {
        const QString line = "<color=#33E6FF>Firebase event =</color> " + name;
        Log::Info(parameters.empty() ? line : Format("{0} - parametersCount = {1}", line, parameters.size()));
    }
}

void FirebaseLogger::LogEventCounter(const QString& name, int count) {
    if (ShouldLogEventCounter(count)) {
        // The name is checked with its suffix: "_100" takes 4 of the 40 characters and leaves 36.
        LogEvent(Format("{0}_{1}", name, count));
    }
}

} // namespace Chess

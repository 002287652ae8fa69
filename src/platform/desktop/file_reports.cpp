/*
 * Turns events, breadcrumbs and errors into JSON records and hands them to a JsonLinesFile, which
 * dates them. Errors also carry the custom keys set so far.
 */
#include "platform/desktop/file_reports.h"

namespace Chess {

void FileAnalytics::LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) {
    Json record{{"event", name}};
    for (const auto& [parameter, value] : parameters) {
        record["parameters"][parameter.toStdString()] =
            std::visit([](const auto& held) { return Json(held); }, value);
    }
    _file.Append(std::move(record));
}

void FileCrashReporter::SetCustomKey(const QString& key, const QString& value) {
    const std::scoped_lock lock(_keysMutex);
    _keys[key.toStdString()] = value;
}

void FileCrashReporter::AddBreadcrumb(const QString& line) {
    _file.Append({{"breadcrumb", line}});
}

void FileCrashReporter::Record(const char* kind, const QString& message) {
    // Keeps SetCustomKey on another thread from changing the keys while they are copied into the
    // record.
    const std::scoped_lock lock(_keysMutex);
    _file.Append({{kind, message}, {"keys", _keys}});
}

} // namespace Chess

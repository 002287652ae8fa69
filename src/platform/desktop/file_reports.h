/*
 * Two thin adapters put a JsonLinesFile behind the analytics and crash interfaces, one file for
 * each. Until collection is enabled, records wait in that object's memory. The crash reporter's
 * keys are held apart from the file and go out with exceptions and fatal errors, not with
 * breadcrumbs.
 */
#pragma once

// Analytics and crash reports go to files in the data folder. Nothing leaves the machine.

#include "platform/analytics.h"
#include "platform/crash_reporter.h"
#include "platform/data_folder.h"
#include "platform/desktop/json_lines_file.h"

namespace Chess {

class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(DataFolder& folder) : _file(folder.PathOf("analytics.jsonl")) {}

    void SetCollectionEnabled(bool isEnabled) override { _file.SetEnabled(isEnabled); }
    void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLinesFile _file;
};

class FileCrashReporter : public CrashReporter {
public:
    explicit FileCrashReporter(DataFolder& folder) : _file(folder.PathOf("crash_reports.jsonl")) {}

    void SetCollectionEnabled(bool isEnabled) override { _file.SetEnabled(isEnabled); }
    // The id is an ordinary key: a later call replaces it, and reports already recorded keep the
    // old one.
    void SetUserId(const QString& userId) override { SetCustomKey("user_id", userId); }
    void SetCustomKey(const QString& key, const QString& value) override;
    void AddBreadcrumb(const QString& line) override;
    void RecordException(const QString& message) override { Record("exception", message); }
    void RecordFatal(const QString& message) override { Record("fatal", message); }

private:
    void Record(const char* kind, const QString& message);

    JsonLinesFile _file;
    std::mutex _keysMutex;
    // Starts as an object, so a report made before any key is set holds {} and not null.
    Json _keys = Json::object();
};

} // namespace Chess

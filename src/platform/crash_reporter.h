#pragma once

#include <QString>

namespace Chess {

/// Collects errors, and the lines that led up to them. Any thread may call it. Most code goes through `Log`.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Off until the player has consented.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    virtual void AddBreadcrumb(const QString& line) = 0;
    /// An error that the game survived.
    virtual void RecordException(const QString& message) = 0;
    /// An error that nobody caught.
    virtual void RecordFatal(const QString& message) = 0;
};

} // namespace Chess

#pragma once

#include "runtime/errors.h"
#include "runtime/format.h"

#include <typeinfo>

namespace Chess {

class CrashReporter;

enum class LogLevel { Info, Warning, Error };

/// What stands in brackets before a log line: a text, or `this` for the name of the caller's class, without
/// its namespaces.
class LogPrefix {
public:
    LogPrefix() = default;
    LogPrefix(const char* text) : _literal(text) {}
    LogPrefix(QString text) : _text(std::move(text)) {}
    template <class T>
    LogPrefix(const T* object) : _type(&typeid(*object)) {}

    QString Text() const;

    /// The type's name with all its namespaces.
    static QString FullTypeName(const std::type_info& type);

private:
    const char* _literal = nullptr;
    const std::type_info* _type = nullptr;
    QString _text;
};

/// The game's log. Any thread may write to it.
///
///     Log::Info("Index saved", this);
///     Log::Error([&] { return Format("No room {}", id); }, "Rooms", Log::Breadcrumb);
///
/// A message given as a function is built only if somebody will read it.
class Log {
public:
    /// As the last argument: the line also goes to the crash reporter, even while the console is off.
    static constexpr bool Breadcrumb = true;

    using Console = std::function<void(LogLevel, const QString& line)>;

    /// While it lives, breadcrumbs and exceptions go to this reporter. The newest one wins.
    class ReporterScope {
    public:
        explicit ReporterScope(CrashReporter& reporter);
        ReporterScope(const ReporterScope&) = delete;
        ~ReporterScope();

        CrashReporter& Reporter;
    };

    /// While one lives, console lines go to it in place of the standard error stream.
    class ConsoleScope {
    public:
        explicit ConsoleScope(Console write);
        ConsoleScope(const ConsoleScope&) = delete;
        ~ConsoleScope();

        const Console Write;
    };

    /// Whether lines reach the console.
    static bool Enabled();
    static void SetEnabled(bool isEnabled);

    static void Info(const auto& message, const LogPrefix& prefix = {}, bool logToCrashlytics = false) {
        WriteIfRead(LogLevel::Info, message, prefix, logToCrashlytics);
    }
    static void Warning(const auto& message, const LogPrefix& prefix = {}, bool logToCrashlytics = false) {
        WriteIfRead(LogLevel::Warning, message, prefix, logToCrashlytics);
    }
    static void Error(const auto& message, const LogPrefix& prefix = {}, bool logToCrashlytics = false) {
        WriteIfRead(LogLevel::Error, message, prefix, logToCrashlytics);
    }

    /// Records an error that the game survives with the crash reporter.
    static void RecordException(const QString& message);
    static void RecordException(const std::exception& error) { RecordException(QString(error.what())); }

private:
    static void WriteIfRead(LogLevel level, const auto& message, const LogPrefix& prefix, bool isBreadcrumb) {
        if (!isBreadcrumb && !Enabled()) {
            return;
        }
        if constexpr (std::is_invocable_v<decltype(message)>) {
            Write(level, message(), prefix, isBreadcrumb);
        } else {
            Write(level, message, prefix, isBreadcrumb);
        }
    }
    static void Write(LogLevel level, const QString& message, const LogPrefix& prefix, bool isBreadcrumb);
};

} // namespace Chess

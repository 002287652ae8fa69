/*
 * Formats log lines and hands them to the console, and breadcrumbs and exceptions to the crash
 * reporter. Scopes enter themselves in shared lists when they are made and leave them when
 * destroyed; Write and RecordException look the receivers up there at each call. One mutex guards
 * both lists, while the console switch is an atomic that can be read without it.
 */
#include "core/log/log.h"

#include "platform/crash_reporter.h"

#include <atomic>
#include <cstdio>
#include <cxxabi.h>
#include <mutex>

namespace Chess {
namespace {

std::atomic<bool> isConsoleEnabled = true;
// Recursive, because console callbacks run while Write holds it: a callback that logs on the same
// thread would otherwise deadlock.
std::recursive_mutex mutex;
std::vector<const Log::ReporterScope*> reporters;
std::vector<const Log::ConsoleScope*> consoles;

const char* MarkOf(LogLevel level) {
    return level == LogLevel::Info ? "I: " : level == LogLevel::Warning ? "W: " : "E: ";
}

} // namespace

QString LogPrefix::FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and then the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

QString LogPrefix::Text() const {
    if (!_type) {
        return _literal ? QString(_literal) : _text;
    }
    QString typeName = FullTypeName(*_type);
    // A view model is made inside a wrapper template, whose name would only get in the way.
    const QString wrapper = "Chess::Detail::Guarded<";
    if (typeName.startsWith(wrapper)) {
        // "Chess::Detail::Guarded<Chess::Lobby>" loses the wrapper and the closing bracket,
        // leaving "Chess::Lobby". Trimming removes a space that may stand before that bracket.
        typeName = typeName.mid(wrapper.size()).chopped(1).trimmed();
    }
    // The class's own name: the namespaces it lives in are ours, not part of the line.
    const qsizetype arguments = typeName.indexOf('<');
    // The search starts before the first '<', so that a "::" inside template arguments isn't taken
    // for the scope: "Chess::Box<Chess::Item>" becomes "Box<Chess::Item>". Without arguments, -1
    // searches from the end.
    const qsizetype scope = typeName.lastIndexOf("::", arguments < 0 ? -1 : arguments - 1);
    return scope < 0 ? typeName : typeName.mid(scope + 2);
}

Log::ReporterScope::ReporterScope(CrashReporter& reporter) : Reporter(reporter) {
    const std::scoped_lock lock(mutex);
    reporters.push_back(this);
}

Log::ReporterScope::~ReporterScope() {
    const std::scoped_lock lock(mutex);
    // Erased by value rather than popped, so scopes may end in any order; the newest one left
    // takes over.
    std::erase(reporters, this);
}

Log::ConsoleScope::ConsoleScope(Console write) : Write(std::move(write)) {
    const std::scoped_lock lock(mutex);
    consoles.push_back(this);
}

Log::ConsoleScope::~ConsoleScope() {
    const std::scoped_lock lock(mutex);
    std::erase(consoles, this);
}

bool Log::Enabled() {
    return isConsoleEnabled;
}

void Log::SetEnabled(bool isEnabled) {
    isConsoleEnabled = isEnabled;
}

void Log::RecordException(const QString& message) {
    const std::scoped_lock lock(mutex);
    if (!reporters.empty()) {
        reporters.back()->Reporter.RecordException(message);
    }
}

void Log::Write(LogLevel level, const QString& message, const LogPrefix& prefix, bool isBreadcrumb) {
    // Built before the lock is taken, so that other writers don't wait for the demangling.
    const QString prefixText = prefix.Text();
    const QString line = prefixText.isEmpty() ? message : Format("[{0}] {1}", prefixText, message);
    const std::scoped_lock lock(mutex);
    if (Enabled()) {
        if (consoles.empty()) {
            std::fprintf(stderr, "%s%s\n", MarkOf(level), qUtf8Printable(line));
        }
        for (const auto* console : consoles) {
            console->Write(level, line);
        }
    }
    if (isBreadcrumb && !reporters.empty()) {
        reporters.back()->Reporter.AddBreadcrumb(MarkOf(level) + line);
    }
}

} // namespace Chess

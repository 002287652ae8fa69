/*
 * Takes the place of std::cout's buffer and gathers what is written until a write ends in a line
 * feed, then logs the gathered text and emits it. Redirect keeps the former buffer, which the
 * destructor puts back.
 */
#include "core/log/system_console_redirector.h"

#include "core/log/log.h"

#include <iostream>

namespace Chess {

SystemConsoleRedirector::~SystemConsoleRedirector() {
    if (_original) {
        std::cout.rdbuf(_original);
    }
}

void SystemConsoleRedirector::Redirect() {
    // A second call must not save this object as its own original.
    if (!_original) {
        _original = std::cout.rdbuf(this);
    }
}

std::streamsize SystemConsoleRedirector::xsputn(const char* text, std::streamsize count) {
    std::unique_lock lock(_mutex);
    // Only the end is tested: "a\nb" waits as a whole until a later write ends in a line feed.
    if (_buffer.append(text, count).ends_with('\n')) {
        const QString lines = QString::fromStdString(std::exchange(_buffer, {}));
        // Unlocked first, since the mutex isn't recursive: a slot or console that writes to
        // std::cout on this thread would deadlock.
        lock.unlock();
        Log::Info(lines.chopped(1));
        emit Flushed(lines);
    }
    return count;
}

int SystemConsoleRedirector::overflow(int character) {
    if (character != traits_type::eof()) {
        const char text = traits_type::to_char_type(character);
        xsputn(&text, 1);
    }
    return traits_type::not_eof(character);
}

} // namespace Chess

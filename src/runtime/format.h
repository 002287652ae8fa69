/*
 * Lets fmt print a `QString` by way of `std::string`, and returns formatted text as a `QString`.
 */
#pragma once

#include <QString>
#include <fmt/format.h>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string> {
    auto format(const QString& text, fmt::format_context& context) const {
        // The inherited parser keeps string specs working: `{:>5}` pads "ab" with three spaces.
        return fmt::formatter<std::string>::format(text.toStdString(), context);
    }
};

namespace Chess {

/// `Format("{0} of {1}", done, total)`, checked at compile time.
template <class... Arguments>
QString Format(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    return QString::fromStdString(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

} // namespace Chess

/*
 * Parses JSON under a nesting limit, turning every standard exception into an empty result.
 */
#include "runtime/json.h"

namespace Chess {
namespace {

constexpr int MaxDepth = 64;

} // namespace

std::optional<Json> TryParseJson(const QByteArray& utf8) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            // Thrown because returning false would merely discard the value and parse on.
            throw std::length_error("JSON is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(utf8.begin(), utf8.end(), limitDepth);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Chess

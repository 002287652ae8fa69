/*
 * Turns malformed text and values of the wrong kind into exceptions, and logs those that a lenient
 * read has caught and skipped.
 */
#include "core/json/lenient_json.h"

#include "core/log/log.h"

namespace Chess {

Json ParseJson(const QString& text) {
    if (auto json = TryParseJson(text.toUtf8())) {
        return std::move(*json);
    }
    throw std::invalid_argument("The text is not valid JSON");
}

void Detail::ReportSkipped(const std::exception& error) {
    Log::Error([&] { return Format("Error deserializing json: {}", error.what()); });
}

// A string where a list belongs raises "Expected an array, found string".
void Detail::Require(bool isRightKind, const char* expected, const Json& found) {
    if (!isRightKind) {
        throw std::invalid_argument(fmt::format("Expected {}, found {}", expected, found.type_name()));
    }
}

} // namespace Chess

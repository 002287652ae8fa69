#pragma once

#include "core/json/lenient_json.h"
#include "core/log/log.h"

namespace Chess::LiveOps {

/// The record that a JSON text holds. A text that can't be read is logged as the lenient reader logs a
/// member it skips, and gives none.
template <class T>
std::optional<T> TryRead(const QString& text) {
    try {
        return FromJson<T>(ParseJson(text));
    } catch (const std::exception& error) {
        Log::Error(Format("Error deserializing json: {0}", error.what()));
        return std::nullopt;
    }
}

} // namespace Chess::LiveOps

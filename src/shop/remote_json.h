#pragma once

#include "core/config/game_remote_config.h"
#include "core/json/lenient_json.h"
#include "core/log/log.h"
#include "runtime/format.h"

namespace Chess::Shop {

/// A remote JSON value. One that can't be read, or that `isUsable` refuses, is logged and gives way to the
/// built-in default.
template <class T>
T ReadRemoteJson(const char* name, const QString& text, const QString& builtIn,
                 const std::function<bool(const T&)>& isUsable = {}) {
    try {
        T value = FromJson<T>(ParseJson(text));
        if (isUsable && !isUsable(value)) {
            throw std::invalid_argument("It holds nothing usable");
        }
        return value;
    } catch (const std::exception& error) {
        Log::Error(Format("Using the default of {0}: {1}", name, error.what()), "Shop", Log::Breadcrumb);
        return FromJson<T>(ParseJson(builtIn));
    }
}

template <class T>
T ReadRemoteJson(const GameRemoteConfig::PackagedKey& key,
                 const std::function<bool(const T&)>& isUsable = {}) {
    return ReadRemoteJson<T>(key.Name, key(), key.Default(), isUsable);
}

} // namespace Chess::Shop

#pragma once

#include "core/json/lenient_json.h"
#include "runtime/pool.h"

namespace Chess {

/// A file under resources/, such as "config/app_config.json"; none if it isn't packed.
std::optional<QString> ReadResource(const QString& path);

/// Lists kept as `{"NAME": [...]}`. Elements that can't be read are skipped; any other fault raises.
namespace LoadingModelHelper {

template <class T>
std::vector<T> ParseJson(const QString& text, const QString& rootObject) {
    return FromJson<std::vector<T>>(Chess::ParseJson(text).at(rootObject.toStdString()));
}

/// The same on a pool thread.
template <class T>
Task<std::vector<T>> AsyncParseJson(QString text, QString rootObject) {
    return RunOnPool([=] { return ParseJson<T>(text, rootObject); });
}

/// The list in resources/data/NAME.json.
template <class T>
Task<std::vector<T>> LoadData(QString rootObject) {
    const auto text = ReadResource("data/" + rootObject + ".json");
    if (!text) {
        throw std::runtime_error("Could not load " + rootObject.toStdString() + " file not found");
    }
    co_return co_await AsyncParseJson<T>(*text, rootObject);
}

} // namespace LoadingModelHelper
} // namespace Chess

#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

namespace Chess {

/// Objects keep the order of their members.
using Json = nlohmann::ordered_json;

/// Compact text.
inline QString ToText(const Json& json) {
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// The parsed text; none if it is malformed, or nested so deeply that handling it could crash.
std::optional<Json> TryParseJson(const QByteArray& utf8);

/// A member of an object, or the fallback if it is absent or null. A wrong type raises `Json::exception`.
template <class T>
T MemberOr(const Json& object, const char* name, T fallback = {}) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? fallback : member->template get<T>();
}

} // namespace Chess

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Chess::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Chess::Json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(Chess::Json& json, const std::optional<T>& value) {
        json = value ? Chess::Json(*value) : Chess::Json();
    }
    static void from_json(const Chess::Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

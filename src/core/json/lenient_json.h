#pragma once

// How the game reads its own JSON: unknown members are ignored, missing ones keep their defaults, and a
// member or element that can't be converted is logged and skipped.

#include "core/json/ordered_map.h"
#include "runtime/json.h"

namespace Chess {

/// Raises if the text is malformed.
Json ParseJson(const QString& text);

/// Converts a value; raises if it is of the wrong kind as a whole. Numbers may be written as strings.
template <class T>
T FromJson(const Json& json);

namespace Detail {

void ReportSkipped(const std::exception& error);
void Require(bool isRightKind, const char* expected, const Json& found);

template <class T>
constexpr bool IsVector = false;
template <class T>
constexpr bool IsVector<std::vector<T>> = true;

template <class Read>
void SkipOnError(Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        ReportSkipped(error);
    }
}

} // namespace Detail

template <class T>
T FromJson(const Json& json) {
    if constexpr (Detail::IsVector<T>) {
        Detail::Require(json.is_array(), "an array", json);
        T list;
        for (const Json& element : json) {
            Detail::SkipOnError([&] { list.push_back(FromJson<typename T::value_type>(element)); });
        }
        return list;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return json.is_string() ? ParseJson(json.get<QString>()).get<T>() : json.get<T>();
    } else {
        return json.get<T>();
    }
}

/// For a record's `from_json`: overwrites the field if the object has a usable member of that name.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    Detail::Require(object.is_object(), "an object", object);
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) {
        Detail::SkipOnError([&] { field = FromJson<T>(*member); });
    }
}

template <class Key, class Value>
void to_json(Json& json, const OrderedMap<Key, Value>& map) {
    json = Json::object();
    for (const auto& [key, value] : map) {
        if constexpr (std::is_integral_v<Key>) {
            json[std::to_string(key)] = value;
        } else {
            json[key.toStdString()] = value;
        }
    }
}

template <class Key, class Value>
void from_json(const Json& json, OrderedMap<Key, Value>& map) {
    Detail::Require(json.is_object(), "an object", json);
    map = {};
    for (const auto& [key, value] : json.items()) {
        Detail::SkipOnError([&] { map[FromJson<Key>(key)] = FromJson<Value>(value); });
    }
}

} // namespace Chess

#define CHESS_JSON_WRITE_FIELD(field) json[#field] = record.field;
#define CHESS_JSON_READ_FIELD(field) ::Chess::ReadMember(json, #field, record.field);

/// Inside a record whose JSON members are named as its fields: `CHESS_JSON_FIELDS(Score, Name, Points)`.
#define CHESS_JSON_FIELDS(Type, ...)                                                                         \
    friend void to_json(::Chess::Json& json, const Type& record) {                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CHESS_JSON_WRITE_FIELD, __VA_ARGS__))                       \
    }                                                                                                        \
    friend void from_json(const ::Chess::Json& json, Type& record) {                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CHESS_JSON_READ_FIELD, __VA_ARGS__))                        \
    }

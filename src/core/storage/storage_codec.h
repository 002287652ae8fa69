#pragma once

#include "core/json/lenient_json.h"
#include "core/storage/storage.h"
#include "core/texts/date_time_strings.h"

namespace Chess {

/// How a type is kept in the preference store: numbers and texts as themselves, 64-bit numbers and dates as
/// text, anything else as JSON. Specialize it for a type with a text form of its own.
template <class T>
struct StorageCodec {
    static constexpr bool IsInt = std::is_enum_v<T> || (std::is_integral_v<T> && sizeof(T) <= sizeof(int));
    static constexpr bool IsFloat = std::is_same_v<T, float>;
    static constexpr PrefType Kind = IsInt ? PrefType::Int : IsFloat ? PrefType::Float : PrefType::String;

    static Preference Write(const T& value) {
        if constexpr (IsInt) {
            return static_cast<int>(value);
        } else if constexpr (IsFloat || std::is_same_v<T, QString>) {
            return value;
        } else if constexpr (std::is_same_v<T, UtcTime>) {
            return DateTimeStrings::ToString(value);
        } else {
            return ToText(Json(value));
        }
    }

    /// None stands for the default. Raises if the stored value can't be read.
    static std::optional<T> Read(const Preference& stored) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::get<int>(stored) > 0;
        } else if constexpr (IsInt) {
            return static_cast<T>(std::get<int>(stored));
        } else if constexpr (IsFloat || std::is_same_v<T, QString>) {
            return std::get<T>(stored);
        } else if constexpr (std::is_same_v<T, UtcTime>) {
            return DateTimeStrings::FromString(std::get<QString>(stored));
        } else if constexpr (std::is_integral_v<T>) {
            bool isNumber = false;
            const T number = std::get<QString>(stored).toLongLong(&isNumber);
            return isNumber ? number : throw std::invalid_argument("The text is not a whole number");
        } else {
            const QString& text = std::get<QString>(stored);
            const Json json = text.isEmpty() ? Json() : ParseJson(text);
            return json.is_null() ? std::nullopt : std::optional<T>(FromJson<T>(json));
        }
    }
};

} // namespace Chess

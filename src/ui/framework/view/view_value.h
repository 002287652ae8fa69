#pragma once

// How states and effects reach QML: as plain JavaScript values.

#include "ui/framework/view/type_name.h"

#include <QVariant>

#include <array>
#include <chrono>
#include <optional>
#include <ranges>
#include <tuple>
#include <variant>

/// Inside a struct, after its fields: names those that QML can read.
#define VIEW_FIELDS(...)                                                                                     \
    static const QStringList& FieldNames() {                                                                 \
        static const QStringList names = QString(#__VA_ARGS__).remove(' ').split(',');                       \
        return names;                                                                                        \
    }                                                                                                        \
    auto Fields() const {                                                                                    \
        return std::tie(__VA_ARGS__);                                                                        \
    }

namespace Chess {
namespace Detail {

constexpr int LowestNamedValue = -1;
constexpr int NamedValueCount = 65;

/// Empty for a value that no enumerator has, which the compiler spells as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    const auto name = Unqualified(TemplateArgumentIn(__PRETTY_FUNCTION__));
    return name.find(')') == name.npos ? name : std::string_view();
}

template <class Enum>
constexpr auto EnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Index + LowestNamedValue)>()...};
}(std::make_integer_sequence<int, NamedValueCount>());

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

} // namespace Detail

/// The name of a value of an `enum class`, or its number if it has none or lies outside -1 to 63.
template <class Enum>
QString EnumName(Enum value) {
    const qint64 index = static_cast<qint64>(value) - Detail::LowestNamedValue;
    const auto name =
        index >= 0 && index < Detail::NamedValueCount ? Detail::EnumeratorNames<Enum>[index] : "";
    return name.empty() ? QString::number(static_cast<qint64>(value))
                        : QString::fromLatin1(name.data(), qsizetype(name.size()));
}

/// The way back, for actions that QML calls with a name. Raises `std::invalid_argument` for a wrong one.
template <class Enum>
Enum EnumFromName(const QString& name) {
    const auto& names = Detail::EnumeratorNames<Enum>;
    const auto found = std::ranges::find(names, name.toStdString());
    if (name.isEmpty() || found == names.end()) {
        throw std::invalid_argument((TypeName<Enum>() + " has no value " + name).toStdString());
    }
    return static_cast<Enum>(found - names.begin() + Detail::LowestNamedValue);
}

/// Structs with `VIEW_FIELDS` become objects, ranges arrays, enumerations their names, empty optionals null,
/// durations milliseconds, and a variant its current struct with the struct's name added as `Type`.
template <class T>
QVariant ToViewValue(const T& value) {
    if constexpr (requires { value.Fields(); }) {
        QVariantMap object;
        auto name = T::FieldNames().begin();
        std::apply([&](const auto&... fields) { (object.insert(*name++, ToViewValue(fields)), ...); },
                   value.Fields());
        return object;
    } else if constexpr (std::is_empty_v<T>) {
        return QVariantMap();
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (Detail::IsInstanceOf<T, std::optional>) {
        return value ? ToViewValue(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (Detail::IsInstanceOf<T, std::variant>) {
        const auto withType = []<class Held>(const Held& held) {
            QVariantMap object = ToViewValue(held).toMap();
            object.insert("Type", TypeName<Held>());
            return object;
        };
        return std::visit(withType, value);
    } else if constexpr (Detail::IsInstanceOf<T, std::chrono::duration>) {
        return std::chrono::duration<double, std::milli>(value).count();
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return QString::fromStdString(value);
    } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, QString> &&
                         !std::is_same_v<T, QVariantMap>) {
        QVariantList array;
        for (const std::ranges::range_value_t<T>& element : value) {
            array.append(ToViewValue(element));
        }
        return array;
    } else {
        static_assert(std::is_convertible_v<T, QVariant> || QMetaTypeId2<T>::IsBuiltIn,
                      "QML can't read this type: give it VIEW_FIELDS");
        return QVariant::fromValue(value);
    }
}

} // namespace Chess

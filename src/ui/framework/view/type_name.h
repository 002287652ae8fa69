#pragma once

#include <QString>

#include <string_view>
#include <typeinfo>

namespace Chess {
namespace Detail {

/// What stands between "= " and "]" in the signature of a function template with one parameter.
constexpr std::string_view TemplateArgumentIn(std::string_view signature) {
    signature.remove_prefix(signature.rfind("= ") + 2);
    return signature.substr(0, signature.rfind(']'));
}

constexpr std::string_view Unqualified(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

} // namespace Detail

/// A type's name without its namespaces. The type may be incomplete.
template <class T>
QString TypeName() {
    const auto name = Detail::Unqualified(Detail::TemplateArgumentIn(__PRETTY_FUNCTION__));
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

/// The same for a type known at run time.
QString TypeName(const std::type_info& type);

} // namespace Chess

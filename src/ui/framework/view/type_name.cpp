/*
 * Demangles a run-time type's name and keeps what follows the last "::", or uses the raw name if
 * demangling fails.
 */
#include "ui/framework/view/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Chess {

QString TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name ? name.get() : type.name()).section("::", -1);
}

} // namespace Chess

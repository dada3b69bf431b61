/*
 * Turns a type's mangled name into readable C++ and joins its scopes with dots, so A::B becomes
 * "A.B".
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}

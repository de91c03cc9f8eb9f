/*
 * Demangles a type's name for log lines, falling back to the raw name when that fails.
 */
#include "game/core/SingletonMB.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string ReadableTypeName(const std::type_info& _Type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(_Type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(_Type.name());
}

/*
 * Turns a type's mangled runtime name into a short one for messages.
 */
#include "engine/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is malloc'ed, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    // "engine::Scene": colon is 6, so substr(8) gives "Scene".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine

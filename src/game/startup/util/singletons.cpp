/*
 * Reduces a type's runtime name to the bare class name from which the singletons build object
 * names and error texts.
 */
#include "game/startup/util/singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scopeEnd = name.rfind(':');
    // Without a colon, as for a class outside any namespace, the whole name is the answer.
    return scopeEnd == name.npos ? name : name.substr(scopeEnd + 1);
}

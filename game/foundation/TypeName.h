#pragma once
// The unqualified name of a class ("PoolManager" for Velmora::PoolManager), for log lines that name a type.

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Velmora
{
template <class T> [[nodiscard]] const std::string& TypeName()
{
    static const std::string name = [] {
        const char* mangled = typeid(T).name();
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               std::free);
        std::string full = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(mangled);
        // Drop the namespaces in front of the class name, but not any inside template arguments.
        const std::size_t templateStart = full.find('<');
        const std::size_t lastScope = full.rfind("::", templateStart);
        return lastScope == std::string::npos ? full : full.substr(lastScope + 2);
    }();
    return name;
}
} // namespace Velmora

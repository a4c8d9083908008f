#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable name of a type ("ConfigManager", "engine::Camera"), as logs and object names show it.
std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace engine

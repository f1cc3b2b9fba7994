#pragma once
// Readable type names ("Kelp::Player", "engine::AudioSource") for log lines and dumps.

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

template <class T> std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace engine

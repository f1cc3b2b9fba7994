#pragma once
// The name a class goes by in log lines and resource names: its class name without namespaces
// ("Mail", "AudioManager", "Context"), so a template can be named after the class it builds.

#include "engine/core/TypeName.hpp"

#include <string>
#include <string_view>

// "Kelp::Audio::AudioManager" gives "AudioManager"; namespaces inside template arguments stay.
std::string UnqualifiedName(std::string_view qualifiedName);

template <class T> std::string ClassName() {
    return UnqualifiedName(engine::TypeName<T>());
}

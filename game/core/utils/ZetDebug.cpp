/*
 * Prefixes messages with the class name of the component that writes them and passes them to the
 * engine log at one of three severities.
 */
#include "game/core/utils/ZetDebug.hpp"

#include "game/core/singletons/ClassName.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"

namespace {

// Shared by the three log functions so their format stays the same: type "A::B" with message
// "Start" gives "B::Start".
std::string Line(const engine::Component& context, std::string_view message) {
    return UnqualifiedName(context.typeName()) + "::" + std::string(message);
}

} // namespace

void ZetDebug::Log(const engine::Component& context, std::string_view message) {
    engine::Log::Info(Line(context, message));
}

void ZetDebug::LogWarning(const engine::Component& context, std::string_view message) {
    engine::Log::Warning(Line(context, message));
}

void ZetDebug::LogError(const engine::Component& context, std::string_view message) {
    engine::Log::Error(Line(context, message));
}

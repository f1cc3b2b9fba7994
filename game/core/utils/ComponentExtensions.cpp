/*
 * Logs the error for a missing companion component, with the asking object as its context; the
 * Russian text says the component is expected but absent.
 */
#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/core/Log.hpp"

#include <string>

void ComponentExtensions::ReportMissing(std::string_view typeName, const engine::Component& component) {
    engine::Log::Error("Ожидается компонент типа " + std::string(typeName) + ", но он отсутствует",
                       component.gameObject());
}

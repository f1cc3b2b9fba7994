#include "game/enemies/EnemyEvents.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "game/network/NetworkExtensions.hpp"

namespace {

// The template of the nearest object, from the component's own up, that was made from one: enemies
// may stand under a tile layer or the level root.
std::string TemplateOf(const engine::GameObject& object) {
    for (const engine::GameObject* node = &object; node != nullptr; node = node->parent()) {
        if (!node->templateName().empty()) {
            return node->templateName();
        }
    }
    return {};
}

} // namespace

void EnemyEvents::Record(const engine::Component& component, std::string_view event, nlohmann::json fields) {
    fields["event"] = event;
    fields["template"] = TemplateOf(component.gameObject());
    fields["netId"] = NetworkExtensions::GetNetId(&component);
    engine::EventRecorder::Record("enemy", std::move(fields));
}

/*
 * Hands each event to the listeners of one shared stream, skipping the work when nobody is
 * listening.
 */
#include "engine/core/EventRecorder.hpp"

namespace engine {

Event<const nlohmann::json&>& EventRecorder::recorded() {
    static Event<const nlohmann::json&> instance;
    return instance;
}

void EventRecorder::Record(std::string_view type, nlohmann::json fields) {
    if (recorded().empty()) {
        return;
    }
    fields["type"] = type;
    recorded().Invoke(fields);
}

} // namespace engine

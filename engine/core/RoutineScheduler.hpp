#pragma once
// Runs the timed routines and delayed invocations started on components, once per frame after
// Update (and again at the end of the frame for end-of-frame waits).

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    enum class Kind { Routine, Invoke };

    void Start(Component& owner, std::string name, Routine routine, Kind kind);
    void Stop(const Component& owner, std::string_view name, Kind kind);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name, Kind kind) const;

    void Tick(bool endOfFrame);
    std::size_t count() const;

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerAddress;
        std::string name;
        Kind kind;
        Routine routine;
        bool stopped = false;
    };
    void StepEntry(Entry& entry, bool endOfFrame);
    void Purge();

    std::vector<std::unique_ptr<Entry>> m_entries;
    const Entry* m_running = nullptr;
};

} // namespace engine

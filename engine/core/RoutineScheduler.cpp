/*
 * Keeps one heap entry per started routine and steps it with the engine's clock until it ends, is
 * stopped or loses its owner. Stopping only marks an entry; Purge removes the marked ones when no
 * routine is on the call stack. This lets a routine start and stop others, or itself, while a tick
 * is walking the list.
 */
#include "engine/core/RoutineScheduler.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine, Kind kind) {
    // The owner is kept twice: the weak handle tells whether it still exists, and the plain
    // address is only compared in look-ups, never dereferenced.
    auto entry = std::make_unique<Entry>(
        Entry{Ref<Component>(owner), &owner, std::move(name), kind, std::move(routine)});
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    // The code up to the first wait runs before Start returns. It may start more routines and grow
    // the vector, but the entry lives on the heap, so the reference stays good.
    StepEntry(started, false);
}

void RoutineScheduler::StepEntry(Entry& entry, bool endOfFrame) {
    if (entry.stopped || !entry.owner) {
        entry.stopped = true;
        return;
    }
    const Clock& clock = Engine::Get().clock();
    // Saved and put back because a routine can start another, which nests this call. Clearing the
    // mark instead would let a purge free the outer routine while it is still running.
    const Entry* outer = std::exchange(m_running, &entry);
    const bool finished = entry.routine.Step(clock.frameCount, clock.time, clock.unscaledTime, endOfFrame);
    m_running = outer;
    if (!entry.routine.failureText().empty()) {
        Log::Error("Routine '" + entry.name + "' failed: " + entry.routine.failureText());
    }
    if (finished) {
        entry.stopped = true;
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name, Kind kind) {
    for (const auto& entry : m_entries) {
        // Several entries may share a name, so the loop marks every match; the kind keeps a
        // routine apart from an invocation of the same name.
        if (entry->ownerAddress == &owner && entry->kind == kind && entry->name == name) {
            entry->stopped = true;
        }
    }
    Purge();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& entry : m_entries) {
        if (entry->ownerAddress == &owner) {
            entry->stopped = true;
        }
    }
    Purge();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name, Kind kind) const {
    for (const auto& entry : m_entries) {
        if (!entry->stopped && entry->ownerAddress == &owner && entry->kind == kind && entry->name == name) {
            return true;
        }
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    // Routines started during the pass already had their first step in Start, so they are left for
    // the next one. Indices are used because such a start can reallocate the vector.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        StepEntry(*m_entries[i], endOfFrame);
    }
    Purge();
}

std::size_t RoutineScheduler::count() const {
    std::size_t running = 0;
    for (const auto& entry : m_entries) {
        // Stopped entries may still await a purge and are not counted.
        running += entry->stopped ? 0 : 1;
    }
    return running;
}

void RoutineScheduler::Purge() {
    // A routine that stops itself (or whose owner it destroys) is still on the call stack; its frame
    // is freed once it has suspended, on a later purge.
    if (m_running != nullptr) {
        return;
    }
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& entry) { return entry->stopped; });
}

} // namespace engine

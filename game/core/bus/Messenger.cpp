/*
 * Files handlers under event names and calls them synchronously when an event is raised.
 * RegisterAll walks a listener's table and Register takes a single action; both end in
 * GameEvent::RegisterHandler, which refuses duplicates. Overloads that take an Events value turn
 * it into its name first, so an event registered by member can be raised by the equal string. All
 * callers share one map, which has no lock, so calls from different threads must not overlap.
 */
#include "game/core/bus/Messenger.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

#include <cstddef>

namespace {

// A listener as log lines show it: its object's name and its class.
std::string TextForm(const engine::Component& listener) {
    return listener.gameObject().name() + " (" + listener.typeName() + ")";
}

} // namespace

Messenger::Handler::Handler(std::string eventName, bool playThenDisabled)
    : EventName(std::move(eventName)), PlayThenDisabled(playThenDisabled) {}

Messenger::Handler::Handler(const char* eventName, bool playThenDisabled)
    : Handler(std::string(eventName), playThenDisabled) {}

Messenger::Handler::Handler(Events eventName, bool playThenDisabled)
    : Handler(ToString(eventName), playThenDisabled) {}

Messenger::HandlerTable::HandlerTable(std::initializer_list<Declaration> own) : m_declarations(own) {}

Messenger::HandlerTable::HandlerTable(const HandlerTable& inherited, std::initializer_list<Declaration> own)
    : m_declarations(own) {
    // Own entries come first and RegisterAll keeps this order, so when a class repeats an
    // inherited event and method, its own playThenDisabled is the one that counts.
    m_declarations.insert(m_declarations.end(), inherited.m_declarations.begin(),
                          inherited.m_declarations.end());
}

void Messenger::GameEvent::RegisterHandler(engine::Component& handler, const HandlerMethod& method,
                                           bool playThenDisabled) {
    for (const EventHandlerData& entry : m_eventHandlers) {
        // The flag is not compared: registering the same pair again with another playThenDisabled
        // keeps the first value. Methods are equal only if their pointer types are too, so a base
        // method and its override, each named through its own class, make two entries.
        if (entry.handle == &handler && entry.method == method) {
            return;
        }
    }
    m_eventHandlers.push_back({playThenDisabled, engine::Ref<engine::Component>(handler), method});
}

void Messenger::GameEvent::UnregiserHandler(const engine::Component& handler, const HandlerMethod& method) {
    for (auto it = m_eventHandlers.begin(); it != m_eventHandlers.end(); ++it) {
        if (it->handle == &handler && it->method == method) {
            m_eventHandlers.erase(it);
            // The erase has invalidated the iterator, so the loop must end here; RegisterHandler's
            // duplicate check leaves no second match to look for.
            return;
        }
    }
}

// Handlers may register or unregister handlers of this very event while it is raised, so the
// count is read again at every step and nothing from the list is held across a call: handlers
// appended during the raise are reached in the same raise.
void Messenger::GameEvent::Invoke(const Arguments& args) {
    std::size_t i = 0;
    while (i < m_eventHandlers.size()) {
        engine::Component* const listener = m_eventHandlers[i].handle.get();
        if (listener == nullptr) {
            // The index stays put because the erase moves the next entry into this slot. With A, a
            // dead entry and C, the erase at 1 brings C to 1, and the next pass reads it.
            m_eventHandlers.erase(m_eventHandlers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A copy, since a handler that registers another one may make the vector reallocate while
        // the call is running. The index moves on here, before the checks, so that a skipped
        // listener does not hold up the loop.
        const EventHandlerData entry = m_eventHandlers[i++];
        if (!listener->gameObject().activeSelf() && !entry.playThenDisabled) {
            continue;
        }
        // The parameter count is 0, so a raise with even one argument is logged at the first
        // listener that passes the activity check, and the return ends the raise for the remaining
        // ones too.
        if (args.size() != entry.method.parameterCount()) {
            engine::Log::Error("Type mismatch! Event: " + m_eventName + " Handler: " + TextForm(*listener) +
                               " GameObject Listener: " + listener->gameObject().name());
            return;
        }
        entry.method.Call(*listener);
    }
}

std::map<std::string, Messenger::GameEvent, std::less<>>& Messenger::eventsDictionary() {
    // Built on the first call, so the map exists even for code that registers while other static
    // objects are being initialised.
    static std::map<std::string, GameEvent, std::less<>> events;
    return events;
}

Messenger::GameEvent& Messenger::FindOrAdd(std::string_view eventName) {
    auto& events = eventsDictionary();
    auto found = events.find(eventName);
    if (found == events.end()) {
        // Adding to a std::map leaves references to its other elements valid, so a handler may
        // register for a new event while another GameEvent is being raised.
        found = events.emplace(std::string(eventName), GameEvent(std::string(eventName))).first;
    }
    return found->second;
}

void Messenger::Register(std::string_view eventName, const Action& action, bool playThenDisabled) {
    FindOrAdd(eventName).RegisterHandler(action.target, action.method, playThenDisabled);
}

void Messenger::Register(Events eventName, const Action& action, bool playThenDisabled) {
    Register(ToString(eventName), action, playThenDisabled);
}

void Messenger::Unregister(std::string_view eventName, const Action& action) {
    auto& events = eventsDictionary();
    // Uses find and not FindOrAdd, so unregistering from an unknown event creates no entry.
    if (const auto found = events.find(eventName); found != events.end()) {
        found->second.UnregiserHandler(action.target, action.method);
    }
}

void Messenger::Unregister(Events eventName, const Action& action) {
    Unregister(ToString(eventName), action);
}

void Messenger::Invoke(std::string_view eventName, const Arguments& args) {
    if (debug) {
        engine::Log::Info("Messenger: " + std::string(eventName));
    }
    // Every raise reaches the run's event stream, so scripted plays can check what the bus carried.
    engine::EventRecorder::Record("bus", {{"event", std::string(eventName)}});
    auto& events = eventsDictionary();
    // The raise has been recorded by now, so an event without handlers still shows in the stream,
    // though it gets no entry in the map.
    if (const auto found = events.find(eventName); found != events.end()) {
        found->second.Invoke(args);
    }
}

void Messenger::Invoke(Events eventName, const Arguments& args) {
    Invoke(ToString(eventName), args);
}

void Messenger::RegisterAll(engine::Component* handler) {
    // Listener is not a base of Component, so this casts across the object's dynamic type. A null
    // handler gives null here as well and is ignored.
    const auto* listener = dynamic_cast<const Listener*>(handler);
    if (listener == nullptr) {
        return;
    }
    for (const Declaration& declaration : listener->handlerTable().declarations()) {
        // HandlerMethod::Call asserts on a listener of the wrong class, so such an entry is turned
        // away here, before any raise; the table's other entries are still registered.
        if (!declaration.method.IsMethodOf(*handler)) {
            engine::Log::Error("Messenger: " + handler->typeName() +
                               " declares a handler of another class for " + declaration.handler.EventName +
                               "; it is not registered");
            continue;
        }
        FindOrAdd(declaration.handler.EventName)
            .RegisterHandler(*handler, declaration.method, declaration.handler.PlayThenDisabled);
    }
}

#pragma once
// The process-wide bus of named events without payload.
//
// A component class declares some of its methods as handlers of named events in a handler table
// and registers itself once with `RegisterAll(this)`; any code may then raise an event by name, and
// every registered handler whose listener is still alive and whose object is active by its own flag
// (or whose declaration says playThenDisabled) is called at once, in registration order. Listeners
// never need to unregister: the entries of destroyed listeners are dropped by the next raise.
//
//     class CoinUpdater : public engine::Component, public Messenger::Listener {
//     public:
//         void Awake() override { Messenger::RegisterAll(this); }
//         const Messenger::HandlerTable& handlerTable() const override {
//             static const Messenger::HandlerTable table{
//                 {Events::OnCoinValueChanged, &CoinUpdater::OnCoinValueChanged},
//                 {{Events::OnSettingsUpdated, true}, &CoinUpdater::OnCoinValueChanged},
//             };
//             return table;
//         }
//     private:
//         void OnCoinValueChanged();
//     };
//
// A derived class that adds handlers builds its table on its base's:
// `static const Messenger::HandlerTable table{Base::handlerTable(), {...}};`.

#include "game/core/bus/Events.hpp"
#include "game/core/bus/HandlerMethod.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Messenger {
public:
    // What a raise passes to its handlers; the game always passes an empty list.
    using Arguments = std::vector<std::any>;

    // A declaration that a method handles the named event.
    struct Handler {
        Handler(std::string eventName, bool playThenDisabled = false);
        // So a table entry may name its event with a literal.
        Handler(const char* eventName, bool playThenDisabled = false);
        Handler(Events eventName, bool playThenDisabled = false);

        std::string EventName;
        // Call the handler even while its listener's object is inactive.
        bool PlayThenDisabled;
    };

    // One entry of a class's handler table. A method may stand in several entries, one per event.
    struct Declaration {
        Handler handler;
        HandlerMethod method;
    };

    // The handler declarations of a class: its own, in the order written, then the inherited ones.
    class HandlerTable {
    public:
        HandlerTable(std::initializer_list<Declaration> own);
        HandlerTable(const HandlerTable& inherited, std::initializer_list<Declaration> own);
        const std::vector<Declaration>& declarations() const { return m_declarations; }

    private:
        std::vector<Declaration> m_declarations;
    };

    // Implemented by component classes that declare handlers; `RegisterAll` reads the table of the
    // listener's dynamic class through it.
    class Listener {
    public:
        virtual const HandlerTable& handlerTable() const = 0;

    protected:
        ~Listener() = default;
    };

    // A listener and one of its methods.
    struct Action {
        template <class C, class M>
        requires std::derived_from<C, M> Action(C& listener, void (M::*handler)())
            : target(listener), method(handler) {}

        engine::Component& target;
        HandlerMethod method;
    };

    // One named event and its handlers in registration order.
    class GameEvent {
    public:
        struct EventHandlerData {
            bool playThenDisabled;
            engine::Ref<engine::Component> handle;
            HandlerMethod method;
        };

        explicit GameEvent(std::string eventName) : m_eventName(std::move(eventName)) {}

        const std::string& eventName() const { return m_eventName; }
        const std::vector<EventHandlerData>& eventHandlers() const { return m_eventHandlers; }

        // Appends the handler unless the same listener already has the same method here.
        void RegisterHandler(engine::Component& handler, const HandlerMethod& method, bool playThenDisabled);
        // Removes the first entry of that listener and method, if any.
        void UnregiserHandler(const engine::Component& handler, const HandlerMethod& method);
        // Calls the handlers in order (see Messenger.cpp for the rules).
        void Invoke(const Arguments& args);

    private:
        std::string m_eventName;
        std::vector<EventHandlerData> m_eventHandlers;
    };

    static void Register(std::string_view eventName, const Action& action, bool playThenDisabled);
    static void Register(Events eventName, const Action& action, bool playThenDisabled);
    static void Unregister(std::string_view eventName, const Action& action);
    static void Unregister(Events eventName, const Action& action);
    // Raises an event; one that nobody registered is ignored.
    static void Invoke(std::string_view eventName, const Arguments& args = {});
    static void Invoke(Events eventName, const Arguments& args = {});
    // Registers every declared handler of the listener's class; twice adds nothing new. A
    // component that is not a Listener declares no handlers.
    static void RegisterAll(engine::Component* handler);

    // Every event ever registered, by name; entries are never removed.
    static std::map<std::string, GameEvent, std::less<>>& eventsDictionary();

    // When set, every raise is logged.
    inline static bool debug = false;

private:
    static GameEvent& FindOrAdd(std::string_view eventName);
};

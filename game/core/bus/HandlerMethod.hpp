#pragma once
// A parameterless member function of a component class, held so the event bus can call it on a
// listener and can tell whether two handles name the same method.
//
// It is made from a member function pointer (`&CoinUpdater::OnCoinValueChanged`); a pointer to a
// base class's method serves for listeners of derived classes, and a virtual method calls the
// listener's override.

#include "engine/core/Assert.hpp"
#include "engine/core/Component.hpp"

#include <any>
#include <concepts>
#include <cstddef>

class HandlerMethod {
public:
    template <class C>
    requires std::derived_from<C, engine::Component> HandlerMethod(void (C::*method)())
        : m_pointer(method), m_call(&CallAs<C>), m_isMethodOf(&IsMethodOfAs<C>), m_same(&SameAs<C>) {}

    // Calls the method on a listener of its class (see IsMethodOf).
    void Call(engine::Component& listener) const { m_call(m_pointer, listener); }
    // Whether the listener's class has this method, that is derives from the method's class.
    bool IsMethodOf(const engine::Component& listener) const { return m_isMethodOf(listener); }
    // Bus handlers take no parameters; the bus compares this with the arguments of a raise.
    std::size_t parameterCount() const { return 0; }

    bool operator==(const HandlerMethod& other) const {
        return m_pointer.type() == other.m_pointer.type() && m_same(m_pointer, other.m_pointer);
    }

private:
    template <class C> using Pointer = void (C::*)();

    template <class C> static void CallAs(const std::any& pointer, engine::Component& listener) {
        C* const typed = dynamic_cast<C*>(&listener);
        ZET_ASSERT(typed != nullptr,
                   "A handler was called on a listener of another class; check its handler table");
        if (typed != nullptr) {
            (typed->*std::any_cast<Pointer<C>>(pointer))();
        }
    }
    template <class C> static bool IsMethodOfAs(const engine::Component& listener) {
        return dynamic_cast<const C*>(&listener) != nullptr;
    }
    template <class C> static bool SameAs(const std::any& a, const std::any& b) {
        return std::any_cast<Pointer<C>>(a) == std::any_cast<Pointer<C>>(b);
    }

    std::any m_pointer;
    void (*m_call)(const std::any&, engine::Component&);
    bool (*m_isMethodOf)(const engine::Component&);
    bool (*m_same)(const std::any&, const std::any&);
};

#pragma once
// A weak handle to an engine object: it reads as none after the object has been destroyed, so code
// that holds on to another object never touches freed memory.

#include "engine/core/Object.hpp"

#include <memory>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object != nullptr) {
            m_anchor = static_cast<const Object*>(object)->anchor();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or nullptr once it has been destroyed (or when the handle is empty).
    T* get() const { return m_anchor.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_anchor;
};

} // namespace engine

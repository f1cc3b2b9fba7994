#pragma once
// The base of everything that lives in a scene: game objects and their components.
//
// An object has a name, a process-unique id and a liveness anchor. `Ref<T>` handles watch the
// anchor, so they read as none once the object has really been destroyed (at the end of the frame
// in which `Destroy` was called). Objects are never copied or moved: their address is their identity.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::uint64_t instanceId() const { return m_instanceId; }

    // True from the `Destroy` call until the object is gone; such objects are skipped by updates.
    bool isDestroying() const { return m_destroying; }

    // The anchor that `Ref<T>` watches; it expires with the object.
    std::weak_ptr<const void> anchor() const { return m_anchor; }

private:
    friend class ComponentRegistry;

    std::string m_name;
    std::uint64_t m_instanceId;
    bool m_destroying = false;
    std::shared_ptr<const void> m_anchor;
};

} // namespace engine

#pragma once
// The scene object under which spawned effects, bullets, missiles and dropped weapons are created,
// so they go with the scene and leave the rest of the hierarchy tidy. It also runs timed routines for
// code that has no object of its own.
//
// The root is found or made on first use: a `Root` already in the scene is adopted, otherwise an
// object named "Root" is created in the active scene. It dies with its scene, and the next use after
// a scene change makes a new one.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

class Root : public engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "Root";

    // The current root, found or made.
    static Root* Instance();
    // The root object's transform, the parent for spawned objects.
    static engine::Transform& Transform();
    // Starts a timed routine on the root object under `name`; false when it could not start.
    static bool StartRoutineOnRoot(std::string name, engine::Routine routine);
    // Stops the root's routines of that name, if there is a root.
    static void StopRoutineOnRoot(std::string_view name);

    void OnDestroy() override;

private:
    // The recorded root; it reads as none once that object has been destroyed.
    inline static engine::Ref<Root> m_instance;
};

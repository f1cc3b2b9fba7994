#pragma once
// A per-scene component instance of T, reachable while its scene lives.
//
// The subclass stores itself in `Instance` when its object is created (in Awake); a second
// instance replaces the first. The handle is weak: it reads as none once the instance it holds
// has been destroyed, so callers must expect none between scenes and in scenes without one.
//
//     class CameraFollow : public SceneSingleton<CameraFollow> {
//         void Awake() override { Instance = this; }
//     };

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

template <class T> class SceneSingleton : public engine::Component {
public:
    inline static engine::Ref<T> Instance;

    static T* SceneInstance() { return Instance.get(); }

protected:
    SceneSingleton() = default;
};

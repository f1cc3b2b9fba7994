#pragma once
// A platform service that takes part in the frame loop (physics, input, network, audio, drawing).
// The engine calls each phase on every system, in the order the systems were added:
//
//   BeginFrame -> [FixedUpdate of components -> FixedStep] x n -> NetworkReceive -> Update of
//   components -> routines -> AfterUpdate -> LateUpdate of components -> NetworkSend -> Render ->
//   end-of-frame routines -> EndFrame -> deferred destruction and scene loads

namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}
    // One physics step of `Time::fixedDeltaTime()` seconds, after the components' FixedUpdate.
    virtual void FixedStep() {}
    virtual void NetworkReceive() {}
    // After Update and the routines: tweens and other per-frame animation.
    virtual void AfterUpdate() {}
    virtual void NetworkSend() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // Before the scene's objects are destroyed on unload.
    virtual void SceneUnloading(Scene& /*scene*/) {}
};

} // namespace engine

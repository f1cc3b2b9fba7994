#pragma once
// Turns Box2D's contact callbacks into the components' contact messages.
//
// Box2D reports every touching pair of fixture children, at any time (during a step, and when a
// fixture or body is removed). The tracker only counts them per pair of colliders while Box2D runs;
// after each step it compares the counts with what the colliders were told so far and delivers
// collision enter, trigger enter, stay and exit. A pair whose shapes were rebuilt and touch again
// by the next step is told nothing. A collider that leaves the simulation (disabled, destroyed)
// delivers the exits of its triggers at once, while both colliders still exist.

#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class Scene;

class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: enter for new pairs, stay for continuing trigger pairs, exit for ended ones.
    void DeliverStepMessages();
    // The collider's shapes are gone: forget its pairs, delivering their trigger exits now.
    void ReleaseCollider(const Collider2D& collider);
    // True while messages are being delivered (game code is running).
    bool delivering() const { return m_deliveryDepth > 0; }
    // Objects of a scene that is being unloaded hear no more messages until `EndSilence`, called at
    // the next frame: by then the scene is gone and its address may belong to a new one.
    void SilenceScene(const Scene& scene) { m_silencedScene = &scene; }
    void EndSilence() { m_silencedScene = nullptr; }

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>; // instance ids, lower first

    // What the pair looked like when it began touching; normals point from `a` to `b`.
    struct Impact {
        std::vector<ContactPoint2D> contacts;
        Vector2 velocityA;
        Vector2 velocityB;
    };

    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int touching = 0;         // touching fixture-child contacts right now
        bool established = false; // the enter message was delivered
        Impact impact;
    };

    enum class Message { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };

    struct PendingMessage {
        Message kind;
        PairKey key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Impact impact;
    };

    static PendingMessage MessageFor(Message kind, const PairKey& key, const Pair& pair);
    void Deliver(const std::vector<PendingMessage>& messages);
    void Deliver(const PendingMessage& message);
    // Whether the message still stands; marks the pair entered for an enter message.
    bool Confirm(const PendingMessage& message);
    void DeliverCollision(Collider2D& receiver, Collider2D& hit, const Impact& impact,
                          bool receiverIsA) const;
    // Calls `message` on the components of the collider's object and, when its body sits on another
    // object, on that object's components: all that are alive on an active object.
    void SendTo(const Collider2D& receiver, const std::function<void(Component&)>& message) const;

    std::map<PairKey, Pair> m_pairs;
    int m_deliveryDepth = 0;
    const Scene* m_silencedScene = nullptr;
};

} // namespace engine

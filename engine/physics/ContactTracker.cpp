/*
 * Box2D's begin and end callbacks only change touch counts and impact data in m_pairs; components
 * are called from DeliverStepMessages and ReleaseCollider, after each has gathered its messages
 * and finished walking the map. Each message then goes through Deliver, where Confirm drops what
 * an earlier handler made stale and marks an entered pair as established, and on to SendTo, which
 * calls the components. A pair has one entry, keyed with the lower instance id first, so both
 * callbacks reach it whichever way round Box2D reports the fixtures.
 */
#include "engine/physics/ContactTracker.hpp"

#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/b2_contact.h>

namespace engine {

namespace {

// Keeps the delivery count up for the duration of one delivery.
class DeliveryScope {
public:
    // A count instead of a flag, because deliveries can nest: when a handler leads to
    // ReleaseCollider and that has exits to send, the depth goes from 1 to 2 and back to 1, so
    // delivering() stays true for the outer loop.
    explicit DeliveryScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DeliveryScope() { --m_depth; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    int& m_depth;
};

Vector2 VelocityOf(const b2Fixture& fixture) {
    return ToVector2(fixture.GetBody()->GetLinearVelocity());
}

} // namespace

// The impact is taken here, on the pair's first touch, because the velocities do not yet include
// the response to this contact; by the time the messages go out, the step has changed them.
void ContactTracker::BeginContact(b2Contact* contact) {
    const b2Fixture* fixtureA = contact->GetFixtureA();
    const b2Fixture* fixtureB = contact->GetFixtureB();
    Collider2D* a = ColliderOf(*fixtureA);
    Collider2D* b = ColliderOf(*fixtureB);
    if (a == nullptr || b == nullptr || a == b) {
        return;
    }
    // If Box2D reports ids 7 and 3, the swap makes 3 the pair's a. The fixtures swap along with
    // the colliders so that velocityA stays the velocity of a, and the manifold normal, which
    // Box2D points from its A to its B, is negated below.
    const bool swapped = a->instanceId() > b->instanceId();
    if (swapped) {
        std::swap(a, b);
        std::swap(fixtureA, fixtureB);
    }
    Pair& pair = m_pairs[{a->instanceId(), b->instanceId()}];
    pair.a = a;
    pair.b = b;
    const bool firstTouch = pair.touching == 0;
    ++pair.touching;
    if (!firstTouch || pair.established || fixtureA->IsSensor() || fixtureB->IsSensor()) {
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vector2 normal = swapped ? -ToVector2(manifold.normal) : ToVector2(manifold.normal);
    pair.impact.contacts.clear();
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        pair.impact.contacts.push_back({ToVector2(manifold.points[i]), normal});
    }
    pair.impact.velocityA = VelocityOf(*fixtureA);
    pair.impact.velocityB = VelocityOf(*fixtureB);
}

// An entry that drops to zero stays in the map until the next DeliverStepMessages, so shapes that
// are removed and touch again before then keep their established mark and cause no second enter. A
// pair that ReleaseCollider already erased is not found and is ignored.
void ContactTracker::EndContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(*contact->GetFixtureA());
    const Collider2D* b = ColliderOf(*contact->GetFixtureB());
    if (a == nullptr || b == nullptr || a == b) {
        return;
    }
    const auto found =
        m_pairs.find(a->instanceId() < b->instanceId() ? PairKey{a->instanceId(), b->instanceId()}
                                                       : PairKey{b->instanceId(), a->instanceId()});
    if (found != m_pairs.end() && found->second.touching > 0) {
        --found->second.touching;
    }
}

ContactTracker::PendingMessage ContactTracker::MessageFor(Message kind, const PairKey& key,
                                                          const Pair& pair) {
    return {kind, key, Ref<Collider2D>(pair.a), Ref<Collider2D>(pair.b), pair.impact};
}

void ContactTracker::DeliverStepMessages() {
    // Collected first and delivered after the loop, because a handler may release a collider,
    // which erases entries from m_pairs and could invalidate the iterator.
    std::vector<PendingMessage> messages;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const Pair& pair = it->second;
        const bool trigger = pair.a->isTrigger() || pair.b->isTrigger();
        if (pair.touching > 0) {
            if (!pair.established) {
                messages.push_back(
                    MessageFor(trigger ? Message::TriggerEnter : Message::CollisionEnter, it->first, pair));
            } else if (trigger) {
                messages.push_back(MessageFor(Message::TriggerStay, it->first, pair));
            }
            ++it;
            continue;
        }
        // A pair that touched and parted since the last call was never established, so it is
        // dropped without a message. An ended collision is dropped silently too.
        if (pair.established && trigger) {
            messages.push_back(MessageFor(Message::TriggerExit, it->first, pair));
        }
        it = m_pairs.erase(it);
    }
    Deliver(messages);
}

// The pairs are erased before anything is delivered, so enter and stay messages about them that
// still wait in an outer delivery fail in Confirm.
void ContactTracker::ReleaseCollider(const Collider2D& collider) {
    std::vector<PendingMessage> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const Pair& pair = it->second;
        if (pair.a != &collider && pair.b != &collider) {
            ++it;
            continue;
        }
        if (pair.established && (pair.a->isTrigger() || pair.b->isTrigger())) {
            exits.push_back(MessageFor(Message::TriggerExit, it->first, pair));
        }
        it = m_pairs.erase(it);
    }
    Deliver(exits);
}

void ContactTracker::Deliver(const std::vector<PendingMessage>& messages) {
    if (messages.empty()) {
        return;
    }
    const DeliveryScope scope(m_deliveryDepth);
    for (const PendingMessage& message : messages) {
        Deliver(message);
    }
}

bool ContactTracker::Confirm(const PendingMessage& message) {
    // The pair was erased when its exit was queued, so the lookup below would reject it.
    if (message.kind == Message::TriggerExit) {
        return true;
    }
    // An earlier message's receiver may have taken one of the colliders out of the simulation.
    const auto found = m_pairs.find(message.key);
    if (found == m_pairs.end()) {
        return false;
    }
    if (message.kind != Message::TriggerStay) {
        // Set before the handlers run: if one of them releases a trigger collider, ReleaseCollider
        // finds the pair established and sends the exit that belongs to this enter.
        found->second.established = true;
    }
    return true;
}

void ContactTracker::Deliver(const PendingMessage& message) {
    Collider2D* a = message.a.get();
    Collider2D* b = message.b.get();
    if (a == nullptr || b == nullptr || !Confirm(message)) {
        return;
    }
    switch (message.kind) {
    case Message::CollisionEnter:
        DeliverCollision(*a, *b, message.impact, true);
        // Handlers on the first side may have released either collider, which erases the pair; the
        // second side then hears nothing.
        if (m_pairs.contains(message.key)) {
            DeliverCollision(*b, *a, message.impact, false);
        }
        return;
    case Message::TriggerEnter:
        SendTo(*a, [b](Component& component) { component.OnTriggerEnter2D(*b); });
        if (m_pairs.contains(message.key)) {
            SendTo(*b, [a](Component& component) { component.OnTriggerEnter2D(*a); });
        }
        return;
    case Message::TriggerStay:
        SendTo(*a, [b](Component& component) { component.OnTriggerStay2D(*b); });
        if (m_pairs.contains(message.key)) {
            SendTo(*b, [a](Component& component) { component.OnTriggerStay2D(*a); });
        }
        return;
    case Message::TriggerExit:
        SendTo(*a, [b](Component& component) { component.OnTriggerExit2D(*b); });
        SendTo(*b, [a](Component& component) { component.OnTriggerExit2D(*a); });
        return;
    }
}

void ContactTracker::DeliverCollision(Collider2D& receiver, Collider2D& hit, const Impact& impact,
                                      bool receiverIsA) const {
    Collision2D collision;
    collision.collider = hit;
    collision.otherCollider = receiver;
    collision.rigidbody = hit.attachedRigidbody();
    collision.otherRigidbody = receiver.attachedRigidbody();
    // Stored normals point from a to b; the receiver sees them pointing from the hit collider to itself.
    for (const ContactPoint2D& contact : impact.contacts) {
        collision.contacts.push_back({contact.point, receiverIsA ? -contact.normal : contact.normal});
    }
    // With a moving at (2, 0) into a resting b, a receives (-2, 0) and b receives (2, 0).
    collision.relativeVelocity =
        receiverIsA ? impact.velocityB - impact.velocityA : impact.velocityA - impact.velocityB;
    SendTo(receiver, [&collision](Component& component) { component.OnCollisionEnter2D(collision); });
}

void ContactTracker::SendTo(const Collider2D& receiver,
                            const std::function<void(Component&)>& message) const {
    const Ref<Rigidbody2D> body = receiver.attachedRigidbody();
    std::vector<GameObject*> objects{&receiver.gameObject()};
    if (body && &body->gameObject() != objects.front()) {
        objects.push_back(&body->gameObject());
    }
    for (GameObject* object : objects) {
        if (&object->scene() == m_silencedScene) {
            continue;
        }
        // The handles are taken before the handlers of this object run, since one may add or
        // destroy components. Each is checked again right before its call, and a component added
        // meanwhile does not hear this message.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : object->components()) {
            receivers.emplace_back(component.get());
        }
        // Disabled components hear contacts too, so that a contact can switch a component on.
        for (const Ref<Component>& handle : receivers) {
            Component* component = handle.get();
            if (component != nullptr && !component->isDestroying() &&
                component->gameObject().activeInHierarchy()) {
                message(*component);
            }
        }
    }
}

} // namespace engine

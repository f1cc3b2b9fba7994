#pragma once
// SyncVar<T>: a replicated value of a networked behaviour. The server writes it; a change marks its
// bit so the next network-send phase carries it to every client that has the object, and on the host
// the change hook runs at once. A client receives it and runs the hook with the old and new value.
// Writing it on a client only changes that client's copy.
//
//     engine::SyncVar<int32_t> m_currentLevel{this, 0, [this](int32_t was, int32_t now) { OnLevel(was, now);
//     }};

#include "engine/net/NetSerialization.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <functional>
#include <optional>

namespace engine {

enum class SyncVarChange {
    // A write of an equal value changes nothing and a received equal value runs no hook.
    WhenDifferent,
    // Every write counts as a change and every received value runs the hook (for values whose
    // identity, not content, is what changed, like a freshly built list).
    EveryWrite,
};

class SyncVarBase {
public:
    virtual ~SyncVarBase() = default;
    SyncVarBase(const SyncVarBase&) = delete;
    SyncVarBase& operator=(const SyncVarBase&) = delete;

    virtual void Write(NetWriter& writer) const = 0;
    // Reads a received value aside; false when it is malformed.
    virtual bool ReadPending(NetReader& reader) = 0;
    // Takes the value read aside and runs the hook when it counts as a change.
    virtual void ApplyPending() = 0;
    virtual void DiscardPending() = 0;

protected:
    explicit SyncVarBase(NetworkBehaviour& owner);
    // True where writes replicate: on the server's copy of a spawned object.
    bool ReplicatesWrites() const;
    // True where a server write also runs the hook: the host, whose client shares the object.
    bool RunsHookOnWrite() const;
    void MarkChanged() { m_owner.MarkSyncVarChanged(m_index); }

private:
    NetworkBehaviour& m_owner;
    int m_index;
};

template <class T> class SyncVar final : public SyncVarBase {
public:
    using Hook = std::function<void(const T& oldValue, const T& newValue)>;

    explicit SyncVar(NetworkBehaviour* owner, T initial = T{}, Hook hook = {},
                     SyncVarChange change = SyncVarChange::WhenDifferent)
        : SyncVarBase(*owner), m_value(std::move(initial)), m_hook(std::move(hook)), m_change(change) {}

    const T& get() const { return m_value; }
    operator const T&() const { return m_value; }
    SyncVar& operator=(const T& value) {
        Set(value);
        return *this;
    }

    void Set(const T& value) {
        if (!ReplicatesWrites()) {
            m_value = value;
            return;
        }
        if (m_change == SyncVarChange::WhenDifferent && m_value == value) {
            return;
        }
        T old = std::exchange(m_value, value);
        MarkChanged();
        if (m_hook && RunsHookOnWrite()) {
            m_hook(old, m_value);
        }
    }

    void Write(NetWriter& writer) const override { WriteValue(writer, m_value); }
    bool ReadPending(NetReader& reader) override {
        m_pending = ReadValue<T>(reader);
        return !reader.hasFailed();
    }
    void DiscardPending() override { m_pending.reset(); }
    void ApplyPending() override {
        if (!m_pending) {
            return;
        }
        T next = std::move(*m_pending);
        m_pending.reset();
        const bool changed = m_change == SyncVarChange::EveryWrite || !(m_value == next);
        T old = std::exchange(m_value, std::move(next));
        if (changed && m_hook) {
            m_hook(old, m_value);
        }
    }

private:
    T m_value;
    Hook m_hook;
    SyncVarChange m_change;
    std::optional<T> m_pending;
};

} // namespace engine

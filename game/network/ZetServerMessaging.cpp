/*
 * Tracks acknowledged sends from the server in a table keyed by identifier. Expect enters a send
 * and hands out its task; after that either the ConfirmMessage handler ends the task with true or
 * Update ends it with false at the deadline. Only an acknowledgment removes an entry, so Update
 * has to skip those already done.
 */
#include "game/network/ZetServerMessaging.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkServer.hpp"
#include "game/network/ConfirmMessage.hpp"

#include <algorithm>
#include <random>

namespace Network {

namespace {

// Identifiers come from a stream of their own, so a send takes no draw from the one game stream that
// generated levels rely on.
engine::NetGuid NewGuid() {
    static std::mt19937_64 stream{std::random_device{}()};
    engine::NetGuid id{};
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = stream();
        // One draw fills eight bytes, lowest byte first: with half 1 and i 3, the bits shifted
        // right by 24 land in id[11].
        for (std::size_t i = 0; i < 8; ++i) {
            id[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }
    return id;
}

} // namespace

void ZetServerMessaging::OnStartServer() {
    engine::NetworkServer::Get().RegisterHandler<ConfirmMessage>(
        [this](engine::ConnectionToClient& connection, const ConfirmMessage& message) {
            OnClientAcknowledged(connection, message);
        });
}

void ZetServerMessaging::OnStopServer() {
    if (engine::NetworkServer::active()) {
        engine::NetworkServer::Get().UnregisterHandler<ConfirmMessage>();
    }
}

bool ZetServerMessaging::ServerIsActive() {
    if (engine::NetworkServer::active()) {
        return true;
    }
    engine::Log::Warning(
        "ZetServerMessaging: no server is active, so nothing is sent and the wait ends with false");
    return false;
}

std::vector<engine::ConnectionToClient*> ZetServerMessaging::Connections() {
    std::vector<engine::ConnectionToClient*> connections;
    for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
        connections.push_back(connection.get());
    }
    return connections;
}

engine::Task<bool> ZetServerMessaging::AllTrue(const std::vector<engine::Task<bool>>& sends) {
    return engine::Task<bool>::WhenAll(sends).Then([](const std::vector<bool>& results) {
        // A single false makes the whole send false; for an empty list of results all_of is true.
        return std::ranges::all_of(results, [](bool ok) { return ok; });
    });
}

std::pair<engine::NetGuid, engine::Task<bool>> ZetServerMessaging::Expect(TimeSpan timeout) {
    engine::NetGuid id = NewGuid();
    while (m_responseTasks.contains(id)) {
        id = NewGuid();
    }
    Pending& pending = m_responseTasks[id];
    pending.deadline = engine::Time::timeAsDouble() + timeout.TotalSeconds();
    // Identifiers are random, so the table's order says nothing about time; this counter is what
    // Update sorts by.
    pending.order = m_sent++;
    return {id, pending.completion.task()};
}

void ZetServerMessaging::OnClientAcknowledged(engine::ConnectionToClient& /*conn*/,
                                              const ConfirmMessage& msg) {
    if (!engine::NetworkServer::active()) {
        return;
    }
    const auto found = m_responseTasks.find(msg.Id);
    // A repeated answer ends here too, since the first one removed the entry.
    if (found == m_responseTasks.end()) {
        return;
    }
    // Copied out before the erase destroys the entry, and completed last, so code that resumes on
    // the result finds the table already updated.
    const engine::TaskSource<bool> completion = found->second.completion;
    m_responseTasks.erase(found);
    completion.SetResult(true);
}

void ZetServerMessaging::Update() {
    const double now = engine::Time::timeAsDouble();
    std::vector<const Pending*> expired;
    for (const auto& [id, pending] : m_responseTasks) {
        // A send at 10.0 s with a 2 s timeout expires on the first frame at or after 12.0 s.
        if (!pending.completion.isDone() && pending.deadline <= now) {
            expired.push_back(&pending);
        }
    }
    // In the order they were sent, so whatever waits on them goes on in the same order on every run.
    std::ranges::sort(expired, {}, &Pending::order);
    // Copies, because code resumed by one completion could remove entries and leave pointers in
    // `expired` dangling.
    std::vector<engine::TaskSource<bool>> completions;
    for (const Pending* pending : expired) {
        completions.push_back(pending->completion);
    }
    for (const engine::TaskSource<bool>& completion : completions) {
        completion.SetResult(false);
    }
}

} // namespace Network

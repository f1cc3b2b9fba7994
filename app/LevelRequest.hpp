#pragma once
// The --level and --generate options: once the run is at home and its client has joined, it asks the
// server for the level exactly as a tap on the level list or "continue" on a generated level's
// summary does, so a scripted run starts in a level through the real load protocol. It asks once and
// then lets the run go on.

#include "engine/core/Component.hpp"

#include <functional>

class LevelRequest final : public engine::Component {
public:
    // A surviving object that asks for the catalogue level `levelId`; none (after an error naming the
    // known ids) when the catalogue has no level of that id.
    static LevelRequest* Create(int levelId);
    // A surviving object that asks for the first generated level of `complexity` from `seed`.
    static LevelRequest* CreateGenerated(int complexity, int seed);

    void Update() override;

private:
    static LevelRequest& Create(std::function<bool()> send);

    // Sends the request; false when the client could not send it yet.
    std::function<bool()> m_send;
};

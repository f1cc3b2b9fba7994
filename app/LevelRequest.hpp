#pragma once
// The --level option: once the run is at home and its client has joined, it asks the server for the
// level exactly as a tap on the level list does, so a scripted run starts in a level through the
// real load protocol. It asks once and then lets the run go on.

#include "game/core/data/LevelViewData.hpp"

#include "engine/core/Component.hpp"

class LevelRequest final : public engine::Component {
public:
    // A surviving object that asks for `level`; none (after an error naming the known ids) when the
    // catalogue has no level of that id.
    static LevelRequest* Create(int levelId);

    void Update() override;

private:
    LevelItemData m_level;
};

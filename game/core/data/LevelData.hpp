#pragma once
// One unlocked hand-made level in the saved game, by the id of its level catalogue entry.

struct LevelData {
    int m_id = 0;

    bool operator==(const LevelData&) const = default;
};

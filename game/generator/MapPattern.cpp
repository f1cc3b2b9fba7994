/*
 * Empties both blocks of a rule, leaving its other settings alone.
 */
#include "game/generator/MapPattern.hpp"

void MapPattern::Reset() {
    m_before.Rebuild();
    m_after.Rebuild();
}

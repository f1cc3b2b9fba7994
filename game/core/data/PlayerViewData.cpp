/*
 * Reads the skin catalogue from JSON and answers which effect template belongs to a trail name.
 * Heads, bodies and legs share one element reader, while trails have their own for the extra
 * template name.
 */
#include "game/core/data/PlayerViewData.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

std::optional<std::string> PlayerViewData::GetTrail(std::string_view trailName) const {
    for (const TrailElement& element : m_trails) {
        if (element.m_name == trailName) {
            // The first element with the name decides: an empty template ends the search, even if
            // a later duplicate has one.
            if (element.m_trail.empty()) {
                return std::nullopt;
            }
            return element.m_trail;
        }
    }
    return std::nullopt;
}

namespace {

SkinElement ReadSkinElement(const JsonRecordReader& reader) {
    return {reader.String("name", {}), reader.Int("price", 0)};
}

TrailElement ReadTrailElement(const JsonRecordReader& reader) {
    // Filled by position, so these values must follow TrailElement's member order; swapping its
    // two strings would still compile.
    return {reader.String("name", {}), reader.Int("price", 0), reader.String("template", {})};
}

} // namespace

PlayerViewData PlayerViewData::FromJson(const JsonRecordReader& reader) {
    PlayerViewData catalogue;
    catalogue.m_heads = reader.ObjectList<SkinElement>("heads", {}, &ReadSkinElement);
    catalogue.m_bodies = reader.ObjectList<SkinElement>("bodies", {}, &ReadSkinElement);
    catalogue.m_legs = reader.ObjectList<SkinElement>("legs", {}, &ReadSkinElement);
    catalogue.m_trails = reader.ObjectList<TrailElement>("trails", {}, &ReadTrailElement);
    return catalogue;
}

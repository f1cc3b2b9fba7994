#pragma once
// The characters that pattern assets draw their blocks with, each standing for one tile value: the
// empty cell, a brush of the tile set (by its name), a tile that carries an object template (by the
// template's name), a tile by its image or a plain tile by id. Brushes and tiles are looked up in the
// tile set's manifest, so a pattern never hard-codes an id the art may renumber.
//
// Legend asset: { "<char>": "empty" | {"brush": NAME} | {"carries": TEMPLATE} | {"image": IMAGE} |
// {"tile": ID}, ... }; a tile entry may add "flipX": true to show the tile mirrored.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class TileLegend {
public:
    // Entries that name nothing the tile set has are reported and left out.
    static TileLegend Read(const nlohmann::json& legend, const nlohmann::json& tileSetManifest,
                           std::string_view where);

    std::optional<std::uint32_t> Value(char symbol) const;
    // The brush id of that name in the tile set, or none.
    std::optional<int> BrushId(std::string_view name) const;
    // The template a value's tile carries, empty for none.
    std::string CarriedTemplate(std::uint32_t value) const;
    // A copy with `overrides` (entries of the same form) added.
    TileLegend With(const nlohmann::json& overrides, std::string_view where) const;

private:
    void ReadEntries(const nlohmann::json& legend, std::string_view where);

    std::map<std::string, int, std::less<>> m_brushes;            // by name
    std::map<std::string, std::uint16_t, std::less<>> m_carriers; // tile by carried template
    std::map<std::string, std::uint16_t, std::less<>> m_images;   // tile by image
    std::map<char, std::uint32_t> m_values;
};

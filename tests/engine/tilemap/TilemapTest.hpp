#pragma once
// A headless engine with physics for the tile-layer tests, and a small tile set made in memory: tiles
// 0-15 are 16-pixel squares of one 64x64 texture, so tests can tell which tile a quad shows by its
// texture coordinates.

#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileSet.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tilemap_test {

using engine::TileData;

class TilemapTest : public ::testing::Test {
protected:
    static constexpr int SQUARE = 16;

    TilemapTest() { engine::InstallPhysics(m_engine); }

    // Tiles 0-15 on one texture; tile 0 is not solid.
    static std::shared_ptr<engine::TileSet> SquareTiles() {
        auto set = std::make_shared<engine::TileSet>("squares");
        const auto texture =
            engine::Texture::Create(engine::Image(4 * SQUARE, 4 * SQUARE, {255, 255, 255, 255}));
        for (int id = 0; id < 16; ++id) {
            const engine::PixelRect rect{id % 4 * SQUARE, id / 4 * SQUARE, SQUARE, SQUARE};
            engine::TileDefinition tile;
            tile.sprite =
                std::make_shared<const engine::Sprite>("square " + std::to_string(id), texture, rect);
            tile.solid = id != 0;
            set->AddTile(static_cast<std::uint16_t>(id), std::move(tile));
        }
        return set;
    }

    static engine::TileLayer& Layer(std::shared_ptr<const engine::TileSet> tileSet,
                                    const std::string& name = "Ground") {
        auto& layer = engine::GameObject::Create(name).AddComponent<engine::TileLayer>();
        layer.setTileSet(std::move(tileSet));
        return layer;
    }

    // Fills the cells marked '#' in `rows` (top row first) with `value`; the bottom-left character
    // is the cell `origin`.
    static void Paint(engine::TileLayer& layer, engine::TileCoord origin,
                      std::initializer_list<const char*> rows, TileData value) {
        int y = origin.y + static_cast<int>(rows.size()) - 1;
        for (const char* row : rows) {
            for (int column = 0; row[column] != '\0'; ++column) {
                if (row[column] == '#') {
                    layer.SetTile(origin.x + column, y, value);
                }
            }
            --y;
        }
    }

    void Frame() { m_engine.RunFrame(1.0f / 60.0f); }

    HeadlessEngine m_engine;
};

} // namespace tilemap_test

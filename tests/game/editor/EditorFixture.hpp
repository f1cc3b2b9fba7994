/*
 * Builds a small editor scene by hand and drives it frame by frame. The member initialisers create
 * the engine first, then the UI, the input and the scene objects; the constructor body then links
 * those objects to each other and adds the touch surface. A test feeds events with Touch, which
 * only queues them in the input state, and Frame lets the engine act on them. WorldAt and
 * CameraPoint then read the result back in world units.
 */
#pragma once
// A headless editor on a 1280x720 screen: a map's layer group, the editor camera at the origin with a
// half-height of 6 world units, the core, and a full-screen touch surface with the workspace and the
// camera's pan and zoom on it; fingers are fed to the input as a phone would report them.

#include "tests/support/HeadlessEngine.hpp"

#include "game/editor/MapEditorCamera.hpp"
#include "game/editor/MapEditorCore.hpp"
#include "game/editor/MapEditorWorkspace.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() {
        engine::Screen::SetSize(1280, 720);
        m_group.AddLayer("Ground", nullptr);
        m_group.AddLayer("Environment", nullptr);
        m_camera.setOrthographicSize(6.0f);
        m_camera.transform().setPosition({0.0f, 0.0f, -10.0f});
        m_core.m_tilemapGroup = &m_group;
        m_view.m_mapEditorCore = &m_core;
        m_view.m_camera = &m_camera;

        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& surface = engine::GameObject::Create("Surface", &canvas.transform());
        auto& rect = surface.AddComponent<engine::ui::RectTransform>();
        // Anchored to opposite corners of the canvas with no extra size, the surface takes the
        // canvas's whole area, so a touch anywhere on the screen lands on it.
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.setSizeDelta({0.0f, 0.0f});
        surface.AddComponent<engine::ui::Graphic>();
        auto& workspace = surface.AddComponent<MapEditorWorkspace>();
        workspace.m_mapEditorCore = &m_core;
        workspace.m_camera = &m_camera;
        workspace.m_mapEditorCamera = &m_view;
        Frame();
    }
    // The screen size is static and outlives the fixture, so it is put back for the next test in
    // the process.
    ~EditorFixture() override { engine::Screen::SetSize(engine::Screen::REFERENCE_WIDTH, engine::Screen::REFERENCE_HEIGHT); }

    void Frame() { m_engine.RunFrame(1.0f / 60.0f); }
    void Touch(int finger, engine::FingerAction action, engine::Vector2 position) {
        m_input.state().Feed(engine::TouchEvent{1, finger, action, position});
    }
    // One finger from `from` to `to` in `steps` moves, one frame each, then lifted there.
    void Stroke(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Touch(0, engine::FingerAction::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the fraction from being an integer division, which would hold the
            // finger at `from` until the last step. From x 400 to 700 in 4 steps the moves land on
            // 475, 550, 625 and 700.
            Touch(0, engine::FingerAction::Move, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Touch(0, engine::FingerAction::Up, to);
        Frame();
        Frame();
    }
    engine::Vector2 CameraPoint() const {
        const engine::Vector3 at = m_camera.transform().position();
        return {at.x, at.y};
    }
    // At a half-height of 6 on 720 pixels a world unit is 60 pixels, so with the camera at the
    // origin (700, 420) gives (1, 1).
    engine::Vector2 WorldAt(engine::Vector2 screen) const {
        const engine::Vector3 world = m_camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        return {world.x, world.y};
    }
    engine::TileLayer& Ground() const { return *m_group.FindLayer("Ground"); }

    // Must stay the first member: the initialisers below run in this order and need a living
    // engine, and m_view needs m_camera.
    HeadlessEngine m_engine;
    engine::ui::UiSystem& m_ui = engine::ui::InstallUi(m_engine);
    engine::InputSystem& m_input = *m_engine.GetSystem<engine::InputSystem>();
    engine::TileLayerGroup& m_group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::Camera& m_camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    MapEditorCore& m_core = engine::GameObject::Create("MapEditorCore").AddComponent<MapEditorCore>();
    MapEditorCamera& m_view = m_camera.gameObject().AddComponent<MapEditorCamera>();
};

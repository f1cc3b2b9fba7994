#pragma once

namespace engine {

// The size in pixels of what the game draws on: the window's drawable area, or the headless frame. The
// render system keeps it current each frame; until then it reads the reference resolution, 1280x720.
class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 1280;
    static constexpr int REFERENCE_HEIGHT = 720;

    static int width();
    static int height();
    static void SetSize(int width, int height);
};

} // namespace engine

// The player playground as the game executable draws it at a small, the reference and a wide screen,
// the player standing idle: no frame may show a pixel-wide line where tiles meet (sky or far hills
// seen through a gap between tiles, which the lens then fringes with colour).

#include "tests/support/ChildProcess.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestFolder.hpp"

#include "engine/render/Image.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Green is the channel the lens leaves in place, so a line keeps its width there.
int Green(const engine::Image& frame, int x, int y) {
    return frame.At(x, y).g;
}

// Where `frame` has a line one pixel wide and at least MIN_LENGTH long, across (`rows`) or down: pixels
// that differ from both neighbours on either side while those two agree. Empty when there is none.
std::string FindThinLine(const engine::Image& frame, bool rows) {
    constexpr int CONTRAST = 10;
    constexpr int MIN_LENGTH = 16;
    const int across = rows ? frame.height() : frame.width();
    const int along = rows ? frame.width() : frame.height();
    for (int line = 1; line + 1 < across; ++line) {
        int run = 0;
        for (int step = 0; step < along; ++step) {
            const auto at = [&](int offset) {
                return rows ? Green(frame, step, line + offset) : Green(frame, line + offset, step);
            };
            const bool thin = std::abs(at(0) - at(-1)) > CONTRAST && std::abs(at(0) - at(1)) > CONTRAST &&
                              std::abs(at(-1) - at(1)) < CONTRAST / 2;
            run = thin ? run + 1 : 0;
            if (run == MIN_LENGTH) {
                std::ostringstream where;
                where << (rows ? "row " : "column ") << line << " from " << step - MIN_LENGTH + 1;
                return where.str();
            }
        }
    }
    return {};
}

class PlayerPlaygroundPicture : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(PlayerPlaygroundPicture, ShowsNoSeamBetweenTilesOnAnyFrame) {
    const TestFolder folder;
    const ScreenSize size = GetParam();
    // A host on a port of its own, so runs side by side never compete for the default one.
    ChildProcess zet({ChildProcess::BuiltProgram("zet"), "--headless", "--scene", "PlayerPlayground",
                      "--frames", "80", "--screenshot-every", "20", "--screenshot-dir",
                      (folder / "shots").string(), "--width", std::to_string(size.width), "--height",
                      std::to_string(size.height), "--host", std::to_string(FreePort()), "--data-dir",
                      (folder / "data").string()});
    const std::string output = zet.ReadAll();
    ASSERT_EQ(zet.Wait(), 0) << output;
    for (const int frame : {20, 40, 60, 80}) {
        const std::string name = "frame_0000" + std::to_string(frame) + ".png";
        const auto picture = engine::Image::Load(folder / "shots" / name);
        ASSERT_TRUE(picture) << name;
        ASSERT_EQ(picture->width(), size.width);
        EXPECT_EQ(FindThinLine(*picture, true), "") << name;
        EXPECT_EQ(FindThinLine(*picture, false), "") << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, PlayerPlaygroundPicture,
                         ::testing::Values(ScreenSize{960, 540}, ScreenSize{1280, 720},
                                           ScreenSize{2400, 1080}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

} // namespace

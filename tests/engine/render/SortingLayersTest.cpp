/*
 * Checks how sorting layer names map to positions in one ordered list. That list is static state,
 * so the fixture copies it before a test and puts the copy back afterwards; without this, replaced
 * names would leak into later tests.
 */
#include "engine/render/SortingLayers.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SortingLayersTest : public ::testing::Test {
protected:
    ~SortingLayersTest() override { SortingLayers::setNames(m_saved); }

    std::vector<std::string> m_saved = SortingLayers::names();
};

TEST_F(SortingLayersTest, DefaultOrderAndUnknownNamesSortAsDefaultWithOneWarning) {
    EXPECT_EQ(SortingLayers::names(),
              (std::vector<std::string>{"Background", "Default", "Foreground", "UI"}));
    EXPECT_LT(SortingLayers::IndexOf("Background"), SortingLayers::IndexOf("Default"));
    EXPECT_LT(SortingLayers::IndexOf("Foreground"), SortingLayers::IndexOf("UI"));

    const CaptureLogSink::Scope capture;
    // The same unknown name is looked up twice on purpose: both calls give Default's index, but
    // together they may log one warning.
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), SortingLayers::IndexOf("Default"));
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), SortingLayers::IndexOf("Default"));
    EXPECT_EQ(capture->Count(LogLevel::Warning, "Nowhere"), 1);
}

TEST_F(SortingLayersTest, AGameListWithoutDefaultGetsItFirst) {
    // Default is put in front, so Ground moves from index 1 to 2.
    SortingLayers::setNames({"Sky", "Ground"});
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Sky", "Ground"}));
    EXPECT_EQ(SortingLayers::IndexOf("Ground"), 2);
}

} // namespace
} // namespace engine

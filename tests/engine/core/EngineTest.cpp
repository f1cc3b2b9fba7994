#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

// The checks stay on in the test build, which defines NDEBUG: a broken invariant stops the process
// with the condition, where it sits and what to do about it.
TEST(EngineDeathTest, ASecondEngineInOneProcessStopsItWithTheFix) {
    const HeadlessEngine first;
    EXPECT_DEATH(engine::Engine second({.headless = true, .dataDirectory = first.dataFolder()}),
                 "Assertion failed: g_current == nullptr.*engine/core/Engine\\.cpp:[0-9]+.*"
                 "Only one engine may exist at a time; destroy the old one first");
}

} // namespace

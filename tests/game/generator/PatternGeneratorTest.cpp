/*
 * Checks how patterns are found on a layer, thinned out and written, with a floor twelve cells
 * wide as the ground. A call collects its matches, shuffles them, and then accepts or skips each
 * by spacing and chance, returning the rectangles it placed. The tests also count random draws,
 * because an extra or missing draw would change everything generated later from the same seed. The
 * generator keeps the areas of spacing groups between calls, so tests that compare calls use one
 * Floor for both.
 */
#include "game/generator/PatternGenerator.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Random.hpp"
#include "tests/game/generator/LayerPicture.hpp"
#include "tests/support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

namespace {

// A group with one "Ground" layer holding a floor 12 cells wide at y = 0.
struct Floor {
    // The group must be declared before the reference taken from it.
    GeneratorLayerGroup group;
    GeneratorLayer& ground = group.AddLayer("Ground");
    PatternGenerator generator;

    Floor() { LayerPicture::Paint(ground, {"............", "############"}); }

    // Finds a floor cell with air above and writes a platform piece `width` wide over it.
    static MapPattern OnFloor(std::string maskID, int width, float chance = 1.0f) {
        MapPattern pattern;
        pattern.m_name = "on floor";
        pattern.m_maskID = std::move(maskID);
        pattern.m_propability = chance;
        pattern.m_layerNameBefore = "Ground";
        pattern.m_layerNameAfter = "Ground";
        // The match is one cell wide and two high, anchored at the floor cell. The piece's width
        // plays no part in it, so all twelve floor cells match for a piece of any width.
        pattern.m_before = LayerPicture::Block({".", "#"});
        pattern.m_after = LayerPicture::Block({std::string(static_cast<std::size_t>(width), '=')});
        // Moves the piece from the anchor at y = 0 to the air cell above, so the returned
        // rectangles have y = 1 and the floor remains.
        pattern.m_offset = {0, 1};
        return pattern;
    }

    // The area spans the whole floor. Pieces written to "Ground" replace the air that the pattern
    // looks for, so a second call finds fewer matches unless the output goes to another layer.
    std::vector<IntRect> Apply(const MapPattern& pattern, const std::vector<IntRect>* reserved = nullptr) {
        return generator.FindAndApplyPatternsOnArea({0, 0, 12, 3}, pattern, group, reserved, true, false);
    }
};

bool AnyOverlap(const std::vector<IntRect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            // Overlaps is strict, so pieces lying edge to edge don't count.
            if (areas[i].Overlaps(areas[j])) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(PatternGenerator, OverlappingMatchesOfOneCallAreSkippedWithoutADraw) {
    for (int seed = 0; seed < 20; ++seed) {
        Floor floor;
        engine::Random::InitState(seed);
        // A copy of the state from before the call, from which the draws are counted afterwards.
        const engine::Random::State before = engine::Random::state();
        const std::vector<IntRect> placed = floor.Apply(Floor::OnFloor("", 3));
        EXPECT_FALSE(placed.empty());
        EXPECT_FALSE(AnyOverlap(placed));
        // The matches x = 0 ... 11 (12 of them) are shuffled with 11 draws; only the placements drew.
        EXPECT_EQ(ScriptedRandom::DrawsBetween(before, engine::Random::state()),
                  11 + static_cast<int>(placed.size()));
        for (const IntRect& rect : placed) {
            EXPECT_EQ(rect.size(), (IntVec2{3, 1}));
            EXPECT_EQ(rect.y, 1);
        }
    }
}

TEST(PatternGenerator, ASpacingGroupKeepsPatternsApartAcrossCalls) {
    // Both patterns search the floor and write to another layer, so the second finds every match the
    // first found; only the spacing group can keep them apart.
    for (const bool sameGroup : {true, false}) {
        Floor floor;
        floor.group.AddLayer("Marks");
        MapPattern first = Floor::OnFloor("platforms", 2);
        first.m_layerNameAfter = "Marks";
        MapPattern second = first;
        second.m_maskID = sameGroup ? "platforms" : "others";
        engine::Random::InitState(3);
        std::vector<IntRect> all = floor.Apply(first);
        const std::vector<IntRect> more = floor.Apply(second);
        // In a shared group the second call may rightly find no room left, so only the separate
        // group has to place something.
        EXPECT_FALSE(more.empty() && !sameGroup);
        all.insert(all.end(), more.begin(), more.end());
        EXPECT_EQ(AnyOverlap(all), !sameGroup);
    }
    // Without a group, placements are spaced only within one call.
    Floor floor;
    floor.group.AddLayer("Marks");
    MapPattern ungrouped = Floor::OnFloor("", 2);
    ungrouped.m_layerNameAfter = "Marks";
    engine::Random::InitState(4);
    std::vector<IntRect> all = floor.Apply(ungrouped);
    const std::vector<IntRect> more = floor.Apply(ungrouped);
    all.insert(all.end(), more.begin(), more.end());
    EXPECT_TRUE(AnyOverlap(all));
    // Ungrouped placements must not be remembered in the generator, or they would restrict later
    // calls.
    EXPECT_TRUE(floor.generator.m_maskAreasDictionary.empty());
}

TEST(PatternGenerator, RadiusAndReservedRadiusMeasureBetweenLowCorners) {
    Floor floor;
    MapPattern spaced = Floor::OnFloor("", 1);
    spaced.m_radius = 4.0f;
    engine::Random::InitState(11);
    const std::vector<IntRect> placed = floor.Apply(spaced);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            // All pieces lie at y = 1, so the distance between their low corners is just the
            // difference in x.
            EXPECT_GE(std::abs(placed[i].x - placed[j].x), 4);
        }
    }
    // This bound depends on the seed. Pieces at x = 3 and x = 8 would already block the whole
    // floor with two, so another seed or shuffle order may give fewer than three.
    EXPECT_GE(placed.size(), 3u);

    Floor reservedFloor;
    const std::vector<IntRect> reserved = {{5, 1, 1, 1}};
    MapPattern keepAway = Floor::OnFloor("", 1);
    keepAway.m_reservedRadius = 3.0f;
    engine::Random::InitState(12);
    for (const IntRect& rect : reservedFloor.Apply(keepAway, &reserved)) {
        // Around the reserved cell at x = 5 this leaves x up to 2 and x from 8.
        EXPECT_GE(std::abs(rect.x - 5), 3) << rect.x;
    }
    // True means that the rectangle may be placed, despite the name. Sharing an edge is accepted
    // at distance zero, but the same pair fails at 2.5, as its low corners are only 2 apart.
    EXPECT_TRUE(PatternGenerator::CheckOverlapsWithDistance({0, 0, 2, 2}, {{2, 0, 2, 2}}, 0.0f));
    EXPECT_FALSE(PatternGenerator::CheckOverlapsWithDistance({0, 0, 2, 2}, {{1, 1, 2, 2}}, 0.0f));
    EXPECT_FALSE(PatternGenerator::CheckOverlapsWithDistance({0, 0, 2, 2}, {{2, 0, 2, 2}}, 2.5f));
}

TEST(PatternGenerator, AChanceOfOneStillSkipsADrawOfExactlyOne) {
    Floor floor;
    MapPattern one = Floor::OnFloor("", 1);
    const IntRect single{4, 0, 1, 3}; // one match, so no shuffle draws
    // The first call takes 1.0 and places nothing, so the ground is unchanged and the second call
    // meets the same match with 0.5. The chance test is therefore a strict draw < chance.
    ScriptedRandom::NextValues({1.0f, 0.5f});
    EXPECT_TRUE(
        floor.generator.FindAndApplyPatternsOnArea(single, one, floor.group, nullptr, true, false).empty());
    EXPECT_EQ(
        floor.generator.FindAndApplyPatternsOnArea(single, one, floor.group, nullptr, true, false).size(),
        1u);
}

TEST(PatternGenerator, APatternNamingAMissingLayerIsSkippedWithOneLine) {
    engine::CaptureLogSink::Scope log;
    Floor floor;
    MapPattern lost = Floor::OnFloor("", 1);
    lost.m_name = "lost coins";
    lost.m_layerNameAfter = "Coins";
    const engine::Random::State before = engine::Random::state();
    EXPECT_TRUE(floor.Apply(lost).empty());
    // The second call on the same generator must be skipped as well, but without repeating the
    // message.
    EXPECT_TRUE(floor.Apply(lost).empty());
    // The pattern is dropped before the shuffle, so a missing layer doesn't shift the random
    // sequence for what follows.
    EXPECT_EQ(engine::Random::state(), before);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Pattern 'lost coins' names the layer 'Coins'"), 1);
}

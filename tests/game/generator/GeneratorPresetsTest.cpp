/*
 * Checks how a level module is chosen for a complexity and handed to the generator. Init finds the
 * module, passes on the seed, copies the module's line settings and layout into the
 * TilemapGenerator, and gives it the authored patterns with the module's chances laid over them.
 * The level ranges used here leave 7 unserved, between "mid" and "high", so that the fallback can
 * be tested as well.
 */
#include "game/generator/GeneratorPresets.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

namespace {

LevelModule Module(std::string name, RangeInt range, int length) {
    LevelModule module;
    module.m_name = std::move(name);
    module.m_levelRange = range;
    module.m_mainLine.m_lengthRange = {length, length + 1};
    return module;
}

// Only the coin set gets patterns. They are default-constructed, which gives a known chance to
// return to when a module brings none.
PerPatternSet<std::vector<ChunkPattern>> Patterns(int coins) {
    PerPatternSet<std::vector<ChunkPattern>> sets;
    sets[Index(PatternSet::MapCoins)].resize(static_cast<std::size_t>(coins));
    return sets;
}

// generator has to be declared before presets, because members are initialised in declaration
// order and presets is constructed from it.
struct Presets {
    TilemapGenerator generator;
    GeneratorPresets presets{generator,
                             {Module("low", {1, 3}, 4), Module("mid", {4, 6}, 6), Module("high", {8, 10}, 9)},
                             Patterns(2)};
};

} // namespace

TEST(GeneratorPresets, TheFirstModuleContainingTheComplexityServesIt) {
    Presets p;
    // A level range includes both ends, so 3 is still "low" and 6 is still "mid".
    for (const auto& [complexity, name] : std::vector<std::pair<int, std::string>>{
             {1, "low"}, {3, "low"}, {4, "mid"}, {6, "mid"}, {10, "high"}}) {
        engine::CaptureLogSink::Scope log;
        ASSERT_NE(p.presets.FindNecessaryModule(complexity), nullptr);
        EXPECT_EQ(p.presets.FindNecessaryModule(complexity)->m_name, name);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
    }
}

TEST(GeneratorPresets, AComplexityNoModuleServesUsesTheNearestWithAWarning) {
    Presets p;
    // 7 is one from "mid" and one from "high": the first of the two wins.
    for (const auto& [complexity, name] : std::vector<std::pair<int, std::string>>{
             {0, "low"}, {-40, "low"}, {7, "mid"}, {11, "high"}, {1000000, "high"}}) {
        engine::CaptureLogSink::Scope log;
        const LevelModule* const module = p.presets.FindNecessaryModule(complexity);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->m_name, name) << complexity;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                                  "No level module serves complexity " + std::to_string(complexity)));
    }
    TilemapGenerator generator;
    GeneratorPresets none(generator, {}, {});
    engine::CaptureLogSink::Scope log;
    // With no modules there is nothing to fall back to: the seed is still passed on, the current
    // module stays null and a single warning is logged.
    none.Init(3, 5);
    EXPECT_EQ(none.m_currentModule, nullptr);
    EXPECT_EQ(generator.m_seed, 5);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1);
}

TEST(GeneratorPresets, InitCopiesTheModuleAndItsChancesLastOneLevel) {
    Presets p;
    p.presets.m_levelModules[0].m_chances[Index(PatternSet::MapCoins)] = {0.5f, 0.75f};
    p.presets.m_levelModules[0].m_layout.m_chunkWidth = 31;
    p.presets.Init(2, 77);
    EXPECT_EQ(p.generator.m_seed, 77);
    EXPECT_EQ(p.presets.m_currentModule->m_name, "low");
    EXPECT_EQ(p.generator.m_mainLine.m_lengthRange, (RangeInt{4, 5}));
    EXPECT_EQ(p.generator.m_layout.m_chunkWidth, 31);
    EXPECT_EQ(p.generator.m_patterns[Index(PatternSet::MapCoins)][1].m_propability, 0.75f);
    // "mid" gives no coin chances: its level gets the authored ones, not those "low" left behind.
    engine::CaptureLogSink::Scope log;
    p.presets.Init(5, 78);
    // This needs the authored patterns to be kept apart from the generator's copy; with one shared
    // set, the 0.75 from "low" would still be here.
    EXPECT_EQ(p.generator.m_patterns[Index(PatternSet::MapCoins)][1].m_propability,
              ChunkPattern{}.m_propability);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info,
                              "Пустой массив вероятностей паттернов. Используем стандартные."));
}

TEST(GeneratorPresets, MismatchedChancesKeepThePatternsAsTheyAre) {
    std::vector<ChunkPattern> patterns(2);
    patterns[0].m_propability = 0.4f;
    engine::CaptureLogSink::Scope log;
    // One chance for two patterns: none is applied, not even to the first. In the matching call
    // further down, 0.0 counts as a real chance and is copied like the other.
    GeneratorPresets::PrepareChunkPutterns(std::vector<float>{0.9f}, patterns);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Размены массивов вероятностей паттернов не совпадают!"));
    EXPECT_EQ(patterns[0].m_propability, 0.4f);
    GeneratorPresets::PrepareChunkPutterns(std::vector<float>{0.9f, 0.0f}, patterns);
    EXPECT_EQ(patterns[0].m_propability, 0.9f);
    EXPECT_EQ(patterns[1].m_propability, 0.0f);
}

#pragma once
// One generated level built outside any scene, from the generator's content: the module of the
// complexity is applied, the stream reseeded and the layers written. Tools, tests and benchmarks build
// levels this way; the generator scene builds the same level and copies its layers into tile layers.

#include "game/generator/GeneratorContent.hpp"
#include "game/generator/GeneratorPresets.hpp"
#include "game/generator/TilemapGenerator.hpp"

class GeneratedLevel {
public:
    explicit GeneratedLevel(const GeneratorContent& content);
    GeneratedLevel(const GeneratedLevel&) = delete;
    GeneratedLevel& operator=(const GeneratedLevel&) = delete;

    void Build(int complexity, int seed);

    const TilemapGenerator& generator() const { return m_generator; }
    const LevelModule* module() const { return m_presets.m_currentModule; }

private:
    TilemapGenerator m_generator;
    GeneratorPresets m_presets;
};

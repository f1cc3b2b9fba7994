/*
 * Ties one generator to its presets; m_generator is declared first because MakePresets receives it
 * during construction.
 */
#include "game/generator/GeneratedLevel.hpp"

GeneratedLevel::GeneratedLevel(const GeneratorContent& content)
    : m_presets(content.MakePresets(m_generator)) {
    content.Configure(m_generator);
}

void GeneratedLevel::Build(int complexity, int seed) {
    m_presets.Init(complexity, seed);
    m_generator.FullGenerateMap();
}

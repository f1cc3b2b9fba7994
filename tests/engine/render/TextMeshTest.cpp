/*
 * Checks that the world bounds of a text mesh follow its text, font size, character size and font,
 * and that its JSON description carries the text unchanged. The bounds are read straight after the
 * setters, with no frame run between, so a change has to show at once.
 */
#include "engine/render/TextMesh.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FontLibrary.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

class TextMeshTest : public ::testing::Test {
protected:
    float Height() const {
        const Bounds2D bounds = m_text.worldBounds();
        return bounds.max.y - bounds.min.y;
    }

    // Members are initialised in declaration order, so the engine exists before m_text's
    // initialiser creates its game object.
    HeadlessEngine m_engine;
    TextMesh& m_text = GameObject::Create("label").AddComponent<TextMesh>();
};

TEST_F(TextMeshTest, SizeFollowsFontSizeTimesCharacterSize) {
    m_text.setText("Hg");
    m_text.setFontSize(20);
    const float base = Height();
    EXPECT_GT(base, 1.0f);
    EXPECT_LT(base, 3.0f) << "about one world unit per 10 font pixels";

    m_text.setCharacterSize(0.5f);
    EXPECT_NEAR(Height(), base * 0.5f, base * 0.05f);
    m_text.setCharacterSize(1.0f);
    m_text.setFontSize(40);
    EXPECT_NEAR(Height(), base * 2.0f, base * 0.1f);

    // The font size is still 40, so a 10 pixel font must leave the height at twice the base
    // instead of dropping it to about half the base.
    m_text.setFont(FontLibrary::Get(FontLibrary::DEFAULT_FAMILY, 10));
    EXPECT_NEAR(Height(), base * 2.0f, base * 0.2f) << "a font of another pixel size keeps the asked size";
}

TEST_F(TextMeshTest, ChangedTextIsLaidOutAgainAndDescribed) {
    m_text.setText("a");
    const float narrow = m_text.worldBounds().max.x;
    m_text.setText("a much longer line");
    EXPECT_GT(m_text.worldBounds().max.x, narrow * 5.0f);
    m_text.setText("");
    EXPECT_TRUE(m_text.worldBounds().empty());

    m_text.setText("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"); // "Привет"
    nlohmann::json described;
    m_text.Describe(described);
    EXPECT_EQ(described["text"], "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    EXPECT_EQ(described["sortingLayer"], "Default");
}

} // namespace
} // namespace engine

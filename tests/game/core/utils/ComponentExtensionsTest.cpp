/*
 * Checks lookups of a component that is expected to be present: a hit is returned silently, and a
 * miss gives null and one logged error. The owner component is the starting point, and the search
 * covers either its own object or also the active objects below it. The fixture's log is shared by
 * the checks of a test and is not cleared between lookups.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

namespace component_extensions_test {

// These types sit in a named namespace because the error text contains the qualified type name,
// which MISSING_SPEAKER spells out.
class Speaker : public engine::Component {};
class Owner : public engine::Component {};

} // namespace component_extensions_test

namespace {

using component_extensions_test::Owner;
using component_extensions_test::Speaker;
using engine::GameObject;
using engine::LogLevel;

constexpr const char* MISSING_SPEAKER =
    "Ожидается компонент типа component_extensions_test::Speaker, но он отсутствует";

class ComponentExtensionsTest : public ::testing::Test {
protected:
    HeadlessEngine m_engine;
    engine::CaptureLogSink::Scope m_log;
};

TEST_F(ComponentExtensionsTest, AMissingComponentIsLoggedOnceOnTheObjectAndGivesNone) {
    const Owner& owner = GameObject::Create("player").AddComponent<Owner>();

    EXPECT_EQ(ComponentExtensions::GetRequiredComponent<Speaker>(owner), nullptr);

    ASSERT_EQ(m_log->records().size(), 1u);
    EXPECT_EQ(m_log->records()[0].level, LogLevel::Error);
    EXPECT_EQ(m_log->records()[0].message, MISSING_SPEAKER);
    // The context is the name of the object that lacks the component, so the log entry leads to
    // the right place.
    EXPECT_EQ(m_log->records()[0].context, "player");
}

TEST_F(ComponentExtensionsTest, APresentComponentIsReturnedSilently) {
    GameObject& object = GameObject::Create("player");
    const Owner& owner = object.AddComponent<Owner>();
    const Speaker& speaker = object.AddComponent<Speaker>();

    EXPECT_EQ(ComponentExtensions::GetRequiredComponent<Speaker>(owner), &speaker);
    // The search through the children starts at the owner's own object, so a component there is
    // found as well.
    EXPECT_EQ(ComponentExtensions::GetRequiredComponentInChildren<Speaker>(owner), &speaker);
    EXPECT_TRUE(m_log->records().empty());
}

TEST_F(ComponentExtensionsTest, TheChildrenLookupFindsActiveDescendantsOnly) {
    GameObject& root = GameObject::Create("player");
    const Owner& owner = root.AddComponent<Owner>();
    GameObject& body = GameObject::Create("body", &root.transform());
    GameObject& hidden = GameObject::Create("hidden", &body.transform());
    hidden.AddComponent<Speaker>();
    // Switched off after the speaker is added: the component exists below the owner but must not
    // be found.
    hidden.SetActive(false);

    EXPECT_EQ(ComponentExtensions::GetRequiredComponentInChildren<Speaker>(owner), nullptr);
    EXPECT_TRUE(m_log->Contains(LogLevel::Error, MISSING_SPEAKER));

    // An active speaker next to the hidden one, two levels below the owner, shows that the search
    // goes deeper than direct children.
    const Speaker& voice = GameObject::Create("voice", &body.transform()).AddComponent<Speaker>();
    EXPECT_EQ(ComponentExtensions::GetRequiredComponentInChildren<Speaker>(owner), &voice);
    EXPECT_EQ(ComponentExtensions::GetRequiredComponent<Speaker>(owner), nullptr)
        << "the own-object lookup stays";
}

} // namespace

// The name field types what the keyboard sends while it is focused, takes back whole characters and
// never grows past its limit inside a character.

#include "tests/support/HeadlessEngine.hpp"

#include "game/editor/TextField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Member order matters here: the input system and the field are built from the running engine, so
// m_engine has to stay declared before them.
class TextFieldTest : public ::testing::Test {
protected:
    TextFieldTest() { m_engine.RunFrame(); }
    void Type(const std::string& text) {
        m_input.state().Feed(engine::TextInputEvent{text});
        m_engine.RunFrame();
    }
    // Press and release go into separate frames, so the field sees the key go down in one frame
    // and come up in the next.
    void Press(engine::KeyCode key) {
        m_input.state().Feed(engine::KeyEvent{key, true});
        m_engine.RunFrame();
        m_input.state().Feed(engine::KeyEvent{key, false});
        m_engine.RunFrame();
    }

    HeadlessEngine m_engine;
    engine::InputSystem& m_input = engine::InstallInput(m_engine);
    TextField& m_field = engine::GameObject::Create("Field").AddComponent<TextField>();
};

TEST_F(TextFieldTest, TypesWhileFocusedAndBackspaceTakesAWholeCharacter) {
    std::vector<std::string> changes;
    const engine::Subscription seen =
        m_field.onValueChanged().Add([&changes](const std::string& text) { changes.push_back(text); });
    Type("ignored");
    EXPECT_EQ(m_field.text(), "");
    m_field.setFocused(true);
    // "Z" takes one byte and each Cyrillic letter two, so the text is 9 bytes long. Backspace has
    // to remove both bytes of "к" and leave 7; removing one would leave broken UTF-8.
    Type("Zамок");
    Press(engine::KeyCode::Backspace);
    EXPECT_EQ(m_field.text(), "Zамо");
    // A whole typed text is reported once, not once per character, and the text sent before the
    // focus is not reported at all.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zамок", "Zамо"}));
    Press(engine::KeyCode::Return);
    EXPECT_FALSE(m_field.focused());
}

TEST(TextFieldLimit, LongInputIsCutAtAWholeCharacter) {
    const std::string as(TextField::MAX_BYTES - 1, 'a');
    // With N as the limit, N-1 bytes plus the two-byte "ж" would need N+1, so the letter is
    // dropped whole. "bc" has room for "b" only, and N-2 bytes plus "ж" fill the field exactly.
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {{as + "ж", as}, {as + "bc", as + "b"}, {as.substr(1) + "ж", as.substr(1) + "ж"}};
    for (const auto& c : cases) {
        HeadlessEngine engine;
        engine::InputSystem& input = engine::InstallInput(engine);
        TextField& field = engine::GameObject::Create("Field").AddComponent<TextField>();
        field.setFocused(true);
        input.state().Feed(engine::TextInputEvent{c.typed});
        engine.RunFrame();
        EXPECT_EQ(field.text(), c.kept) << c.typed.size() << " bytes typed";
    }
}

} // namespace

/*
 * Drives a text field through taps and typed text, and checks its contents, its focus and the two
 * callbacks it raises. A tap focuses the field and turns the system text input on; typed text then
 * goes into the field until Return or a press elsewhere ends the edit. The fixture collects the
 * callbacks in values and ended, so a test can compare the whole sequence at its end.
 */
#include "engine/ui/InputField.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

// A field of 300x60 at (640, 360) with its text and placeholder.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        RectTransform& background = Square("field", {640, 360});
        background.setSizeDelta({300, 60});
        field = &background.gameObject().AddComponent<InputField>();
        text = &Widget("text", {}, &background.transform()).gameObject().AddComponent<Text>();
        placeholder = &Widget("placeholder", {}, &background.transform()).gameObject().AddComponent<Text>();
        placeholder->setText("Map name");
        field->setTextComponent(text);
        field->setPlaceholder(placeholder);
        // The subscriptions live in m_listening, declared after the vectors the callbacks write
        // to, so they are destroyed before those vectors.
        m_listening.push_back(
            field->onValueChanged().Add([this](const std::string& t) { values.push_back(t); }));
        m_listening.push_back(field->onEndEdit().Add([this](const std::string& t) { ended.push_back(t); }));
    }

    // Press and lift are fed in separate frames, so the field sees a press first and a finished
    // tap after it.
    void Tap(Vector2 position) {
        Touch(0, FingerAction::Down, position);
        Frame();
        Touch(0, FingerAction::Up, position);
        Frame();
    }
    // The whole string arrives as one event in one frame, so it raises at most one value change
    // however many edits it holds.
    void Type(const std::string& typed) {
        m_input.state().Feed(TextInputEvent{typed});
        Frame();
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;

private:
    std::vector<Subscription> m_listening;
};

TEST_F(InputFieldTest, ATapEditsWithTheSystemsTextInputUntilReturn) {
    Type("ignored"); // not being edited
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());

    Tap({640, 360});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::isTextInputActive());
    EXPECT_FALSE(placeholder->enabled());

    Type("Ёж");           // two letters of two bytes each
    // Two Backspaces empty the field, "map 1" goes in, the third removes the 1 and 2 follows.
    // values gets a single "map 2" for all of it.
    Type("\b\bmap 1\b2"); // Backspace takes whole letters, never half of one
    EXPECT_EQ(field->text(), "map 2");
    EXPECT_EQ(text->text().substr(0, 5), "map 2"); // then the caret, while it blinks on
    Type("\t\x01!\nlost");                         // control characters are dropped; Return ends the edit
    EXPECT_EQ(field->text(), "map 2!");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::isTextInputActive());
    EXPECT_EQ(text->text(), "map 2!");
    EXPECT_EQ(values, (std::vector<std::string>{"Ёж", "map 2", "map 2!"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"map 2!"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheLimitAndMalformedTextAreKept) {
    field->setCharacterLimit(3);
    // The byte 0xff cannot occur in UTF-8, and the text is refused whole: not even "ab" is kept.
    field->setText("ab\xff");
    EXPECT_EQ(field->text(), "");
    field->setText("жжжж");
    EXPECT_EQ(field->text(), "жжж");

    Tap({640, 360});
    // Backspace leaves two letters, so with a limit of 3 there is room for x, while y and z are
    // dropped. The limit counts letters, not bytes: each ж takes two.
    Type("\bxyz");
    EXPECT_EQ(field->text(), "жжx");
    Touch(1, FingerAction::Down, {100, 100});
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"жжx"}));
}

} // namespace
} // namespace engine::ui

/*
 * Plays scripted input through the engine and checks what a component sees of it in Update, then
 * checks the script parser on its own. Run parses a script, installs it, adds an InputReader and
 * runs frames; the reader records one FrameView per frame, so an index into the result is a frame
 * number. The parser tests cover the error texts, names that an input map lacks, and loading from
 * a file.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputMap.hpp"
#include "engine/input/InputSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Input;

// What game code saw of the input in each frame's Update.
struct FrameView {
    bool held = false;
    bool down = false;
    bool up = false;
    float horizontal = 0.0f;
    std::vector<engine::Touch> touches;
    bool mouseHeld = false;
    std::string typed;
};

class InputReader : public engine::Component {
public:
    void Update() override {
        // The values fill FrameView by position, so their order must match the order of its
        // fields.
        seen.push_back({Input::GetButton("Jump"), Input::GetButtonDown("Jump"), Input::GetButtonUp("Jump"),
                        Input::GetAxisRaw("Horizontal"), Input::touches(), Input::GetMouseButton(0),
                        Input::inputString()});
    }
    std::vector<FrameView> seen;
};

class InputScriptTest : public ::testing::Test {
protected:
    // Runs `frames` frames of `delta` seconds with the script and returns what was read in each.
    std::vector<FrameView> Run(const std::string& json, int frames, float delta = 0.02f) {
        std::string error;
        std::optional<engine::InputScript> script = engine::InputScript::Parse(json, error);
        EXPECT_TRUE(script.has_value()) << error;
        // EXPECT_TRUE does not stop the function, and ASSERT cannot be used where a value is
        // returned, so this return keeps the empty optional from being read.
        if (!script) {
            return {};
        }
        // Installed before the first RunFrame, so that events of frame 0 and time 0 still find
        // their frame.
        engine::InstallInput(m_engine).SetScript(std::move(*script));
        auto& reader = engine::GameObject::Create("reader").AddComponent<InputReader>();
        for (int i = 0; i < frames; ++i) {
            m_engine.RunFrame(delta);
        }
        // Returns a copy, as the reader itself belongs to the engine.
        return reader.seen;
    }
    // The frames in which `field` of the view was true.
    static std::vector<int> FramesWhere(const std::vector<FrameView>& views, bool FrameView::*field) {
        // The views are in frame order, so the result is sorted and can be compared with a plain
        // list.
        std::vector<int> frames;
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (views[i].*field) {
                frames.push_back(static_cast<int>(i));
            }
        }
        return frames;
    }

    HeadlessEngine m_engine;
};

TEST_F(InputScriptTest, EventsApplyAtTheirFrameBeforeComponentsRead) {
    // The event for frame 0 stands last, so a script need not be sorted by frame.
    const auto views = Run(R"({"events":[{"frame":10,"press":"Jump"},{"frame":14,"release":"Jump"},
                                         {"frame":0,"axis":"Horizontal","value":1.0}]})",
                           20);
    ASSERT_EQ(views.size(), 20u);
    EXPECT_EQ(FramesWhere(views, &FrameView::down), (std::vector<int>{10}));
    EXPECT_EQ(FramesWhere(views, &FrameView::up), (std::vector<int>{14}));
    // The frame of the release no longer counts as held, so a press in 10 and a release in 14 give
    // 10 to 13.
    EXPECT_EQ(FramesWhere(views, &FrameView::held), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_FLOAT_EQ(views[0].horizontal, 1.0f);
    // An axis keeps its value until another event sets it, here to the last frame.
    EXPECT_FLOAT_EQ(views[19].horizontal, 1.0f);
}

TEST_F(InputScriptTest, TimedEventsCountRealSecondsEvenWhenTheGameIsFrozen) {
    // Stops game time altogether, so events can only become due by the real length of the frames.
    engine::Time::setTimeScale(0.0f);
    // 50 frames of 0.02 s reach 1 s in frame 49 despite float rounding.
    const auto views =
        Run(R"({"events":[{"time":1.0,"press":"Jump"},{"time":0,"axis":"Horizontal","value":-0.5}]})", 52);
    // Frame i ends at (i + 1) * 0.02 s, so frame 49 is the first to reach 1 s. The two frames
    // after it show that the press is not repeated.
    EXPECT_EQ(FramesWhere(views, &FrameView::down), (std::vector<int>{49}));
    EXPECT_FLOAT_EQ(views[0].horizontal, -0.5f);
    EXPECT_TRUE(m_engine.GetSystem<engine::InputSystem>()->script()->finished());
}

TEST_F(InputScriptTest, EventsOfOneFrameApplyInFileOrder) {
    const auto views = Run(R"({"events":[{"time":0.05,"press":"Jump"},{"frame":2,"release":"Jump"}]})", 4);
    // Both are due in frame 2 (0.06 s): a tap, seen going down and up without being held.
    EXPECT_EQ(FramesWhere(views, &FrameView::down), (std::vector<int>{2}));
    EXPECT_EQ(FramesWhere(views, &FrameView::up), (std::vector<int>{2}));
    // This is what depends on the order: with the release applied first, the press would come last
    // and leave the button held in frame 3.
    EXPECT_TRUE(FramesWhere(views, &FrameView::held).empty());
}

TEST_F(InputScriptTest, ScriptedTouchesBecomeTouchesAndTheMouse) {
    const auto views = Run(R"({"events":[
        {"frame":1,"touch":{"id":3,"x":100,"y":600,"phase":"began"}},
        {"frame":2,"touch":{"id":3,"x":140,"y":600,"phase":"moved"}},
        {"frame":3,"touch":{"id":3,"x":140,"y":600,"phase":"stationary"}},
        {"frame":4,"touch":{"id":3,"x":140,"y":610,"phase":"ended"}}]})",
                           6);
    const std::vector<engine::TouchPhase> expected = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                      engine::TouchPhase::Stationary,
                                                      engine::TouchPhase::Ended};
    // The first touch event is in frame 1, hence the offset of one between the expected phases and
    // the views.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(views[i + 1].touches.size(), 1u) << "frame " << i + 1;
        EXPECT_EQ(views[i + 1].touches[0].phase, expected[i]);
        // The script's id 3 does not reach the game: the only finger on the screen is reported as
        // 0.
        EXPECT_EQ(views[i + 1].touches[0].fingerId, 0);
    }
    EXPECT_EQ(views[2].touches[0].position, (engine::Vector2{140.0f, 600.0f}));
    // The ending event brings its own position, so the last move from y 600 to 610 is not lost.
    EXPECT_EQ(views[4].touches[0].position, (engine::Vector2{140.0f, 610.0f}));
    EXPECT_TRUE(views[0].touches.empty());
    // An ended touch is reported in its own frame and is gone in the next.
    EXPECT_TRUE(views[5].touches.empty());
    // The finger also drives mouse button 0, which counts as held from the frame it lands and no
    // longer in the frame it lifts.
    EXPECT_EQ(FramesWhere(views, &FrameView::mouseHeld), (std::vector<int>{1, 2, 3}));
}

TEST_F(InputScriptTest, ScriptedTextIsTypedInItsFrameOnly) {
    // Unlike an axis value, text lasts for one frame only. The Cyrillic letters take two bytes
    // each in UTF-8 and must arrive unchanged.
    const auto views = Run(R"({"events":[{"frame":1,"text":"Замок 2"}]})", 3);
    EXPECT_EQ(views[0].typed, "");
    EXPECT_EQ(views[1].typed, "Замок 2");
    EXPECT_EQ(views[2].typed, "");
}

TEST(InputScriptParse, MalformedScriptsGiveAnErrorSayingWhatAndWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text is paired with a telling fragment of its message, not the full wording. "9E9889E9"
    // starts with a number far past a double and must come back as an ordinary error, not as an
    // exception. A missing phase gives the same message as an unknown one. In the last case the
    // first event is sound, so the error has to point at index 1.
    const Case cases[] = {
        {"{\"events\": [", "not valid JSON"},
        {"9E9889E9", "not valid JSON"},
        {"[]", "an object with an \"events\" array"},
        {R"({"events": {}})", "an object with an \"events\" array"},
        {R"({"events": [], "extra": 1})", "only \"events\""},
        {R"({"events": [3]})", "events[0]: must be an object"},
        {R"({"events": [{"press":"Jump"}]})", "exactly one of \"frame\" and \"time\""},
        {R"({"events": [{"frame":1,"time":1,"press":"Jump"}]})", "exactly one of \"frame\" and \"time\""},
        {R"({"events": [{"frame":-1,"press":"Jump"}]})", "\"frame\" must be a whole number"},
        {R"({"events": [{"frame":1.5,"press":"Jump"}]})", "\"frame\" must be a whole number"},
        {R"({"events": [{"frame":"1","press":"Jump"}]})", "\"frame\" must be a whole number"},
        {R"({"events": [{"time":-0.5,"press":"Jump"}]})", "\"time\" must be a number"},
        {R"({"events": [{"frame":1}]})", "exactly one of \"press\""},
        {R"({"events": [{"frame":1,"press":"Jump","release":"Jump"}]})", "exactly one of \"press\""},
        {R"({"events": [{"frame":1,"press":7}]})", "\"press\" must be the name of a button"},
        {R"({"events": [{"frame":1,"release":""}]})", "\"release\" must be the name of a button"},
        {R"({"events": [{"frame":1,"axis":"Horizontal"}]})", "needs a \"value\" from -1 to 1"},
        {R"({"events": [{"frame":1,"axis":"Horizontal","value":"1"}]})", "needs a \"value\" from -1 to 1"},
        {R"({"events": [{"frame":1,"axis":"Horizontal","value":1.5}]})", "needs a \"value\" from -1 to 1"},
        {R"({"events": [{"frame":1,"press":"Jump","value":1}]})", "\"value\" belongs to an \"axis\""},
        {R"({"events": [{"frame":1,"presss":"Jump"}]})", "unknown member \"presss\""},
        {R"({"events": [{"frame":1,"text":5}]})", "\"text\" must be a string"},
        {R"({"events": [{"frame":1,"text":"a","press":"Jump"}]})", "exactly one of \"press\""},
        {R"({"events": [{"frame":1,"touch":[1]}]})", "\"touch\" must be an object"},
        {R"({"events": [{"frame":1,"touch":{"id":-1,"x":0,"y":0,"phase":"began"}}]})", "needs an \"id\""},
        {R"({"events": [{"frame":1,"touch":{"id":0,"x":"0","y":0,"phase":"began"}}]})",
         "numbers \"x\" and \"y\""},
        {R"({"events": [{"frame":1,"touch":{"id":0,"x":0,"y":0,"phase":"lifted"}}]})",
         "\"phase\" must be one of"},
        {R"({"events": [{"frame":1,"touch":{"id":0,"x":0,"y":0}}]})", "\"phase\" must be one of"},
        {R"({"events": [{"frame":1,"touch":{"id":0,"x":0,"y":0,"phase":"began","z":1}}]})",
         "unknown member \"z\""},
        {R"({"events": [{"frame":1,"press":"Jump"}, {"frame":2,"press":null}]})", "events[1]:"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(engine::InputScript::Parse(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(InputScriptParse, NamesTheMapLacksAreListedOnceInFileOrder) {
    std::string error;
    const auto script = engine::InputScript::Parse(R"({"events": [
        {"frame": 0, "press": "Jmup"}, {"frame": 0, "axis": "Horizontal", "value": 1},
        {"time": 0.5, "axis": "Sideways", "value": 1}, {"frame": 1, "release": "Jmup"},
        {"frame": 2, "press": "Jump"}, {"frame": 2, "press": "Vertical"}]})",
                                                   error);
    // Unknown names do not make parsing fail; they are looked up afterwards against a given map.
    ASSERT_TRUE(script) << error;
    // "Jmup" is pressed and released but listed once. "Vertical" is used as a button here, and the
    // defaults have no button of that name, so it is listed as one.
    EXPECT_EQ(script->UnknownNames(engine::InputMap::Defaults()),
              (std::vector<std::string>{"button \"Jmup\"", "axis \"Sideways\"", "button \"Vertical\""}))
        << "an axis is no button";
}

TEST(InputScriptParse, LoadNamesTheFileInItsErrors) {
    const TestFolder folder;
    std::string error;
    EXPECT_FALSE(engine::InputScript::Load(folder / "missing.json", error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    // Valid JSON whose event says when but not what, so reading the file succeeds and the script's
    // own check fails. The message then names the file first and the event after it.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(folder / "bad.json", R"({"events":[{"frame":0}]})"));
    EXPECT_FALSE(engine::InputScript::Load(folder / "bad.json", error).has_value());
    // The string still had the first message in it before this load; looking for "bad.json" shows
    // that it was replaced.
    EXPECT_NE(error.find("bad.json: input script: events[0]"), std::string::npos) << error;

    // A script without events is valid.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(folder / "good.json", R"({"events":[]})"));
    EXPECT_TRUE(engine::InputScript::Load(folder / "good.json", error).has_value()) << error;
}

} // namespace

/*
 * Runs a headless engine one frame at a time and checks when components receive their lifecycle
 * messages. Recorder components append "label.Message" to one global journal, and the tests
 * compare that journal with the expected order. The cases cover a normal frame, waking during
 * construction, objects created or destroyed in mid-frame, and activation. Some tests clear the
 * journal between steps so that only the messages of the next step remain.
 */
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Resources.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Global so that the record outlives the Recorders: OnDestroy can still be read after the
// component is gone.
std::vector<std::string> g_calls;

// Records every lifecycle message it receives, tagged with its own label.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "r") : m_label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // The note is made before the hook runs, so "Update" is recorded even when the hook
        // destroys its own object. Most Recorders have no hook, and calling an empty std::function
        // would throw.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(Recorder&)> onUpdate;

private:
    void Note(const char* message) { g_calls.push_back(m_label + "." + message); }
    std::string m_label;
};

class ComponentLifecycle : public ::testing::Test {
protected:
    // Clearing at the start also drops anything Recorders noted while the engine of the previous
    // test was torn down.
    void SetUp() override { g_calls.clear(); }
    // Each test gets a new fixture and so a new engine; the old one is gone before the next is
    // built, as only one may exist at a time.
    HeadlessEngine m_engine;
};

TEST_F(ComponentLifecycle, FirstFrameRunsAwakeEnableStartThenUpdatesInOrder) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>("a");
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifecycle, TemplateComponentsWakeOnlyAfterTheWholeTreeIsBuilt) {
    bool sawCompanion = false;
    struct Seeker : engine::Component {
        bool* saw = nullptr;
        // Succeeds only if waking waits for the whole template: the child with the Recorder is
        // created after this component is added. The pointer is also set only once AddComponent
        // has returned, so an earlier Awake would write through null.
        void Awake() override { *saw = GetComponentInChildren<Recorder>() != nullptr; }
    };
    engine::Resources::RegisterTemplate("Seeker", [&sawCompanion](GameObject& root) {
        root.AddComponent<Seeker>().saw = &sawCompanion;
        GameObject::Create("child", &root.transform()).AddComponent<Recorder>("child");
    });
    GameObject* made = engine::Resources::Instantiate("Seeker");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(sawCompanion);
    EXPECT_EQ(made->templateName(), "Seeker");
}

// A scene component that builds a template while it wakes (a singleton's first read does so) must
// see that template awake, and the scene's later components must not wake inside that build.
TEST_F(ComponentLifecycle, TemplateBuiltWhileASceneWakesWakesAloneAndBeforeTheRestOfTheScene) {
    // Notes only Awake, which is why no OnEnable of "first" or "second" appears in the expected
    // list.
    struct Reader : engine::Component {
        explicit Reader(std::string label) : m_label(std::move(label)) {}
        void Awake() override {
            g_calls.push_back(m_label + ".Awake");
            if (m_label == "first") {
                engine::Resources::Instantiate("Made");
                // Marks the moment Instantiate returns. "made.Awake" and "made.OnEnable" must
                // stand before it, which shows that the template woke inside the call.
                g_calls.push_back("first.built");
            }
        }
        std::string m_label;
    };
    engine::Resources::RegisterTemplate("Made",
                                        [](GameObject& root) { root.AddComponent<Recorder>("made"); });
    {
        // Holds back waking until the closing brace. "first" then wakes and builds its template in
        // a nested construction; the end of that inner build must wake "made" alone and leave
        // "second" waiting.
        const engine::ConstructionScope scene;
        GameObject::Create("first").AddComponent<Reader>("first");
        GameObject::Create("second").AddComponent<Reader>("second");
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Awake", "made.Awake", "made.OnEnable", "first.built",
                                                 "second.Awake"}));
}

TEST_F(ComponentLifecycle, ObjectCreatedDuringUpdateStartsNextFrameAndDestroyIsDeferred) {
    GameObject& spawner = GameObject::Create("spawner");
    auto& recorder = spawner.AddComponent<Recorder>("s");
    engine::Ref<GameObject> spawned;
    recorder.onUpdate = [&spawned](Recorder& self) {
        // The reference doubles as a flag, so the hook spawns and destroys only once.
        if (!spawned) {
            spawned = &GameObject::Create("late");
            spawned->AddComponent<Recorder>("late");
            // Destruction has to be deferred: the running hook is a member of the component being
            // destroyed, and freeing it here would pull the function away beneath its own call.
            engine::Destroy(self.gameObject());
        }
    };
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Update"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s.LateUpdate"), 0)
        << "destroying objects skip passes";
    EXPECT_EQ(g_calls.back(), "s.OnDestroy");
    m_engine.RunFrame(0.02f);
    const auto start = std::find(g_calls.begin(), g_calls.end(), "late.Start");
    const auto update = std::find(g_calls.begin(), g_calls.end(), "late.Update");
    // If Start were missing, find would return end(), which is not less than any position, so this
    // fails for a missing Start as well. A missing Update would slip through and needs the check
    // below.
    EXPECT_LT(start, update) << "Start comes before the first Update";
    EXPECT_NE(update, g_calls.end());
    EXPECT_TRUE(spawned);
}

TEST_F(ComponentLifecycle, RefReadsNoneOnlyAfterTheEndOfTheFrame) {
    GameObject& object = GameObject::Create("doomed");
    const engine::Ref<GameObject> ref(object);
    engine::Destroy(object);
    // Destroy waits for the end of a frame even when it is called between frames, so the object
    // stays usable until RunFrame has finished.
    EXPECT_TRUE(ref) << "still there until the frame ends";
    m_engine.RunFrame(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(ComponentLifecycle, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdates) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    m_engine.RunFrame(0.02f);
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // Deactivation does not touch the child's own flag; only its state in the hierarchy follows
    // the parent. That is how it comes back when the parent does.
    EXPECT_TRUE(child.activeSelf());
    m_engine.RunFrame(0.02f);
    // The list covers SetActive and a whole frame, so a single entry also proves that no update
    // pass reached the child.
    EXPECT_EQ(g_calls, std::vector<std::string>{"c.OnDisable"});
    g_calls.clear();
    parent.SetActive(true);
    // Enabling is immediate, with no frame in between, and the component is not woken a second
    // time.
    EXPECT_EQ(g_calls, std::vector<std::string>{"c.OnEnable"});
}

TEST_F(ComponentLifecycle, ComponentOnAnInactiveObjectWakesWhenTheObjectIsActivated) {
    GameObject& object = GameObject::Create("sleeper");
    object.SetActive(false);
    // On an inactive object AddComponent sends nothing. Awake and OnEnable are both held until
    // SetActive(true), which delivers them at once.
    object.AddComponent<Recorder>("z");
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"z.Awake", "z.OnEnable"}));
}

TEST_F(ComponentLifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("on").AddComponent<Recorder>();
    GameObject& off = GameObject::Create("off");
    off.AddComponent<Recorder>();
    off.SetActive(false);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(ComponentLifecycle, UnknownTemplateIsAnErrorAndNoObject) {
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(engine::Resources::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Unknown object template 'NoSuchThing'"));
}

TEST_F(ComponentLifecycle, DelayedDestroyHappensAfterTheGameTimeHasPassed) {
    GameObject& object = GameObject::Create("timed");
    const engine::Ref<GameObject> ref(object);
    // Game time decides, not the number of frames: after two frames 0.04 s have passed, short of
    // 0.05, and the third reaches 0.06.
    engine::Destroy(object, 0.05f);
    m_engine.RunFrame(0.02f);
    m_engine.RunFrame(0.02f);
    EXPECT_TRUE(ref);
    m_engine.RunFrame(0.02f);
    EXPECT_FALSE(ref);
}

} // namespace

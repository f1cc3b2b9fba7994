/*
 * Checks three ways of reaching a single shared component: one found in the scene or created on
 * first read, one copied from a registered template and then initialised, and one that belongs to
 * its scene. The small classes below record what happens to them during creation, and the tests
 * read these records along with the captured log. Singleton state is kept per class for the whole
 * process, while the fixture builds a new engine for each test, so classes such as Jukebox can
 * serve several tests.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/singletons/ClassName.hpp"
#include "game/core/singletons/IsSingleton.hpp"
#include "game/core/singletons/SceneSingleton.hpp"
#include "game/core/singletons/Singleton.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Resources.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogLevel;

class Jukebox : public Singleton<Jukebox> {};

// Reads its own instance while it is being created, as a manager whose Awake reaches itself does.
class SelfReader : public Singleton<SelfReader> {
public:
    // Runs inside the outer Instance() call, before that call has returned, so the inner read must
    // find the object being made and not start a second one.
    void Awake() override { m_seenInAwake = Instance(); }
    SelfReader* m_seenInAwake = nullptr;
};

// Templates are process-wide, so each templated-singleton test has a class (and template name) of its own.
template <class Self> class RecordingSingleton : public IsSingleton<Self> {
public:
    // The name is noted here and again in Init, so that a test can tell on which side of the
    // renaming each of the two ran.
    void Awake() override { m_nameInAwake = this->gameObject().name(); }
    void Init() override {
        m_nameInInit = this->gameObject().name();
        ++m_initCount;
    }
    std::string m_nameInAwake;
    std::string m_nameInInit;
    // Counts calls, because a later read of the instance must not initialise it again.
    int m_initCount = 0;
};

class Vault : public RecordingSingleton<Vault> {};
class BareVault : public RecordingSingleton<BareVault> {};
class EmptyVault : public RecordingSingleton<EmptyVault> {};

class Lens : public SceneSingleton<Lens> {
public:
    // Each new instance overwrites the shared pointer, which is why the newest one wins.
    void Awake() override { Instance = this; }
};

class SingletonTest : public ::testing::Test {
protected:
    // Registered once for the suite; the scenes are empty, because the tests need nothing but the
    // change from one to the other.
    static void SetUpTestSuite() {
        engine::SceneManager::Register("First", [](engine::Scene&) {});
        engine::SceneManager::Register("Second", [](engine::Scene&) {});
    }
    // Declared before the log, so the engine is built first and its start-up messages stay out of
    // the records that the tests count.
    HeadlessEngine m_engine;
    engine::CaptureLogSink::Scope m_log;
};

TEST(ClassName, DropsNamespacesButKeepsTemplateArguments) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Mail", "Mail"},
        {"Kelp::Audio::AudioManager", "AudioManager"},
        {"(anonymous namespace)::Vault", "Vault"},
        {"Network::Box<Kelp::Item>", "Box<Kelp::Item>"},
    };
    for (const auto& [qualified, expected] : cases) {
        EXPECT_EQ(UnqualifiedName(qualified), expected) << qualified;
    }
    EXPECT_EQ(ClassName<Mail>(), "Mail");
}

TEST_F(SingletonTest, FirstReadCreatesAPersistentObjectAndLaterReadsAreSilent) {
    m_engine.scenes().LoadScene("First");

    Mail* const mail = Mail::Instance();

    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->gameObject().name(), "[S: Mail]");
    ASSERT_EQ(m_log->records().size(), 1u);
    EXPECT_EQ(m_log->records()[0].level, LogLevel::Info);
    EXPECT_EQ(m_log->records()[0].message,
              "[Singleton] An instance of Mail is needed in the scene, so '[S: Mail]' "
              "was created with DontDestroyOnLoad.");

    // Cleared so that the check below sees just what the second scene and the second read log.
    m_log->Clear();
    m_engine.scenes().LoadScene("Second");
    EXPECT_EQ(Mail::Instance(), mail);
    EXPECT_TRUE(m_log->records().empty());
}

TEST_F(SingletonTest, AnActiveInstanceInTheSceneIsUsed) {
    // Made first and then switched off, so a search that counted inactive objects would find two
    // instances and report an error.
    GameObject& inactive = GameObject::Create("sleeping jukebox");
    inactive.AddComponent<Jukebox>();
    inactive.SetActive(false);
    Jukebox& placed = GameObject::Create("placed jukebox").AddComponent<Jukebox>();

    EXPECT_EQ(Jukebox::Instance(), &placed);
    EXPECT_EQ(m_log->records().size(), 1u);
    EXPECT_TRUE(
        m_log->Contains(LogLevel::Info, "[Singleton] Using instance already created: placed jukebox"));
}

TEST_F(SingletonTest, SeveralActiveInstancesAreAnErrorAndOneOfThemIsUsed) {
    Jukebox& first = GameObject::Create("one").AddComponent<Jukebox>();
    Jukebox& second = GameObject::Create("two").AddComponent<Jukebox>();

    Jukebox* const used = Jukebox::Instance();

    EXPECT_TRUE(used == &first || used == &second);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 1);
    EXPECT_TRUE(m_log->Contains(LogLevel::Error,
                                "[Singleton] Something went really wrong  - there should never be "
                                "more than 1 singleton! Reopening the scene might fix it."));
    EXPECT_TRUE(m_log->Contains(LogLevel::Info, "2"));
    // Two objects, each with a transform and a jukebox, make four components.
    EXPECT_EQ(m_engine.components().all().size(), 4u) << "nothing new was created";
}

TEST_F(SingletonTest, AfterAnInstanceIsDestroyedNoneIsMadeAgainInThisRun) {
    Jukebox* const jukebox = Jukebox::Instance();
    ASSERT_NE(jukebox, nullptr);
    engine::Destroy(jukebox->gameObject());
    // The frame lets the requested destruction be carried out before the instance is read again.
    m_engine.RunFrame();
    m_log->Clear();

    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_EQ(m_log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(m_log->Contains(LogLevel::Warning,
                                "[Singleton] Instance 'Jukebox' already destroyed on application "
                                "quit. Won't create again - returning null."));
    EXPECT_EQ(engine::FindObjectOfType<Jukebox>(), nullptr);
}

// Uses no fixture, because it needs two engines one after the other. The inner block ends the
// first engine before the second starts, and the refusal to create a Jukebox must end with it,
// although the class itself lives on in the process.
TEST(SingletonRunTest, ANewEngineMayMakeAnInstanceDestroyedUnderTheLastOne) {
    {
        HeadlessEngine first;
        engine::Destroy(Jukebox::Instance()->gameObject());
        first.RunFrame();
        EXPECT_EQ(Jukebox::Instance(), nullptr);
    }
    HeadlessEngine second;
    EXPECT_NE(Jukebox::Instance(), nullptr);
}

TEST_F(SingletonTest, TheInstanceMayReadItselfWhileBeingCreated) {
    SelfReader* const reader = SelfReader::Instance();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->m_seenInAwake, reader);
    EXPECT_EQ(engine::FindObjectsOfType<SelfReader>().size(), 1u);
}

TEST_F(SingletonTest, TemplatedSingletonIsCopiedNamedAndInitialisedAfterItsCreationCode) {
    // The "shelf" child is there to be recognised: a bare object made in place of the template's
    // copy would not have it.
    engine::Resources::RegisterTemplate("Vault", [](GameObject& root) {
        root.AddComponent<Vault>();
        GameObject::Create("shelf", &root.transform());
    });
    m_engine.scenes().LoadScene("First");

    Vault* const vault = Vault::Instance();

    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->gameObject().name(), "[IS: Vault]");
    EXPECT_NE(vault->gameObject().transform().Find("shelf"), nullptr) << "the template's copy is used";
    // The order is creation code, then the name, then Init, so Init can rely on the final name and
    // Awake cannot.
    EXPECT_NE(vault->m_nameInAwake, "[IS: Vault]") << "creation code runs before the name is set";
    EXPECT_EQ(vault->m_nameInInit, "[IS: Vault]");
    EXPECT_EQ(vault->m_initCount, 1);

    m_engine.scenes().LoadScene("Second");
    EXPECT_EQ(Vault::Instance(), vault);
    // The object outlived the scene change, so reading it again must not run Init a second time.
    EXPECT_EQ(vault->m_initCount, 1);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0);
}

TEST_F(SingletonTest, TemplatedSingletonWithoutATemplateIsABareObject) {
    BareVault* const vault = BareVault::Instance();
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->gameObject().name(), "[IS: BareVault]");
    EXPECT_EQ(vault->gameObject().components().size(), 2u) << "a transform and the singleton";
    EXPECT_EQ(vault->m_initCount, 1);
    // Even without a template the object goes into the persistent scene, so loading another scene
    // does not end it.
    EXPECT_EQ(&vault->gameObject().scene(), &m_engine.scenes().persistentScene());
}

TEST_F(SingletonTest, TemplateWithoutTheComponentGetsOneAndAnError) {
    // The tag shows that the copy is kept and the missing component added to it, rather than a new
    // object being made.
    engine::Resources::RegisterTemplate("EmptyVault", [](GameObject& root) { root.setTag("empty"); });
    EmptyVault* const vault = EmptyVault::Instance();
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->gameObject().tag(), "empty");
    EXPECT_EQ(vault->gameObject().name(), "[IS: EmptyVault]");
    EXPECT_EQ(m_log->Count(LogLevel::Error), 1);
    EXPECT_EQ(vault->m_initCount, 1);
}

TEST_F(SingletonTest, SceneSingletonLivesWithItsSceneAndTheNewestInstanceWins) {
    m_engine.scenes().LoadScene("First");
    GameObject& firstObject = GameObject::Create("first lens");
    Lens& first = firstObject.AddComponent<Lens>();
    EXPECT_EQ(Lens::SceneInstance(), &first);

    Lens& second = GameObject::Create("second lens").AddComponent<Lens>();
    EXPECT_EQ(Lens::SceneInstance(), &second);

    // The older object ends while the shared pointer already names the newer one, so its end may
    // clear the pointer only if it still points to itself.
    engine::Destroy(firstObject);
    m_engine.RunFrame();
    EXPECT_EQ(Lens::SceneInstance(), &second) << "the older instance's end leaves the newer one in place";

    m_engine.scenes().LoadScene("Second");
    // Unlike the other two kinds, this one ends with its scene and no replacement is created on
    // reading.
    EXPECT_EQ(Lens::SceneInstance(), nullptr);
}

} // namespace

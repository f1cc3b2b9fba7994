/*
 * Drives the process-wide message bus with small listener components and checks which handlers
 * run, in what order, and what stays registered. Handlers append a line to a shared list, which
 * the tests compare with the expected sequence. Listeners join either through RegisterAll, which
 * reads their handler table, or through Register with one event, object and method. Since the bus
 * outlives each engine instance, tests that count entries use event names of their own or compare
 * with a count taken beforehand.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "game/core/bus/Messenger.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/EventRecorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogLevel;

// What the handlers of one test did, in order.
std::vector<std::string> g_calls;

// The basic listener: each handler records its object's name and a word of its own, so one list
// shows both who ran and which method.
class Counter : public engine::Component, public Messenger::Listener {
public:
    // The table is a function-level static, built on the first call and shared by all instances,
    // so it holds member pointers and no object. A row names its event by enum or by plain text.
    // The braces with true mark the settings row as one that also runs while the listener is
    // disabled.
    const Messenger::HandlerTable& handlerTable() const override {
        static const Messenger::HandlerTable table{
            {Events::ClientOnUIUpdated, &Counter::OnUIUpdated},
            {Events::OnCoinValueChanged, &Counter::OnUIUpdated},
            {{Events::OnSettingsUpdated, true}, &Counter::OnSettingsUpdated},
            {"Ping", &Counter::OnPing},
        };
        return table;
    }
    void OnUIUpdated() { g_calls.push_back(gameObject().name() + " ui"); }
    void OnSettingsUpdated() { g_calls.push_back(gameObject().name() + " settings"); }
    // Virtual, so a registration made with &Counter::OnPing still reaches the override of a
    // derived listener.
    virtual void OnPing() { g_calls.push_back(gameObject().name() + " ping"); }
};

// Inherits Counter's handlers, overrides one of them and adds its own.
class LoudCounter : public Counter {
public:
    const Messenger::HandlerTable& handlerTable() const override {
        // Starts from the base table and appends its own row. Without the base part, RegisterAll
        // on this class would miss the inherited handlers.
        static const Messenger::HandlerTable table{Counter::handlerTable(),
                                                   {{"Shout", &LoudCounter::OnShout}}};
        return table;
    }
    void OnPing() override { g_calls.push_back(gameObject().name() + " loud ping"); }
    void OnShout() { g_calls.push_back(gameObject().name() + " shout"); }
};

// A component with no handler table, like a manager that declares no handlers.
class Plain : public engine::Component {
public:
    void Note() { g_calls.push_back(gameObject().name() + " note"); }
};

class MessengerTest : public ::testing::Test {
protected:
    // Clears the shared call list before each test, since it is a global that would otherwise
    // carry over lines from the previous one.
    MessengerTest() : m_serial(++s_fixtures) { g_calls.clear(); }
    // The bus is process-wide: every test (and every repeat of it) uses names of its own, so
    // their handler lists start empty.
    std::string Unique(const std::string& name) const {
        // Joins name, running test and serial, as in "Order.<test name>.3". The serial changes
        // with each fixture, which keeps a repeated test apart from its earlier run. Within one
        // test the same input gives the same name, so it can be called again instead of being
        // stored.
        return name + "." + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
               std::to_string(m_serial);
    }
    // Counts stored entries, including those whose listener is already destroyed. An event without
    // an entry in the dictionary counts as 0, and looking it up does not create one.
    static std::size_t HandlerCount(const std::string& eventName) {
        const auto& events = Messenger::eventsDictionary();
        const auto found = events.find(eventName);
        return found == events.end() ? 0 : found->second.eventHandlers().size();
    }
    // Creates a named object, optionally under a parent, and returns the component added to it.
    // The object's name is what later appears in the recorded calls.
    template <class T = Counter> static T& Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr).AddComponent<T>();
    }

    inline static int s_fixtures = 0;
    const int m_serial;
    HeadlessEngine m_engine;
    engine::CaptureLogSink::Scope m_log;
};

TEST(Events, NamesAreTheMembersAndUnassignedValuesTheirNumber) {
    // Value 1 has no enumerator, so its text is the number itself. The other texts equal the
    // enumerator names, which matters because the bus also looks events up by text.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "ClientLocalOnPlayerDied"}, {1, "1"},
        {2, "ServerOnLevelEnded"},      {3, "ClientOnCoinCollected"},
        {4, "ClientOnUIUpdated"},       {5, "OnPlayerSkinSelected"},
        {6, "ClientOnAdsShowed"},       {7, "OnSettingsUpdated"},
        {8, "ClientOnEnemyDied"},       {9, "OnHelpActivated"},
        {10, "OnMapEditorSaveMap"},     {11, "ClientOnShopChanged"},
        {12, "OnCoinValueChanged"},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(ToString(static_cast<Events>(value)), name);
    }
    EXPECT_EQ(Messenger::Handler(Events::OnSettingsUpdated, true).EventName, "OnSettingsUpdated");
}

TEST_F(MessengerTest, AMethodDeclaredForTwoEventsRunsOnceForEach) {
    Counter& counter = Make("a");
    Messenger::RegisterAll(&counter);

    Messenger::Invoke(Events::ClientOnUIUpdated);
    Messenger::Invoke(Events::OnCoinValueChanged);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"a ui", "a ui"}));
}

TEST_F(MessengerTest, RegisteringTwiceLeavesOneEntryPerObjectMethodAndEvent) {
    Counter& counter = Make("a");
    Messenger::Register(Unique("Twice"), {counter, &Counter::OnPing}, false);
    // Differs from the line above only in the flag. The flag is not part of an entry's identity,
    // so this adds nothing; the other method on the next line does, giving 2.
    Messenger::Register(Unique("Twice"), {counter, &Counter::OnPing}, true);
    Messenger::Register(Unique("Twice"), {counter, &Counter::OnUIUpdated}, false);
    EXPECT_EQ(HandlerCount(Unique("Twice")), 2u);

    // "Ping" is a fixed name from the table that other tests register too, so only the growth by
    // one is meaningful.
    const std::size_t before = HandlerCount("Ping");
    Messenger::RegisterAll(&counter);
    Messenger::RegisterAll(&counter);
    EXPECT_EQ(HandlerCount("Ping"), before + 1);
}

TEST_F(MessengerTest, HandlersRunInRegistrationOrderAndInheritedDeclarationsCount) {
    const std::string event = Unique("Order");
    LoudCounter& loud = Make<LoudCounter>("loud");
    Counter& plain = Make("plain");
    Messenger::Register(event, {plain, &Counter::OnPing}, false);
    // Registered through the base method but dispatched virtually: the object name "loud" plus the
    // override's " loud ping" gives "loud loud ping".
    Messenger::Register(event, {loud, &Counter::OnPing}, false);
    Messenger::Register(event, {loud, &LoudCounter::OnShout}, false);
    Messenger::Invoke(event);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"plain ping", "loud loud ping", "loud shout"}));

    g_calls.clear();
    // Shout comes from the derived table and the UI event from the inherited one, so both calls
    // appear only if the tables were combined.
    Messenger::RegisterAll(&loud);
    Messenger::Invoke("Shout");
    Messenger::Invoke(Events::ClientOnUIUpdated);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"loud shout", "loud ui"}));
}

TEST_F(MessengerTest, ADestroyedListenerIsDroppedByTheNextRaiseAndTheNextHandlerStillRuns) {
    const std::string event = Unique("Prune");
    Counter& doomed = Make("doomed");
    Counter& survivor = Make("survivor");
    Messenger::Register(event, {doomed, &Counter::OnPing}, false);
    Messenger::Register(event, {survivor, &Counter::OnPing}, false);
    engine::Destroy(doomed.gameObject());
    // Lets the destruction take effect before the raise. Both entries are still stored afterwards,
    // because the bus is not told about a destroyed listener and finds out only when it raises.
    m_engine.RunFrame();
    EXPECT_EQ(HandlerCount(event), 2u) << "nothing prunes before the next raise";

    // Dropping the first entry while walking the list must not skip the one that moves into its
    // place.
    Messenger::Invoke(event);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"survivor ping"}));
    EXPECT_EQ(HandlerCount(event), 1u);
}

TEST_F(MessengerTest, InactiveListenersAreSkippedUnlessDeclaredPlayThenDisabled) {
    GameObject& parent = GameObject::Create("parent");
    // Two ways of being inactive: this object keeps its own flag set under a disabled parent,
    // while the sleeper has its own flag cleared.
    Counter& child = Make("child", &parent);
    Counter& sleeper = Make("sleeper");
    Messenger::RegisterAll(&child);
    Messenger::RegisterAll(&sleeper);
    parent.SetActive(false);
    sleeper.gameObject().SetActive(false);

    Messenger::Invoke(Events::ClientOnUIUpdated);
    // The sleeper runs here and not in the raise above, because only the settings row carries the
    // flag.
    Messenger::Invoke(Events::OnSettingsUpdated);

    // The child is inactive only through its parent: by its own flag it is active.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child ui", "child settings", "sleeper settings"}));

    g_calls.clear();
    sleeper.gameObject().SetActive(true);
    Messenger::Invoke(Events::ClientOnUIUpdated);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child ui", "sleeper ui"}))
        << "skipped listeners stay registered";
}

TEST_F(MessengerTest, AnArgumentCountMismatchIsLoggedAndEndsTheRaise) {
    const std::string event = Unique("Mismatch");
    Counter& first = Make("first");
    Counter& second = Make("second");
    Messenger::Register(event, {first, &Counter::OnPing}, false);
    Messenger::Register(event, {second, &Counter::OnPing}, false);

    // One argument is passed to methods that take none. The first handler fails the check, and the
    // raise stops before reaching the second, which is why there is one error and not two.
    Messenger::Invoke(event, {42});

    EXPECT_TRUE(g_calls.empty());
    ASSERT_EQ(m_log->Count(LogLevel::Error), 1);
    EXPECT_EQ(m_log->records().back().message, "Type mismatch! Event: " + event +
                                                   " Handler: first ((anonymous namespace)::Counter) "
                                                   "GameObject Listener: first");
}

TEST_F(MessengerTest, HandlersAddedDuringARaiseRunInThatRaise) {
    const std::string event = Unique("Grow");
    // A handler that registers another handler for the event being raised. The list grows while
    // the bus is walking it, so the walk must neither hold iterators that growth invalidates nor
    // fix its end beforehand.
    class Recruiter : public engine::Component {
    public:
        void Recruit() {
            g_calls.push_back("recruit");
            Messenger::Register(m_event, {*m_recruit, &Counter::OnPing}, false);
        }
        std::string m_event;
        Counter* m_recruit = nullptr;
    };
    Recruiter& recruiter = Make<Recruiter>("recruiter");
    recruiter.m_event = event;
    // Must be set before the raise, since Recruit dereferences the pointer.
    recruiter.m_recruit = &Make("recruit");
    Messenger::Register(event, {recruiter, &Recruiter::Recruit}, false);

    Messenger::Invoke(event);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"recruit", "recruit ping"}));
}

TEST_F(MessengerTest, UnregisterRemovesOnlyThatListenersMethod) {
    const std::string event = Unique("Leave");
    Counter& a = Make("a");
    Counter& b = Make("b");
    Messenger::Register(event, {a, &Counter::OnPing}, false);
    Messenger::Register(event, {a, &Counter::OnUIUpdated}, false);
    Messenger::Register(event, {b, &Counter::OnPing}, false);

    Messenger::Unregister(event, {a, &Counter::OnPing});
    // Removing from an unknown event has no effect and must not leave an empty entry behind, which
    // the count at the end checks.
    Messenger::Unregister(Unique("NeverRegistered"), {a, &Counter::OnPing});
    Messenger::Invoke(event);

    EXPECT_EQ(g_calls, (std::vector<std::string>{"a ui", "b ping"}));
    EXPECT_EQ(Messenger::eventsDictionary().count(Unique("NeverRegistered")), 0u);
}

TEST_F(MessengerTest, RaisingAnUnknownEventIsSilentAndDebugLogsEveryRaise) {
    Messenger::Invoke(Unique("Nobody"));
    EXPECT_TRUE(m_log->records().empty());

    Messenger::debug = true;
    Messenger::Invoke(Unique("Nobody"));
    Messenger::Invoke(Events::OnHelpActivated);
    // The switch is static and affects the whole process. It is turned off before the assertions,
    // so a failing ASSERT cannot leave it on for later tests.
    Messenger::debug = false;

    ASSERT_EQ(m_log->records().size(), 2u);
    EXPECT_EQ(m_log->records()[0].message, "Messenger: " + Unique("Nobody"));
    EXPECT_EQ(m_log->records()[1].message, "Messenger: OnHelpActivated");
}

TEST_F(MessengerTest, EveryRaiseReachesTheRunsEventStream) {
    std::vector<std::string> recorded;
    // The callback holds a reference to the local list, so the subscription is reset before that
    // list goes out of scope. Each bus raise arrives as an object with type "bus" and the event's
    // text.
    auto recording = engine::EventRecorder::recorded().Add([&recorded](const nlohmann::json& event) {
        recorded.push_back(event.at("type").get<std::string>() + " " + event.at("event").get<std::string>());
    });
    Messenger::Invoke(Events::OnCoinValueChanged);
    recording.Reset();
    EXPECT_EQ(recorded, std::vector<std::string>{"bus OnCoinValueChanged"});
}

TEST_F(MessengerTest, AComponentWithoutATableRegistersNothing) {
    const std::size_t before = Messenger::eventsDictionary().size();
    Plain& plain = Make<Plain>("plain");
    // Accepts a component that is not a Listener and leaves the dictionary as it was. Registering
    // a method of the same component explicitly still works, as the lines below show.
    Messenger::RegisterAll(&plain);
    EXPECT_EQ(Messenger::eventsDictionary().size(), before);

    Messenger::Register(Unique("Plain"), {plain, &Plain::Note}, false);
    Messenger::Invoke(Unique("Plain"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"plain note"}));
}

} // namespace

// Windows opening and closing: the order and timing of their events on real time while the game is
// paused, the window system's lookups and scene changes, the question box's buttons and the toast.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Real seconds per frame, so every wait below is a count of these: Frames(7) is 0.14 s and
// Frames(10) is 0.2 s.
constexpr float FRAME = 0.02f;

// Each test gets its own engine with the window templates registered and the game paused. Recorded
// windows append to one shared event log, so a test can check the order of events across several
// windows, not just within one.
class DialogTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists when the UI is
    // installed into it.
    DialogTest() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        DialogSystem::RegisterTemplates();
        engine::ui::InstallUi(m_engine);
        engine::SceneManager::Register("Other", [](engine::Scene&) {});
        // Everything below runs with the game paused: windows animate on real time.
        engine::Time::setTimeScale(0.0f);
    }
    // The time scale is static and outlives the fixture; left at zero it would also pause later
    // tests in the same process.
    ~DialogTest() override { engine::Time::setTimeScale(1.0f); }

    // A window of its own that writes its events with the real time they came at.
    Dialog& Recorded(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        Dialog& dialog = object.AddComponent<Dialog>();
        // Each event is paired with the word it leaves in the log, so opening and fully closing
        // window A reads "A show", "A shown", "A hide", "A hided".
        for (auto [event, label] : {std::pair{&dialog.OnShow, "show"}, std::pair{&dialog.OnShown, "shown"},
                                    std::pair{&dialog.OnHide, "hide"}, std::pair{&dialog.OnHided, "hided"}}) {
            // The subscription is kept in the fixture because the listener has to stay connected
            // after this function returns. The lambda holds its own copies of the name and label,
            // since both locals are gone by the time an event fires.
            m_subscriptions.push_back(event->Add(
                [this, name, label = std::string(label)] { m_events.push_back(name + " " + label); }));
        }
        // Starts the window closed. The listeners are already attached here, yet the tests expect
        // "show" as the first entry, so an immediate hide must raise no event.
        dialog.HideImmediately();
        return dialog;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }
    // Empties the log as it returns it, so each check sees only what happened since the last call.
    // A bare call throws away events a test does not care about.
    std::vector<std::string> Taken() { return std::exchange(m_events, {}); }

    TestFolder m_folder;
    // Declared after the folder whose path it takes, so it is built after the folder and destroyed
    // before it.
    engine::Engine m_engine{{true, m_folder.path()}};
    std::vector<engine::Subscription> m_subscriptions;
    std::vector<std::string> m_events;
};

using EventList = std::vector<std::string>;

TEST_F(DialogTest, OpeningRaisesShowAtOnceAndShownAfterItsTimeEvenWhilePaused) {
    Dialog& dialog = Recorded("A");
    dialog.Show();
    EXPECT_EQ(Taken(), EventList{"A show"});
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.Root().localScale().x, 0.0f);
    Frames(7); // 0.14 s
    EXPECT_EQ(Taken(), EventList{});
    // Nine frames in all, 0.18 s: the opening must end after 0.14 s but no later than this.
    Frames(2);
    EXPECT_EQ(Taken(), EventList{"A shown"});
    EXPECT_EQ(dialog.Root().localScale().x, 1.0f);

    // Showing an open window tells again that it opens, without shrinking it first.
    dialog.Show();
    EXPECT_EQ(Taken(), EventList{"A show"});
    EXPECT_EQ(dialog.Root().localScale().x, 1.0f);
}

TEST_F(DialogTest, HidingDuringTheOpeningLetsItFinishThenClosesAndDeactivates) {
    Dialog& dialog = Recorded("A");
    dialog.Show();
    Frames(3);
    // Only 0.06 s into the opening. The hide event comes at once, which is why "hide" stands
    // before "shown" in the expected order.
    dialog.Hide();
    EXPECT_TRUE(dialog.IsActive()) << "closing is still active";
    Frames(12);
    EXPECT_EQ(Taken(), (EventList{"A show", "A hide", "A shown", "A hided"}));
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.Root().localScale().x, 0.0f);
}

TEST_F(DialogTest, ShowingDuringTheClosingTakesItBackFromWhereItStood) {
    Dialog& dialog = Recorded("A");
    dialog.Show();
    Frames(10);
    dialog.Hide();
    // 0.06 s into the closing, so the scale is partly down. The reopening must start from that
    // value, and the interrupted closing never logs "hided".
    Frames(3);
    const float standing = dialog.Root().localScale().x;
    EXPECT_LT(standing, 1.0f);
    dialog.Show();
    EXPECT_EQ(dialog.Root().localScale().x, standing);
    Frames(12);
    EXPECT_EQ(Taken(), (EventList{"A show", "A shown", "A hide", "A show", "A shown"}));
    EXPECT_TRUE(dialog.gameObject().activeSelf());
}

TEST_F(DialogTest, HideAllClosesTheOpenWindowsAndASceneChangeClosesThemAtOnceWithoutEvents) {
    DialogSystem& system = *DialogSystem::Instance();
    // Replaces the system's own list with three recorded windows. Braced initialisers run left to
    // right, so A, B, C is both the creation order and the order the events are expected in.
    system.m_dialogs = {&Recorded("A"), &Recorded("B"), &Recorded("C")};
    system.HideAll(); // none open: nothing happens
    Frames(1);
    EXPECT_EQ(Taken(), EventList{});

    for (const auto& dialog : system.m_dialogs) {
        dialog->Show();
    }
    Frames(10);
    Taken();
    system.HideAll();
    EXPECT_EQ(Taken(), (EventList{"A hide", "B hide", "C hide"}));
    Frames(10);
    EXPECT_EQ(Taken(), (EventList{"A hided", "B hided", "C hided"}));

    Dialog& persistent = *system.m_dialogs[0];
    // Keeps the object alive through the scene change, so the window can still be inspected
    // afterwards.
    engine::DontDestroyOnLoad(persistent.gameObject());
    persistent.Show();
    // 0.04 s leaves the window halfway through opening when the scene loads. The ten frames after
    // the load would reveal a late "shown" or "hided".
    Frames(2);
    Taken();
    m_engine.scenes().LoadScene("Other");
    EXPECT_FALSE(persistent.IsActive());
    EXPECT_FALSE(persistent.gameObject().activeSelf());
    Frames(10);
    EXPECT_EQ(Taken(), EventList{});
}

TEST_F(DialogTest, TheWindowSystemFindsWindowsByExactNameAndExactType) {
    const DialogSystem& system = *DialogSystem::Instance();
    EXPECT_NE(system.GetDialog<PauseDialog>(), nullptr);
    EXPECT_NE(system.GetDialog<LevelsDialog>(), nullptr);
    EXPECT_EQ(system.GetDialog<Dialog>(), nullptr) << "every window is a subclass of Dialog";
    EXPECT_EQ(system.GetDialog("PauseDialog"), system.GetDialog<PauseDialog>());
    EXPECT_EQ(system.GetDialog("pausedialog"), nullptr);
}

TEST_F(DialogTest, TheQuestionBoxShowsTheAskedButtonsAndAnswersBeforeItCloses) {
    PopupDialog& popup = *DialogSystem::Instance()->GetDialog<PopupDialog>();
    std::vector<DialogAction> answers;
    // Starts false and is set only inside the callback, so a true value proves the answer came
    // while the box was still active.
    bool openWhenAnswered = false;
    popup.Show("Title", "Sure?", DialogAction::Ok | DialogAction::Cancel | DialogAction::Close,
               [&](DialogAction action) {
                   answers.push_back(action);
                   openWhenAnswered = popup.IsActive();
               });
    EXPECT_EQ(popup.m_titleText->text(), "Title");
    EXPECT_TRUE(popup.m_okButton->activeSelf());
    EXPECT_TRUE(popup.m_cancelButton->activeSelf());
    EXPECT_TRUE(popup.m_closeButton->activeSelf());
    EXPECT_FALSE(popup.m_yesButton->activeSelf());
    EXPECT_FALSE(popup.m_noButton->activeSelf());
    Frames(10);
    popup.OnCancelClicked();
    EXPECT_EQ(answers, std::vector<DialogAction>{DialogAction::Cancel});
    EXPECT_TRUE(openWhenAnswered);
    Frames(10);
    EXPECT_FALSE(popup.IsActive());
    popup.OnOkClicked(); // the answer is taken once
    EXPECT_EQ(answers.size(), 1u);

    // Closed without a button, the box never answers.
    popup.Show("Again", "?", DialogAction::Yes | DialogAction::No,
               [&](DialogAction action) { answers.push_back(action); });
    // Still one answer after this: the second callback must not run, neither now nor in the frames
    // that follow.
    popup.HideImmediately();
    Frames(10);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DialogTest, AToastStaysHalfASecondPlusItsCharactersAndANewOneReplacesItAtOnce) {
    EXPECT_EQ(Toast::TextLength("Hello"), 5);
    EXPECT_EQ(Toast::TextLength("Пауза"), 5) << "UTF-16 code units, not bytes";
    // Three units for "go " and two for the emoji make five.
    EXPECT_EQ(Toast::TextLength("go \xF0\x9F\x98\x80"), 5) << "a character past U+FFFF takes two";

    Toast::Show("Hello"); // 0.5 + 5 x 0.15 = 1.25 s
    ASSERT_TRUE(Toast::IsActive());
    Frames(62); // 1.24 s
    const Toast& toast = *Toast::Instance();
    EXPECT_EQ(toast.m_toastText->text(), "Hello");
    EXPECT_EQ(toast.transform().localScale().x, 1.0f) << "not closing yet";
    // 65 frames are 1.3 s, just past the 1.25 s the toast stays.
    Frames(3);
    EXPECT_LT(toast.transform().localScale().x, 1.0f) << "closing";

    // Called while the first toast is still closing. The reference taken earlier stays in use, as
    // the same toast object shows the new text.
    Toast::Show("Second");
    EXPECT_EQ(toast.m_toastText->text(), "Second");
    EXPECT_TRUE(Toast::IsActive());
    EXPECT_EQ(toast.transform().localScale().x, 0.0f) << "the first one went at once, the new one grows";
    EXPECT_EQ(toast.transform().parent(), &DialogSystem::Instance()->transform());
    EXPECT_EQ(toast.transform().parent()->GetChild(0), &toast.transform()) << "beneath every window";
}

} // namespace

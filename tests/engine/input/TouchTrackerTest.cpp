/*
 * Feeds finger events into an InputState and checks the touch list that each frame shows, along
 * with the mouse that the first finger imitates. A touch goes from Began through Moved or
 * Stationary to Ended, and drops out of the list in the frame after that. Events are collected
 * between frames, so several of them can merge into one phase.
 */
#include "engine/input/InputState.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::FingerAction;
using engine::TouchEvent;
using engine::TouchPhase;

// The y coordinate is left out because Finger sends 300 for every event.
struct Seen {
    int id;
    TouchPhase phase;
    float x;
    bool operator==(const Seen&) const = default;
};

class TouchTrackerTest : public ::testing::Test {
protected:
    void Finger(std::int64_t finger, FingerAction action, float x = 0.0f, std::int64_t device = 5) {
        m_state.Feed(TouchEvent{device, finger, action, {x, 300.0f}});
    }
    // Touches are copied in the order in which the state lists them, so comparing the vectors
    // checks that order too.
    std::vector<Seen> Frame() {
        m_state.BeginFrame(0.02f);
        std::vector<Seen> seen;
        for (const engine::Touch& touch : m_state.devices().touches()) {
            seen.push_back({touch.fingerId, touch.phase, touch.position.x});
        }
        return seen;
    }
    engine::InputState m_state;
};

TEST_F(TouchTrackerTest, IdsAreSmallStableAndReusedLowestFirst) {
    // One number needs more than 32 bits and the next is negative, so the small ids cannot be the
    // system's numbers passed on.
    const std::int64_t huge = 0x7fff'1234'5678'9abc;
    Finger(huge, FingerAction::Down, 10);
    Finger(-3, FingerAction::Down, 20);
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Began, 10}, {1, TouchPhase::Began, 20}}));
    Finger(huge, FingerAction::Move, 15);
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Moved, 15}, {1, TouchPhase::Stationary, 20}}));
    Finger(huge, FingerAction::Up, 15);
    Finger(7, FingerAction::Down, 30); // id 0 is still shown (ending) in this frame, so not reused yet
    EXPECT_EQ(Frame(),
              (std::vector<Seen>{
                  {0, TouchPhase::Ended, 15}, {1, TouchPhase::Stationary, 20}, {2, TouchPhase::Began, 30}}));
    // Id 0 has now left the list and is handed out again as the lowest free one. The new touch
    // still goes to the end, which gives the order 1, 2, 0.
    Finger(8, FingerAction::Down, 40);
    Finger(7, FingerAction::Move, 30); // a "move" to where it is already is no move
    EXPECT_EQ(Frame(), (std::vector<Seen>{{1, TouchPhase::Stationary, 20},
                                          {2, TouchPhase::Stationary, 30},
                                          {0, TouchPhase::Began, 40}}));
}

TEST_F(TouchTrackerTest, SameFingerNumberOnAnotherDeviceIsAnotherTouch) {
    // A touch is told apart by device and finger together, so these two must not merge.
    Finger(0, FingerAction::Down, 10, 1);
    Finger(0, FingerAction::Down, 20, 2);
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Began, 10}, {1, TouchPhase::Began, 20}}));
}

TEST_F(TouchTrackerTest, TapBetweenFramesBeginsInOneFrameAndEndsInTheNext) {
    Finger(4, FingerAction::Down, 10);
    Finger(4, FingerAction::Up, 12);
    // The position is already that of the lift, 12, but the end is held back a frame so that a
    // game sees both phases.
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Began, 12}}));
    EXPECT_EQ(Frame(), (std::vector<Seen>{{0, TouchPhase::Ended, 12}}));
    EXPECT_EQ(Frame(), (std::vector<Seen>{}));
}

TEST_F(TouchTrackerTest, EventsOfUnknownFingersAreIgnored) {
    // Only a Down starts a touch; a Move or Up without one must not create an entry.
    Finger(9, FingerAction::Move, 10);
    Finger(9, FingerAction::Up, 10);
    EXPECT_EQ(Frame(), (std::vector<Seen>{}));
}

TEST_F(TouchTrackerTest, FirstFingerDrivesTheMouse) {
    Finger(1, FingerAction::Down, 10);
    Frame();
    Finger(2, FingerAction::Down, 50); // a second finger does not move the mouse
    Finger(1, FingerAction::Move, 20);
    Frame();
    const engine::ButtonFrame* left = m_state.devices().mouseButton(0);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->held);
    EXPECT_EQ(m_state.devices().mousePosition(), (engine::Vector2{20.0f, 300.0f}));
    Finger(1, FingerAction::Up, 20);
    Frame();
    // The button is fetched anew after the frame instead of reading through the earlier pointer.
    EXPECT_TRUE(m_state.devices().mouseButton(0)->up());
    // Finger 2 is still down from before, so its move to 60 must leave the mouse at 20.
    Finger(2, FingerAction::Move, 60); // no finger is primary until all have lifted
    Frame();
    EXPECT_EQ(m_state.devices().mousePosition(), (engine::Vector2{20.0f, 300.0f}));
}

} // namespace

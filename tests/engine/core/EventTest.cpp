/*
 * Checks the contract between Event and Subscription: an event calls its listeners in the order
 * they were added, and a listener stays only as long as the subscription holding it. A Journal
 * joins one event to a string, so each raise can be compared as a short run of letters. The tests
 * then go through the harder lifetimes: subscriptions that outlive their event, moves on either
 * side, and changes made while a raise is running.
 */
#include "engine/core/Event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Subscription;

// An event whose listeners write their names down, so a raise shows who was called and in what order.
struct Journal {
    Event<> event;
    std::string calls;

    // The listener captures this Journal's address, so the Journal must stay where it is while
    // listeners exist. The returned subscription has to be kept, since dropping it removes the
    // listener at once.
    Subscription Listen(char name) {
        return event.Add([this, name] { calls += name; });
    }
    std::string Raise() {
        calls.clear();
        event.Invoke();
        return calls;
    }
};

TEST(Event, ListenersRunInTheOrderAddedUntilTheirSubscriptionGoesAway) {
    Journal journal;
    Subscription a = journal.Listen('a');
    Subscription b = journal.Listen('b');
    {
        const Subscription c = journal.Listen('c');
        EXPECT_EQ(journal.Raise(), "abc");
    }
    EXPECT_EQ(journal.Raise(), "ab") << "a subscription that goes away removes its listener";
    b.Reset();
    // The newcomer goes to the end and does not take the place that b left free.
    const Subscription d = journal.Listen('d');
    EXPECT_EQ(journal.Raise(), "ad") << "the others keep their order, newcomers go last";
    a.Reset();
    a.Reset();
    EXPECT_EQ(journal.Raise(), "d") << "a second reset removes nothing more";
}

TEST(Event, ASubscriptionOutlivingItsEventDoesNothing) {
    auto journal = std::make_unique<Journal>();
    Subscription kept = journal->Listen('a');
    Subscription moved = journal->Listen('b');
    journal.reset();
    // Covers a move made after the event is gone. The Reset and the assignment below then let go
    // of a listener that no longer exists.
    Subscription later = std::move(moved);
    kept.Reset();
    later = Subscription();
    // Leaving the scope destroys subscriptions of a freed event; the sanitizers see any touch of it.
}

TEST(Event, MovingASubscriptionMovesTheHoldOnItsListener) {
    Journal journal;
    Subscription first = journal.Listen('a');
    Subscription second = journal.Listen('b');
    {
        const Subscription taken = std::move(first);
        EXPECT_EQ(journal.Raise(), "ab") << "moving keeps the listener";
        first = Subscription();
        EXPECT_EQ(journal.Raise(), "ab") << "the moved-from subscription holds nothing";
    }
    EXPECT_EQ(journal.Raise(), "b") << "the new holder removes it";
    // The right side runs first, so 'c' is added while 'b' is still present; the assignment then
    // removes 'b'.
    second = journal.Listen('c');
    EXPECT_EQ(journal.Raise(), "c") << "assigning over a subscription removes its old listener";

    // Only the event moves. The listener still writes to the original journal, which is why its
    // calls are read there.
    Event<> moved = std::move(journal.event);
    journal.calls.clear();
    moved.Invoke();
    EXPECT_EQ(journal.calls, "c") << "a moved event keeps its listeners";
    second.Reset();
    EXPECT_TRUE(moved.empty()) << "and their subscriptions follow it";
}

TEST(Event, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
    Journal journal;
    Subscription b;
    Subscription c;
    // The listener refers to a, the variable being initialised here, but reads it only during a
    // raise. It goes on using its captures after a.Reset(), so removing a running listener must
    // not destroy it yet.
    Subscription a = journal.event.Add([&] {
        journal.calls += 'a';
        a.Reset();
        b.Reset();
        c = journal.Listen('c');
    });
    b = journal.Listen('b');
    // 'b' still runs although it was removed a moment before, and 'c', added during this raise,
    // waits. The next raise finds only 'c'.
    EXPECT_EQ(journal.Raise(), "ab") << "the raise calls the listeners it started with";
    EXPECT_EQ(journal.Raise(), "c");
}

} // namespace

/*
 * Checks how an event keeps and calls its listeners, above all when the list changes while the
 * event is being raised. Listeners append to an Order or raise a counter, and the tests compare
 * the result after each Invoke. AddListener returns a connection that can end that one listener,
 * either by hand or when a ScopedConnection leaves its scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameEvent.h"

namespace {

using Order = std::vector<std::string>;

TEST(GameEvent, ListenersRunInRegistrationOrderWithTheArgument) {
    wt::GameEvent<int> event;
    Order order;
    event.AddListener([&](int v) { order.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { order.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(order, (Order{"a7", "b7"}));
}

// An event holds no listener list until its first listener: everything must work before that.
TEST(GameEvent, EventThatNeverHadAListenerRaisesCountsAndClearsThenTakesOne) {
    wt::GameEvent<int> event;
    event.Invoke(1);
    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
    Order order;
    wt::ScopedConnection connection = event.AddListener([&](int v) { order.push_back("a" + std::to_string(v)); });
    event.Invoke(2);
    EXPECT_EQ(order, (Order{"a2"}));
}

TEST(GameEvent, RemovalDuringRaiseSkipsTheRemovedAndAdditionsRunFromNextRaise) {
    wt::GameEvent<> event;
    Order order;
    // Declared ahead of the listeners so that the first can capture it by reference; it is filled
    // in below, before the first raise.
    wt::Connection second;
    event.AddListener([&] {
        order.push_back("first");
        second.Disconnect();
        event.AddListener([&] { order.push_back("added"); });
    });
    second = event.AddListener([&] { order.push_back("second"); });
    event.AddListener([&] { order.push_back("third"); });

    event.Invoke();
    EXPECT_EQ(order, (Order{"first", "third"}));
    order.clear();
    event.Invoke();
    // The first listener adds another "added" in this raise too, but that one has to wait for a
    // third raise. This is why the entry appears once and not twice.
    EXPECT_EQ(order, (Order{"first", "third", "added"}));
}

TEST(GameEvent, ListenerRemovingItselfDuringNestedRaiseRunsOnce) {
    wt::GameEvent<> event;
    int runs = 0;
    wt::Connection self;
    self = event.AddListener([&] {
        ++runs;
        // Disconnecting must come before the nested Invoke, or the listener would call itself
        // without end.
        self.Disconnect();
        event.Invoke();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(runs, 1);
}

TEST(GameEvent, RemoveAllListenersKeepsSceneListeners) {
    wt::GameEvent<bool> event;
    Order order;
    // A scene listener receives the argument wrapped in a Value, so it has to unpack the bool
    // itself.
    event.AddSceneListener([&](const wt::Value& v) { order.push_back(std::get<bool>(v) ? "scene:true" : "scene:false"); });
    event.AddListener([&](bool) { order.push_back("code"); });
    event.RemoveAllListeners();
    event.Invoke(true);
    EXPECT_EQ(order, (Order{"scene:true"}));
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST(GameEvent, ScopedConnectionDisconnectsAndOutlivingTheEventIsSafe) {
    Order order;
    wt::Connection dangling;
    {
        wt::GameEvent<> event;
        {
            wt::ScopedConnection scoped = event.AddListener([&] { order.push_back("scoped"); });
            event.Invoke();
        }
        // A plain Connection does not disconnect when it is dropped or overwritten, unlike the
        // scoped one above, whose listener is already gone for the next raise.
        dangling = event.AddListener([] {});
        event.Invoke();
    }
    dangling.Disconnect();
    EXPECT_EQ(order, (Order{"scoped"}));
    EXPECT_FALSE(dangling.connected());
}

}  // namespace

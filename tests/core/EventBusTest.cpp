/*
 * Tests how events reach their listeners and how subscription tokens decide who is still
 * listening. Most tests raise the game's global OnItemChanged event and compare the fixture's
 * notes, each a listener's name and the id it heard. That event outlives the test, so the tokens,
 * held as locals, are what detach the listeners at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Events.h"

namespace {

// A bus event of the game with a recorder that notes which listener heard what.
class EventBusTest : public ::testing::Test {
protected:
    // The returned token must be kept, as dropping it detaches the listener at once. The listener
    // writes into this fixture, so the token must not outlive it.
    engine::Subscription Listen(std::string name) {
        return Events::OnItemChanged.Add(
            [this, name](uint64_t id) { heard.push_back(name + ":" + std::to_string(id)); });
    }

    std::vector<std::string> heard;
};

TEST_F(EventBusTest, ListenersRunInTheOrderTheyWereAdded) {
    engine::Subscription first = Listen("first");
    engine::Subscription second = Listen("second");
    engine::Subscription third = Listen("third");

    Events::OnItemChanged.Raise(42);

    EXPECT_EQ(heard, (std::vector<std::string>{"first:42", "second:42", "third:42"}));
}

TEST_F(EventBusTest, ATokenRemovesItsListenerWhenDestroyedOrReset) {
    engine::Subscription kept = Listen("kept");
    engine::Subscription reset = Listen("reset");
    { engine::Subscription scoped = Listen("scoped"); }
    reset.Reset();

    Events::OnItemChanged.Raise(1);

    EXPECT_EQ(heard, std::vector<std::string>{"kept:1"});
    // The event is global, so a count of 1 also shows that no earlier test left a listener behind.
    EXPECT_EQ(Events::OnItemChanged.ListenerCount(), 1u);
}

TEST_F(EventBusTest, AMovedTokenKeepsTheListenerAttached) {
    std::vector<engine::Subscription> tokens;
    engine::Subscription token = Listen("moved");
    tokens.push_back(std::move(token));

    Events::OnItemChanged.Raise(7);
    // Destroys the token that was moved into the vector; the local it came from no longer holds
    // the listener, so 8 reaches nobody.
    tokens.clear();
    Events::OnItemChanged.Raise(8);

    EXPECT_EQ(heard, std::vector<std::string>{"moved:7"});
}

TEST_F(EventBusTest, ARemovalDuringARaiseSkipsTheListenerAndAnAdditionWaitsForTheNextRaise) {
    // Declared before `first`, whose listener refers to both: locals are destroyed in reverse
    // order, so that listener goes first.
    engine::Subscription second;
    engine::Subscription added;
    engine::Subscription first = Events::OnItemChanged.Add([&](uint64_t id) {
        heard.push_back("first:" + std::to_string(id));
        if (id == 1) {
            second.Reset();
            added = Listen("added");
        }
    });
    second = Listen("second");

    Events::OnItemChanged.Raise(1);
    Events::OnItemChanged.Raise(2);

    EXPECT_EQ(heard, (std::vector<std::string>{"first:1", "first:2", "added:2"}));
}

TEST_F(EventBusTest, AThrowingListenerStopsTheRestAndReachesTheRaiser) {
    engine::Subscription thrower =
        Events::OnItemChanged.Add([](uint64_t) { throw std::runtime_error("listener failed"); });
    engine::Subscription after = Listen("after");

    EXPECT_THROW(Events::OnItemChanged.Raise(3), std::runtime_error);

    EXPECT_TRUE(heard.empty());
}

TEST(EventTest, RaisingWithoutListenersDoesNothingAndTokensMayOutliveTheirEvent) {
    // Declared outside the block so that it outlives the event; its later Reset has to cope with
    // the event being gone.
    engine::Subscription token;
    int calls = 0;
    {
        Event<int> event;
        event.Raise(1);
        EXPECT_FALSE(event.HasListeners());
        token = event.Add([&](int value) { calls += value; });
        event.Raise(5);
    }
    token.Reset();

    EXPECT_EQ(calls, 5);
}

TEST(EventTest, PayloadsReachListenersUnchanged) {
    engine::Vec3 hitPoint;
    double amount = 0;
    engine::Subscription slice = Events::OnCocoSliceHit.Add([&](engine::Vec3 p) { hitPoint = p; });
    engine::Subscription fight = Events::OnMiniGameAmountChanged.Add([&](double a) { amount = a; });

    Events::OnCocoSliceHit.Raise({1.5f, -2, 3});
    Events::OnMiniGameAmountChanged.Raise(1234.5);

    EXPECT_EQ(hitPoint, (engine::Vec3{1.5f, -2, 3}));
    EXPECT_DOUBLE_EQ(amount, 1234.5);
}

}  // namespace

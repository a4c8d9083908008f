/*
 * Checks that a signal calls its listeners in the order they subscribed and that each one lasts as
 * long as its token. The harder cases change the listener list from inside a raise, or let a token
 * outlive the signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Signal.h"

namespace {

TEST(SignalTest, ListenersRunInSubscriptionOrderUntilTheirTokenGoes) {
    engine::Signal<int> signal;
    std::vector<int> heard;
    auto first = signal.Add([&](int value) { heard.push_back(value); });
    auto second = signal.Add([&](int value) { heard.push_back(value * 10); });
    signal.Raise(1);
    second.Reset();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalTest, AListenerDetachedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNext) {
    engine::Signal<> signal;
    std::vector<const char*> heard;
    engine::Subscription second;
    engine::Subscription late;
    // The tokens are captured by reference and declared first, because this listener resets one
    // that is filled only afterwards.
    auto first = signal.Add([&] {
        heard.push_back("first");
        second.Reset();
        // Without the check, the second raise would subscribe again and replace the token.
        if (!late) late = signal.Add([&] { heard.push_back("late"); });
    });
    second = signal.Add([&] { heard.push_back("second"); });
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<const char*>{"first"}));
    signal.Raise();
    EXPECT_EQ(heard, (std::vector<const char*>{"first", "first", "late"}));
}

TEST(SignalTest, ATokenMayOutliveItsSignalAndAListenerMayDropItsOwnToken) {
    engine::Subscription outliving;
    {
        auto signal = std::make_unique<engine::Signal<>>();
        int calls = 0;
        engine::Subscription self;
        self = signal->Add([&] {
            ++calls;
            // Drops the token of the very listener that is running, so the second raise must leave
            // calls at 1.
            self.Reset();
        });
        outliving = signal->Add([] {});
        signal->Raise();
        signal->Raise();
        EXPECT_EQ(calls, 1);
    }
    outliving.Reset();
    EXPECT_FALSE(outliving);
}

}  // namespace

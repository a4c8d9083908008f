/*
 * Checks who hears a received link: the listeners subscribed at that moment or, if there are none,
 * the first one to subscribe afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/links/DynamicLinks.h"

namespace {

TEST(DynamicLinksTest, ListenersHearEveryLinkWhileSubscribed) {
    std::vector<std::string> heard;
    engine::Subscription subscription =
        DynamicLinks::Subscribe([&](const ReceivedLink& link) { heard.push_back(link.url); });

    DynamicLinks::Receive({"https://pelloran.link/a", LinkMatchStrength::Weak});
    // From here on the callback must stay silent, even for a perfect match.
    subscription.Reset();
    DynamicLinks::Receive({"https://pelloran.link/b", LinkMatchStrength::Perfect});

    EXPECT_EQ(heard, std::vector<std::string>{"https://pelloran.link/a"});
}

TEST(DynamicLinksTest, LinkThatArrivedBeforeAnyListenerGoesToTheFirstOneOnly) {
    DynamicLinks::Receive({"https://pelloran.link/launch", LinkMatchStrength::Strong});

    // Declared before the subscriptions, so the lists outlive the callbacks that write to them.
    std::vector<ReceivedLink> first;
    std::vector<ReceivedLink> second;
    engine::Subscription one =
        DynamicLinks::Subscribe([&](const ReceivedLink& link) { first.push_back(link); });
    engine::Subscription two =
        DynamicLinks::Subscribe([&](const ReceivedLink& link) { second.push_back(link); });

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].url, "https://pelloran.link/launch");
    EXPECT_EQ(first[0].matchStrength, LinkMatchStrength::Strong);
    // Handing the link to the first listener uses it up, so the second hears nothing.
    EXPECT_TRUE(second.empty());
}

}  // namespace

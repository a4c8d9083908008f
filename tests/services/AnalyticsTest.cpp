/*
 * Checks that what the game logs, and the dynamic links it receives, end up as event records in
 * the journal file. Most cases use the fixture's analytics object, which is already in place when
 * a link arrives. The last case builds its own inside a scope, so that links can arrive before,
 * during and after its life. The results are read back from the journal by event name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "services/consent/GDRPConsent.h"
#include "services/links/DynamicLinks.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace {

using nlohmann::json;

TEST_F(AnalyticsFixture, ForwardsEventsToTheFileInTheDataFolder) {
    analytics.Log("quest_completed", {{"prestige_level", 3}, {"name", "Catch fish"}});

    const std::vector<json> events = EventsNamed("quest_completed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(ParametersOf(events[0]),
              (std::vector<std::pair<std::string, json>>{{"prestige_level", 3}, {"name", "Catch fish"}}));
}

struct LinkCase {
    std::string label;
    LinkMatchStrength strength;
    bool reported;
};

void PrintTo(const LinkCase& linkCase, std::ostream* out) {
    *out << linkCase.label;
}

class AnalyticsLinkTest : public AnalyticsFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AnalyticsLinkTest, ReportsOnlyStrongAndPerfectMatchesWithTheUrlAsReceived) {
    // The capital letters and the %2F show that the address is neither lower-cased nor decoded on
    // its way into the record.
    const std::string url = "https://pelloran.link/Invite?code=AbC%2F9";
    DynamicLinks::Receive({url, GetParam().strength});

    const std::vector<json> events = EventsNamed("dynamic_link");
    ASSERT_EQ(events.size(), GetParam().reported ? 1u : 0u);
    // For None and Weak the list is empty and this loop does nothing. For the reported strengths
    // the address is expected as the last parameter.
    for (const json& event : events) {
        EXPECT_EQ(ParametersOf(event).back(), (std::pair<std::string, json>{"name", url}));
    }
}

INSTANTIATE_TEST_SUITE_P(MatchStrengths, AnalyticsLinkTest,
                         ::testing::Values(LinkCase{"None", LinkMatchStrength::None, false},
                                           LinkCase{"Weak", LinkMatchStrength::Weak, false},
                                           LinkCase{"Strong", LinkMatchStrength::Strong, true},
                                           LinkCase{"Perfect", LinkMatchStrength::Perfect, true}),
                         [](const auto& instance) { return instance.param.label; });

// A player who has accepted the privacy terms.
class AnalyticsStartTest : public HeadlessEngineTest {
protected:
    AnalyticsStartTest() { GDRPConsent::Set(true); }
};

TEST_F(AnalyticsStartTest, LinkThatOpenedTheGameIsReportedOnceAnalyticsStarts) {
    Player player;
    App::Player = &player;
    DynamicLinks::Receive({"https://pelloran.link/launch", LinkMatchStrength::Perfect});

    {
        // The launch link came before this object existed and has to be picked up when it starts.
        // The scope's end stops the listening, so the third link finds nobody.
        Analytics analytics;
        DynamicLinks::Receive({"https://pelloran.link/later", LinkMatchStrength::Strong});
    }
    DynamicLinks::Receive({"https://pelloran.link/after", LinkMatchStrength::Strong});
    // The player is a local of this test, so the global pointer must not outlive it.
    App::Player = nullptr;
    std::vector<std::string> keptForTheNextListener;
    // Subscribing hands over the link that came with no listener. The launch link must not show up
    // again, since the analytics object already took it.
    engine::Subscription next = DynamicLinks::Subscribe(
        [&](const ReceivedLink& link) { keptForTheNextListener.push_back(link.url); });
    EXPECT_EQ(keptForTheNextListener, std::vector<std::string>{"https://pelloran.link/after"});

    std::vector<std::string> reported;
    for (const json& record : JournalRecords(AnalyticsJournal::DefaultFile())) {
        if (record.value("event", "") == "dynamic_link")
            reported.push_back(ParametersOf(record).back().second);
    }
    EXPECT_EQ(reported,
              (std::vector<std::string>{"https://pelloran.link/launch", "https://pelloran.link/later"}));
}

}  // namespace

/*
 * Checks the records that the AnalConsts senders leave in analytics. One parameterized test runs
 * each SenderCase, looks up its event by name and compares the complete, ordered parameter list.
 * The remaining tests use the fixture directly for the timestamp, for user properties written
 * ahead of their event, and for what happens when the player or the analytics service is absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Epoch.h"
#include "services/analytics/AnalConsts.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace {

using nlohmann::json;
using Parameters = std::vector<std::pair<std::string, json>>;

// One sender call with the event it must produce. Two cases may share an event name, as the two
// skipped expeditions do, but each needs its own label.
struct SenderCase {
    // Used as the test's name suffix, so it must be unique and made of letters and digits.
    std::string label;
    // Kept as a function because the cases are built when tests are registered, before any fixture
    // has set up a player or analytics; the test body calls it later.
    std::function<void()> send;
    std::string event;
    // What follows the prestige level and the timestamp.
    Parameters further;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SenderCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const SenderCase& senderCase, std::ostream* out) {
    *out << senderCase.label;
}

// The fixture supplies the game state and the journal helpers, and the interface adds GetParam.
class AnalConstsSenderTest : public AnalyticsFixture, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(AnalConstsSenderTest, StartsWithPrestigeLevelAndTimestampThenItsOwnParameters) {
    GetParam().send();

    const std::vector<json> events = EventsNamed(GetParam().event);
    // Exactly one record, so a sender that reports twice fails as well.
    ASSERT_EQ(events.size(), 1u);
    // These are read after the sender ran, which is sound because no frame is stepped in between
    // and the clock stands still.
    Parameters expected{{"prestige_level", player.PrestigeLevel()}, {"timestamp", Epoch::Timestamp()}};
    expected.insert(expected.end(), GetParam().further.begin(), GetParam().further.end());
    // The lists are compared in order and in full. GeneratorUpgraded, for instance, must give
    // prestige_level, timestamp, name, level, so a swapped, missing or additional parameter fails.
    EXPECT_EQ(ParametersOf(events[0]), expected);
}

// A new sender is covered by adding a case here. Some cases pin down details of the values: the ad
// network's name is sent in lower case, an empty network is still sent as an empty string, and a
// link keeps its percent-encoding unchanged. The final lambda names each test after its label.
INSTANTIATE_TEST_SUITE_P(
    EverySender, AnalConstsSenderTest,
    ::testing::Values(SenderCase{"AppStarted", [] { AnalConsts::AppStarted(); }, "app_started", {}},
                      SenderCase{"GeneratorPurchased",
                                 [] { AnalConsts::GeneratorPurchased("Sawmill"); },
                                 "generator_purchased",
                                 {{"name", "Sawmill"}}},
                      SenderCase{"GeneratorUpgraded",
                                 [] { AnalConsts::GeneratorUpgraded("Sawmill", 25); },
                                 "generator_upgraded",
                                 {{"name", "Sawmill"}, {"level", 25}}},
                      SenderCase{"OfflineIncomeUpgraded",
                                 [] { AnalConsts::OfflineIncomeUpgraded(4); },
                                 "offline_income_upgraded",
                                 {{"level", 4}}},
                      SenderCase{"QuestCompleted",
                                 [] { AnalConsts::QuestCompleted("Catch fish"); },
                                 "quest_completed",
                                 {{"name", "Catch fish"}}},
                      SenderCase{"ExpeditionCompleted",
                                 [] { AnalConsts::ExpeditionCompleted("Coral Reef"); },
                                 "expedition_completed",
                                 {{"name", "Coral Reef"}}},
                      SenderCase{"ExpeditionSkippedWithHardCurrency",
                                 [] { AnalConsts::ExpeditionSkipped("Coral Reef", "hc"); },
                                 "expedition_skipped",
                                 {{"name", "Coral Reef"}, {"place", "hc"}}},
                      SenderCase{"ExpeditionSkippedWithAnAd",
                                 [] { AnalConsts::ExpeditionSkipped("Coral Reef", "ad"); },
                                 "expedition_skipped",
                                 {{"name", "Coral Reef"}, {"place", "ad"}}},
                      SenderCase{"MinigameStarted",
                                 [] { AnalConsts::MinigameStarted("CocoSliceConfig"); },
                                 "mini_game_started",
                                 {{"name", "CocoSliceConfig"}}},
                      SenderCase{"ResearchComplete",
                                 [] { AnalConsts::ResearchComplete("Better nets", 2); },
                                 "research_completed",
                                 {{"name", "Better nets"}, {"level", 2}}},
                      SenderCase{"TutorialStepCompleted",
                                 [] { AnalConsts::TutorialStepCompleted(6); },
                                 "tutorial_step_completed",
                                 {{"value", 6}}},
                      SenderCase{"RewardedAd",
                                 [] { AnalConsts::RewardedAd("offline_income", "AppLovinMediationAdapter"); },
                                 "rewarded_ad",
                                 {{"place", "offline_income"}, {"network", "applovinmediationadapter"}}},
                      SenderCase{"RewardedAdWithoutANetwork",
                                 [] { AnalConsts::RewardedAd("double_profits", ""); },
                                 "rewarded_ad",
                                 {{"place", "double_profits"}, {"network", ""}}},
                      SenderCase{"PrestigeLevelUp",
                                 [] { AnalConsts::PrestigeLevelUp(2); },
                                 "prestige_level_up",
                                 {{"level", 2}}},
                      SenderCase{"DynamicLink",
                                 [] { AnalConsts::DynamicLink("https://pelloran.link/invite?from=a%20b"); },
                                 "dynamic_link",
                                 {{"name", "https://pelloran.link/invite?from=a%20b"}}}),
    [](const auto& instance) { return instance.param.label; });

TEST_F(AnalyticsFixture, TimestampIsTheGameClockAtTheMomentOfSending) {
    StepSeconds(90);
    AnalConsts::AppStarted();
    StepSeconds(30);
    AnalConsts::AppStarted();

    const std::vector<json> events = EventsNamed("app_started");
    ASSERT_EQ(events.size(), 2u);
    // Index 1 is the timestamp, behind prestige_level at index 0. The events go out at 90 and 120
    // seconds of stepped time, so they differ by 30.
    EXPECT_EQ(
        ParametersOf(events[1]).at(1).second.get<int>() - ParametersOf(events[0]).at(1).second.get<int>(),
        30);
    // No time has passed since the second event, so it must carry the current clock; a value fixed
    // at startup would fail here.
    EXPECT_EQ(ParametersOf(events[1]).at(1).second, Epoch::Timestamp());
}

TEST_F(AnalyticsFixture, RewardedAdSetsTheWatchedCountBeforeTheEvent) {
    player.adsWatched = 7;
    AnalConsts::RewardedAd("expedition_skip", "");

    const std::vector<json> records = Records();
    // The sender leaves two records, and they are read in the order written, so the indices below
    // check that the property precedes the event.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("user_property"), "ads_watched");
    // User property values are stored as text, unlike event parameters, which keep their numbers.
    EXPECT_EQ(records[0].at("value"), std::to_string(player.adsWatched));
    EXPECT_EQ(records[1].at("event"), "rewarded_ad");
}

TEST_F(AnalyticsFixture, PrestigeLevelUpSetsThePrestigePropertyBeforeTheEvent) {
    // Passing the player's own level makes the common prestige_level and the event's level equal,
    // which the last check relies on.
    AnalConsts::PrestigeLevelUp(player.PrestigeLevel());

    const std::vector<json> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("user_property"), "prestige_level");
    EXPECT_EQ(records[0].at("value"), std::to_string(player.PrestigeLevel()));
    EXPECT_EQ(records[1].at("event"), "prestige_level_up");
    const Parameters parameters = ParametersOf(records[1]);
    // The first parameter is prestige_level and the last is level.
    EXPECT_EQ(parameters.front().second, parameters.back().second);
}

TEST_F(AnalyticsFixture, WithoutAPlayerNothingIsSentAndAWarningSaysWhy) {
    // Only the global pointer is cleared; the fixture's player object still exists.
    App::Player = nullptr;
    AnalConsts::QuestCompleted("Catch fish");
    AnalConsts::RewardedAd("offline_income", "");

    // RewardedAd normally writes a user property too, so an empty journal shows that the property
    // is held back along with the event.
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "quest_completed"));
}

TEST_F(AnalyticsFixture, WithoutAnalyticsEventsGoNowhere) {
    // The player stays set, so the missing service alone is what stops the events.
    App::Analytics = nullptr;
    AnalConsts::AppStarted();
    // Included because this sender also sets a user property, a second path that must cope without
    // the service.
    AnalConsts::PrestigeLevelUp(1);
    EXPECT_TRUE(Records().empty());
}

}  // namespace

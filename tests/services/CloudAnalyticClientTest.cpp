/*
 * Logs events and user properties through the client and reads the journal file back as JSON, one
 * record per line. The fixture installs a manual clock, which makes the written times predictable,
 * and switches collection on, since nothing is recorded while it is off. The parameterized cases
 * repeat one event with different kinds of value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/CloudAnalyticClient.h"
#include "tests/services/JournalRecords.h"

namespace {

using nlohmann::json;

class CloudAnalyticClientTest : public ::testing::Test {
protected:
    CloudAnalyticClientTest() {
        engine::clock::Install(&clock);
        client.SetCollectionEnabled(true);
    }
    // The installed clock is a member of this fixture, so it has to be taken out before it is
    // destroyed.
    ~CloudAnalyticClientTest() override { engine::clock::Install(nullptr); }

    std::vector<json> Records() const { return JournalRecords(AnalyticsJournal::DefaultFile()); }

    // The .75 tells rounding down from rounding to the nearest: the record must say 1700000123,
    // not 1700000124.
    engine::ManualClock clock{1'700'000'123.75};
    CloudAnalyticClient client{AnalyticsJournal::DefaultFile(), AnalyticsUploadSettings{}};
};

TEST_F(CloudAnalyticClientTest, EventIsOneLineWithTheMomentTheNameAndTheParametersInOrder) {
    client.Log("quest_completed", {{"timestamp", int64_t{1'700'000'000}}, {"name", "Fish"}, {"level", 3}});
    clock.Advance(2);
    client.Log("app_started", {});

    const std::vector<json> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("time"), std::floor(1'700'000'123.75));
    EXPECT_EQ(records[0].at("event"), "quest_completed");
    EXPECT_EQ(ParametersOf(records[0]), (std::vector<std::pair<std::string, json>>{
                                            {"timestamp", 1'700'000'000}, {"name", "Fish"}, {"level", 3}}));
    // Two seconds later the clock stands at 1700000125.75, which is again cut to the whole second.
    EXPECT_EQ(records[1].at("time"), std::floor(1'700'000'125.75));
    // ParametersOf reads the list with at(), which throws if the entry is missing, so an event
    // without parameters still has to carry it.
    EXPECT_TRUE(ParametersOf(records[1]).empty());
}

struct SingleValueCase {
    std::string label;
    // Calls through the interface, so the type of the value in the lambda decides which overload
    // of Log runs.
    std::function<void(IAnalyticProvider&)> log;
    json value;
};

void PrintTo(const SingleValueCase& valueCase, std::ostream* out) {
    *out << valueCase.label;
}

class CloudAnalyticClientSingleValueTest : public CloudAnalyticClientTest,
                                           public ::testing::WithParamInterface<SingleValueCase> {};

TEST_P(CloudAnalyticClientSingleValueTest, KeepsTheValueAndItsKind) {
    GetParam().log(client);
    const std::vector<json> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("event"), "probe");
    EXPECT_EQ(ParametersOf(records[0]),
              (std::vector<std::pair<std::string, json>>{{"value", GetParam().value}}));
}

// The Int64 case uses 2 to the power of 40, 1099511627776, which doesn't fit in 32 bits, so a
// value narrowed to int on the way would not match.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CloudAnalyticClientSingleValueTest,
    ::testing::Values(
        SingleValueCase{"Double", [](IAnalyticProvider& p) { p.Log("probe", "value", 2.5); }, 2.5},
        SingleValueCase{"Int", [](IAnalyticProvider& p) { p.Log("probe", "value", -7); }, -7},
        SingleValueCase{"Int64", [](IAnalyticProvider& p) { p.Log("probe", "value", int64_t{1} << 40); },
                        int64_t{1} << 40},
        SingleValueCase{"Text", [](IAnalyticProvider& p) { p.Log("probe", "value", "ad"); }, "ad"}),
    [](const auto& instance) { return instance.param.label; });

TEST_F(CloudAnalyticClientTest, UserPropertyIsALineOfItsOwn) {
    client.SetUserProperty("ads_watched", "4");
    const std::vector<json> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("user_property"), "ads_watched");
    EXPECT_EQ(records[0].at("value"), "4");
    // Code that picks records by event name passes over this line, because it has no such entry.
    EXPECT_FALSE(records[0].contains("event"));
}

TEST_F(CloudAnalyticClientTest, NothingIsRecordedWhileCollectionIsOff) {
    client.SetCollectionEnabled(false);
    client.Log("app_started");
    client.SetUserProperty("ads_watched", "1");
    EXPECT_TRUE(Records().empty());
}

TEST_F(CloudAnalyticClientTest, BrokenTextInContentStillMakesAValidLine) {
    // The bytes FF and FE can't occur in UTF-8. The JSON library throws by default when it writes
    // such text, so the client has to deal with them for the line to be written.
    client.Log("quest_completed", "name", std::string_view("Fi\xff\xfesh"));
    const std::vector<json> records = Records();
    ASSERT_EQ(records.size(), 1u);
    // Just the readable start is checked. What takes the place of the broken bytes is left open.
    EXPECT_NE(ParametersOf(records[0]).at(0).second.get<std::string>().find("Fi"), std::string::npos);
}

}  // namespace

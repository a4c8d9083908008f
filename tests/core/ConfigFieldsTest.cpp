/*
 * Checks how described objects are written as JSON and read back. A sample lists its members once
 * in DescribeFields, and that one list drives the writer, the reader that walks a parsed tree and
 * the reader that goes straight through the text. The round-trip tests write a sample, read the
 * text into another and compare the two written texts. The parameterised tests feed in single
 * texts and compare error strings, the fields repaired and whether the direct reader took the
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config/JsonDirectReader.h"
#include "core/config/JsonFields.h"
#include "tests/core/ConfigTestSupport.h"

namespace {

struct Nested {
    int level = 1;
    std::string label = "plain";

    void DescribeFields(FieldVisitor& fields) {
        fields("level", level);
        fields("label", label);
    }
};

// One field of every kind the game's data uses.
struct Sample {
    bool flag = false;
    // A value such as 300 has to be refused by range, since narrowing it to eight bits would
    // quietly give 44.
    int8_t tiny = 0;
    uint16_t small = 0;
    int count = 0;
    int64_t wide = 0;
    uint64_t huge = 0;
    float timer = 0;
    double amount = 0;
    std::string text = "default";
    Rarity rarity = Rarity::Common;
    Nested nested;
    std::vector<int> levels;
    std::vector<Nested> steps;
    IdMap<Nested> byId;
    std::optional<std::string> note;
    std::unique_ptr<TestReward> reward;
    std::vector<std::unique_ptr<TestReward>> rewards;
    ConfigRef<TestItemConfig> item;

    // The order of these calls matters to the direct reader: a text with count before flag is left
    // to the full reader, though it holds the same members.
    void DescribeFields(FieldVisitor& fields) {
        fields("flag", flag);
        fields("tiny", tiny);
        fields("small", small);
        fields("count", count);
        fields("wide", wide);
        fields("huge", huge);
        fields("timer", timer);
        fields("amount", amount);
        fields("text", text);
        fields("rarity", rarity);
        fields("nested", nested);
        fields("levels", levels);
        fields("steps", steps);
        fields("byId", byId);
        fields("note", note);
        fields("reward", reward);
        fields("rewards", rewards);
        fields("item", item);
        // Handed over as a computed value, not a member, so a read has nowhere to store it; with
        // count 21 the text gets 42.
        fields.Derived("doubledCount", count * 2);
    }
};

class ConfigFieldsTest : public ::testing::Test {
protected:
    // Reward classes are created from the name in their "class" member, so they have to be
    // registered before a test reads one.
    ConfigFieldsTest() { RegisterTestConfigTypes(); }

    static std::string Write(Sample& sample) { return field::WriteJsonText(field::SlotOf(sample)); }
    // Returns an empty string on success, otherwise the error text, which leads with the field's
    // path when one field is at fault.
    static std::string Read(Sample& sample, std::string_view json, field::ReadOptions options = {}) {
        return field::ReadJsonText(json, field::SlotOf(sample), options);
    }
};

TEST_F(ConfigFieldsTest, EveryKindOfValueReadsBackAsWritten) {
    constexpr uint64_t kLargestId = std::numeric_limits<uint64_t>::max();
    Sample original;
    original.flag = true;
    original.tiny = -128;
    original.small = 65535;
    original.count = -7;
    original.wide = std::numeric_limits<int64_t>::min();
    original.huge = kLargestId;
    original.timer = 0.1f;
    original.amount = 1e50;
    original.text = "Belo's hut";
    original.rarity = Rarity::Epic;
    original.nested = {4, "deep"};
    original.levels = {3, 1, 2};
    original.steps = {{2, "a"}, {3, "b"}};
    // Added before 5, so a map that sorted its ids would put 5 first and fail the order check
    // below.
    original.byId[kLargestId] = {9, "last"};
    original.byId[5] = {6, "first"};
    original.note = "a note";
    auto coins = std::make_unique<TestCoinReward>();
    coins->amount = 12.5;
    coins->item.id = 77;
    original.reward = std::move(coins);
    original.rewards.push_back(std::make_unique<TestShipReward>());
    original.rewards.push_back(std::make_unique<TestCoinReward>());
    original.item.id = 42;

    const std::string written = Write(original);
    Sample copy;
    ASSERT_EQ(Read(copy, written), "");

    // Equal texts show that reading lost nothing the writer puts out; the checks after it compare
    // members directly, since a member missing from both texts would go unnoticed here.
    EXPECT_EQ(Write(copy), written);
    EXPECT_EQ(copy.wide, original.wide);
    EXPECT_EQ(copy.timer, 0.1f);
    EXPECT_EQ(copy.rarity, Rarity::Epic);
    ASSERT_NE(copy.byId.Find(kLargestId), nullptr);
    EXPECT_EQ(copy.byId.Find(kLargestId)->label, "last");
    EXPECT_EQ(copy.byId.begin()->first, kLargestId) << "map order survives";
    auto* reward = dynamic_cast<TestCoinReward*>(copy.reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->item.id, 77u);
    ASSERT_EQ(copy.rewards.size(), 2u);
    EXPECT_NE(dynamic_cast<TestShipReward*>(copy.rewards[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TestCoinReward*>(copy.rewards[1].get()), nullptr);
}

TEST_F(ConfigFieldsTest, NumbersAreWrittenInTheirShortestExactForm) {
    Sample sample;
    sample.timer = 0.1f;
    sample.amount = std::numeric_limits<double>::quiet_NaN();
    const auto json = nlohmann::json::parse(Write(sample));
    // Widened to double first, 0.1f would come out as 0.10000000149011612.
    EXPECT_EQ(json["timer"].dump(), "0.1");
    // JSON numbers can't express NaN or infinity, so these travel as text, and the reader has to
    // turn the text back into a number.
    EXPECT_EQ(json["amount"], "NaN");

    sample.amount = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(nlohmann::json::parse(Write(sample))["amount"], "-Infinity");
    Sample copy;
    ASSERT_EQ(Read(copy, Write(sample)), "");
    EXPECT_TRUE(std::isinf(copy.amount) && copy.amount < 0);
}

TEST_F(ConfigFieldsTest, MembersLeftOutKeepTheirValues) {
    Sample sample;
    // Differs from the default "plain", so a reader that rebuilt the nested object instead of
    // merging into it would be caught.
    sample.nested.label = "kept";
    ASSERT_EQ(Read(sample, R"({"count": 3, "nested": {"level": 8}})"), "");
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.nested.level, 8);
    EXPECT_EQ(sample.nested.label, "kept");
    EXPECT_EQ(sample.text, "default");
}

TEST_F(ConfigFieldsTest, DerivedValuesAreWrittenButNeverRead) {
    Sample sample;
    sample.count = 21;
    EXPECT_EQ(nlohmann::json::parse(Write(sample))["doubledCount"], 42);
    // The name counts as known even with rejectUnknownMembers set, and its 5 is dropped, so count
    // stays 21 and is not worked back from it.
    ASSERT_EQ(Read(sample, R"({"doubledCount": 5})", {.rejectUnknownMembers = true}), "");
    EXPECT_EQ(sample.count, 21);
}

TEST_F(ConfigFieldsTest, UnknownMembersAreRejectedOnlyWhenAsked) {
    Sample sample;
    EXPECT_EQ(Read(sample, R"({"nested": {"lable": "typo"}})"), "");
    // The option reaches into nested objects, and the error gives the whole path to the unknown
    // member.
    EXPECT_EQ(Read(sample, R"({"nested": {"lable": "typo"}})", {.rejectUnknownMembers = true}),
              "nested.lable: no such field");
}

// Every field set, so that a text read into a fresh sample shows what it changed.
Sample FilledSample() {
    Sample sample;
    sample.flag = true;
    sample.tiny = -128;
    sample.huge = std::numeric_limits<uint64_t>::max();
    sample.timer = 0.1f;
    sample.amount = 1.0 / 3.0;
    sample.text = "Belo's \"hut\"\n";
    sample.nested = {4, "deep"};
    sample.levels = {3, 1, 2};
    sample.steps = {{2, "a"}, {3, "b"}};
    sample.byId[9] = {9, "last"};
    sample.byId[5] = {6, "first"};
    sample.note = "a note";
    auto coins = std::make_unique<TestCoinReward>();
    coins->amount = 12.5;
    coins->item.id = 77;
    sample.reward = std::move(coins);
    sample.rewards.push_back(std::make_unique<TestShipReward>());
    sample.item.id = 42;
    return sample;
}

TEST_F(ConfigFieldsTest, ASavedSampleIsReadStraightFromItsTextToTheSameValues) {
    Sample original = FilledSample();
    const std::string written = Write(original);
    Sample copy;
    // Calls the direct reader alone, so a silent fall back to the tree can't hide a form of the
    // writer's output that it refuses.
    ASSERT_TRUE(field::ReadJsonTextDirectly(written, field::SlotOf(copy), {}));
    EXPECT_EQ(Write(copy), written);
}

struct SameRead {
    const char* json;
    // Whether the text is read straight into the fields rather than through its document tree.
    bool direct;
};

// Texts the direct reader takes and texts it leaves to the full reader: either way a read leaves the sample,
// the error and the repaired fields exactly as reading the document tree does.
class ConfigFieldsSameReadTest : public ConfigFieldsTest, public ::testing::WithParamInterface<SameRead> {};

// Starts three samples from the same filled state, not from defaults, so a null, an empty list or
// a member left out has older values to act on. One goes to the direct reader for its verdict
// alone, one through ReadJsonText, and one through parsing followed by ReadJson, which serves as
// the reference.
TEST_P(ConfigFieldsSameReadTest, ReadingTheTextLeavesWhatReadingItsTreeLeaves) {
    const std::string_view json = GetParam().json;
    Sample direct = FilledSample();
    EXPECT_EQ(field::ReadJsonTextDirectly(json, field::SlotOf(direct), {}), GetParam().direct);

    std::vector<std::string> repairedByText;
    std::vector<std::string> repairedByTree;
    Sample byText = FilledSample();
    Sample byTree = FilledSample();
    const std::string textError =
        field::ReadJsonText(json, field::SlotOf(byText), {.nonFiniteFields = &repairedByText});
    // Keeps members in text order. A plain json object sorts its keys as text, so byId entries "5"
    // and "12" would arrive as 12, then 5, and newly added ids could end up in another order.
    nlohmann::ordered_json tree;
    std::string treeError = field::ParseJsonText(json, tree);
    if (treeError.empty())
        treeError = field::ReadJson(tree, field::SlotOf(byTree), {.nonFiniteFields = &repairedByTree});

    EXPECT_EQ(textError, treeError);
    EXPECT_EQ(repairedByText, repairedByTree);
    if (treeError.empty()) {
        EXPECT_EQ(Write(byText), Write(byTree));
    }
}

// A false flag doesn't mean a bad text: count before flag, or a reward whose class comes second,
// is merely left to the full reader, while 01 or a trailing comma is not JSON at all. Among the
// texts taken directly, one gives byId the id 5 twice, as 5 and 0005. 18446744073709551616 is one
// more than uint64_t holds, and -9223372036854775808 is the lowest int64_t.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigFieldsSameReadTest,
    ::testing::Values(
        SameRead{
            R"({"flag":false,"count":-3,"wide":-9223372036854775808,"huge":0,"timer":2.5e-3,"amount":12})",
            true},
        SameRead{" \n\t{ \"count\" : 4 ,\r\n \"levels\" : [ ] , \"steps\" : [ { } , {\"level\":7} ] } ",
                 true},
        SameRead{R"({"timer":"-Infinity","amount":"NaN","nested":{"level":1}})", true},
        SameRead{
            R"({"text":null,"byId":{"5":{"label":"new"},"0005":{"level":8},"12":{}},"note":null,"item":null})",
            true},
        SameRead{
            R"({"reward":{"class":"TestShipReward","ships":3},"rewards":[null,{"class":"TestCoinReward"}]})",
            true},
        SameRead{R"({"levels":[1,2,3,4],"reward":null})", true},
        SameRead{R"({"old":[1,{"a":[true,false,null]},"x"],"count":9,"gone":{"b":-1.5e+7}})", true},
        SameRead{R"({"amount":-0,"text":"tab\there \"quoted\" \\ \/"})", true},
        // Left to the full reader.
        SameRead{R"({"timer":1e-400})", false},
        SameRead{R"({"reward":{"ships":3,"class":"TestShipReward"}})", false},
        SameRead{R"({"count":1,"flag":true})", false}, SameRead{R"({"count":1,"count":2})", false},
        SameRead{R"({"doubledCount":5,"count":3})", false}, SameRead{R"({"text":"caf\u00e9"})", false},
        SameRead{"{\"text\":\"caf\xc3\xa9\"}", false}, SameRead{"{\"text\":\"\xff\"}", false},
        SameRead{R"({"huge":18446744073709551616})", false}, SameRead{R"({"amount":1e400})", false},
        SameRead{R"({"count":01})", false}, SameRead{R"({"count":1,})", false},
        SameRead{R"({"count":1} x)", false}, SameRead{R"({"count":-})", false},
        SameRead{R"({"count":.5})", false}, SameRead{R"({"flag":tru})", false},
        SameRead{R"({"levels":[1,]})", false}, SameRead{R"({"nested":{"label":5}})", false},
        SameRead{R"({"tiny":300})", false}, SameRead{R"({"item":-1})", false},
        SameRead{R"({"reward":{"class":"Nope"}})", false}, SameRead{"\xef\xbb\xbf{\"count\":2}", false},
        SameRead{"", false}, SameRead{"[]", false}));

struct BadValue {
    const char* json;
    const char* error;
};

class ConfigFieldsBadValueTest : public ConfigFieldsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ConfigFieldsBadValueTest, TheErrorNamesTheFieldPath) {
    Sample sample;
    const std::string error = Read(sample, GetParam().json);
    // rfind with position 0 can match only at the very start, which makes this a starts-with test;
    // the wording after the expected part is free.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// Members are joined with dots, while list positions, counted from 0, and map ids stand in square
// brackets; a wrong value at the root has no path. In the last case the ten characters of the text
// end before a value, hence column 11.
INSTANTIATE_TEST_SUITE_P(
    Values, ConfigFieldsBadValueTest,
    ::testing::Values(
        BadValue{R"({"flag": 1})", "flag: expected true or false, found a whole number"},
        BadValue{R"({"tiny": 300})", "tiny: 300 is outside -128 to 127"},
        BadValue{R"({"small": -1})", "small: -1 is outside 0 to 65535"},
        BadValue{R"({"count": 2.5})", "count: expected a whole number, found a number with a fraction"},
        BadValue{R"({"amount": "lots"})", "amount: expected a number, found text"},
        BadValue{R"({"nested": {"label": 5}})", "nested.label: expected text"},
        BadValue{R"({"levels": [1, "two"]})", "levels[1]: expected a whole number"},
        BadValue{R"({"steps": [{}, {"level": []}]})", "steps[1].level: expected a whole number"},
        BadValue{R"({"byId": {"12x": {}}})", "byId[12x]: '12x' is not an id"},
        BadValue{R"({"byId": {"18446744073709551616": {}}})", "byId[18446744073709551616]: '"},
        BadValue{R"({"byId": {"7": {"level": true}}})", "byId[7].level: expected a whole number"},
        BadValue{R"({"reward": {"class": "Nope"}})", "reward.class: unknown class 'Nope' for a TestReward"},
        BadValue{R"({"reward": {"amount": 1}})", "reward: needs a \"class\" member"},
        BadValue{R"({"rewards": [{"class": "TestShipReward", "ships": "x"}]})",
                 "rewards[0].ships: expected a whole number"},
        BadValue{R"({"item": "gold"})", "item: expected the id of a TestItemConfig"},
        BadValue{R"([1, 2])", "expected an object, found a list"},
        BadValue{R"({"count": )", "not valid JSON: parse error at line 1, column 11"}));

}  // namespace

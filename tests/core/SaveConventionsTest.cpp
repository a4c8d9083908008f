/*
 * Pins down the text format of saves by sending small records through save::ToText and
 * save::FromText and comparing exact strings and fields. The records describe their members
 * through DescribeFields, the same route for writing and reading, so the order of the calls there
 * is the order of members in the text. Fields start with recognisable values, which shows whether
 * reading replaced a field or left it alone. The last test checks the clamped table lookup in
 * save::AtLevel on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Epoch.h"
#include "core/config/Fields.h"
#include "core/data/IdMap.h"
#include "core/save/DerivedFields.h"
#include "core/save/SaveText.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 18446744073709551615 fits neither a signed 64-bit integer nor a double exactly, so it exposes an
// id that takes a detour through either.
constexpr uint64_t kLargestId = std::numeric_limits<uint64_t>::max();

struct Number {
    double value = 0;
    void DescribeFields(FieldVisitor& fields) { fields("value", value); }
};

// Holds a float and not a double, because the shortest exact digits differ between the two types.
struct Single {
    float value = 0;
    void DescribeFields(FieldVisitor& fields) { fields("value", value); }
};

struct Entry {
    int level = 0;
    void DescribeFields(FieldVisitor& fields) { fields("level", level); }
};

// A record with one field of each kind and a derived value that counts how often it is computed.
struct Record {
    std::optional<std::string> name;
    std::string motto = "ahoy";
    bool rescued = true;
    int64_t debt = -3;
    std::vector<TutorialManager::Type> steps{TutorialManager::Type::ShowPrestige,
                                             TutorialManager::Type::BuildFirstBuilding};
    IdMap<Entry> entries;
    // Not described as a field, so it never reaches the text and only tells the test how often
    // Derived ran.
    int computed = 0;

    // The result changes with each call: 100 the first time, 200 the second. A text containing 100
    // therefore proves a single computation.
    int Derived() { return ++computed * 100; }

    void DescribeFields(FieldVisitor& fields) {
        fields("name", name);
        fields("motto", motto);
        fields("rescued", rescued);
        fields("debt", debt);
        fields("steps", steps);
        fields("entries", entries);
        save::DescribeDerivedInt<&Record::Derived>(fields, "Derived", *this);
    }
};

// Moments as the player's records keep them: one stored, one derived.
struct Moments {
    // The derived value adds 86400 seconds in Timestamp arithmetic, so end must stay at least that
    // far below the type's maximum.
    Timestamp end = 0;

    Timestamp DayAfter() { return end + 86400; }

    void DescribeFields(FieldVisitor& fields) {
        fields("end", end);
        save::DescribeDerivedInt<&Moments::DayAfter>(fields, "DayAfter", *this);
    }
};

// The text is the raw JSON value, so the cases that are not finite carry their own quotes.
struct RealCase {
    double value;
    const char* text;
};

class SaveRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(SaveRealTest, IsWrittenInItsShortestExactFormAndReadsBackTheSame) {
    Number written{GetParam().value};

    const std::string text = save::ToText(field::SlotOf(written));
    // A starting value that no case uses, so a field left untouched can be told from one that was
    // read.
    Number read{12345};
    const save::ReadResult result = save::FromText(text, field::SlotOf(read));

    EXPECT_EQ(text, std::string(R"({"value":)") + GetParam().text + "}");
    EXPECT_EQ(result.error, "");
    if (std::isnan(GetParam().value)) {
        // A number that is not finite is refused when read: the field keeps what it had.
        EXPECT_EQ(read.value, 12345);
    } else if (std::isinf(GetParam().value)) {
        EXPECT_EQ(read.value, 12345);
    } else {
        // -0.0 == 0.0 is true, so only the sign bit shows that the minus sign survived.
        EXPECT_EQ(std::signbit(read.value), std::signbit(GetParam().value));
        EXPECT_EQ(read.value, GetParam().value);
    }
}

// The list covers both ends of the range: 5e-324 is the smallest positive double and max() the
// largest. Whole numbers keep a fraction, as in 3 to 3.0, while large ones switch to an exponent,
// as in 1e+50.
INSTANTIATE_TEST_SUITE_P(
    Doubles, SaveRealTest,
    ::testing::Values(RealCase{3, "3.0"}, RealCase{0, "0.0"}, RealCase{-0.0, "-0.0"}, RealCase{0.1, "0.1"},
                      RealCase{-2.5, "-2.5"}, RealCase{1.0 / 3, "0.3333333333333333"},
                      RealCase{1e50, "1e+50"}, RealCase{100, "100.0"}, RealCase{5e-324, "5e-324"},
                      RealCase{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      RealCase{kNaN, R"("NaN")"}, RealCase{kInfinity, R"("Infinity")"},
                      RealCase{-kInfinity, R"("-Infinity")"}));

// Such a number is no error for the whole text: error stays empty, the path goes into
// repairedFields, and the field keeps its 7.
TEST(SaveTextTest, NumbersThatAreNotFiniteAreReportedByPath) {
    Number read{7};

    const save::ReadResult result = save::FromText(R"({"value":"NaN"})", field::SlotOf(read));

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.repairedFields, std::vector<std::string>{"value"});
    EXPECT_EQ(read.value, 7);
}

// The moments of saves written when they were 32-bit numbers read as they stand, and so do those past 2038.
TEST(SaveTextTest, MomentsReadAndWriteBackOld32BitValuesAndEvery64BitOne) {
    // The largest moment whose DayAfter still fits; one second more would overflow the signed
    // addition.
    constexpr Timestamp latest = std::numeric_limits<Timestamp>::max() - 86400;
    for (const Timestamp moment : {Timestamp{0}, Timestamp{1'699'920'000}, Timestamp{2'147'483'647},
                                   Timestamp{2'214'172'800}, Timestamp{-86400}, latest}) {
        // Names the moment in each failure, since the loop shares its checks among all of them.
        // For 2147483647, the largest 32-bit value, DayAfter is 2147570047 and already needs more
        // than 32 bits.
        SCOPED_TRACE(moment);
        Moments read;

        const save::ReadResult result =
            save::FromText(R"({"end":)" + std::to_string(moment) + "}", field::SlotOf(read));

        EXPECT_EQ(result.error, "");
        EXPECT_EQ(read.end, moment);
        EXPECT_EQ(
            save::ToText(field::SlotOf(read)),
            R"({"end":)" + std::to_string(moment) + R"(,"DayAfter":)" + std::to_string(moment + 86400) + "}");
    }
}

TEST(SaveTextTest, FloatsAreWrittenInTheirOwnShortestForm) {
    // Widened to double first, 0.1f would need the digits 0.10000000149011612; the expected 0.1
    // shows that the float's own precision is used.
    for (const auto& [value, text] :
         {std::pair{2.5f, "2.5"}, std::pair{0.1f, "0.1"}, std::pair{1e30f, "1e+30"}}) {
        Single written{value};
        Single read;

        EXPECT_EQ(save::ToText(field::SlotOf(written)), std::string(R"({"value":)") + text + "}");
        save::FromText(save::ToText(field::SlotOf(written)), field::SlotOf(read));
        EXPECT_EQ(read.value, value);
    }
}

TEST(SaveTextTest, ARecordIsOneLineWithMembersInOrderEnumsAsIntegersAndIdsAsMemberNames) {
    Record record;
    // The larger id goes in first and is expected first in the text, so entries are written in
    // insertion order and not sorted by id.
    record.entries[kLargestId].level = 4;
    record.entries[7].level = 2;

    const std::string text = save::ToText(field::SlotOf(record));

    EXPECT_EQ(text, R"({"name":null,"motto":"ahoy","rescued":true,"debt":-3,"steps":[10,0],)"
                    R"("entries":{"18446744073709551615":{"level":4},"7":{"level":2}},"Derived":100})");
}

TEST(SaveTextTest, ReadingTakesMapEntriesByIdAndSkipsDerivedValuesWithoutComputingThem) {
    Record read;
    // This entry is absent from the text and must survive, because reading merges into the map by
    // id. The steps list, in contrast, is replaced as a whole.
    read.entries[5].level = 9;

    // Here 3 is the integer of CollectToBuildSecondBuilding, "Derived" is a member that is written
    // but not read back, and "later" is unknown to the record. Neither of the last two is an
    // error.
    const save::ReadResult result = save::FromText(
        R"({"steps":[3],"entries":{"18446744073709551615":{"level":4}},"Derived":7,"later":[1]})",
        field::SlotOf(read));

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(read.steps, std::vector{TutorialManager::Type::CollectToBuildSecondBuilding});
    ASSERT_NE(read.entries.Find(kLargestId), nullptr);
    EXPECT_EQ(read.entries.Find(kLargestId)->level, 4);
    EXPECT_EQ(read.entries.Find(5)->level, 9);
    EXPECT_EQ(read.motto, "ahoy");
    EXPECT_EQ(read.computed, 0);
}

TEST(SaveTextTest, TextThatIsNotUtf8IsStillWrittenAsReadableJson) {
    Record record;
    // The bytes ff and fe occur nowhere in valid UTF-8. The checks cover only the readable parts
    // around them and leave open what takes their place.
    record.name = std::string("Cap\xff\xfein");
    Record read;

    const save::ReadResult result = save::FromText(save::ToText(field::SlotOf(record)), field::SlotOf(read));

    EXPECT_EQ(result.error, "");
    ASSERT_TRUE(read.name);
    EXPECT_TRUE(read.name->starts_with("Cap"));
    EXPECT_TRUE(read.name->ends_with("in"));
}

TEST(SaveTextTest, ATextThatIsNotASaveIsAnErrorNotACrash) {
    // Covers text that is no JSON, a root that is not an object, a value of the wrong kind, a
    // number out of range and an object where a list belongs. Each gets a fresh record, so one
    // failed read cannot affect the next.
    for (const char* text : {"", "{", "[]", R"({"debt":"lots"})", R"({"debt":1e400})", R"({"steps":{}})"}) {
        Record read;

        EXPECT_NE(save::FromText(text, field::SlotOf(read)).error, "") << text;
    }
}

TEST(DerivedFieldsTest, ALevelPastItsTableReadsAsTheLastEntry) {
    const std::vector<int> thresholds{10, 20, 30};
    // Levels below the table clamp to its first entry and levels past it to its last: with three
    // entries, -1 gives 10 and 3 gives 30.
    const std::vector<std::pair<int, int>> cases{{-1, 10}, {0, 10}, {1, 20}, {2, 30}, {3, 30}, {1000, 30}};

    for (const auto& [level, expected] : cases)
        EXPECT_EQ(save::AtLevel(thresholds, level), expected) << level;
    // An empty table has no entry to clamp to, so the third argument comes back.
    EXPECT_EQ(save::AtLevel(std::vector<int>{}, 2, -1), -1);
}

}  // namespace

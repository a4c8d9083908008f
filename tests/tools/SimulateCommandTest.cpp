/*
 * Tests the simulate command from its argument parser to the files it writes. Tables of cases
 * cover durations and refused arguments, one test checks that each option lands in its setting,
 * and the last three run simulations: a sweep of two variants through the game program, then two
 * single runs in this process that are asked to write a save. Those three work in the folder named
 * by PELLORAN_DATA_DIR and capture the command's output to keep it out of the test log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimulateCommand.h"
#include "app/SimulateOptions.h"
#include "app/SimulateSweep.h"

namespace {

// One text for the parser and the seconds it must give; no value means that the text must be
// refused.
struct DurationCase {
    const char* text;
    std::optional<int> seconds;
};

// GoogleTest finds this function by its name and argument type and describes the case with it. The
// empty text gets a word of its own, as it would otherwise print as nothing.
void PrintTo(const DurationCase& durationCase, std::ostream* out) {
    *out << "duration " << (*durationCase.text ? durationCase.text : "(empty)");
}

class SimulatedDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(SimulatedDurationTest, ReadsSecondsOrAUnit) {
    EXPECT_EQ(ParseSimulatedDuration(GetParam().text), GetParam().seconds);
}

// The units multiply out: 36h is 36 * 3600 = 129600 and 7d is 7 * 86400 = 604800. Zero, a negative
// length, a unit without a number and an unknown unit are refused. So is 30000d, whose
// 2,592,000,000 seconds don't fit in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatedDurationTest,
                         ::testing::Values(DurationCase{"45", 45}, DurationCase{"45s", 45},
                                           DurationCase{"90m", 5400}, DurationCase{"36h", 129600},
                                           DurationCase{"7d", 604800}, DurationCase{"2x", std::nullopt},
                                           DurationCase{"0", std::nullopt}, DurationCase{"-5m", std::nullopt},
                                           DurationCase{"m", std::nullopt},
                                           DurationCase{"30000d", std::nullopt},
                                           DurationCase{"", std::nullopt}));

// The scenario becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table. The message is a piece of the expected stderr text,
// not the whole of it.
struct ArgumentErrorCase {
    const char* scenario;
    std::vector<std::string> arguments;
    const char* message;
};

void PrintTo(const ArgumentErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.scenario;
}

class SimulateArgumentErrorTest : public ::testing::TestWithParam<ArgumentErrorCase> {};

TEST_P(SimulateArgumentErrorTest, SaysWhatIsWrongAndExitsWithTwo) {
    ::testing::internal::CaptureStderr();
    const int exitCode = RunSimulateCommand(GetParam().arguments);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(exitCode, 2);
    EXPECT_NE(printed.find(GetParam().message), std::string::npos) << printed;
}

// Two cases go beyond a single bad option: --sweep and --write-save are each accepted alone but
// not together, and bought=Castle has the right form but names no building.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulateArgumentErrorTest,
    ::testing::Values(
        ArgumentErrorCase{
            "BadDurationUnit", {"--duration", "2w"}, "--duration needs a length such as 3600, 90m"},
        ArgumentErrorCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        ArgumentErrorCase{"MissingValue", {"--speed"}, "option '--speed' needs a value"},
        ArgumentErrorCase{"SpeedOfZero", {"--speed=0"}, "--speed needs a number above 0"},
        ArgumentErrorCase{"SwitchWithAValue", {"--prestige=yes"}, "option '--prestige' takes no value"},
        ArgumentErrorCase{"UnknownStopCondition", {"--until", "coins=5"}, "--until needs prestige-level=N"},
        ArgumentErrorCase{"UnknownPolicy", {"--policy", "random"}, "--policy is 'order' or 'payback'"},
        ArgumentErrorCase{"WriteSaveWithASweep",
                          {"--sweep", "variants.json", "--write-save", "built.data"},
                          "--write-save writes one run's player"},
        ArgumentErrorCase{"UnknownBuilding",
                          {"--until", "bought=Castle", "--duration", "1"},
                          "no building has that title"}),
    [](const auto& test) { return std::string(test.param.scenario); });

TEST(SimulateArgumentsTest, EveryOptionReachesItsSetting) {
    // Most values follow as a separate argument, while --session-minutes=20 carries its value
    // after an equals sign, so both forms are covered.
    const SimulateParseResult parsed = ParseSimulateArguments(
        {"--speed", "2.5", "--mini-rewards", "--super-prestige", "--ads", "--session-minutes=20",
         "--duration", "36h", "--until", "prestige-level=3", "--seed", "7", "--save", "player.json",
         "--policy", "payback", "--write-save", "built.json"});
    ASSERT_EQ(parsed.error, "");
    const SimulateOptions& options = parsed.options;
    // 2.5 is exact in binary, so the floats can be compared directly.
    EXPECT_EQ(options.speed, 2.5f);
    EXPECT_TRUE(options.miniRewards);
    EXPECT_TRUE(options.superPrestige);
    // --prestige isn't among the arguments: --super-prestige alone has to switch it on.
    EXPECT_TRUE(options.prestige) << "a super prestige is a prestige";
    EXPECT_TRUE(options.ads);
    EXPECT_EQ(options.sessionMinutes, 20);
    EXPECT_EQ(options.durationSeconds, 36 * 3600);
    EXPECT_EQ(options.until, "prestige-level=3");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.save, "player.json");
    EXPECT_EQ(options.policy, "payback");
    EXPECT_EQ(options.writeSave, "built.json");
}

// The sweep runs the game's own program, built beside the test programs.
std::filesystem::path GameProgram() {
    // Works on Linux only, where /proc/self/exe links to the running test program. The first
    // parent is the folder of the test program and the second the one above it, so
    // build/tests/simulate leads to build/pelloran.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pelloran";
}

// A file that can't be opened gives an empty text, which then fails the callers' checks on the
// content.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Cuts out the table row that begins with the label, without its line break, or gives an empty
// text when there is no such row. On a last line without a line break the search gives npos, and
// substr then simply runs to the end of the table.
std::string Row(const std::string& table, const std::string& label) {
    const auto start = table.find("| " + label + " |");
    return start == std::string::npos ? "" : table.substr(start, table.find('\n', start) - start);
}

// Two first islands that differ only in the points their prestige asks: the table's prestige row differs,
// the purchases before it do not.
TEST(SimulateSweepTest, TwoVariantsCompareWhereTheirBalanceDiffers) {
    ASSERT_TRUE(std::filesystem::exists(GameProgram())) << "build the game program too: " << GameProgram();
    const std::filesystem::path folder = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR"));
    // Builds one variant's remote configuration, in which only the first threshold is left open.
    // The text is pasted into the JSON array as it stands, so it has to be a valid JSON number.
    const auto prestige = [](const char* first) {
        return std::string(
                   R"({"638400000000005001": {"prestige": {"superPrestigeMultiplier": 2, "superPrestigePrice": 200,
            "baseMultiplier": 1.5, "multiplierIncrement": 0.25, "prestigueThresholdScaling": 1, "maxMultiplier": 4,
            "thresholds": [)") +
               first + "]}}}";
    };
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the sweep reads it.
    std::ofstream(folder / "sweep.json")
        << R"({"variants": [{"name": "quick", "remote": )" << prestige("2000")
        << R"(}, {"name": "slow", "remote": )" << prestige("30000") << "}]}";
    const std::vector<std::string> arguments = {"--prestige",
                                                "--until",
                                                "prestige-level=2",
                                                "--duration",
                                                "30m",
                                                "--sweep",
                                                (folder / "sweep.json").string(),
                                                "--jobs",
                                                "2",
                                                "--table",
                                                (folder / "table.md").string()};
    const SimulateParseResult parsed = ParseSimulateArguments(arguments);
    ASSERT_EQ(parsed.error, "");

    ::testing::internal::CaptureStdout();
    // RunSweep takes the parsed options and also the raw arguments they came from, so both have to
    // describe the same sweep.
    const int exitCode = RunSweep(parsed.options, arguments, GameProgram());
    ::testing::internal::GetCapturedStdout();

    ASSERT_EQ(exitCode, 0);
    const std::string table = ReadText(folder / "table.md");
    EXPECT_NE(table.find("| | quick | slow |"), std::string::npos) << table;
    const std::string prestigeRow = Row(table, "prestige to island 2");
    ASSERT_NE(prestigeRow, "") << table;
    const std::string quickTime = prestigeRow.substr(0, prestigeRow.rfind('|', prestigeRow.size() - 2));
    EXPECT_NE(prestigeRow.substr(quickTime.size()), quickTime.substr(quickTime.rfind('|'))) << prestigeRow;
    // The whole row is compared: both variants buy the hut in the first second, as their balance
    // differs only in the points of the prestige.
    EXPECT_EQ(Row(table, "bought Fishing hut"), "| bought Fishing hut | 00s | 00s |") << table;
}

// The run ends once the second building is built; the record it writes has both, and the test's own data
// folder, the one a real game would save into, never sees a save.
TEST(SimulateWriteSaveTest, TheRecordOfTheRunIsWrittenWhereAskedAndNowhereElse) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR"));
    const std::filesystem::path written = folder / "built" / "player.data";
    std::filesystem::create_directories(written.parent_path());

    ::testing::internal::CaptureStdout();
    const int exitCode = RunSimulateCommand(
        {"--until", "bought=Coconut grove", "--duration", "5m", "--quiet", "--write-save", written.string()});
    ::testing::internal::GetCapturedStdout();

    ASSERT_EQ(exitCode, 0);
    // The last argument turns exceptions off. A broken or empty file gives a discarded value,
    // which is no object, so the next check fails with the file's text instead of an exception
    // ending the test.
    const nlohmann::json save = nlohmann::json::parse(ReadText(written), nullptr, false);
    ASSERT_TRUE(save.is_object()) << ReadText(written);
    int bought = 0;
    // A building without the field counts as not bought, and each bought one adds 1, so the hut
    // and the grove make 2.
    for (const auto& [id, building] : save["generators"]["data"].items())
        bought += building.value("isBought", false);
    EXPECT_EQ(bought, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "sv.data"));
}

TEST(SimulateWriteSaveTest, AFolderThatIsMissingIsReportedWithExitCodeOne) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR"));
    // Nothing creates this folder, so the save can't be opened for writing. The arguments
    // themselves are valid, which is why the exit code is 1 and not the 2 of a refused argument.
    const std::string written = (folder / "missing" / "player.data").string();

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exitCode = RunSimulateCommand({"--duration", "10s", "--quiet", "--write-save", written});
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(printed.find("can't write the save " + written), std::string::npos) << printed;
}

}  // namespace

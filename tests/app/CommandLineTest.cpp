/*
 * Checks the command-line parser on plain lists of strings, so no process has to be started.
 * Rejected inputs share one parameterised test that compares the exact error text, while accepted
 * ones have tests of their own that read the options. An empty error marks a successful parse.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

struct BadArguments {
    std::vector<std::string> arguments;
    std::string expectedError;
};

class CommandLineRejects : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineRejects, WithOneLineSayingWhatIsWrong) {
    const CommandLineResult result = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(result.error, GetParam().expectedError);
    // Keeps a later row from bringing in an error of several lines, which the comparison above
    // would accept.
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// The value may be the next argument or follow an equals sign. "12x" is refused whole and not read
// as 12, and 0 and -3 lie below the lowest limit, 1.
INSTANTIATE_TEST_SUITE_P(
    BadInput, CommandLineRejects,
    ::testing::Values(BadArguments{{"--fast"}, "unknown option '--fast'"},
                      BadArguments{{"--frames"}, "--frames needs a number of frames"},
                      BadArguments{{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
                      BadArguments{{"--frames", "0"}, "--frames needs a whole number above 0, not '0'"},
                      BadArguments{{"--frames=-3"}, "--frames needs a whole number above 0, not '-3'"},
                      BadArguments{{"--frames", "12x"}, "--frames needs a whole number above 0, not '12x'"},
                      BadArguments{{"--headless=yes"}, "option '--headless' takes no value"},
                      BadArguments{{"island.json"}, "unknown option 'island.json'"}));

TEST(CommandLine, ReadsHeadlessAndAFrameLimitInEitherSpelling) {
    for (const auto& arguments : {std::vector<std::string>{"--headless", "--frames", "600"},
                                  std::vector<std::string>{"--frames=600", "--headless"}}) {
        const CommandLineResult result = ParseCommandLine(arguments);
        ASSERT_TRUE(result.error.empty()) << result.error;
        EXPECT_TRUE(result.options.headless);
        EXPECT_EQ(result.options.frameLimit, 600);
    }
}

TEST(CommandLine, NoArgumentsOpenTheWindowWithoutALimit) {
    const CommandLineResult result = ParseCommandLine({});
    EXPECT_TRUE(result.error.empty());
    EXPECT_FALSE(result.options.headless);
    // Having no limit is an empty optional and not 0, a value the parser refuses.
    EXPECT_FALSE(result.options.frameLimit.has_value());
    EXPECT_FALSE(result.options.developerTools) << "a player's run shows no developer tools";
}

TEST(CommandLine, DevAsksForTheDeveloperTools) {
    const CommandLineResult result = ParseCommandLine({"--headless", "--dev"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.options.developerTools);
}

}  // namespace

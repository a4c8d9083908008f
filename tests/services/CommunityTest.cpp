/*
 * Checks which addresses a community link may open and that a wrong page address is caught when
 * the configuration is validated. The program launcher is replaced by a function that records
 * argument lists, so no browser starts and a test can compare exactly what would have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/MasterConfig.h"
#include "services/community/CommunityConfig.h"
#include "services/community/CommunityLinks.h"
#include "services/community/ProgramLauncher.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Community links with the browser opener replaced: what would start is written down in `launched`.
class CommunityTest : public HeadlessEngineTest {
protected:
    CommunityTest() {
        ProgramLauncher::Replace([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            // Reports the program as started, so that Open can succeed.
            return true;
        });
    }
    // The replacement holds a pointer to this fixture and is global, so it must be removed before
    // the fixture goes.
    ~CommunityTest() override { ProgramLauncher::Replace(nullptr); }

    std::vector<std::vector<std::string>> launched;
};

TEST_F(CommunityTest, AWebAddressOpensInTheBrowserAsOneArgument) {
    // The ? and & mean something to a shell, so they show that the address arrives whole, as one
    // argument.
    const std::string url = "https://community.pelloran.example/forum?topic=1&page=2";

    EXPECT_TRUE(CommunityLinks::Open(url));

    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
}

struct Refused {
    const char* name;
    const char* url;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

class CommunityRefusalTest : public CommunityTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(CommunityRefusalTest, AnythingButAWebAddressIsRefusedWithAWarning) {
    EXPECT_FALSE(CommunityLinks::Open(GetParam().url));

    // A false result isn't enough: nothing may have reached the launcher either.
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Community]"));
}

// The cases fail for different reasons, among them a scheme other than http or https, a leading
// dash that the opener would read as an option, a space, and a missing host.
INSTANTIATE_TEST_SUITE_P(Addresses, CommunityRefusalTest,
                         ::testing::Values(Refused{"LocalFile", "file:///etc/passwd"},
                                           Refused{"OptionForTheOpener", "--help"},
                                           Refused{"Script", "javascript:alert(1)"},
                                           Refused{"SpaceInside", "https://pelloran.example/a b"},
                                           Refused{"NoHost", "https:///path"}, Refused{"Empty", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CommunityConfigTest, APageThatIsNotAWebAddressStopsStartUpNamingTheField) {
    CommunityConfig pages;
    pages.forumUrl = "https://pelloran.example/forum";
    // The one wrong scheme stands between two good addresses, so the error has to name this field.
    pages.chatUrl = "ftp://pelloran.example/chat";
    pages.privacyPolicyUrl = "https://pelloran.example/privacy";
    std::string error;

    EXPECT_FALSE(pages.Validate(MasterConfig{}, error));
    EXPECT_NE(error.find("chatUrl"), std::string::npos) << error;
}

}  // namespace

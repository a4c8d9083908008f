/*
 * Checks when a requirement counts as met, and how a list of them is evaluated. For the kinds of
 * requirement, a case first puts the test island's progress, inventory, tutorial or windows into a
 * state, then parses the requirement from JSON and asks IsMet. Further tests take the progress,
 * the player or the window manager away and expect "not met" with a warning. The list tests need
 * no island: they count calls on stub requirements.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/rewards/ItemRequirement.h"
#include "core/rewards/RequirementsList.h"
#include "core/rewards/StateRequirements.h"
#include "tests/core/RewardTestIsland.h"

namespace {

using Given = std::function<void(RewardTestIsland& island, TestProgress& progress, Inventory& inventory)>;

// The state is set up by a function and not by values, because the island it changes doesn't exist
// yet when the cases are registered; the test body calls it.
struct KindCase {
    const char* what;
    const char* json;
    Given given;
    bool met;
};

// The helpers are public because the free functions and lambdas below call them from outside the
// class.
class RequirementKindTest : public RewardTestIsland, public ::testing::WithParamInterface<KindCase> {
public:
    void OpenQuests() {
        AddWindow(WindowID::Quests, WindowType::Panel);
        StartManager();
        manager->Open(WindowID::Quests);
    }
    // Adds the window and starts the manager without opening anything, so "closed" is an answer
    // about a known window. Without a manager the requirement would be unmet for another reason,
    // as a later test shows.
    void CloseQuests() {
        AddWindow(WindowID::Quests, WindowType::Panel);
        StartManager();
    }
    void CompleteStep(TutorialManager::Type step) { player->tutorial.completedTutorials.push_back(step); }
};

TEST_P(RequirementKindTest, IsMetExactlyWhenThePlayerStateMatches) {
    GetParam().given(*this, *progress, *inventory);
    const auto requirement = Authored<std::unique_ptr<Requirement>>(GetParam().json);
    ASSERT_NE(requirement, nullptr);

    EXPECT_EQ(requirement->IsMet(), GetParam().met);
}

// Leaves the island as the fixture built it. The prestige cases rely on this: level 1 is met and
// level 2 is not, without any setup.
const Given kNothing = [](RewardTestIsland&, TestProgress&, Inventory&) {};

// Captures by copy, since the returned function runs long after these parameters are gone. Key 21
// has to match the "config" of the generator requirements below.
Given HutIs(bool isBought, int level) {
    return [=](RewardTestIsland&, TestProgress& progress, Inventory&) {
        progress.generators[21] = {isBought, level};
    };
}

// Keys 11 and 31 match the "item" and "researchConfig" of the item requirements below. The default
// level 0 suits the cases that don't scale by research.
Given Holding(double coins, int docksLevel = 0) {
    return [=](RewardTestIsland&, TestProgress& progress, Inventory& inventory) {
        inventory.SetAmount(11, coins);
        progress.researchLevels[31] = docksLevel;
    };
}

// The downcast is unchecked. It holds because these setups are run by RequirementKindTest alone,
// which passes itself as the island.
Given QuestsOpen(bool open) {
    return [=](RewardTestIsland& island, TestProgress&, Inventory&) {
        auto& test = static_cast<RequirementKindTest&>(island);
        open ? test.OpenQuests() : test.CloseQuests();
    };
}

constexpr const char* kHutBoughtAt3 =
    R"({"class": "GeneratorRequirement", "config": 21, "isBought": true, "level": 3})";
constexpr const char* kTenCoins = R"({"class": "ItemRequirement", "item": 11, "amount": 10})";
// The needed amount is amount times multiplier to the power of the research level. At level 3 that
// is 10 * 2 * 2 * 2 = 80, so holding 79 is one short.
constexpr const char* kCoinsByDocks =
    R"({"class": "ItemRequirement", "item": 11, "amountType": 1, "amount": 10, "multiplier": 2, "researchConfig": 31})";
constexpr const char* kQuestsClosed =
    R"({"class": "WindowRequirement", "requiredWindow": 5, "requireOpen": false})";
constexpr const char* kQuestsOpen =
    R"({"class": "WindowRequirement", "requiredWindow": 5, "requireOpen": true})";
// The authored number has to stay equal to TutorialManager::Type::UpgradeHouse, the step whose
// completion meets it.
constexpr const char* kUpgradedHouse = R"({"class": "TutorialStepRequirement", "type": 2})";

// Pairs of cases sit on both sides of a limit. A hut at level 5 that isn't bought still fails a
// requirement for level 3, so ownership counts apart from the level, and completing UpgradeFarm
// shows that the step itself is compared. The case names become test names and so have to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RequirementKindTest,
    ::testing::Values(
        KindCase{"GeneratorBoughtAtTheLevel", kHutBoughtAt3, HutIs(true, 3), true},
        KindCase{"GeneratorBelowTheLevel", kHutBoughtAt3, HutIs(true, 2), false},
        KindCase{"GeneratorNotBought", kHutBoughtAt3, HutIs(false, 5), false},
        KindCase{"GeneratorAskedNotBought", R"({"class": "GeneratorRequirement", "config": 21})",
                 HutIs(false, 0), true},
        KindCase{"ItemHeldExactly", kTenCoins, Holding(10), true},
        KindCase{"ItemHeldTooFew", kTenCoins, Holding(9), false},
        KindCase{"ItemByResearchLevelOneShort", kCoinsByDocks, Holding(79, 3), false},
        KindCase{"ItemByResearchLevelHeld", kCoinsByDocks, Holding(80, 3), true},
        KindCase{"PrestigeReached", R"({"class": "PrestigeLevelRequirement", "level": 1})", kNothing, true},
        KindCase{"PrestigeNotReached", R"({"class": "PrestigeLevelRequirement", "level": 2})", kNothing,
                 false},
        KindCase{"ResearchCompleted", R"({"class": "ResearchRequirement", "research": 31})",
                 [](RewardTestIsland&, TestProgress& progress, Inventory&) {
                     progress.completedResearches = {31};
                 },
                 true},
        KindCase{"ResearchNotCompleted", R"({"class": "ResearchRequirement", "research": 31})", kNothing,
                 false},
        KindCase{"SkillUnlocked", R"({"class": "SkillRequirement", "skill": 41})",
                 [](RewardTestIsland&, TestProgress& progress, Inventory&) { progress.skillLevels[41] = 1; },
                 true},
        KindCase{"SkillLocked", R"({"class": "SkillRequirement", "skill": 41})", kNothing, false},
        KindCase{"TutorialStepCompleted", kUpgradedHouse,
                 [](RewardTestIsland& island, TestProgress&, Inventory&) {
                     static_cast<RequirementKindTest&>(island).CompleteStep(
                         TutorialManager::Type::UpgradeHouse);
                 },
                 true},
        KindCase{"TutorialStepNotCompleted", kUpgradedHouse,
                 [](RewardTestIsland& island, TestProgress&, Inventory&) {
                     static_cast<RequirementKindTest&>(island).CompleteStep(
                         TutorialManager::Type::UpgradeFarm);
                 },
                 false},
        KindCase{"WindowClosedAsRequired", kQuestsClosed, QuestsOpen(false), true},
        KindCase{"WindowOpenButRequiredClosed", kQuestsClosed, QuestsOpen(true), false},
        KindCase{"WindowOpenAsRequired", kQuestsOpen, QuestsOpen(true), true},
        KindCase{"WindowClosedButRequiredOpen", kQuestsOpen, QuestsOpen(false), false}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(RewardTestIsland, AnItemRequirementAmountGrowsWithTheResearchLevelAndCanBeOverwritten) {
    auto requirement = Authored<std::unique_ptr<Requirement>>(kCoinsByDocks);
    auto& coins = dynamic_cast<ItemRequirement&>(*requirement);
    EXPECT_EQ(coins.Config()->id, kCoins);
    EXPECT_EQ(coins.Amount(), 10) << "level 0";

    // The amount is worked out on each read, so the same requirement now asks for 10 * 2 * 2 = 40.
    progress->researchLevels[kDocks] = 2;
    EXPECT_EQ(coins.Amount(), 40);

    // Replaces the authored 10 but keeps the scaling. The level goes back to 0 so that 2.5 reaches
    // the rounding unmultiplied; at level 2 it would be a whole 10.
    coins.SetAmount(2.5);
    progress->researchLevels[kDocks] = 0;
    EXPECT_EQ(coins.Amount(), 2) << "rounded half to even";
}

TEST_F(RewardTestIsland, RequirementsOnMissingProgressOrMissingConfigurationsAreNotMet) {
    ForgetProgress();
    // Plenty of coins, so that the item requirement can fail only through the unknown research
    // level.
    inventory->SetAmount(kCoins, 1000);
    // The generator entry asks for a building that isn't bought, which is met for an unbought hut.
    // Unknown progress must not pass for "not bought".
    const std::vector<const char*> unknowable = {
        R"({"class": "GeneratorRequirement", "config": 21})",
        R"({"class": "ResearchRequirement", "research": 31})",
        R"({"class": "SkillRequirement", "skill": 41})",
        kCoinsByDocks,
    };
    for (const char* json : unknowable) {
        EXPECT_FALSE(Authored<std::unique_ptr<Requirement>>(json)->IsMet()) << json;
    }
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "building 'Hut' is not known yet"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "research 'Docks' is completed is not known yet"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "skill 'Sailing' is not known yet"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "level of 'Docks' is not known yet"));

    ResearchRequirement dangling;
    dangling.research = ConfigRef<ResearchConfig>(kMissing);
    EXPECT_FALSE(dangling.IsMet());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "names research 99, which does not exist"));
}

TEST_F(RewardTestIsland, RequirementsOnTheWindowsOrThePlayerAreNotMetWithoutThem) {
    App::Player = nullptr;
    PrestigeLevelRequirement prestige;
    WindowRequirement closedQuests;
    closedQuests.requiredWindow = WindowID::Quests;

    EXPECT_FALSE(prestige.IsMet());
    // StartManager wasn't called in this test, so whether the window is open can't be told.
    EXPECT_FALSE(closedQuests.IsMet()) << "no window manager";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "No player is loaded"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "There are no windows"));
}

// Counts how often it is asked, to show where a list stops.
class CountedRequirement : public Requirement {
public:
    // The counter belongs to the test and is shared by the entries of a list; it has to outlive
    // them.
    CountedRequirement(bool met, int& asked) : met_(met), asked_(asked) {}
    bool IsMet() const override {
        ++asked_;
        return met_;
    }
    void DescribeFields(FieldVisitor&) override {}

private:
    bool met_;
    int& asked_;
};

struct ListCase {
    const char* what;
    // For {true, false, true} the check ends at the second entry, so asked is 2 and the third is
    // left alone.
    std::vector<std::optional<bool>> entries;  // nothing: an empty entry
    bool met;
    int asked;
};

class RequirementsListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(RequirementsListTest, AllMustBeMetAndTheFirstUnmetOneEndsTheCheck) {
    int asked = 0;
    RequirementsList list;
    for (const std::optional<bool>& entry : GetParam().entries) {
        // A missing value becomes a null pointer in the list, which is skipped without making the
        // list unmet.
        list.requirements.push_back(entry ? std::make_unique<CountedRequirement>(*entry, asked) : nullptr);
    }

    EXPECT_EQ(list.AreMet(), GetParam().met);
    EXPECT_EQ(asked, GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RequirementsListTest,
    ::testing::Values(ListCase{"EmptyIsMet", {}, true, 0}, ListCase{"AllMet", {true, true, true}, true, 3},
                      ListCase{"OneMissing", {true, false, true}, false, 2},
                      ListCase{"FirstMissing", {false, true}, false, 1},
                      ListCase{"EmptyEntrySkipped", {true, std::nullopt, true}, true, 2}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace

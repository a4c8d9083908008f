/*
 * Checks how skill points are earned and spent, what an unlocked skill does to the income, and
 * what the skill panel and its popup show. The tests share one JSON configuration, loaded when the
 * fixture starts, and change the player through the same SkillsManager the game state holds. The
 * panel and popup states are built from that manager and the panel's config at the moment of the
 * call, so a test takes them after the change it wants to see. Where events matter, listeners are
 * added after the setup steps, which keeps the setup out of what they record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events.h"
#include "core/config/GameConfig.h"
#include "economy/Economy.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/prestige/IslandReset.h"
#include "economy/skills/SkillScreenStates.h"
#include "economy/skills/SkillsConfig.h"
#include "tests/economy/ResearchGame.h"

namespace {

// These ids tie the JSON below to the calls in the tests. The popup test spells one of them out in
// the title it expects, "Skill 304", so that text and kNightShift must change together.
constexpr uint64_t kFoundations = 301;
constexpr uint64_t kCrews = 302;
constexpr uint64_t kKeenEyes = 303;
constexpr uint64_t kNightShift = 304;
constexpr uint64_t kSmokehouse = 320;

// Foundations (+10 % production) opens the way to quick crews; keen eyes stands alone in the second tree and
// night shift in the third. The panel lists the trees last to first; prestige asks 1000 coins of points. The
// smokehouse research automates the hut.
const std::string kSkills =
    ResearchJson(kSmokehouse, 10, 1, "1", "", R"(, "oneTime": true, "type": 1, "generatorConfig": 5)") +
    SkillJson(kCrews, 0, 1, R"({"type": 2, "valuePct": -10})", kFoundations) +
    SkillJson(kFoundations, 0, 0, R"({"type": 0, "valuePct": 10})") +
    SkillJson(kKeenEyes, 1, 0, R"({"type": 3, "valuePct": 20})") +
    SkillJson(kNightShift, 2, 0, R"({"type": 9, "valuePct": 2.5})") +
    R"({"class": "SkillsConfig", "id": 310, "name": "Skills", "txtSkillPoints": "Points: ",
        "categories": [{"category": 2, "title": "Governor"}, {"category": 1}, {"category": 0, "title": "Builder"}]},
      {"class": "PrestigeConfig", "id": 311, "name": "Prestige", "item": 1},
      {"class": "GameConfig", "id": 312, "name": "Game", "softCurrency": 1},)";

// Starts a new game with the skills above for each test, so points and unlocks never carry over
// from one test to the next.
class SkillTest : public ResearchGame {
protected:
    // Start answers with an error text, and an empty one means the configuration loaded. A failed
    // assertion here keeps the test body from running on a half-started game.
    void SetUp() override { ASSERT_EQ(Start(kSkills), ""); }

    SkillsManager& skills() { return player->skills; }
    // Looked up by type without an id, which works because the configuration holds a single
    // SkillsConfig.
    const SkillsConfig* panel() { return App::Configs->Get<SkillsConfig>(); }
};

TEST_F(SkillTest, APointUnlocksASkillOnlyAfterTheSkillItRequires) {
    EXPECT_FALSE(skills().CanBeUnlocked(kFoundations)) << "a new player has no points";

    skills().AddSkillPoints(1);
    EXPECT_TRUE(skills().CanBeUnlocked(kFoundations));
    EXPECT_FALSE(skills().CanBeUnlocked(kCrews)) << "foundations are not laid yet";

    // Spends the only point. The requirement of the crews is now met, so the next refusal can come
    // from the missing point alone.
    ASSERT_TRUE(skills().Unlock(kFoundations));
    EXPECT_TRUE(skills().IsUnlocked(kFoundations));
    EXPECT_EQ(skills().skillPoints, 0);
    EXPECT_FALSE(skills().CanBeUnlocked(kCrews)) << "no point left";

    skills().AddSkillPoints(1);
    EXPECT_TRUE(skills().CanBeUnlocked(kCrews));
}

TEST_F(SkillTest, AnUnlockAnnouncesTheChangeThenTheSkill) {
    skills().AddSkillPoints(1);
    // Both listeners write into one list, which makes the order between the two different events
    // visible.
    std::vector<std::string> heard;
    auto changed = Events::OnSkillChanged.Add([&] { heard.push_back("changed"); });
    auto unlocked = Events::OnSkillUnlocked.Add([&](uint64_t id) { heard.push_back(std::to_string(id)); });

    ASSERT_TRUE(skills().Unlock(kKeenEyes));

    EXPECT_EQ(heard, (std::vector<std::string>{"changed", std::to_string(kKeenEyes)}));
}

TEST_F(SkillTest, UnlockingWithoutPointsOrTwiceChangesNothing) {
    EXPECT_FALSE(skills().Unlock(kKeenEyes));
    EXPECT_FALSE(skills().IsUnlocked(kKeenEyes));

    // Two points, so that the second attempt fails because the skill is already unlocked and not
    // for want of a point. One of the two must be left afterwards.
    skills().AddSkillPoints(2);
    ASSERT_TRUE(skills().Unlock(kKeenEyes));
    EXPECT_FALSE(skills().Unlock(kKeenEyes));

    EXPECT_EQ(skills().skillPoints, 1);
    EXPECT_EQ(skills().data.Find(kKeenEyes)->level, 1);
}

TEST_F(SkillTest, PointsCanOnlyBeAdded) {
    int announced = 0;
    auto changed = Events::OnSkillChanged.Add([&] { ++announced; });

    // Zero and a negative amount are both refused without an event. If -3 were taken as it is, the
    // balance would fall below zero.
    skills().AddSkillPoints(0);
    skills().AddSkillPoints(-3);

    EXPECT_EQ(skills().skillPoints, 0);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "-3 skill points can't be added"));
}

TEST_F(SkillTest, AnUnlockedSkillActsOnTheIncomeOnce) {
    auto& hut = engine::SceneManager::CreateObject("Hut").AddComponent<GeneratorComponent>();
    hut.Initialize(*App::Configs->Get<GeneratorConfig>(kHut));
    ASSERT_TRUE(player->generators.Buy(kHut, true));
    // Lets a frame pass before the income is read, both here and after the unlock.
    Step();
    ASSERT_DOUBLE_EQ(Economy::EarningPerSecond(false), 1);

    skills().AddSkillPoints(1);
    ASSERT_TRUE(skills().Unlock(kFoundations));
    Step();

    // 1 coin per second plus 10 % is 1.1. Were the bonus applied twice, the result would be 1.2 or
    // 1.21.
    EXPECT_DOUBLE_EQ(Economy::EarningPerSecond(false), 1.1);
}

TEST_F(SkillTest, APrestigeGrantsOneSkillPointAndKeepsTheSkillsAndResearches) {
    skills().AddSkillPoints(1);
    ASSERT_TRUE(skills().Unlock(kFoundations));
    Give(kCoins, 10);
    Give(kPlanks, 1);
    ASSERT_TRUE(player->researches.Buy(kSmokehouse));
    // Exactly the amount at which a prestige is booked; the next test shows that 999 is refused.
    player->prestige.collectedAmount = 1000;
    // The listener comes after the first point and the unlock, so the count holds what the
    // prestige itself raises.
    int announced = 0;
    auto changed = Events::OnSkillChanged.Add([&] { ++announced; });

    ASSERT_TRUE(PrestigeAndResetIsland(*player, false));

    // The point added at the start was spent on the foundations, so the one found here is the
    // prestige's grant.
    EXPECT_EQ(skills().skillPoints, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(skills().IsUnlocked(kFoundations));
    EXPECT_EQ(SkillPanelState::Of(skills(), panel()).pointsText, "Points: 1");
    EXPECT_TRUE(player->researches.IsCompleted(kSmokehouse));
    // The effect of the research must outlast the reset too, not just its completed mark.
    EXPECT_TRUE(player->generators.data.Find(kHut)->hasAutoStorage);
}

TEST_F(SkillTest, APrestigeThatIsNotBookedGrantsNoPoint) {
    player->prestige.collectedAmount = 999;

    EXPECT_FALSE(PrestigeAndResetIsland(*player, false));

    EXPECT_EQ(skills().skillPoints, 0);
}

TEST_F(SkillTest, ThePanelShowsTheTreesInItsOrderWithEachIconsLook) {
    // One point pays for the foundations and the other stays, which makes the crews unlockable
    // instead of blocked.
    skills().AddSkillPoints(2);
    ASSERT_TRUE(skills().Unlock(kFoundations));

    const SkillPanelState state = SkillPanelState::Of(skills(), panel());

    ASSERT_EQ(state.trees.size(), 3u);
    EXPECT_EQ(state.trees[0].title, "Governor");
    EXPECT_EQ(state.trees[1].title, "LuckyLuke") << "without a title a tree is called by its category";
    EXPECT_EQ(state.trees[2].title, "Builder");
    const SkillTreeState& architect = state.trees[2];
    ASSERT_EQ(architect.icons.size(), 2u);
    // The JSON names the crews first, but their place is 1 and that of the foundations 0, so the
    // icons are sorted by place.
    EXPECT_EQ(architect.icons[0].skillId, kFoundations) << "ordered by their place in the tree";
    EXPECT_EQ(architect.icons[0].look, SkillIconLook::Unlocked);
    EXPECT_EQ(architect.icons[1].look, SkillIconLook::Unlockable);
    EXPECT_TRUE(architect.LineShown(0));
    // Index 1 still belongs to an icon while index 2 is past the list; both must answer false.
    EXPECT_FALSE(architect.LineShown(1));
    EXPECT_FALSE(architect.LineShown(2)) << "lines past the list stay hidden";
}

TEST_F(SkillTest, WithoutPointsEveryLockedSkillIsBlockedAndThePopupCantUnlock) {
    const SkillPanelState panelState = SkillPanelState::Of(skills(), panel());
    for (const SkillTreeState& tree : panelState.trees) {
        for (const SkillIconState& icon : tree.icons) EXPECT_EQ(icon.look, SkillIconLook::Blocked);
    }

    const SkillPopupState popup = SkillPopupState::Of(skills(), kNightShift, panel());

    EXPECT_EQ(popup.title, "Skill 304");
    EXPECT_EQ(popup.description, "Buildings produce 2.5% more");
    // Shown and usable are separate: a locked skill keeps its button even when it can't be
    // pressed, and an unlocked one loses it.
    EXPECT_TRUE(popup.unlockShown);
    EXPECT_FALSE(popup.unlockUsable);
}

TEST_F(SkillTest, ThePopupOffersNoUnlockForASkillWhoseRequirementIsLockedOrThatIsUnlocked) {
    skills().AddSkillPoints(1);

    // A point is at hand, so it is the locked foundations that hold the crews back. The same point
    // then unlocks the keen eyes.
    EXPECT_FALSE(SkillPopupState::Of(skills(), kCrews, panel()).unlockUsable);
    ASSERT_TRUE(skills().Unlock(kKeenEyes));
    EXPECT_FALSE(SkillPopupState::Of(skills(), kKeenEyes, panel()).unlockShown);
}

}  // namespace

/*
 * Spends a skill point through the popup that a tap on a skill tile opens, and checks that the
 * panel behind it follows. The panel and the popup are separate windows that share the player's
 * skills: the popup unlocks, and the panel's colours, point count and connecting line show the
 * result. Both are built before the window manager starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/SkillsPanel.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiPalette.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kSturdyFoundations = 638400000000012011;
constexpr uint64_t kQuickCrews = 638400000000012012;

// The skills panel and the skill popup; the Architect tree starts with sturdy foundations, which quick crews
// need first.
class ScreenSkillsTest : public ScreenPanelTest {
protected:
    ScreenSkillsTest() : panel(BuildSkillsPanel(windows)), popup(BuildSkillPopup(windows)) {
        StartWindowManager();
    }

    // Index 0 is the first skill of tree 0, and index 1 is the skill that depends on it.
    UISkillIcon& Architect(int index) { return panel.trees[0].icons[static_cast<std::size_t>(index)]; }
    void OpenPopupOf(int index) {
        Tap(*Architect(index).root);
        StepSeconds(1);
    }

    UISkillsPanel& panel;
    UISkillPopup& popup;
};

// The tile's background tells its state: green while a point can unlock it, the disabled colour
// while the skill before it is locked, and the header colour once it is unlocked. Unlocking takes
// the only point, closes the popup and shows the line to the next tile.
TEST_F(ScreenSkillsTest, APointUnlocksTheFirstSkillOfATreeThroughItsPopup) {
    player->skills.AddSkillPoints(1);
    Open(WindowID::SkillsPanel);
    EXPECT_EQ(panel.txtPoints->DisplayedText(), "Skill Points: 1");
    EXPECT_EQ(panel.trees[0].txtTitle->DisplayedText(), "Architect");
    ASSERT_EQ(Architect(0).skillId, kSturdyFoundations);
    EXPECT_EQ(Architect(0).imgBG->color, ui_palette::kGreen) << "a point can unlock it";
    EXPECT_EQ(Architect(1).imgBG->color, ui_palette::kDisabled) << "its skill before it is locked";
    EXPECT_EQ(Architect(0).imgIcon->sprite, "icons/skills/sturdy_foundations");
    EXPECT_EQ(Architect(0).imgIcon->color, ui_palette::kWhite);
    EXPECT_LT(Architect(1).imgIcon->color.a, 1) << "out of reach, its picture fades into the grey tile";

    OpenPopupOf(0);
    ASSERT_TRUE(manager->IsOpened(WindowID::SkillPopup));
    EXPECT_EQ(popup.txtTitle->DisplayedText(), "Sturdy foundations");
    Tap(popup.btnUnlock->Owner());
    StepSeconds(1);

    EXPECT_TRUE(player->skills.IsUnlocked(kSturdyFoundations));
    EXPECT_FALSE(manager->IsOpened(WindowID::SkillPopup));
    EXPECT_EQ(panel.txtPoints->DisplayedText(), "Skill Points: 0");
    EXPECT_EQ(Architect(0).imgBG->color, ui_palette::kPanelHeader);
    EXPECT_TRUE(Architect(0).lineToNext->ActiveSelf());
}

// Having a point is not enough when the order of the tree is broken. The popup still opens, but
// its button takes no tap, so the skill stays locked and the point is kept.
TEST_F(ScreenSkillsTest, ASkillWhoseSkillBeforeIsLockedRefusesTheUnlockEvenWithAPoint) {
    player->skills.AddSkillPoints(1);
    Open(WindowID::SkillsPanel);
    ASSERT_EQ(Architect(1).skillId, kQuickCrews);

    OpenPopupOf(1);
    Tap(popup.btnUnlock->Owner());
    StepSeconds(1);

    EXPECT_FALSE(popup.btnUnlock->Interactable());
    EXPECT_FALSE(player->skills.IsUnlocked(kQuickCrews));
    EXPECT_EQ(player->skills.skillPoints, 1);
    EXPECT_EQ(panel.txtPoints->DisplayedText(), "Skill Points: 1");
}

}  // namespace

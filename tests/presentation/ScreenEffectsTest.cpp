/*
 * Covers the effects that play over a screen: a card that announces an unlocked skill, and a time
 * warp that follows a paid time skip. The tests act on the player, the shop or the effect manager,
 * advance simulated time, and then read whether an effect's object is active, how opaque it is and
 * what it displays. The hub object carries the two currencies and a pointer to the manager, and it
 * is filled in before the first step runs. A derived fixture adds the shop panel and repeats its
 * test with two gem balances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Events.h"
#include "core/GM.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioWrapper.h"
#include "presentation/screens/ShopPanel.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/effects/ScreenEffects.h"
#include "presentation/ui/effects/SkillEffect.h"
#include "presentation/ui/effects/UIEffectManager.h"
#include "tests/presentation/ScreenPanelTest.h"
#include "tests/support/RecordingAudio.h"

namespace {

constexpr uint64_t kSturdyFoundations = 638400000000012011;
constexpr uint64_t kQuickCrews = 638400000000012012;
constexpr uint64_t kGems = 638400000000002002;

// The game's screen effects on their canvas over a screen of the shipped game, reachable through the hub.
class ScreenEffectsTest : public ScreenPanelTest {
protected:
    ScreenEffectsTest() : effects(BuildScreenEffects(*engine::SceneManager::Active())) {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        hub.uiEffects = &effects;
        Step();
    }

    // Finds an effect by its type, not by its place in the list. An effect of that type must be in
    // the list, because the result is dereferenced even after the expectation has failed.
    UIEffect& Effect(EffectType type) const {
        auto found = std::ranges::find_if(effects.effects,
                                          [type](const auto& effect) { return effect->type == type; });
        EXPECT_NE(found, effects.effects.end());
        return **found;
    }
    bool Shown(EffectType type) const { return Effect(type).Owner().ActiveSelf(); }
    float Opacity(EffectType type) const { return Effect(type).CanvasGroup()->alpha; }

    // Grants the one point first so that the skill can be bought. The assertion ends this helper
    // alone; the calling test carries on after a failure.
    void Unlock(uint64_t skill) {
        player->skills.AddSkillPoints(1);
        ASSERT_TRUE(player->skills.Unlock(skill));
    }

    // Longer than either effect plays.
    static constexpr double kEffectsEnd = 3;

    UIEffectManager& effects;
};

TEST_F(ScreenEffectsTest, NothingShowsUntilAnEffectPlays) {
    EXPECT_FALSE(Shown(EffectType::TimeWarp));
    EXPECT_FALSE(Shown(EffectType::SkillUnlocked));
}

TEST_F(ScreenEffectsTest, AnUnlockedSkillShowsItsCardWithItsIconTitleAndStat) {
    // Unlocking is the sole trigger here: the test never calls the effect manager, so the card
    // appears because the manager heard of the unlock.
    Unlock(kSturdyFoundations);

    ASSERT_TRUE(Shown(EffectType::SkillUnlocked));
    const Skill& skill = *player->skills.GetData(kSturdyFoundations);
    EXPECT_EQ(effects.skillEffect->txtTitle->DisplayedText(), "Sturdy foundations");
    EXPECT_EQ(effects.skillEffect->txtStat->DisplayedText(), skill.Description());
    // The line above compares the card with the skill's own description; the literal also pins the
    // wording and the 10% filled into it.
    EXPECT_EQ(effects.skillEffect->txtStat->DisplayedText(), "Every building produces 10% more.");
    EXPECT_EQ(effects.skillEffect->icon->sprite, "icons/skills/sturdy_foundations");
    EXPECT_FALSE(Shown(EffectType::TimeWarp));
}

TEST_F(ScreenEffectsTest, TheCardSoundsTheUnlockEachTimeItComesUp) {
    RecordingAudio device;
    auto& sound = engine::SceneManager::CreateObject("AudioManager");
    AudioWrapper& wrapper = sound.AddComponent<AudioWrapper>();
    sound.AddComponent<AudioManager>();
    const AudioEntry* unlocked = wrapper.Find("skillUnlocked");
    // Both assertions guard the calls to front() below, which need the entry to exist and to hold
    // at least one clip.
    ASSERT_NE(unlocked, nullptr);
    ASSERT_FALSE(unlocked->clips.empty());
    device.AddClip(unlocked->clips.front(), 0.5);
    Step();

    Unlock(kSturdyFoundations);
    // Lets the first card finish, so the second unlock brings the card up afresh and should add a
    // second sound.
    StepSeconds(kEffectsEnd);
    Unlock(kQuickCrews);

    EXPECT_EQ(device.OneShots().size(), 2u);
    for (const RecordingAudio::OneShot& shot : device.OneShots())
        EXPECT_EQ(shot.clip, unlocked->clips.front());
}

TEST_F(ScreenEffectsTest, TheCardFadesInStaysAndHidesByItself) {
    Unlock(kSturdyFoundations);
    // A tenth of a second falls inside the fade, so the opacity must lie strictly between 0 and 1.
    // At 1.1 seconds the card is fully opaque, and by 4.1 seconds it has hidden itself with no
    // call from the test.
    StepSeconds(0.1);
    EXPECT_GT(Opacity(EffectType::SkillUnlocked), 0);
    EXPECT_LT(Opacity(EffectType::SkillUnlocked), 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Opacity(EffectType::SkillUnlocked), 1);

    StepSeconds(kEffectsEnd);

    EXPECT_FALSE(Shown(EffectType::SkillUnlocked));
}

TEST_F(ScreenEffectsTest, ASecondUnlockWhileTheCardShowsAnnouncesTheNewSkillFromTheStart) {
    Unlock(kSturdyFoundations);
    StepSeconds(1.5);

    Unlock(kQuickCrews);
    // By now 3 seconds have passed since the first unlock, by which time that first play would
    // have ended. The card is still up because the second unlock, 1.5 seconds ago, restarted it.
    StepSeconds(1.5);

    EXPECT_TRUE(Shown(EffectType::SkillUnlocked)) << "played again from the start";
    EXPECT_EQ(effects.skillEffect->txtTitle->DisplayedText(), "Quick crews");
}

TEST_F(ScreenEffectsTest, AnUnknownSkillLeavesTheCardAsItWas) {
    Unlock(kSturdyFoundations);
    LogCapture log;

    // No skill has this id, so Set logs a warning and leaves the title of the previous skill in
    // place.
    effects.skillEffect->Set(12345);

    EXPECT_EQ(effects.skillEffect->txtTitle->DisplayedText(), "Sturdy foundations");
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "[SkillEffect]"));
}

TEST_F(ScreenEffectsTest, TheManagerListensOnlyWhileActive) {
    // The unlock happens while the manager's object is inactive. Activating it again must not
    // replay what it missed, so unlocks are neither queued nor looked up later.
    effects.Owner().SetActive(false);
    Unlock(kSturdyFoundations);
    effects.Owner().SetActive(true);

    EXPECT_FALSE(Shown(EffectType::SkillUnlocked));
}

TEST_F(ScreenEffectsTest, AKindWithoutAnEffectPlaysNothing) {
    // The test relies on the time warp being first in the list: removing that entry leaves its
    // type without an effect. Afterwards it asks about SkillUnlocked alone, since looking up the
    // removed type would find nothing.
    effects.effects.erase(effects.effects.begin());
    LogCapture log;

    effects.Play(EffectType::TimeWarp);

    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "[UIEffects]"));
    EXPECT_FALSE(Shown(EffectType::SkillUnlocked));
}

TEST_F(ScreenEffectsTest, ButtonsUnderAPlayingEffectStillTakeTaps) {
    MButton& button = ui::Button(canvas, "Below", ui::Centered({400, 140}), ButtonType::Blue, "Below");
    int clicks = 0;
    engine::Subscription clicked = button.onClick.Add([&] { ++clicks; });
    effects.Play(EffectType::TimeWarp);
    // Half a second in, the effect is still playing above the button, so a click that arrives has
    // passed through it.
    StepSeconds(0.5);

    Tap(button.Owner());

    EXPECT_EQ(clicks, 1);
}

// The shop panel with the time skip's price (20 gems for 4 hours) in hand or one gem short.
class TimeWarpAfterSkipTest : public ScreenEffectsTest, public ::testing::WithParamInterface<double> {
protected:
    // The base fixture is built first, so the windows layer and the hub exist here. The panel and
    // the popup are added before the window manager starts.
    TimeWarpAfterSkipTest() : shop(BuildShopPanel(windows)) {
        MButton::IsVideoReady = [] { return true; };
        BuildNoCurrencyPopup(windows);
        StartWindowManager();
        player->GlobalResetTimestamp();
    }
    // The callback is static, so it is cleared here to keep it from carrying over into later
    // tests.
    ~TimeWarpAfterSkipTest() override { MButton::IsVideoReady = nullptr; }

    UIShopComponent& shop;
};

TEST_P(TimeWarpAfterSkipTest, TheTimeWarpPlaysOnlyWhenTheSkipIsPaid) {
    const double gems = GetParam();
    // The price is met at exactly 20 gems, leaving 20 - 20 = 0. With 19 the skip is refused, the
    // balance stays at 19 and no time warp shows.
    const bool paid = gems >= 20;
    player->inventory.SetAmount(kGems, gems);
    Open(WindowID::ShopPanel);

    Tap(shop.btnSkip->Owner());

    EXPECT_EQ(Held(kGems), paid ? gems - 20 : gems);
    EXPECT_EQ(Shown(EffectType::TimeWarp), paid);
    StepSeconds(kEffectsEnd);
    EXPECT_FALSE(Shown(EffectType::TimeWarp)) << "hidden once it has played";
}

INSTANTIATE_TEST_SUITE_P(PaidOrShort, TimeWarpAfterSkipTest, ::testing::Values(20.0, 19.0));

}  // namespace

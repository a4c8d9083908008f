/*
 * Opens and closes windows that carry a tween and checks what holds during the animation and after
 * it. Each test adds its windows, starts the manager, which collects them, and then moves time by
 * hand: a single Step stays inside an animation, while kAnimationDone passes its end. Whether the
 * manager counts a window as open, whether its object is active and whether it takes input change
 * at different moments, so they are checked apart.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/windows/WindowMoveTween.h"
#include "presentation/windows/WindowScaleTween.h"
#include "tests/presentation/WindowTestScene.h"

namespace {

// Comfortably longer than the default 0.3 s animations.
constexpr double kAnimationDone = 0.5;

class WindowTweenTest : public WindowSceneTest {
protected:
    // A popup that scales in and out.
    UIWindow& AddAnimatedPopup(WindowID id) {
        UIWindow& window = AddWindow(id, WindowType::Popup);
        // The tween sits on the window's own object and is assigned before StartManager, so the
        // manager meets a window that is already animated.
        window.Tween = &window.GameObject().AddComponent<WindowScaleTween>();
        return window;
    }
};

TEST_F(WindowTweenTest, AWindowTakesInputOnlyOnceItsInAnimationEnds) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    StartManager();

    EXPECT_TRUE(manager->Open(WindowID::Settings));
    EXPECT_TRUE(manager->IsOpened(WindowID::Settings)) << "counted as open while it animates";
    Step();
    EXPECT_FALSE(settings.Interactable());

    StepSeconds(kAnimationDone);
    EXPECT_TRUE(settings.Interactable());
    EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 1);
}

TEST_F(WindowTweenTest, ClosingWaitsForTheOutAnimationBeforeHidingTheWindow) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    StartManager();
    manager->Open(WindowID::Settings);
    StepSeconds(kAnimationDone);

    manager->Close(WindowID::Settings, false);
    Step();
    // A closing window stops counting as open at once, but its object stays active until the out
    // animation ends, so this check and the next one differ.
    EXPECT_FALSE(manager->IsOpened(WindowID::Settings));
    EXPECT_TRUE(IsShown(settings)) << "still shrinking";

    StepSeconds(kAnimationDone);
    EXPECT_FALSE(IsShown(settings));
    EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 0);
}

TEST_F(WindowTweenTest, WithReducedMotionAPopupKeepsItsSizeAndFadesInAndOutInTheSameTime) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    auto& fade = settings.GameObject().AddComponent<engine::CanvasGroup>();
    StartManager();
    accessibility::SetReducedMotion(true);

    manager->Open(WindowID::Settings);
    // Half of the default 0.3 s, so the alpha must lie strictly between 0 and 1 while the scale
    // already stands at 1.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 1) << "no growing";
    EXPECT_GT(fade.alpha, 0);
    EXPECT_LT(fade.alpha, 1) << "half faded in";
    EXPECT_FALSE(settings.Interactable()) << "input waits for the fade as for the growing";
    StepSeconds(kAnimationDone);
    EXPECT_TRUE(settings.Interactable());
    EXPECT_FLOAT_EQ(fade.alpha, 1);

    manager->Close(WindowID::Settings, false);
    StepSeconds(kAnimationDone);
    EXPECT_FALSE(IsShown(settings));
    EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 1);

    // Full motion again: the window grows in, opaque, though it last faded out.
    accessibility::SetReducedMotion(false);
    manager->Open(WindowID::Settings);
    StepSeconds(kAnimationDone);
    EXPECT_FLOAT_EQ(fade.alpha, 1);
    EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 1);
}

TEST_F(WindowTweenTest, ToggleDuringTheOutAnimationDoesNothing) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    StartManager();
    manager->Open(WindowID::Settings);
    StepSeconds(kAnimationDone);
    manager->Close(WindowID::Settings, false);
    Step();

    // The window already counts as closed, so a toggle that looked at nothing else would open it
    // again halfway through its closing.
    manager->Toggle(WindowID::Settings);

    EXPECT_FALSE(manager->IsOpened(WindowID::Settings));
    StepSeconds(kAnimationDone);
    EXPECT_FALSE(IsShown(settings));
}

TEST_F(WindowTweenTest, AnUnforcedCloseDuringTheInAnimationLeavesTheWindowOpen) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    StartManager();
    manager->Open(WindowID::Settings);
    Step();

    // Without force the request is dropped, not postponed: the window is still shown after the
    // animation has ended.
    manager->Close(WindowID::Settings, false);
    EXPECT_TRUE(manager->IsOpened(WindowID::Settings));

    StepSeconds(kAnimationDone);
    EXPECT_TRUE(IsShown(settings));
    EXPECT_TRUE(settings.Interactable()) << "the finished in-animation makes it interactable again";
}

TEST_F(WindowTweenTest, AForcedCloseDuringTheInAnimationEndsInactive) {
    UIWindow& settings = AddAnimatedPopup(WindowID::Settings);
    StartManager();
    manager->Open(WindowID::Settings);
    Step();

    manager->Close(WindowID::Settings, true);
    EXPECT_FALSE(manager->IsOpened(WindowID::Settings));
    EXPECT_FALSE(popupBG->ActiveSelf());

    // Waits past the moment the in-animation would have ended, to show that its completion does
    // not turn the input on later.
    StepSeconds(kAnimationDone);
    EXPECT_FALSE(IsShown(settings));
    EXPECT_FALSE(settings.Interactable()) << "the interrupted in-animation never completes";
}

TEST_F(WindowTweenTest, AMovingWindowSlidesBetweenItsAuthoredPositions) {
    UIWindow& shop = AddWindow(WindowID::ShopPanel, WindowType::Panel);
    auto& move = shop.GameObject().AddComponent<WindowMoveTween>();
    // Arrival runs along y, from -800 to 0, and departure along x, from 0 to 600, so neither check
    // can pass on the other animation's movement.
    move.startPositionIn = {0, -800, 0};
    move.endPositionIn = {0, 0, 0};
    move.startPositionOut = {0, 0, 0};
    move.endPositionOut = {600, 0, 0};
    shop.Tween = &move;
    StartManager();

    manager->Open(WindowID::ShopPanel);
    // No Step comes before this check: Open itself has to put the window at its start position.
    EXPECT_FLOAT_EQ(shop.Transform().localPosition.y, -800);
    StepSeconds(kAnimationDone);
    EXPECT_FLOAT_EQ(shop.Transform().localPosition.y, 0);

    manager->Close(WindowID::ShopPanel, false);
    StepSeconds(kAnimationDone);
    EXPECT_FLOAT_EQ(shop.Transform().localPosition.x, 600);
    EXPECT_FALSE(IsShown(shop));
}

// Counts how often its sequences are built.
class CountingScaleTween : public WindowScaleTween {
public:
    int outBuilds = 0;

protected:
    // Counts the build and then passes the call on, so the animation stays that of the base class.
    engine::Sequence GetOutSequence() override {
        ++outBuilds;
        return WindowScaleTween::GetOutSequence();
    }
};

struct CacheCase {
    const char* name;
    bool autoCache;
    int expectedOutBuilds;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const CacheCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowTweenCacheTest : public WindowTweenTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(WindowTweenCacheTest, CachedOutAnimationsAreBuiltOnceAndReplayed) {
    UIWindow& settings = AddWindow(WindowID::Settings, WindowType::Popup);
    auto& tween = settings.GameObject().AddComponent<CountingScaleTween>();
    tween.autoCache = GetParam().autoCache;
    settings.Tween = &tween;
    StartManager();

    // Two rounds are the fewest that tell the modes apart: a cached sequence is built in round 0
    // and replayed in round 1, which gives 1 build, while rebuilding gives 2. The checks inside
    // the loop show that the replay still shrinks and hides the window.
    for (int round = 0; round < 2; ++round) {
        manager->Open(WindowID::Settings);
        StepSeconds(kAnimationDone);
        manager->Close(WindowID::Settings, false);
        StepSeconds(kAnimationDone);
        EXPECT_FALSE(IsShown(settings)) << "round " << round;
        EXPECT_FLOAT_EQ(settings.Transform().localScale.x, 0) << "round " << round;
    }

    EXPECT_EQ(tween.outBuilds, GetParam().expectedOutBuilds);
}

INSTANTIATE_TEST_SUITE_P(Caching, WindowTweenCacheTest,
                         ::testing::Values(CacheCase{"Cached", true, 1}, CacheCase{"Rebuilt", false, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

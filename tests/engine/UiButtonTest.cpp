/*
 * Drives a UI button with scripted finger input and checks which touches turn into clicks. The
 * fixture builds a canvas, a window and a button and counts clicks through a subscription; the
 * tests then change flags, sibling order, sorting order or visibility and touch the screen again.
 * A finger event is followed by a Step, so that the engine has handled it before the counters are
 * read. Positions are screen pixels with y growing downwards, and on the reference screen one
 * canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Input;
using engine::Vec2;

// A canvas on the reference screen with a window holding a 200×100 button in the middle of the screen.
class UiButtonTest : public HeadlessEngineTest {
protected:
    // The references are bound in the order the members are declared, so canvas has to stay before
    // window and window before button. The window gets no RectTransform and therefore takes its
    // parent's whole rect, which puts the button in the middle of the screen.
    UiButtonTest()
        : canvas(engine::SceneManager::CreateObject("canvas")),
          window(canvas.CreateChild("window")),
          button(AddButton(window, "button", {200, 100})) {
        canvas.AddComponent<engine::Canvas>();
        clickToken = button.onClick.Add([this] { ++clicks; });
    }

    // The Image is the graphic a finger lands on. An object without one, like the bare window,
    // lets the touch fall through to whatever lies behind it.
    static engine::Button& AddButton(engine::SceneObject& parent, const char* name, Vec2 size) {
        auto& object = parent.CreateChild(name);
        object.AddComponent<engine::RectTransform>().sizeDelta = size;
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }

    // Press and release get a step each, so they arrive in separate frames as a real tap would.
    // Passing two different points makes it a drag.
    void Tap(Vec2 down, Vec2 up) {
        Input::FingerDown(1, down);
        Step();
        Input::FingerUp(1, up);
        Step();
    }

    // The button covers x 440 to 640 and y 910 to 1010 around the centre (540, 960). The second
    // point, at y 1200, is 190 pixels below its lower edge.
    static constexpr Vec2 kOnButton{540, 960};
    static constexpr Vec2 kBesideButton{540, 1200};

    engine::SceneObject& canvas;
    engine::SceneObject& window;
    engine::Button& button;
    int clicks = 0;
    // Declared after clicks, so it is destroyed before the counter its listener writes to.
    engine::Subscription clickToken;
};

struct ReleaseCase {
    const char* name;
    Vec2 down;
    Vec2 up;
    int clicks;

    // GoogleTest finds this overload by argument lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class UiButtonReleaseTest : public UiButtonTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(UiButtonReleaseTest, ClickFiresOnlyWhenTheFingerIsReleasedOverTheButtonItPressed) {
    Input::FingerDown(1, GetParam().down);
    Step();
    // Compares the exact point, not the button's area: a new case that presses elsewhere on the
    // button, say at (630, 1000), would fail here although the button is rightly pressed.
    EXPECT_EQ(button.IsPressed(), GetParam().down == kOnButton);
    Input::FingerUp(1, GetParam().up);
    Step();
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_FALSE(button.IsPressed());
}

// The point (630, 1000) is still inside the button, 10 pixels from its right and lower edges, so
// moving there keeps the click. The last two cases cross the edge in either direction and both
// give none.
INSTANTIATE_TEST_SUITE_P(Releases, UiButtonReleaseTest,
                         ::testing::Values(ReleaseCase{"PressAndReleaseOnIt", {540, 960}, {540, 960}, 1},
                                           ReleaseCase{"ReleasedElsewhereOnIt", {540, 960}, {630, 1000}, 1},
                                           ReleaseCase{"DraggedOff", {540, 960}, {540, 1200}, 0},
                                           ReleaseCase{"DraggedOn", {540, 1200}, {540, 960}, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct InteractableCase {
    const char* name;
    bool buttonFlag;
    bool groupInteractable;
    bool groupEnabled;
    int clicks;

    friend void PrintTo(const InteractableCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class UiButtonInteractableTest : public UiButtonTest,
                                 public ::testing::WithParamInterface<InteractableCase> {};

TEST_P(UiButtonInteractableTest, ClickNeedsTheButtonAndEveryFadeGroupAboveItInteractable) {
    const InteractableCase& c = GetParam();
    button.interactable = c.buttonFlag;
    // The group sits on the canvas, two levels above the button, so the flag has to be looked up
    // through the ancestors and not just on the direct parent.
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = c.groupInteractable;
    group.SetEnabled(c.groupEnabled);
    Tap(kOnButton, kOnButton);
    EXPECT_EQ(clicks, c.clicks);
}

// In the last case the group says not interactable but is itself disabled, so its flag is ignored
// and the click goes through.
INSTANTIATE_TEST_SUITE_P(Flags, UiButtonInteractableTest,
                         ::testing::Values(InteractableCase{"AllInteractable", true, true, true, 1},
                                           InteractableCase{"ButtonOff", false, true, true, 0},
                                           InteractableCase{"GroupAboveOff", true, false, true, 0},
                                           InteractableCase{"SwitchedOffGroupDoesNotGate", true, false, false,
                                                            1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiButtonTest, TapsOnTheInterfaceDoNotReachWorldListeners) {
    std::vector<engine::FingerGesture> worldTaps;
    std::vector<engine::FingerGesture> allTaps;
    auto world = engine::Gestures::OnTap([&](const auto& tap) { worldTaps.push_back(tap); });
    // FingerFilter::All also reports taps that began on the interface. It proves that the first
    // tap was recognised as a gesture and merely withheld from the world listener.
    auto all =
        engine::Gestures::OnTap([&](const auto& tap) { allTaps.push_back(tap); }, engine::FingerFilter::All);

    button.interactable = false;  // a disabled button still covers the world behind it
    Tap(kOnButton, kOnButton);
    EXPECT_TRUE(worldTaps.empty());
    // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
    // is empty.
    ASSERT_EQ(allTaps.size(), 1u);
    EXPECT_TRUE(allTaps[0].startedOverInterface);

    Tap(kBesideButton, kBesideButton);
    ASSERT_EQ(worldTaps.size(), 1u);
    EXPECT_FALSE(worldTaps[0].startedOverInterface);
}

TEST_F(UiButtonTest, TheTopmostSiblingTakesTheFingerAndABlockerIsAButtonWithAnImage) {
    auto& blocker = AddButton(canvas, "blocker", {0, 0});
    // Once the anchors span the parent, the size is added to the parent's own size, so {0, 0}
    // makes the blocker exactly as large as the canvas.
    blocker.GetComponent<engine::RectTransform>()->StretchToParent();
    int blockerClicks = 0;
    auto token = blocker.onClick.Add([&] { ++blockerClicks; });

    // The blocker was created after the window, so it is the later sibling and lies on top: it
    // takes the tap although the button is under the finger.
    Tap(kOnButton, kOnButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(blockerClicks, 1);

    // The window brought in front of the blocker, as a popup is.
    window.SetAsLastSibling();
    Tap(kOnButton, kOnButton);
    // The window is in front now but has no graphic beside the button, so this tap falls through
    // to the blocker and brings its count from 1 to 2.
    Tap(kBesideButton, kBesideButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(blockerClicks, 2);
}

TEST_F(UiButtonTest, ACanvasOfAHigherSortingOrderIsOnTopOfOnesLoadedAfterIt) {
    // A later scene's canvas, over the whole screen.
    engine::Scene& later = engine::SceneManager::Create("later");
    auto& cover = later.CreateObject("cover");
    cover.AddComponent<engine::Canvas>();
    auto& coverButton = AddButton(cover, "cover", {0, 0});
    coverButton.GetComponent<engine::RectTransform>()->StretchToParent();
    int coverClicks = 0;
    auto token = coverButton.onClick.Add([&] { ++coverClicks; });
    Tap(kOnButton, kOnButton);
    EXPECT_EQ(coverClicks, 1) << "a scene loaded later is on top at equal orders";

    // The cover keeps its default order, so raising this canvas to 1 outweighs the order in which
    // the scenes were made.
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(1);
    Tap(kOnButton, kOnButton);
    Tap(kBesideButton, kBesideButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coverClicks, 2) << "beside the button the cover still takes the finger";
    const std::vector<const engine::SceneObject*> drawn = engine::Canvas::RootsInDrawingOrder();
    // At least two, not exactly two: the list covers the canvases of all scenes, and only the last
    // entry matters here.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.back(), &canvas) << "the higher order draws last, on top";
}

TEST_F(UiButtonTest, FingersPassThroughGroupsThatLetThemAndCanvasesThatAreOff) {
    auto& group = window.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    // The router is asked directly, with no Step in between, so a change to the group counts at
    // once.
    EXPECT_FALSE(engine::PointerRouter::IsOverInterface(kOnButton));
    group.blocksRaycasts = true;
    EXPECT_TRUE(engine::PointerRouter::IsOverInterface(kOnButton));
    // The group blocks again by now, so the missing click below can come only from the disabled
    // canvas.
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    Tap(kOnButton, kOnButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, AButtonHiddenWhilePressedIsReleasedWithoutAClick) {
    Input::FingerDown(1, kOnButton);
    Step();
    EXPECT_TRUE(button.IsPressed());
    window.SetActive(false);
    // Checked before any Step: hiding an ancestor drops the press immediately and does not wait
    // for the next frame.
    EXPECT_FALSE(button.IsPressed());
    Input::FingerUp(1, kOnButton);
    Step();
    // The window is shown again only after the finger is up, so the old press must not come back
    // as a late click.
    window.SetActive(true);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, IconsInsideAButtonBelongToIt) {
    auto& icon = button.Owner().CreateChild("icon");
    auto& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.sizeDelta = {40, 40};
    // Anchored to the button's centre, the icon is centred at (600, 960) and spans x 580 to 620,
    // well inside the button's right edge at 640.
    iconRect.SetAnchoredPosition({60, 0});
    icon.AddComponent<engine::Image>();
    const engine::Rect iconOnScreen = iconRect.ScreenRect();
    ASSERT_TRUE(iconOnScreen.Contains(iconOnScreen.Center()));

    Tap(iconOnScreen.Center(), iconOnScreen.Center());
    EXPECT_EQ(clicks, 1);
    // The topmost graphic at that point is the icon, yet the click above was counted on the
    // button: a graphic without a Button of its own passes the click up to its ancestor.
    EXPECT_EQ(engine::PointerRouter::GraphicAt(iconOnScreen.Center())->Owner().Name(), "icon");
}

}  // namespace

/*
 * Checks how a button's state, colours and clicks follow the finger, the interactable flag and,
 * for a rewarded-video button, whether a video is ready. The fixture answers the readiness
 * question from its own flag. A test flips that flag and then either raises the ad status event or
 * shows the button again, which makes the button ask anew. Fingers go down and up through the
 * canvas fixture, with a frame after each.
 */
#include <gtest/gtest.h>

#include "core/Events.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "tests/presentation/UiCanvasTest.h"

namespace {

// A green button in the middle of the screen, and a rewarded-video button beside it with its loading and
// ready looks; whether a video is ready is up to the test.
class MButtonTest : public UiCanvasTest<> {
protected:
    MButtonTest() {
        // The callback is static but captures this fixture, so the destructor has to clear it;
        // otherwise the next button to ask would call into a destroyed object.
        MButton::IsVideoReady = [this] { return videoReady; };
        clicked = button.onClick.Add([this] { ++clicks; });
    }
    ~MButtonTest() override { MButton::IsVideoReady = nullptr; }

    // The button is made under an inactive holder so that its ready and loading objects are in
    // place before it first becomes active and picks one of them.
    MButton& MakeAdButton() {
        auto& holder = ui::Node(canvas, "AdHolder", ui::Centered({10, 10}, {0, -400}));
        holder.SetActive(false);
        MButton& ad =
            ui::Button(holder, "Watch", ui::Centered({400, 140}), ButtonType::Purple, "Double", true);
        ad.objContent = &ad.Owner().CreateChild("Ready");
        ad.objLoading = &ad.Owner().CreateChild("Loading");
        holder.SetActive(true);
        return ad;
    }

    static engine::Color Background(const MButton& target) { return target.imgBG->color; }

    bool videoReady = false;
    MButton& button = ui::Button(canvas, "Buy", ui::Centered({400, 140}), ButtonType::Green, "Buy");
    int clicks = 0;
    engine::Subscription clicked;
};

TEST_F(MButtonTest, ATapClicksOnceAndThePressedLookLastsWhileTheFingerIsDown) {
    Press(CentreOf(button.Owner()));
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    EXPECT_EQ(Background(button), ui_palette::kGreenPressed);

    Release(CentreOf(button.Owner()));

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), ButtonState::Normal);
    EXPECT_EQ(Background(button), ui_palette::kGreen);
}

TEST_F(MButtonTest, ADisabledButtonLooksDisabledAndIgnoresTaps) {
    button.SetInteractable(false);

    Tap(button.Owner());

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.State(), ButtonState::Disabled);
    EXPECT_EQ(Background(button), ui_palette::kDisabled);
    EXPECT_EQ(button.txtValue->color, ui_palette::kDisabledText);
}

// The button asks for a height of 40, so the size it ends up with has to come from the minimum,
// not from the request.
TEST_F(MButtonTest, NoButtonIsShorterThanAFingertip) {
    MButton& small = ui::Button(canvas, "Small", ui::Centered({300, 40}, {0, 300}), ButtonType::Blue, "OK");

    EXPECT_GE(small.Rect()->Size().y, ui_palette::kMinButtonHeight);
}

TEST_F(MButtonTest, AnAdButtonWaitsForAVideoAndShowsTheAdSymbol) {
    MButton& ad = MakeAdButton();

    EXPECT_FALSE(ad.Interactable());
    EXPECT_EQ(ad.State(), ButtonState::Disabled);
    EXPECT_TRUE(ad.objLoading->ActiveSelf());
    EXPECT_FALSE(ad.objContent->ActiveSelf());
    // The symbol is part of the drawn text only; Value gives back the caption without it.
    EXPECT_EQ(ad.txtValue->text, "<sprite=3> Double");
    EXPECT_EQ(ad.Value(), "Double");

    videoReady = true;
    // Changing the flag tells the button nothing by itself; the event makes it ask again.
    Events::OnAdStatusChanged.Raise();

    EXPECT_TRUE(ad.Interactable());
    EXPECT_EQ(ad.State(), ButtonState::Normal);
    EXPECT_EQ(Background(ad), ui_palette::kPurple);
    EXPECT_TRUE(ad.objContent->ActiveSelf());
    EXPECT_FALSE(ad.objLoading->ActiveSelf());
}

TEST_F(MButtonTest, AnAdButtonTheGameDisabledStaysDisabledWhenAVideoIsReady) {
    MButton& ad = MakeAdButton();
    // Two conditions have to hold for a tap to count: the game allows the button and a video is
    // ready. This closes the first one before the second opens.
    ad.SetInteractable(false);

    videoReady = true;
    Events::OnAdStatusChanged.Raise();

    EXPECT_FALSE(ad.Interactable());
    EXPECT_EQ(ad.State(), ButtonState::Disabled);
    // The ready look follows the video alone, so it shows even on a button that the game keeps
    // disabled.
    EXPECT_TRUE(ad.objContent->ActiveSelf());
}

TEST_F(MButtonTest, AButtonShownAgainAsksAgainWhetherAVideoIsReady) {
    MButton& ad = MakeAdButton();
    ad.Owner().SetActive(false);
    // The flag changes while the button is hidden and no event is raised, so only the activation
    // below can bring the news.
    videoReady = true;

    ad.Owner().SetActive(true);

    EXPECT_TRUE(ad.Interactable());
}

}  // namespace

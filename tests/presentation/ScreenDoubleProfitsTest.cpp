/*
 * Checks, through taps and simulated seconds, how a boat on the main screen leads to a popup that
 * gives boost time for watched videos, and how both change as that time fills up. The fixture
 * installs a video service and a readiness callback that it controls, builds the boat and the
 * popup, then starts the window manager. The tests open the popup from the boat and compare its
 * labels and button with the player's remaining boost time and the placements the service
 * recorded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Player.h"
#include "engine/ui/Text.h"
#include "presentation/screens/DoubleProfitsBoat.h"
#include "presentation/screens/DoubleProfitsPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/ScreenPanelTest.h"
#include "tests/support/InstantRewardedVideo.h"

namespace {

// The shipped game's boat and double-profits popup in a running window manager; videos end at once while
// one is ready.
class ScreenDoubleProfitsTest : public ScreenPanelTest {
protected:
    ScreenDoubleProfitsTest() {
        MButton::IsVideoReady = [this] { return videoReady; };
        auto service = std::make_unique<InstantRewardedVideo>();
        // The raw pointer is taken before the move, because ownership passes to RewardedVideo and
        // the local unique_ptr is null afterwards.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        popup = &BuildDoubleProfitsPopup(windows);
        boat = &BuildDoubleProfitsBoat(ui::Stretch(canvas, "MainScreen"));
        StartWindowManager();
        Events::OnLevelAnimationComplete.Raise();
        StepSeconds(2);
    }
    // Both hooks are static and outlive the fixture. The callback captures this, so leaving it set
    // would let later code read a destroyed test.
    ~ScreenDoubleProfitsTest() override {
        RewardedVideo::Install(nullptr);
        MButton::IsVideoReady = nullptr;
    }

    void OpenFromTheBoat() {
        Tap(boat->Owner());
        StepSeconds(1);
    }

    bool videoReady = true;
    InstantRewardedVideo* videos = nullptr;
    DoubleProfitsPopup* popup = nullptr;
    DoubleProfitsAdComponent* boat = nullptr;
};

TEST_F(ScreenDoubleProfitsTest, TheBoatPulsesWithoutABoostAndOpensThePopup) {
    EXPECT_TRUE(boat->boat->ActiveSelf());
    EXPECT_TRUE(boat->IsPulsing());
    EXPECT_FALSE(boat->objCountdown->ActiveSelf());

    OpenFromTheBoat();

    ASSERT_TRUE(manager->IsOpened(WindowID::DoubleProfits));
    EXPECT_EQ(popup->btnVideo->Value(), "Deal!");
    EXPECT_EQ(popup->txtHours->DisplayedText(), "FOR 2H");
}

TEST_F(ScreenDoubleProfitsTest, ThreeVideosFillTheDayAndThenTheButtonRests) {
    OpenFromTheBoat();

    for (int video = 0; video < 3; ++video) {
        Tap(popup->btnVideo->Owner());
        StepSeconds(1);
    }

    EXPECT_EQ(videos->placements.size(), 3u);
    EXPECT_EQ(popup->txtTimeLeft->DisplayedText(), IntExtensions::Time(player->doubleProfits.SecondsLeft()));
    // A full day is 86400 seconds; ten seconds of slack allow for the time that runs off between
    // the taps and this check.
    EXPECT_GT(player->doubleProfits.SecondsLeft(), 86400 - 10);
    EXPECT_EQ(popup->btnVideo->Value(), "Extend!");
    EXPECT_EQ(popup->txtHours->DisplayedText(), "FOR 16H");
    EXPECT_FALSE(popup->btnVideo->Interactable());
    EXPECT_TRUE(popup->objFullStack->ActiveSelf());
    EXPECT_TRUE(boat->objCountdown->ActiveSelf());
    EXPECT_FALSE(boat->IsPulsing());
}

TEST_F(ScreenDoubleProfitsTest, WithoutAVideoTheButtonWaitsAndNothingIsAdded) {
    // The callback reads this member at each call, so clearing it here takes effect before the
    // popup opens.
    videoReady = false;
    OpenFromTheBoat();

    Tap(popup->btnVideo->Owner());
    StepSeconds(1);

    EXPECT_FALSE(popup->btnVideo->Interactable());
    // An empty list shows that the tap requested no video at all, which says more than the
    // unchanged boost time below.
    EXPECT_TRUE(videos->placements.empty());
    EXPECT_EQ(player->doubleProfits.SecondsLeft(), 0);
}

}  // namespace

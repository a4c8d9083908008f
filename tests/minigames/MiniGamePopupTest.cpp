/*
 * Checks what a mini-game's start popup does for normal play, boosted play and closing. The
 * popup's three callbacks are wired to one list, `happened`, so each test can compare both what
 * ran and in which order. Boosted play goes through the installed rewarded-video service, which
 * the tests make succeed, skip or disappear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "presentation/minigames/UIMiniGamePopup.h"
#include "services/ads/RewardedVideo.h"
#include "tests/presentation/WindowTestScene.h"
#include "tests/support/InstantRewardedVideo.h"

namespace {

// A start popup among the windows, wired as a game wires it: what happened is written down in order.
class MiniGamePopupTest : public WindowSceneTest {
protected:
    MiniGamePopupTest() {
        popup = &AddWindow<UIMiniGamePopup>(WindowID::MiniGameCocoSlicePopup, WindowType::Popup);
        popup->placement = "minigame_coco_slice";
        StartManager();
        // Subscribed before the popup opens, so no cancellation can be missed. The cancel callback
        // below raises the event instead of writing to the list, so the entry proves that the
        // event itself went out.
        cancelled = Events::OnMiniGameCancelled.Add([this] { happened.push_back("cancelled"); });
        manager->Open(WindowID::MiniGameCocoSlicePopup);
        popup->Set([this] { happened.push_back("normal"); }, [this] { happened.push_back("boosted"); },
                   [] { Events::OnMiniGameCancelled.Raise(); });
        auto owned = std::make_unique<InstantRewardedVideo>();
        // Ownership moves to RewardedVideo two lines on; the raw pointer is kept so that tests can
        // script the service and read its placements.
        videos = owned.get();
        RewardedVideo::Install(std::move(owned));
    }
    // The service is installed globally, so it is removed here to keep it from reaching the next
    // test.
    ~MiniGamePopupTest() override { RewardedVideo::Install(nullptr); }

    UIMiniGamePopup* popup = nullptr;
    InstantRewardedVideo* videos = nullptr;
    std::vector<std::string> happened;
    engine::Subscription cancelled;
};

TEST_F(MiniGamePopupTest, NormalPlayClosesThePopupAndCancelsBeforeItStarts) {
    popup->PlayNormal();

    // The cancellation comes first because it releases the popup's claim on the game; coming after
    // the start, it would read as cancelling the game just begun.
    EXPECT_EQ(happened, (std::vector<std::string>{"cancelled", "normal"}));
    EXPECT_FALSE(manager->IsOpened(WindowID::MiniGameCocoSlicePopup));
}

TEST_F(MiniGamePopupTest, AWatchedVideoStartsBoostedPlayWithTheGamesPlacement) {
    popup->PlayBoosted();

    EXPECT_EQ(videos->placements, std::vector<std::string>{"minigame_coco_slice"});
    EXPECT_EQ(happened, (std::vector<std::string>{"cancelled", "boosted"}));
    EXPECT_FALSE(manager->IsOpened(WindowID::MiniGameCocoSlicePopup));
}

TEST_F(MiniGamePopupTest, ASkippedVideoLeavesThePopupOpenAndStartsNothing) {
    videos->skipEveryVideo = true;

    popup->PlayBoosted();

    EXPECT_TRUE(happened.empty());
    EXPECT_TRUE(manager->IsOpened(WindowID::MiniGameCocoSlicePopup));
}

TEST_F(MiniGamePopupTest, WithoutAVideoServiceBoostedPlayIsRefusedWithAWarning) {
    // This takes away the service that the constructor installed, so `videos` must not be used in
    // the rest of the test.
    RewardedVideo::Install(nullptr);

    popup->PlayBoosted();

    EXPECT_TRUE(happened.empty());
    EXPECT_TRUE(manager->IsOpened(WindowID::MiniGameCocoSlicePopup));
    // The warning has to carry the placement, which tells which game's popup was refused.
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "minigame_coco_slice"));
}

TEST_F(MiniGamePopupTest, TheCloseButtonOnlyCancels) {
    popup->OnClickClose();

    EXPECT_EQ(happened, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(manager->IsOpened(WindowID::MiniGameCocoSlicePopup));
}

}  // namespace

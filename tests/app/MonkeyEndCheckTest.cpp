/*
 * Asks what covers the main screen at rest, with two windows open, with an ad video playing and
 * after all of them are closed, and compares the names that come back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/MonkeyPlayer.h"
#include "core/App.h"
#include "presentation/windows/WindowManager.h"
#include "services/ads/StandInAdVideo.h"
#include "tests/support/WholeGameTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MonkeyEndCheckTest = WholeGameTest;

// The monkey's run ends on this check: on the bare main screen it must find nothing, or every run would fail.
TEST_F(MonkeyEndCheckTest, FindsNothingOnTheMainScreenAndEveryWindowOrVideoOverIt) {
    EXPECT_THAT(WhatCoversTheMainScreen(), IsEmpty()) << "the widgets of the main screen don't count";

    ASSERT_TRUE(App::Windows->Open(WindowID::ShopPanel));
    ASSERT_TRUE(App::Windows->Open(WindowID::Settings));
    Step();
    // The match is exact and ordered: the shop, opened first, has to be named before the settings.
    EXPECT_THAT(WhatCoversTheMainScreen(),
                ElementsAre(App::Windows->Get(WindowID::ShopPanel)->GameObject().Name(),
                            App::Windows->Get(WindowID::Settings)->GameObject().Name()));

    // Both windows go first, so that the video is the one thing left to report.
    App::Windows->Close(WindowID::ShopPanel, true);
    App::Windows->Close(WindowID::Settings, true);
    StandInAdVideo& video = StandInAdVideo::Play(15, {});
    Step();
    EXPECT_THAT(WhatCoversTheMainScreen(), ElementsAre("StandInAdVideo"));

    video.Close();
    Step();
    EXPECT_THAT(WhatCoversTheMainScreen(), IsEmpty());
}

}  // namespace

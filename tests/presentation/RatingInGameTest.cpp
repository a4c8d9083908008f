/*
 * Plays the whole game and buys one generator, then checks that the notice box changes from its
 * welcome to the rating request. The same purchase must leave a 1 in the key-value store as the
 * mark that the player was asked.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/Player.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "presentation/ui/InfoBox.h"
#include "services/rating/RatingComponent.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kCoconutGrove = 638400000000003002;

// The whole game on the first island for a new player on a machine that has not been asked for a rating.
class RatingInGameTest : public WholeGameTest {
protected:
    // The mark is kept in the key-value store, so with a 1 left there by an earlier test the check
    // for 1 after the purchase would tell nothing.
    RatingInGameTest() { engine::KeyValueStore::SetInt(RatingComponent::ASKED_KEY, 0); }
};

TEST_F(RatingInGameTest, BuyingTheCoconutGroveAsksForARatingOnceInTheNoticeBox) {
    auto* rating = engine::SceneManager::FindObjectOfType<RatingComponent>();
    ASSERT_NE(rating, nullptr) << "the gameplay scene has the rating prompt";
    EXPECT_EQ(rating->requiredGenerator, kCoconutGrove);
    InfoBox* box = InfoBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtInfo->DisplayedText(), RatingComponent::WELCOME_TEXT) << "the welcome of every start";

    App::Player->generators.Buy(kCoconutGrove, true);
    Step();

    EXPECT_EQ(box->txtInfo->DisplayedText(), RatingComponent::REQUEST_TEXT);
    EXPECT_EQ(engine::KeyValueStore::GetInt(RatingComponent::ASKED_KEY, 0), 1);
}

}  // namespace

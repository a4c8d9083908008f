/*
 * Checks when the rating component asks for a rating. Each test starts with a fresh player in
 * App::Player, lets Activate create the component, raises purchase events by hand and compares the
 * toasts gathered through Toast::OnShown. Player state that the component should see from the
 * start has to be set before Activate.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "services/notifications/Toast.h"
#include "services/rating/RatingComponent.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr uint64_t kDock = 77;

// The rating component waiting for the dock, with the toasts it shows written down.
class RatingTest : public HeadlessEngineTest {
protected:
    RatingTest() {
        player.emplace();
        App::Player = &*player;
        heard = Toast::OnShown.Add([this](const std::string& text) { toasts.push_back(text); });
    }
    ~RatingTest() override {
        // The global is cleared before the player is destroyed, so it never points at a dead
        // object.
        App::Player = nullptr;
        player.reset();
    }

    // The object is inactive while the component is added, so requiredGenerator already holds
    // kDock when the object becomes active.
    RatingComponent& Activate() {
        auto& object = engine::SceneManager::CreateObject("Rating");
        object.SetActive(false);
        auto& rating = object.AddComponent<RatingComponent>();
        rating.requiredGenerator = kDock;
        object.SetActive(true);
        return rating;
    }

    std::optional<Player> player;
    std::vector<std::string> toasts;
    // Declared after toasts and so destroyed before it: the handler writes into that vector.
    engine::Subscription heard;
};

TEST_F(RatingTest, BuyingTheRequiredBuildingAsksForARatingOnce) {
    Activate();

    // 78 is another building and must add no toast, the first 77 brings the request, and the
    // second 77 must not repeat it.
    Events::OnGeneratorBought.Raise(kDock + 1);
    Events::OnGeneratorBought.Raise(kDock);
    Events::OnGeneratorBought.Raise(kDock);

    EXPECT_EQ(toasts,
              (std::vector<std::string>{RatingComponent::WELCOME_TEXT, RatingComponent::REQUEST_TEXT}));
    EXPECT_EQ(engine::KeyValueStore::GetInt(RatingComponent::ASKED_KEY), 1);
}

TEST_F(RatingTest, FromTheSecondIslandOnTheComponentSwitchesItselfOff) {
    // The welcome is still expected at level 2; only the request for 77 has to stay away.
    player->prestige.level = 2;

    const RatingComponent& rating = Activate();
    Events::OnGeneratorBought.Raise(kDock);

    EXPECT_FALSE(rating.Enabled());
    EXPECT_EQ(toasts, std::vector<std::string>{RatingComponent::WELCOME_TEXT});
}

}  // namespace

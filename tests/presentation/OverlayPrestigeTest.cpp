/*
 * Follows the buildings' overlay pieces through a prestige: they outlast the closing of the
 * clouds, go when the level rises, and stay if the prestige cannot be booked. The fixture gives
 * each layer one piece, lets the intro run out, and then reaches a state from which the prestige
 * succeeds.
 */
#include <gtest/gtest.h>

#include "core/GM.h"
#include "engine/Scene.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/world/WorldManager.h"
#include "tests/economy/PrestigeIsland.h"

namespace {

// The prestige island with the buildings' overlay layers, each holding one piece, and the world manager
// with the prestige window open.
class OverlayPrestigeTest : public PrestigeIsland {
protected:
    OverlayPrestigeTest() {
        overlay = &UIOverlayManager::Build(engine::SceneManager::CreateObject("Building Overlays"));
        GM::Instance()->uiOverlay = overlay;
        for (engine::SceneObject* layer : Layers()) layer->CreateChild("Piece");
        AddWindow(WindowID::Prestige, WindowType::Panel, true);
        StartManager();
        world = &engine::SceneManager::CreateObject("World").AddComponent<WorldManager>();
        // The intro has to be over before a test starts a prestige, and the extra 0.1 carries the
        // clock past its end.
        StepSeconds(WorldManager::kIntroSeconds + 0.1);
        Gain(kCoins, 5000);
        ReachIsland(1, 1);
    }

    std::vector<engine::SceneObject*> Layers() const {
        return {overlay->claimParent.Get(), overlay->buyParent.Get(), overlay->upgradeParent.Get()};
    }
    std::size_t Pieces() const {
        std::size_t pieces = 0;
        for (const engine::SceneObject* layer : Layers()) pieces += layer->Children().size();
        return pieces;
    }

    UIOverlayManager* overlay = nullptr;
    WorldManager* world = nullptr;
};

TEST_F(OverlayPrestigeTest, ThePiecesStayUntilTheCloudsHaveClosedAndGoWithTheOldIsland) {
    world->Prestige(false);
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + 0.1);
    EXPECT_EQ(Pieces(), 3u) << "still under the closing clouds";

    // The first wait ended 0.1 seconds after the hide delay, so this one ends 0.1 seconds after
    // the clouds have closed.
    StepSeconds(WorldManager::kCloudsCloseSeconds);

    EXPECT_EQ(player->PrestigeLevel(), 2);
    EXPECT_EQ(Pieces(), 0u);
}

TEST_F(OverlayPrestigeTest, APrestigeThatCannotBeBookedKeepsThePieces) {
    // Overrides the fixture's ReachIsland(1, 1); the 0 is what keeps this prestige from being
    // booked.
    ReachIsland(1, 0);

    world->Prestige(false);
    StepSeconds(WorldManager::kInterfaceHideDelaySeconds + WorldManager::kCloudsCloseSeconds + 0.2);

    EXPECT_EQ(player->PrestigeLevel(), 1);
    EXPECT_EQ(Pieces(), 3u);
}

}  // namespace

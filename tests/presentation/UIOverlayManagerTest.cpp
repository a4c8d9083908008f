#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "presentation/buildings/UIClaimCoinBounceTween.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/ui/UIOverlayManager.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// Notes the name of its object when it is destroyed.
class Witness : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnDestroy() override { log->push_back(Owner().Name()); }
};

// The first island with its overlay manager; the fishing hut is built with production waiting.
class UIOverlayManagerTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        overlay = GM::Instance()->UIOverlay();
        ASSERT_NE(overlay, nullptr);
    }

    // A collect of the hut with a minute of production in its store.
    void CollectTheHut() {
        Building(kFishingHut).generatorComponent->SkipTime(60);
        Building(kFishingHut).TryCollect();
    }

    static std::size_t ChildrenOf(const engine::Ref<engine::SceneObject>& layer) {
        return layer ? layer->Children().size() : 0;
    }
    std::size_t Coins() const { return ChildrenOf(overlay->claimWidgetsParent); }
    std::size_t Values() const { return ChildrenOf(overlay->claimTextValueWidgetParent); }

    // Long enough for a coin's bounce and a value's rise to end.
    static constexpr double kEffectsEnd = 1.5;

    UIOverlayManager* overlay = nullptr;
};

TEST_F(UIOverlayManagerTest, EveryBuildingGetsItsThreePiecesInTheLayers) {
    const std::size_t buildings = GM::Buildings().list.size();
    ASSERT_GT(buildings, 1u);

    EXPECT_EQ(ChildrenOf(overlay->claimParent), buildings);
    EXPECT_EQ(ChildrenOf(overlay->buyParent), buildings);
    EXPECT_EQ(ChildrenOf(overlay->upgradeParent), buildings);
    EXPECT_EQ(Building(kFishingHut).uiBuy->Owner().Parent(), overlay->buyParent.Get());
    EXPECT_EQ(Building(kFishingHut).uiBuy->Owner().Name(), "Buy " + Building(kFishingHut).Owner().Name());
}

TEST_F(UIOverlayManagerTest, CollectsOneAfterAnotherReuseOneCoinAndOneValue) {
    BuiltWithProduction(kFishingHut, 60);

    for (int collect = 0; collect < 5; ++collect) {
        CollectTheHut();
        StepSeconds(kEffectsEnd);
    }

    EXPECT_EQ(Coins(), 1u);
    EXPECT_EQ(Values(), 1u);
    EXPECT_EQ(overlay->freeCoinTweens.size(), 1u) << "back on its stack once it ended";
    EXPECT_EQ(overlay->freeClaimValuesTweens.size(), 1u);
}

TEST_F(UIOverlayManagerTest, CollectsAtOnceEachGetAnEffectAndLaterOnesReuseThem) {
    BuiltWithProduction(kFishingHut, 60);
    BuiltWithProduction(kCoconutGrove, 60);

    CollectTheHut();
    Building(kCoconutGrove).generatorComponent->SkipTime(60);
    Building(kCoconutGrove).TryCollect();
    Step();
    EXPECT_EQ(Coins(), 2u) << "a coin still bouncing is not taken again";
    EXPECT_EQ(Values(), 2u);
    StepSeconds(kEffectsEnd);

    for (int collect = 0; collect < 4; ++collect) {
        CollectTheHut();
        Step();
    }
    StepSeconds(kEffectsEnd);

    EXPECT_EQ(Coins(), 4u) << "two reused, two more for the collects on top of them";
    EXPECT_EQ(overlay->freeCoinTweens.size(), 4u);
}

TEST_F(UIOverlayManagerTest, ClearAllEmptiesTheBuildingsLayersAndKeepsTheEffects) {
    BuiltWithProduction(kFishingHut, 60);
    CollectTheHut();
    StepSeconds(kEffectsEnd);

    overlay->ClearAll();
    Step();

    EXPECT_EQ(ChildrenOf(overlay->claimParent), 0u);
    EXPECT_EQ(ChildrenOf(overlay->buyParent), 0u);
    EXPECT_EQ(ChildrenOf(overlay->upgradeParent), 0u);
    EXPECT_FALSE(Building(kFishingHut).uiClaim) << "the building's bubble is gone";
    EXPECT_EQ(Coins(), 1u) << "the effects wait for the next island";
    EXPECT_EQ(overlay->freeCoinTweens.size(), 1u);
}

TEST_F(UIOverlayManagerTest, DestroyChildrenGoesFromTheLastToTheFirst) {
    engine::SceneObject& node = engine::SceneManager::CreateObject("Node");
    std::vector<std::string> destroyed;
    for (const char* name : {"first", "second", "third"})
        node.CreateChild(name).AddComponent<Witness>().log = &destroyed;

    UIOverlayManager::DestroyChildren(&node);
    UIOverlayManager::DestroyChildren(nullptr);
    Step();

    EXPECT_EQ(destroyed, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(UIOverlayManagerTest, InTheUpgradeModeTheHigherOfTwoOverlappingPanelsIsDrawnOnTop) {
    player->generators.Buy(kFishingHut, true);
    player->generators.Buy(kCoconutGrove, true);
    manager->Open(WindowID::BuildingUpgrade);
    Step(2);
    const engine::SceneObject& hut = Building(kFishingHut).uiUpgrade->Owner();
    const engine::SceneObject& grove = Building(kCoconutGrove).uiUpgrade->Owner();
    ASSERT_TRUE(hut.ActiveInHierarchy());
    ASSERT_TRUE(grove.ActiveInHierarchy());
    ASSERT_NE(hut.GetTransform().localPosition.y, grove.GetTransform().localPosition.y);

    const bool hutHigher = hut.GetTransform().localPosition.y > grove.GetTransform().localPosition.y;
    EXPECT_EQ(hut.SiblingIndex() > grove.SiblingIndex(), hutHigher);
}

}  // namespace

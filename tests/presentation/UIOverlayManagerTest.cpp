/*
 * Exercises the overlay manager on a live building island: the claim, buy and upgrade pieces that
 * each building gets in its layers, and the coin and value effects a collect plays. An effect that
 * has ended goes back on a free stack and a later collect takes it from there. The child counts of
 * the two effect layers therefore tell how many effects were ever made, and the free stacks how
 * many are idle. Most tests put production into a building, collect, and then step the clock
 * either past the effects' end or by a single frame to keep them in play.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimCoinBounceTween.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/ui/UIOverlayManager.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// Notes the name of its object when it is destroyed.
class Witness : public engine::Component {
public:
    // Must be set before the object is destroyed, as OnDestroy uses it without a check; the vector
    // has to outlive the object.
    std::vector<std::string>* log = nullptr;

protected:
    void OnDestroy() override { log->push_back(Owner().Name()); }
};

// The first island with its overlay manager; the fishing hut is built with production waiting.
class UIOverlayManagerTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        overlay = GM::Instance()->UIOverlay();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // unchecked.
        ASSERT_NE(overlay, nullptr);
    }

    // A collect of the hut with a minute of production in its store.
    void CollectTheHut() {
        // Time is skipped on each call, so the helper can run in a loop and still find something
        // to collect every time.
        Building(kFishingHut).generatorComponent->SkipTime(60);
        Building(kFishingHut).TryCollect();
    }

    // A layer that is gone counts as 0, so a test fails on the number instead of crashing.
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
    // With a single building, a manager that made just one set of pieces would pass the counts
    // below.
    ASSERT_GT(buildings, 1u);

    EXPECT_EQ(ChildrenOf(overlay->claimParent), buildings);
    EXPECT_EQ(ChildrenOf(overlay->buyParent), buildings);
    EXPECT_EQ(ChildrenOf(overlay->upgradeParent), buildings);
    EXPECT_EQ(Building(kFishingHut).uiBuy->Owner().Parent(), overlay->buyParent.Get());
    EXPECT_EQ(Building(kFishingHut).uiBuy->Owner().Name(), "Buy " + Building(kFishingHut).Owner().Name());
}

TEST_F(UIOverlayManagerTest, CollectsOneAfterAnotherReuseOneCoinAndOneValue) {
    BuiltWithProduction(kFishingHut, 60);

    // Each round waits 1.5 seconds, so the effect is back on its stack before the next collect
    // needs one. Five collects then leave one coin, not five.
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
    // One frame is far too short for the first effect to end, so the second collect finds the
    // stack empty and a second effect is made.
    Step();
    EXPECT_EQ(Coins(), 2u) << "a coin still bouncing is not taken again";
    EXPECT_EQ(Values(), 2u);
    StepSeconds(kEffectsEnd);

    // Two effects are idle here. Four collects come one frame apart: the first two take the idle
    // ones, the other two find none and add their own, which makes 2 + 2 = 4.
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
    // The frame lets the destruction finish before the layers are counted.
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
    // A null parent has to be accepted: the call must neither crash nor add to the log.
    UIOverlayManager::DestroyChildren(nullptr);
    Step();

    EXPECT_EQ(destroyed, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(UIOverlayManagerTest, InTheUpgradeModeTheWholePanelIsDrawnOverTheTagsAndTheHigherTagOverTheLower) {
    constexpr uint64_t kFruitStall = 638400000000003003;
    for (uint64_t id : {kFishingHut, kCoconutGrove, kFruitStall}) player->generators.Buy(id, true);
    manager->Open(WindowID::BuildingUpgrade);
    Step(2);
    std::vector<const UIBuildingUpgrade*> tags;
    const UIBuildingUpgrade* whole = nullptr;
    // Sorts the panels by their look. Only the chosen branch of the conditional runs, so a tag
    // slot is added just for a panel that is not shown in full.
    for (uint64_t id : {kFishingHut, kCoconutGrove, kFruitStall}) {
        const UIBuildingUpgrade* panel = Building(id).uiUpgrade.Get();
        ASSERT_TRUE(panel->Owner().ActiveInHierarchy());
        (panel->InFull() ? whole : tags.emplace_back()) = panel;
    }
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(tags.size(), 2u);
    const auto height = [](const UIBuildingUpgrade* panel) { return panel->GetTransform().localPosition.y; };
    // Tags of equal height would leave their drawing order open, and the last check would mean
    // nothing.
    ASSERT_NE(height(tags[0]), height(tags[1]));

    for (const UIBuildingUpgrade* tag : tags)
        EXPECT_LT(tag->Owner().SiblingIndex(), whole->Owner().SiblingIndex());
    // Compares two yes-or-no answers, so it holds whichever tag is higher. With heights 2 and 1
    // both sides are true, with 1 and 2 both are false; a larger sibling index is drawn later, on
    // top.
    EXPECT_EQ(tags[0]->Owner().SiblingIndex() > tags[1]->Owner().SiblingIndex(),
              height(tags[0]) > height(tags[1]));
}

}  // namespace

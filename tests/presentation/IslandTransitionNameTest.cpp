/*
 * Raises the level-loaded event against a cloud panel built by hand and inspects the name it then
 * shows. The fixture puts the panel and the view on scene objects and links them through the
 * view's clouds field, so a test only has to raise the event and step. One test measures the
 * contrast of name and plate as blended over white; the other loads twice to show that neither is
 * duplicated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Events.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/world/IslandTransitionView.h"
#include "presentation/world/UICloudCoveragePanel.h"
#include "presentation/world/WorldManager.h"
#include "tests/support/ShippedContentTest.h"

namespace {

// The relative brightness of a colour as the eye sees it, 0 black … 1 white.
double Luminance(engine::Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The order of the arguments does not matter. The 0.05 on both sides keeps the divisor above zero:
// white against black gives 1.05 / 0.05 = 21.
double Contrast(engine::Color a, engine::Color b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A colour seen over a white cloud.
engine::Color OverWhite(engine::Color color) {
    // Black at alpha 0.5 comes out as 0 * 0.5 + 0.5 = 0.5, a mid grey, so a plate that is too
    // transparent lowers the contrast measured in the test.
    const auto mix = [&](float channel) { return channel * color.a + (1 - color.a); };
    return {mix(color.r), mix(color.g), mix(color.b), 1};
}

// The clouds of the island change under the view that plays them, for a new player on the first island.
class IslandTransitionNameTest : public ShippedContentTest {
protected:
    IslandTransitionNameTest() {
        auto& cloudCanvas = engine::SceneManager::CreateObject("Clouds");
        cloudCanvas.AddComponent<engine::Canvas>();
        clouds = &UICloudCoveragePanel::Create(cloudCanvas);
        engine::SceneManager::CreateObject("Island Transition").AddComponent<IslandTransitionView>().clouds =
            clouds;
    }

    // The texts under the name that the clouds would draw.
    std::vector<engine::Text*> DrawnNames() const {
        // The search can also return texts that are switched off, so those are erased before the
        // tests count names.
        std::vector<engine::Text*> texts;
        clouds->nameGroup->Owner().GetComponentsInChildren(texts);
        std::erase_if(texts, [](const engine::Text* text) { return !text->IsActiveAndEnabled(); });
        return texts;
    }

    UICloudCoveragePanel* clouds = nullptr;
};

TEST_F(IslandTransitionNameTest, TheIslandsNameReadsOnADarkPlateOverTheWhiteClouds) {
    Events::OnLevelLoaded.Raise();
    Step();

    const std::vector<engine::Text*> names = DrawnNames();
    ASSERT_EQ(names.size(), 1u);
    const engine::Text& name = *names.front();
    EXPECT_EQ(name.DisplayedText(), player->prestige.GetCurrentIslandName());
    const engine::SceneObject* plateObject = name.Owner().Parent()->FindChild("Plate");
    ASSERT_NE(plateObject, nullptr);
    EXPECT_LT(plateObject->SiblingIndex(), name.Owner().SiblingIndex()) << "the plate is drawn first";
    const engine::Image& plate = *plateObject->GetComponent<engine::Image>();
    EXPECT_GE(Contrast(name.color, OverWhite(plate.color)), 4.5);
}

TEST_F(IslandTransitionNameTest, ThePlateFadesWithTheNameAndTheNextIslandKeepsTheOnePlate) {
    Events::OnLevelLoaded.Raise();
    StepSeconds(WorldManager::kIntroSeconds * 0.9);
    const engine::SceneObject& group = clouds->nameGroup->Owner();
    EXPECT_FLOAT_EQ(group.FindChild("Plate")->GetComponent<engine::Image>()->DisplayColor().a, 0);

    Events::OnLevelLoaded.Raise();
    Step();

    int plates = 0;
    // Each comparison adds 0 or 1, so a second load that made its own plate would give 2.
    for (const auto& child : group.Children()) plates += child->Name() == "Plate";
    EXPECT_EQ(plates, 1);
    EXPECT_EQ(DrawnNames().size(), 1u);
}

}  // namespace

/*
 * Puts two bars of known height on the overlay canvas and checks which pieces are still drawn and
 * still catch a finger. SetUp registers the bars above and below and steps once, after which Band
 * gives the free strip between them. Pieces are brought to its edges by panning the camera or by
 * playing amounts at chosen canvas points. A change to the bars or the camera is followed by a
 * step before the result is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/ui/OverlayClip.h"
#include "presentation/ui/UIOverlayManager.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// The first island under a top bar and a bottom menu as tall as the main screen's, which the overlays keep
// clear of.
class OverlayBandTest : public BuildingIslandTest {
protected:
    static constexpr float kTopBarHeight = 170;
    static constexpr float kMenuHeight = 230;

    void SetUp() override {
        overlay = GM::Instance()->UIOverlay();
        ASSERT_NE(overlay, nullptr);
        engine::SceneObject& canvas = engine::Canvas::Of(overlay->Owner())->Owner();
        overlay->barsAbove = {&Bar(canvas, "Top Bar", 1, kTopBarHeight)};
        overlay->barsBelow = {&Bar(canvas, "Menu", 0, kMenuHeight)};
        Step();
    }

    // Anchors and pivot share one edge, so the bar grows inward from it: edge 1 hangs from the
    // top, edge 0 stands on the bottom. The anchors already stretch over the full width, which is
    // why the x of sizeDelta is 0.
    static engine::SceneObject& Bar(engine::SceneObject& canvas, const std::string& name, float edge,
                                    float height) {
        engine::SceneObject& bar = canvas.CreateChild(name);
        auto& rect = bar.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.pivot = {0.5f, edge};
        rect.sizeDelta = {0, height};
        return bar;
    }

    // The camera glides a little each frame, as a finger drags the map, until the overlay stands so.
    void PanUntil(const std::function<bool()>& reached, float worldStep) {
        // The camera's parent is moved, not the camera itself. Nothing moves if the condition
        // already holds, and at 0.02 a frame the 600 frames cover at most 12 world units before
        // the assertion fails.
        engine::Vec3& rig = engine::Camera::Main()->GetTransform().Parent()->localPosition;
        for (int frame = 0; frame < 600 && !reached(); ++frame) {
            rig.y += worldStep;
            Step();
        }
        ASSERT_TRUE(reached());
    }

    static OverlayBand Span(const engine::Component& piece) { return OverlayClip::SpanOf(piece.Owner()); }

    // One shown graphic is enough, so a false result means that the whole piece is off.
    static bool Drawn(const engine::Component& piece) {
        std::vector<engine::Graphic*> graphics;
        piece.Owner().GetComponentsInChildren(graphics);
        for (const engine::Graphic* graphic : graphics) {
            if (graphic->IsShown()) return true;
        }
        return false;
    }

    // Probes a grid of 5 by 5 points, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width and height. The
    // router returns the graphic that was hit, which may be a child of the piece, so the walk goes
    // up through the parents to find the owner.
    static bool CatchesAFingerAnywhere(const engine::Component& piece) {
        const engine::Rect rect = piece.Owner().GetComponent<engine::RectTransform>()->ScreenRect();
        for (float x = 0.1f; x < 1; x += 0.2f) {
            for (float y = 0.1f; y < 1; y += 0.2f) {
                const engine::Graphic* hit =
                    engine::PointerRouter::GraphicAt({rect.x + rect.width * x, rect.y + rect.height * y});
                for (const engine::SceneObject* node = hit ? &hit->Owner() : nullptr; node;
                     node = node->Parent())
                    if (node == &piece.Owner()) return true;
            }
        }
        return false;
    }

    UIOverlayManager* overlay = nullptr;
};

// Both edges count from the bottom of the canvas: on one 1920 units tall, the top would be 1920 -
// 170 = 1750 and the bottom 230.
TEST_F(OverlayBandTest, TheBandLiesBetweenTheBars) {
    const float height = engine::Canvas::Of(overlay->Owner())->SizeInUnits().y;

    EXPECT_NEAR(overlay->Band().top, height - kTopBarHeight, 0.5f);
    EXPECT_NEAR(overlay->Band().bottom, kMenuHeight, 0.5f);
}

// Dragging the map until a building's piece reaches a bar switches it off, and dragging it back brings it.
struct CrossingCase {
    const char* name;
    // Picks the piece under test: the claim bubble if true, the buy button if false.
    bool built;
    // +1: the map is dragged so the piece rises into the top bar; −1: it sinks into the menu.
    float direction;
};

// GoogleTest finds this overload by the argument's type and prints the case by name instead of as
// raw bytes.
void PrintTo(const CrossingCase& crossing, std::ostream* out) {
    *out << crossing.name;
}

class OverlayCrossingTest : public OverlayBandTest, public ::testing::WithParamInterface<CrossingCase> {
protected:
    BuildingOverlay& Piece() {
        BuildingComponent& hut = Building(kFishingHut);
        if (GetParam().built) return *hut.uiClaim;
        return *hut.uiBuy;
    }
};

TEST_P(OverlayCrossingTest, APieceReachingABarNeitherDrawsNorTakesAFingerUntilItIsBackBetweenThem) {
    if (GetParam().built) BuiltWithProduction(kFishingHut, 60);
    StepSeconds(0.5);
    BuildingOverlay& piece = Piece();
    // The piece moves against the camera on screen: for direction +1 the step is -0.02, so the
    // camera sinks and the piece rises.
    const float rigStep = -GetParam().direction * 0.02f;
    // The start view need not have the piece between the bars, so it is first panned away from the
    // bar it will later cross.
    PanUntil([&] { return overlay->Band().Holds(Span(piece).bottom, Span(piece).top); }, -rigStep);
    ASSERT_TRUE(Drawn(piece));
    ASSERT_TRUE(CatchesAFingerAnywhere(piece));

    // Just over the edge: most of it still between the bars.
    PanUntil([&] { return !overlay->Band().Holds(Span(piece).bottom, Span(piece).top); }, rigStep);
    EXPECT_FALSE(Drawn(piece));
    EXPECT_FALSE(CatchesAFingerAnywhere(piece));
    EXPECT_TRUE(piece.Owner().ActiveSelf()) << "what the game shows stays shown";

    PanUntil([&] { return overlay->Band().Holds(Span(piece).bottom, Span(piece).top); }, -rigStep);
    EXPECT_TRUE(Drawn(piece));
    EXPECT_TRUE(CatchesAFingerAnywhere(piece));
}

INSTANTIATE_TEST_SUITE_P(Pieces, OverlayCrossingTest,
                         ::testing::Values(CrossingCase{"BuyButtonIntoTheTopBar", false, 1},
                                           CrossingCase{"BuyButtonIntoTheMenu", false, -1},
                                           CrossingCase{"ClaimBubbleIntoTheTopBar", true, 1},
                                           CrossingCase{"ClaimBubbleIntoTheMenu", true, -1}),
                         [](const ::testing::TestParamInfo<CrossingCase>& crossing) {
                             // This becomes part of the test's name, so it must be unique and hold
                             // only letters, digits and underscores.
                             return std::string(crossing.param.name);
                         });

TEST_F(OverlayBandTest, ABarShownLaterNarrowsTheBand) {
    engine::SceneObject& canvas = engine::Canvas::Of(overlay->Owner())->Owner();
    // It stands on the same edge as the menu and is 400 units taller, so the bottom of the band
    // goes from 230 to 630 once it is active.
    engine::SceneObject& upgradeBar = Bar(canvas, "Upgrade Mode", 0, kMenuHeight + 400);
    upgradeBar.SetActive(false);
    overlay->barsBelow.emplace_back(&upgradeBar);
    Step();
    EXPECT_NEAR(overlay->Band().bottom, kMenuHeight, 0.5f);

    upgradeBar.SetActive(true);
    Step();
    EXPECT_NEAR(overlay->Band().bottom, kMenuHeight + 400, 0.5f);
}

TEST_F(OverlayBandTest, AnAmountRisingIntoTheTopBarIsSwitchedOff) {
    const OverlayBand band = overlay->Band();
    const float middleX = engine::Canvas::Of(overlay->Owner())->SizeInUnits().x / 2;
    overlay->PlayClaimTextValue({middleX, (band.bottom + band.top) / 2}, 12);
    // The point lies 60 units inside the band, but the text stands higher than its point and so
    // reaches the bar.
    overlay->PlayClaimTextValue({middleX, band.top - 60}, 34);
    Step();

    std::vector<const UIClaimValueTextTween*> values;
    for (const auto& child : overlay->claimTextValueWidgetParent->Children())
        values.push_back(child->GetComponent<UIClaimValueTextTween>());
    ASSERT_EQ(values.size(), 2u);
    EXPECT_TRUE(Drawn(*values[0]));
    EXPECT_FALSE(Drawn(*values[1]));
}

}  // namespace

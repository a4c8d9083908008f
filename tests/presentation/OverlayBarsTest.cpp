/*
 * Checks the overlay's keep-clear areas as a list of rectangles, so that a bar may cover just part
 * of the width. SetUp replaces the overlay's bars with a top bar, a menu and a box and steps once;
 * Bars then gives the measured areas, and its Allow decides whether a piece's rectangle is clear
 * of them. Building pieces reach the bars by panning the camera, rising amounts by being played at
 * fixed canvas points. Both are judged by what is drawn, and the building pieces also by what a
 * finger can hit.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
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

// The first island under a top bar and a bottom menu as tall as the main screen's, and a box under the top
// bar's left end like the prestige tracker, which the overlays keep clear of.
class OverlayBarsTest : public BuildingIslandTest {
protected:
    static constexpr float kTopBarHeight = 170;
    static constexpr float kMenuHeight = 230;

    void SetUp() override {
        overlay = GM::Instance()->UIOverlay();
        ASSERT_NE(overlay, nullptr);
        engine::SceneObject& canvas = engine::Canvas::Of(overlay->Owner())->Owner();
        // The order counts: the measuring test compares the areas by index as top bar, menu, box.
        overlay->bars = {&Bar(canvas, "Top Bar", 1, kTopBarHeight), &Bar(canvas, "Menu", 0, kMenuHeight),
                         &Box(canvas, "Tracker")};
        Step();
    }

    // The edge serves as anchor and pivot at once, so the height extends from that side of the
    // canvas towards its middle, and the width follows the canvas.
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

    static constexpr engine::Vec2 kBoxSize{440, 150};
    static engine::SceneObject& Box(engine::SceneObject& canvas, const std::string& name) {
        engine::SceneObject& box = canvas.CreateChild(name);
        auto& rect = box.AddComponent<engine::RectTransform>();
        // Anchored and pivoted at the upper-left corner, the box hangs from the lower edge of the
        // top bar. It covers x from 0 to 440 and the strip from 170 to 320 units below the top.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.sizeDelta = kBoxSize;
        rect.SetAnchoredPosition({0, -kTopBarHeight});
        return box;
    }

    engine::Vec2 CanvasSize() const { return engine::Canvas::Of(overlay->Owner())->SizeInUnits(); }
    // Asks the overlay's own areas about the piece's current rectangle, so the answer changes as
    // the camera moves and the tests need no second copy of the bars' geometry.
    bool Clear(const engine::Component& piece) const {
        return overlay->Bars().Allow(OverlayClip::RectOf(piece.Owner()));
    }

    // The camera glides a little each frame, as a finger drags the map, until the overlay stands so.
    void PanUntil(const std::function<bool()>& reached, float worldStep) {
        // Small steps matter here: the loop stops on the first frame that meets the condition,
        // which leaves a piece just past an edge rather than far beyond it. The limit of 600
        // frames turns a condition that is never met into a failure instead of an endless loop.
        engine::Vec3& rig = engine::Camera::Main()->GetTransform().Parent()->localPosition;
        for (int frame = 0; frame < 600 && !reached(); ++frame) {
            rig.y += worldStep;
            Step();
        }
        ASSERT_TRUE(reached());
    }

    static bool Drawn(const engine::Component& piece) {
        std::vector<engine::Graphic*> graphics;
        piece.Owner().GetComponentsInChildren(graphics);
        for (const engine::Graphic* graphic : graphics) {
            if (graphic->IsShown()) return true;
        }
        return false;
    }

    // Samples 25 points spread over the piece's screen rectangle, so a piece that is only partly
    // covered still counts as catching a finger. A hit on any descendant counts too, because the
    // loop climbs from the graphic to the root.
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

TEST_F(OverlayBarsTest, TheBarsAreMeasuredInCanvasUnitsFromTheBottom) {
    const engine::Vec2 size = CanvasSize();
    // With a canvas 1920 units tall, the top bar would start at y 1750, the menu at 0 and the box
    // at 1920 - 170 - 150 = 1600.
    const std::vector<engine::Rect> expected{
        {0, size.y - kTopBarHeight, size.x, kTopBarHeight},
        {0, 0, size.x, kMenuHeight},
        {0, size.y - kTopBarHeight - kBoxSize.y, kBoxSize.x, kBoxSize.y}};
    // A fatal check, because the loop below indexes the measured areas by the expected count.
    ASSERT_EQ(overlay->Bars().areas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const engine::Rect& bar = overlay->Bars().areas[i];
        EXPECT_NEAR(bar.x, expected[i].x, 0.5f);
        EXPECT_NEAR(bar.y, expected[i].y, 0.5f);
        EXPECT_NEAR(bar.width, expected[i].width, 0.5f);
        EXPECT_NEAR(bar.height, expected[i].height, 0.5f);
    }
}

// Dragging the map until a building's piece reaches a bar switches it off, and dragging it back brings it.
struct CrossingCase {
    const char* name;
    bool built;
    // +1: the map is dragged so the piece rises into the top bar; −1: it sinks into the menu.
    float direction;
};

void PrintTo(const CrossingCase& crossing, std::ostream* out) {
    *out << crossing.name;
}

class OverlayCrossingTest : public OverlayBarsTest, public ::testing::WithParamInterface<CrossingCase> {
protected:
    // The built cases need the hut to have its production first, so the test calls
    // BuiltWithProduction before this.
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
    // Moving the camera down makes the map rise on screen, hence the minus: direction -1 gives
    // +0.02 and sinks the piece into the menu.
    const float rigStep = -GetParam().direction * 0.02f;
    PanUntil([&] { return Clear(piece); }, -rigStep);
    ASSERT_TRUE(Drawn(piece));
    ASSERT_TRUE(CatchesAFingerAnywhere(piece));

    // Just over the edge: most of it still between the bars.
    PanUntil([&] { return !Clear(piece); }, rigStep);
    // No further step is made here: the same frame that brought the piece over the edge must
    // already have switched it off.
    EXPECT_FALSE(Drawn(piece));
    EXPECT_FALSE(CatchesAFingerAnywhere(piece));
    EXPECT_TRUE(piece.Owner().ActiveSelf()) << "what the game shows stays shown";

    PanUntil([&] { return Clear(piece); }, -rigStep);
    EXPECT_TRUE(Drawn(piece));
    EXPECT_TRUE(CatchesAFingerAnywhere(piece));
}

INSTANTIATE_TEST_SUITE_P(Pieces, OverlayCrossingTest,
                         ::testing::Values(CrossingCase{"BuyButtonIntoTheTopBar", false, 1},
                                           CrossingCase{"BuyButtonIntoTheMenu", false, -1},
                                           CrossingCase{"ClaimBubbleIntoTheTopBar", true, 1},
                                           CrossingCase{"ClaimBubbleIntoTheMenu", true, -1}),
                         [](const ::testing::TestParamInfo<CrossingCase>& crossing) {
                             // The suite needs a distinct name for each case, made of letters,
                             // digits and underscores, so a new case must keep to that.
                             return std::string(crossing.param.name);
                         });

TEST_F(OverlayBarsTest, AHiddenBarCountsOnlyOnceItShows) {
    engine::SceneObject& canvas = engine::Canvas::Of(overlay->Owner())->Owner();
    engine::SceneObject& upgradeBar = Bar(canvas, "Upgrade Mode", 0, kMenuHeight + 400);
    upgradeBar.SetActive(false);
    overlay->bars.emplace_back(&upgradeBar);
    Step();
    // Taken after the hidden bar was registered and stepped, so the later comparison sees only the
    // change made by showing it.
    const uint64_t version = overlay->BarsVersion();
    EXPECT_EQ(overlay->Bars().areas.size(), 3u);

    upgradeBar.SetActive(true);
    Step();
    ASSERT_EQ(overlay->Bars().areas.size(), 4u);
    // The bar was added last, so its area is the last one, 230 + 400 = 630 units tall.
    EXPECT_NEAR(overlay->Bars().areas.back().height, kMenuHeight + 400, 0.5f);
    EXPECT_GT(overlay->BarsVersion(), version);
}

// Rising amounts at points of the canvas, in units from the lower-left corner.
struct RiseCase {
    const char* where;
    float x;
    // Units from the top of the screen.
    float belowTheTop;
    // Whether the amount is expected to be drawn after the first step.
    bool drawn;
};

// For the point under the box, 170 + 150 + 60 = 380 units below the top, the amount spans from 310
// up to 258, inside the box's 170 to 320. The last case has the same height but stands near the
// right edge, so only its x keeps it drawn.
TEST_F(OverlayBarsTest, AnAmountRisingIntoABarIsSwitchedOffAndOneBesideItIsNot) {
    const engine::Vec2 size = CanvasSize();
    // An amount starts 70 units over the point and is 52 tall.
    const RiseCase cases[] = {
        {"the middle of the map", size.x / 2, size.y / 2, true},
        {"into the top bar", size.x / 2, kTopBarHeight + 60, false},
        {"under the box", kBoxSize.x / 2, kTopBarHeight + kBoxSize.y + 60, false},
        {"beside the box", size.x - 200, kTopBarHeight + kBoxSize.y + 60, true},
    };
    // The cases count down from the top while the canvas counts up from the bottom, hence the
    // subtraction.
    for (const RiseCase& rise : cases) overlay->PlayClaimTextValue({rise.x, size.y - rise.belowTheTop}, 12);
    Step();

    const auto& values = overlay->claimTextValueWidgetParent->Children();
    // Amounts and cases are paired by index below, which relies on the children keeping the order
    // in which they were played.
    ASSERT_EQ(values.size(), std::size(cases));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(Drawn(*values[i]->GetComponent<UIClaimValueTextTween>()), cases[i].drawn) << cases[i].where;
}

}  // namespace

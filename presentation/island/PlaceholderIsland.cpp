/*
 * Builds a scene from two constant tables: the camera and sea, then the island with a child for
 * each palm and hut, and last the read-out. It only creates objects and sets their fields; the
 * components do the drawing.
 */
#include "presentation/island/PlaceholderIsland.h"

#include "engine/Scene.h"
#include "engine/world/Camera.h"
#include "presentation/island/FrameTimeReadout.h"
#include "presentation/island/Hut.h"
#include "presentation/island/IslandGround.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/Palm.h"
#include "presentation/island/SeaBackground.h"

namespace {

struct PalmPlace {
    engine::Vec2 position;
    float height;
    float lean;
};

struct HutPlace {
    engine::Vec2 position;
    float width;
};

// Positions are relative to the island, and a negative lean puts the crown to the left: the first
// palm stands at x = -2.2 and its crown ends at -2.7, 2.1 above its base.
constexpr PalmPlace kPalms[] = {
    {{-2.2f, 2.3f}, 2.1f, -0.5f}, {{2.1f, 2.9f}, 1.8f, 0.45f}, {{-1.3f, -3.1f}, 2.2f, -0.35f},
    {{2.4f, -1.0f}, 1.7f, 0.5f},  {{0.1f, 4.0f}, 1.6f, 0.2f},
};

// The order here does not settle which hut stands in front; Hut::DrawDepth takes that from the
// position.
constexpr HutPlace kHuts[] = {
    {{-0.8f, 0.5f}, 1.4f},
    {{1.1f, -2.3f}, 1.15f},
};

}  // namespace

void BuildPlaceholderIsland(engine::Scene& scene) {
    // The ground, palms and huts draw nothing without a main camera view, so the scene needs a
    // camera.
    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().localPosition = {0, 0, 10};
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 10;
    camera.background = island_palette::kDeepSea;

    scene.CreateObject("Sea").AddComponent<SeaBackground>();
    engine::SceneObject& island = scene.CreateObject("Island");
    island.AddComponent<IslandGround>();
    for (const PalmPlace& place : kPalms) {
        engine::SceneObject& object = island.CreateChild("Palm");
        object.GetTransform().localPosition = {place.position.x, place.position.y, 0};
        // The values from the table replace the component's defaults of 2.2 for height and 0.4 for
        // lean.
        auto& palm = object.AddComponent<Palm>();
        palm.height = place.height;
        palm.lean = place.lean;
    }
    for (const HutPlace& place : kHuts) {
        engine::SceneObject& object = island.CreateChild("Hut");
        object.GetTransform().localPosition = {place.position.x, place.position.y, 0};
        object.AddComponent<Hut>().width = place.width;
    }
    scene.CreateObject("Frame Time").AddComponent<FrameTimeReadout>();
}

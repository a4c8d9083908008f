/*
 * Turns a bare treasure object into one that can be seen and tapped, and plays its farewell when
 * it goes. The art chosen for its kind sets the sprite, and the sprite's size and pivot then set
 * the collider.
 */
#include "presentation/minirewards/TreasurePresentation.h"

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/world/Collider.h"
#include "presentation/minirewards/TreasureArt.h"
#include "presentation/minirewards/TreasureFarewell.h"
#include "presentation/minirewards/TreasureIdle.h"

void TreasurePresentation::OnEnable() {
    TreasurePresenter::Install(*this);
}

void TreasurePresentation::OnDisable() {
    TreasurePresenter::Remove(*this);
}

void TreasurePresentation::Dress(engine::SceneObject& treasure, MiniRewardType type) {
    const TreasureArt art = ArtOf(type);
    auto& picture = treasure.AddComponent<engine::Sprite>();
    picture.image = art.image;
    picture.size = art.size;
    picture.sortOffset = kInFrontOfIsland;
    // The tap area is the picture's rectangle: the picture stands on its pivot, and the world's y points up.
    auto& tapArea = treasure.AddComponent<engine::BoxCollider>();
    tapArea.size = picture.size;
    // The offset leads from the pivot to the picture's middle. The pivot's y counts downwards from
    // the top: for the chest, 0.88 high, a pivot of {0.5, 1} would give {0, 0.44}, half the height
    // up.
    tapArea.offset = {(0.5f - picture.pivot.x) * picture.size.x, (picture.pivot.y - 0.5f) * picture.size.y};
    // The type may be set after the component is added, because it is read when the idle move is
    // built, after the pop.
    treasure.AddComponent<TreasureIdle>().type = type;
}

void TreasurePresentation::SeeOff(const engine::SceneObject& treasure, bool collected) {
    if (const auto* picture = treasure.GetComponent<engine::Sprite>())
        PlayTreasureFarewell(*picture, collected);
}

TreasurePresentation& BuildTreasurePresentation(engine::Scene& scene) {
    return scene.CreateObject("TreasurePresentation").AddComponent<TreasurePresentation>();
}
